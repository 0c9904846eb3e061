# Helpers for the end-to-end scripts: read aqsim's "key: value" figures and report failures.
fail=0

# figure KEY < figures
figure() { sed -n "s/^$1: //p" | head -n 1; }

# check DESCRIPTION CONDITION... : runs the condition, records a failure with the description.
check() {
  local what="$1"; shift
  if ! "$@"; then echo "FAIL: $what"; fail=1; fi
}

# Seconds since the epoch with fractions, for wall-time limits.
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
below() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v < m) }'; }

# check_run WHAT RC OUTPUT : a run that exited non-zero fails, and its output is shown, since the
# caller keeps it only in a variable. The last 40 lines; a sanitizer report that starts above them
# is shown from its first line too, because its tail is only the shadow-memory legend.
check_run() {
  local what="$1" rc="$2" out="$3"
  check "$what: aqsim exit $rc" test "$rc" = 0
  [ "$rc" = 0 ] && return 0
  local total start
  total=$(wc -l <<<"$out")
  start=$(grep -nm1 -E 'ERROR: (Address|Leak)Sanitizer|LeakSanitizer has encountered|runtime error:' <<<"$out" | cut -d: -f1)
  local from=$((total > 40 ? total - 39 : 1))
  echo "---- $what: aqsim exited $rc; its output ($total lines) ----"
  if [ -n "$start" ] && [ "$start" -lt "$from" ]; then
    local upTo=$((start + 29 < from - 1 ? start + 29 : from - 1))
    sed -n "$start,${upTo}p" <<<"$out"
    [ "$upTo" -lt $((from - 1)) ] && echo "..."
  fi
  sed -n "$from,\$p" <<<"$out"
  echo "---- end of $what ----"
}

# Fills the array fish with the --set options of three virtual fish (Bubbles, Chomper, Breedy)
# born on 3/1/2027, as a purchase leaves their records.
three_virtual_fish() {
  fish=()
  local r n name type
  for r in "1 Bubbles 1" "2 Chomper 2" "3 Breedy 5"; do
    read -r n name type <<<"$r"
    fish+=(--set "vtfish${n}name=$name" --set "vtfish${n}type=$type" --set "vtfish${n}prefab=0" --set "vtfish${n}hidden=0"
      --set "vtfish${n}purchasedPrice=25" --set "vtfish${n}dob=3/1/2027 9:00:00 AM")
  done
}
