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
expect_rc 2 --now garbage
expect_rc 2 --now "2/30/2027 9:00:00 AM"
expect_rc 2 --autoplay --trace 0
expect_rc 2 --autoplay --trace soon
expect_rc 2 --autoplay --bot-goal nowhere
expect_rc 2 --bot-goal challenge
# Numbers are bounded, echoes are cut, scene names are checked, a foreign file is refused.
expect_rc 2 --seconds 1e308
expect_rc 2 --trace 1e-320
expect_rc 2 --tap 1,2@1e300
expect_rc 2 --until-scene nowhere
expect_rc 2 --scene ""
long=$(head -c 100000 /dev/zero | tr '\0' 'a')
out=$("$bin/aqsim" --seconds "$long" 2>&1)
if [ "${#out}" -gt 200 ]; then echo "FAIL: a long argument is echoed in full (${#out} bytes)"; fail=1; fi
out=$("$bin/aqsim" --scene "01_Main Menu" --seconds 0.1 --shot "/nonexistent/$long.png" 2>&1)
if [ "${#out}" -gt 600 ]; then echo "FAIL: --shot echoes a long path in full (${#out} bytes)"; fail=1; fi
tmp=$(mktemp -d)
echo "my notes" > "$tmp/notes.txt"
expect_rc 2 --prefs "$tmp/notes.txt" --seconds 0.1
expect_rc 2 --prefs "$tmp" --seconds 0.1
if [ "$(cat "$tmp/notes.txt")" != "my notes" ] || ls "$tmp" | grep -q corrupt; then echo "FAIL: --prefs moved or changed a user's file"; fail=1; fi
# An explicit locale wins over the stored one for that run.
"$bin/aqsim" --prefs "$tmp/save.db" --set selected-locale=ja --seconds 0.1 >/dev/null 2>&1
loc=$("$bin/aqsim" --prefs "$tmp/save.db" --locale vi --seconds 0.5 2>/dev/null | grep '^locale:')
[ "$loc" = "locale: vi" ] || { echo "FAIL: --locale lost to the stored locale ($loc)"; fail=1; }
rm -rf "$tmp"
expect_rc 0 --scene "Adventure_Tank1_1" --autoplay --keep-tank --seconds 1
exit $fail
