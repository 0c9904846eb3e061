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
