#!/usr/bin/env bash
# Start-up and memory figures, printed against their budgets:
#  - cold start: from launching `aquarium` (SDL's offscreen video driver, dummy audio, a fresh
#    save) to its first drawn menu frame, the median of several launches; budget 150 ms;
#  - peak memory of a busy tank (60 creatures, 30 coins, 10 food pieces, 4 pets, 3 aliens) painted
#    at 1280 x 720 into the software target, the whole process at its peak; budget 60 MiB;
#  - the same tank through the game's window renderer (OpenGL on this machine's driver): the
#    process's own memory at its peak less what the GL driver held before the tank; budget 60 MiB.
#    The driver's share and the sheets as textures are printed beside it.
# Usage: bench/startup.sh [BIN_DIR]   (default build/bin). Exit 1 when a figure is over budget.
set -uo pipefail
bin="${1:-$(dirname "$0")/../build/bin}"
runs="${AQ_STARTUP_RUNS:-7}"
tmp=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
over=0

ms_now() { echo $(( $(date +%s%N) / 1000000 )); }

# One launch: prints "<ms from launch> <ms the game reports from its own start> <peak KiB so far>
# <own (anonymous) KiB>",
# or "fail".
launch() {
  local home="$tmp/home$1" fifo="$tmp/log$1" line start end
  mkdir -p "$home"
  mkfifo "$fifo"
  start=$(ms_now)
  HOME="$home" XDG_DATA_HOME="$home/data" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$bin/aquarium" >/dev/null 2>"$fifo" &
  pid=$!
  while IFS= read -r -t 10 line; do
    case "$line" in
      *"first frame after"*)
        end=$(ms_now)
        line=${line##*after }
        local hwm anon
        hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
        anon=$(awk '/^RssAnon:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
        echo "$((end - start)) ${line%% *} ${hwm:-0} ${anon:-0}"
        kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""
        return 0 ;;
    esac
  done <"$fifo"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""
  echo fail
}

outside=()
inside=()
menuKb=0
menuAnonKb=0
for i in $(seq 1 "$runs"); do
  r=$(launch "$i")
  if [ "$r" = fail ]; then echo "cold start: launch $i drew no frame"; over=1; continue; fi
  read -r o i k a <<<"$r"
  outside+=("$o")
  inside+=("$i")
  menuKb=$k
  menuAnonKb=$a
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR ? a[int((NR + 1) / 2)] : -1) }'; }
if [ ${#outside[@]} -gt 0 ]; then
  cold=$(median "${outside[@]}")
  echo "cold_start_ms: $cold (launch to first menu frame, median of ${#outside[@]}: ${outside[*]}; the game's own count from its start: $(median "${inside[@]}"))"
  echo "first_frame_peak_mb: $((menuKb / 1024)) (the window process with its GL driver's mapped libraries;" \
    "its own memory $((menuAnonKb / 1024)) MiB)"
  if [ "$cold" -gt 150 ]; then echo "cold start over its 150 ms budget"; over=1; fi
fi

out=$(taskset -c 0 "$bin/aqbench" --benchmark_filter='^BM_TankRender/1280/720$' --benchmark_min_time=0.3 2>&1)
peak=$(sed -n 's/.*peak_rss_mb=\([0-9.]*\).*/\1/p' <<<"$out" | tail -n 1)
sheets=$(sed -n 's/.*sheet_mb=\([0-9.]*\).*/\1/p' <<<"$out" | tail -n 1)
if [ -z "$peak" ]; then
  echo "busy tank memory: no figure ($(tail -n 2 <<<"$out"))"
  over=1
else
  echo "busy_tank_peak_mb: $peak (sheets $sheets MiB)"
  awk -v p="$peak" 'BEGIN { exit !(p > 60) }' && { echo "busy tank memory over its 60 MiB budget"; over=1; }
fi

out=$(taskset -c 0 "$bin/aqbench" --benchmark_filter='^BM_TankWindow$' --benchmark_min_time=0.5 2>&1)
counter() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$out" | tail -n 1; }
anon=$(counter peak_anon_mb)
driver=$(counter driver_anon_mb)
textures=$(counter texture_mb)
if [ -z "$anon" ] || [ -z "$driver" ]; then
  echo "busy tank in the window: no figure ($(tail -n 1 <<<"$out"))"
  over=1
else
  game=$(awk -v a="$anon" -v d="$driver" 'BEGIN { printf "%.1f", a - d }')
  echo "busy_tank_window_mb: $game (the process's own memory $anon MiB at its peak, of which the GL driver held" \
    "$driver MiB before the tank; sheets as textures $textures MiB; whole process with mapped libraries" \
    "$(counter peak_rss_mb) MiB)"
  awk -v p="$game" 'BEGIN { exit !(p > 60) }' && { echo "busy tank in the window over its 60 MiB budget"; over=1; }
fi
exit $over
