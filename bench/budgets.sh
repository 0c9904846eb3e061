#!/usr/bin/env bash
# Every frame, start-up and memory budget on this machine, printed: aqbench's frame benchmarks on
# one core, then bench/startup.sh. Exit 1 when a figure is over budget. Where a budget is a
# multiple of a sibling benchmark of the same run (a frame copy, the smallest crowd), a busy
# machine slows both sides alike. Frames are timed in CPU time (time another process takes the
# core from us is not ours) and the absolute budgets take the fastest of a few repetitions.
#   BM_CrowdFrame/10000    p99 frame <= 16 ms, worst frame <= 33 ms
#   BM_CrowdFrame          cost per creature (median frame / N) within 2x from 100 to 10,000
#   BM_BusyTankFrame       simulation and draw list of a busy tank <= 0.05 ms
#   BM_BusyTankFrameSkinned the busy tank with 20 fish in skins, the same budget
#   BM_BusyTankFramePets7  the busy tank with seven helper pets, the same budget
#   BM_VirtualTankFrame    the virtual tank, 20 skinned records and 7 pets, the same budget
#   BM_BusyTankFrameWorld4 a world-4 tank (births, hunters, 4 pets) <= 1 ms
#   BM_BossRoomFrame       the boss room at its busiest, the busy tank's budget <= 0.05 ms
#   BM_TankRender          painting it in software <= 6x BM_FrameCopy of the same size, at
#                          1280 x 720 and 2340 x 1080
#   BM_TankRenderWorld4    painting the world-4 tank in software at 2340 x 1080 <= 4 ms
#   allocations            steady frames reuse memory: objects, components, their lists, timers
#                          and routines come from recycled blocks. What is left is not per-frame
#                          work, and each ceiling says what it is: busy tanks <= 0.01 a frame
#                          (a new high of live coins takes a slab); crowd and world 4 <= 0.05 (the
#                          coins on the floor, the newborns, still rising to their high in the
#                          run); virtual tank <= 0.05 (a meal writes the fish's growth to the
#                          store); boss room <= 0.15 (crosshairs' names too long to keep inline,
#                          controllers still made per copy).
#   BM_PausedTankWindow    a paused tank in the window < 2 % of a core
# Usage: bench/budgets.sh [BIN_DIR]   (default build/bin)
set -uo pipefail
bin="${1:-$(dirname "$0")/../build/bin}"
core="${AQ_BENCH_CORE:-0}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

reps="${AQ_BENCH_REPETITIONS:-5}"
taskset -c "$core" "$bin/aqbench" --benchmark_filter='BM_BusyTankFrame|BM_BossRoomFrame|BM_VirtualTankFrame|BM_TankRender|BM_FrameCopy' \
  --benchmark_repetitions="$reps" \
  --benchmark_format=json --benchmark_out="$tmp/frames.json" --benchmark_out_format=json >/dev/null 2>"$tmp/err"
taskset -c "$core" "$bin/aqbench" --benchmark_filter='BM_CrowdFrame' \
  --benchmark_format=json --benchmark_out="$tmp/crowd.json" --benchmark_out_format=json >/dev/null 2>>"$tmp/err"
# The window brings SDL up and down: a process of its own.
taskset -c "$core" "$bin/aqbench" --benchmark_filter='BM_PausedTankWindow' \
  --benchmark_out="$tmp/window.json" --benchmark_out_format=json >/dev/null 2>>"$tmp/err"

python3 - "$tmp/frames.json" "$tmp/crowd.json" "$tmp/window.json" <<'PY'
import json, sys
runs = {}
for path in sys.argv[1:]:
    try:
        for b in json.load(open(path))["benchmarks"]:
            # Of repetitions, the fastest: what the frame costs when the core is its own.
            if b.get("run_type") == "iteration":
                kept = runs.get(b["run_name"])
                if kept is None or b["cpu_time"] < kept["cpu_time"]:
                    runs[b["run_name"]] = b
    except (OSError, ValueError, KeyError) as e:
        print(f"no figures from {path}: {e}")
        sys.exit(1)

def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["cpu_time"] * scale

def find(prefix):
    for name, b in runs.items():
        if name == prefix or name.startswith(prefix + "/iterations") or name.startswith(prefix + "/real_time"):
            return b
    print(f"missing benchmark {prefix}")
    sys.exit(1)

over = False
def judge(label, value, budget, unit, note=""):
    global over
    bad = value > budget
    over |= bad
    digits = 4 if unit == "/fr" else 3
    print(f"{label + ':':<40} {value:10.{digits}f} {unit:<3} (budget {budget} {unit}){note} {'OVER BUDGET' if bad else 'ok'}")

crowd = {n: find(f"BM_CrowdFrame/{n}") for n in (100, 1000, 5000, 10000)}
for n, b in crowd.items():
    print(f"{'BM_CrowdFrame/' + str(n) + ':':<36} median {b['median_ms']:.3f} ms, p99 {b['p99_ms']:.3f} ms, "
          f"worst {b['worst_ms']:.3f} ms, {b['us_per_creature']:.3f} us a creature, "
          f"{b['allocs_per_frame']:.1f} allocations a frame")
judge("crowd 10000 p99 frame", crowd[10000]["p99_ms"], 16, "ms")
judge("crowd 10000 worst frame", crowd[10000]["worst_ms"], 33, "ms")
per = [b["us_per_creature"] for b in crowd.values()]
judge("crowd cost a creature, most/least", max(per) / min(per), 2, "x")
busy = find("BM_BusyTankFrame")
judge("BM_BusyTankFrame", ms(busy), 0.05, "ms")
for name in ("BM_BusyTankFrameSkinned", "BM_BusyTankFramePets7", "BM_VirtualTankFrame", "BM_BossRoomFrame"):
    judge(name, ms(find(name)), 0.05, "ms")
judge("BM_BusyTankFrameWorld4", ms(find("BM_BusyTankFrameWorld4")), 1, "ms")
for size in ("1280/720", "2340/1080"):
    paint, copy = ms(find(f"BM_TankRender/{size}")), ms(find(f"BM_FrameCopy/{size}"))
    judge(f"BM_TankRender/{size} / frame copy", paint / copy, 6, "x", f" [{paint:.2f} ms / {copy:.3f} ms]")
judge("BM_TankRenderWorld4 2340x1080", ms(find("BM_TankRenderWorld4")), 4, "ms")
# Steady frames reuse memory: creating a coin or a fish takes a gone one's blocks.
ceilings = {"BM_BusyTankFrame": 0.01, "BM_BusyTankFrameSkinned": 0.01, "BM_BusyTankFramePets7": 0.01,
            "BM_BusyTankFrameWorld4": 0.05, "BM_VirtualTankFrame": 0.05, "BM_BossRoomFrame": 0.15}
for name, ceiling in ceilings.items():
    judge(f"{name} allocations", find(name)["allocs_per_frame"], ceiling, "/fr")
for n, b in crowd.items():
    judge(f"BM_CrowdFrame/{n} allocations", b["allocs_per_frame"], 0.05, "/fr")
window = find("BM_PausedTankWindow")
judge("paused tank in the window", window["core_percent"], 2, "%", f" [{window['shown_per_s']:.0f} frames shown a second]")
sys.exit(1 if over else 0)
PY
over=$?
bash "$(dirname "$0")/startup.sh" "$bin" || over=1
exit $over
