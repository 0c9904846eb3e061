#!/usr/bin/env bash
# Two simulated hours of the bot in Tank 1-5 (it never buys the egg, so it stays): the live
# objects settle at what the tank holds and the memory stops growing once the tank is stocked.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"

out=$("$bin/aqsim" --scene Adventure_Tank1_5 --autoplay --keep-tank --seed 5 --seconds 7200 --trace 300 2>&1)
check_run "soak" "$?" "$out"
check "still in Tank 1-5 ($(figure scene <<<"$out"))" test "$(figure scene <<<"$out")" = Adventure_Tank1_5
trace=$(sed -n 's/^trace: t=\([0-9]*\) objects=\([0-9]*\) rss_kb=\([0-9]*\)$/\1 \2 \3/p' <<<"$out")
check "24 trace lines" test "$(wc -l <<<"$trace")" = 24
# The first half hour stocks the tank; after it, objects stay within what it held then and the
# resident memory grows by at most 1 MiB over the remaining hour and a half. Under the sanitizers
# memory is not judged: AddressSanitizer holds freed blocks back in its quarantine.
sanitized=0
grep -qa __asan_init "$bin/aqsim" && sanitized=1
verdict=$(awk -v sanitized="$sanitized" '
  $1 <= 1800 { if ($2 > stocked) stocked = $2; rssAt = $3 }
  $1 > 1800 { if ($2 > later) later = $2; if ($3 > rss) rss = $3 }
  END {
    printf "objects: up to %d in the first half hour, up to %d after; rss %d KiB then %d KiB%s\n", stocked, later,
      rssAt, rss, sanitized ? " (not judged under the sanitizers)" : ""
    exit !(later <= stocked * 1.1 + 5 && (sanitized || rss - rssAt <= 1024))
  }' <<<"$trace")
rc=$?
echo "$verdict"
check "growth after the tank was stocked: $verdict" test "$rc" = 0
check "the bot kept the tank alive" test "$(figure objects.Fish <<<"$out")" -ge 3
exit $fail
