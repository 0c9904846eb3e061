#!/usr/bin/env bash
# The simulator's command-line contract: bad input exits 2 with one line.
set -u
bin="$1"
fail=0
expect_rc() {
  local want="$1"; shift
  local out
  out=$("$bin/aqsim" "$@" 2>&1)
  local rc=$?
  if [ "$rc" != "$want" ]; then echo "FAIL: aqsim $* -> rc $rc (want $want): $out"; fail=1; fi
  if [ "$want" = 2 ] && [ "$(printf '%s\n' "$out" | wc -l)" != 1 ]; then echo "FAIL: aqsim $* printed more than one line"; fail=1; fi
}
expect_rc 2 --scene "No Such Scene"
expect_rc 2 --bogus
expect_rc 2 --seconds
expect_rc 2 --seconds abc
expect_rc 2 --set novalue
expect_rc 2 --tap 1,2
expect_rc 2 --size 10x10
expect_rc 2 --locale xx
expect_rc 2 --keep-tank
expect_rc 2 --autoplay --trace 0
expect_rc 2 --autoplay --trace soon
expect_rc 0 --scene "Adventure_Tank1_1" --autoplay --keep-tank --seconds 1
exit $fail
