#!/usr/bin/env bash
# Two simulated hours of the bot in the boss room (it never buys the egg, so it stays) and in the
# virtual tank (three fish of a week's age): after the first half hour the live objects stay
# within what the place held then and the resident memory grows by at most 1 MiB. Under the
# sanitizers memory is not judged: AddressSanitizer holds freed blocks back in its quarantine.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sanitized=0
grep -qa __asan_init "$bin/aqsim" && sanitized=1

# flat WHAT OUTPUT: judges the trace lines of a two-hour run.
flat() {
  local what="$1" out="$2" trace verdict rc
  trace=$(sed -n 's/^trace: t=\([0-9]*\) objects=\([0-9]*\) rss_kb=\([0-9]*\)$/\1 \2 \3/p' <<<"$out")
  check "$what: 24 trace lines" test "$(wc -l <<<"$trace")" = 24
  verdict=$(awk -v sanitized="$sanitized" '
    $1 <= 1800 { if ($2 > stocked) stocked = $2; rssAt = $3 }
    $1 > 1800 { if ($2 > later) later = $2; if ($3 > rss) rss = $3 }
    END {
      printf "objects: up to %d in the first half hour, up to %d after; rss %d KiB then %d KiB%s\n", stocked, later,
        rssAt, rss, sanitized ? " (not judged under the sanitizers)" : ""
      exit !(stocked > 0 && later <= stocked * 1.1 + 5 && (sanitized || rss - rssAt <= 1024))
    }' <<<"$trace")
  rc=$?
  echo "$what: $verdict"
  check "$what: growth after the first half hour: $verdict" test "$rc" = 0
}

out=$("$bin/aqsim" --scene Adventure_Tank_BossRoom --set LevelPassed=20 --autoplay --keep-tank --seed 9 --seconds 7200 \
  --trace 300 2>&1)
check_run "boss room" "$?" "$out"
check "boss room: still there ($(figure scene <<<"$out"))" test "$(figure scene <<<"$out")" = Adventure_Tank_BossRoom
check "boss room: the bot kept fish alive ($(figure objects.Fish <<<"$out"))" test "$(figure objects.Fish <<<"$out")" -ge 3
check "boss room: not paused under a panel ($(figure time_scale <<<"$out"))" test "$(figure time_scale <<<"$out")" = 1.00
flat "boss room" "$out"

three_virtual_fish
out=$("$bin/aqsim" --scene "10_Virtual Tank" --prefs "$tmp/vt.db" --now "3/8/2027 9:00:00 AM" "${fish[@]}" --autoplay \
  --seed 9 --seconds 7200 --trace 300 2>&1)
check_run "virtual tank" "$?" "$out"
check "virtual tank: still there ($(figure scene <<<"$out"))" test "$(figure scene <<<"$out")" = "10_Virtual Tank"
check "virtual tank: every fish still owned ($(figure vt.fish_owned <<<"$out"))" test "$(figure vt.fish_owned <<<"$out")" -ge 3
check "virtual tank: the bot fed and collected ($(figure bot.vt_feeds <<<"$out") feeds, $(figure bot.vt_coins_touched <<<"$out") coins)" \
  test "$(figure bot.vt_feeds <<<"$out")" -gt 0 -a "$(figure bot.vt_coins_touched <<<"$out")" -gt 0
flat "virtual tank" "$out"
exit $fail
