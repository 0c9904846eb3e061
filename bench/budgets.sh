#!/usr/bin/env bash
# Every frame, start-up and memory budget on this machine, printed: aqbench's frame benchmarks on
# one core, then bench/startup.sh. Exit 1 when a figure is over budget.
#   BM_BusyTankFrame  simulation and draw list of a busy tank        <= 1 ms
#   BM_BusyTankFrameWorld4  the same in world 4 (births, hunters)   <= 1 ms
#   BM_BossRoomFrame  the boss room at its busiest, the same budget   <= 1 ms
#   BM_TankRender     painting that frame at 1280 x 720 (software)    <= 4 ms
#   BM_CrowdFrame     1,000 creatures <= 16 ms; 1000 vs 100 at most 12 times slower
# Usage: bench/budgets.sh [BIN_DIR]   (default build/bin)
set -uo pipefail
bin="${1:-$(dirname "$0")/../build/bin}"
core="${AQ_BENCH_CORE:-0}"
over=0

out=$(taskset -c "$core" "$bin/aqbench" --benchmark_filter='BM_BusyTankFrame|BM_BusyTankFrameWorld4|BM_BossRoomFrame|BM_TankRender|BM_CrowdFrame' \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>&1)
# The median of the repetitions, in milliseconds.
ms() { awk -v name="$1_median" '$1 == name { print ($3 == "ms" ? $2 : $3 == "us" ? $2 / 1000 : $2 / 1e6) }' <<<"$out"; }
busy=$(ms BM_BusyTankFrame)
busy4=$(ms BM_BusyTankFrameWorld4)
boss=$(ms BM_BossRoomFrame)
render=$(ms BM_TankRender)
small=$(ms BM_CrowdFrame/100)
large=$(ms BM_CrowdFrame/1000)
if [ -z "$busy" ] || [ -z "$busy4" ] || [ -z "$boss" ] || [ -z "$render" ] || [ -z "$small" ] || [ -z "$large" ]; then
  echo "aqbench gave no figures:"
  echo "$out" | tail -n 20
  exit 1
fi
judge() {  # name value budget unit
  local verdict=ok
  awk -v v="$2" -v b="$3" 'BEGIN { exit !(v > b) }' && { verdict="OVER BUDGET"; over=1; }
  printf '%-26s %10s %-3s (budget %s) %s\n' "$1:" "$2" "$4" "$3" "$verdict"
}
judge BM_BusyTankFrame "$busy" 1 ms
judge BM_BusyTankFrameWorld4 "$busy4" 1 ms
judge BM_BossRoomFrame "$boss" 1 ms
judge BM_TankRender "$render" 4 ms
judge BM_CrowdFrame/1000 "$large" 16 ms
printf '%-26s %10s ms\n' "BM_CrowdFrame/100:" "$small"
judge "crowd 1000/100 ratio" "$(awk -v a="$large" -v b="$small" 'BEGIN { printf "%.2f", a / b }')" 12 x
bash "$(dirname "$0")/startup.sh" "$bin" || over=1
exit $over
