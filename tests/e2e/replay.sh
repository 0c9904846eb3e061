#!/usr/bin/env bash
# A recorded bot run plays back to the same figures without the bot; a damaged, cut, older or
# badly combined recording is refused with one line and exit 2.
set -u
bin="$1"
source "$(dirname "$0")/lib/figures.bash"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The figures the replay can tell: all but the wall clock and the bot's own counts.
figures() { grep -v -e '^ms_per_frame:' -e '^bot\.'; }

for seed in 4 17; do
  rec="$dir/tank23_$seed.aqrec"
  out=$("$bin/aqsim" --scene Adventure_Tank2_3 --set LevelPassed=7 --autoplay --seed "$seed" --seconds 1500 \
    --until-pref LevelPassed=8 --record "$rec" 2>&1)
  rc=$?
  check_run "record seed $seed" "$rc" "$out"
  again=$("$bin/aqsim" --replay "$rec" 2>&1)
  rc=$?
  check_run "replay seed $seed" "$rc" "$again"
  check "seed $seed replays differently: $(diff <(figures <<<"$out") <(figures <<<"$again") | head -5)" \
    test "$(figures <<<"$out")" = "$(figures <<<"$again")"
  check "seed $seed: the bot tapped nothing" test "$(figure bot.taps <<<"$out")" -gt 0
  check "seed $seed: the run did not pass Tank 2-3" test "$(figure level_passed <<<"$again")" = 8
done

# A day in the virtual tank, its clock kept in the recording, where the bot renames a fish by
# typing: the replay types the same name (the names are among the figures).
three_virtual_fish
out=$(AQSIM_BOT_RENAME="Goldie Ünö" "$bin/aqsim" --scene "10_Virtual Tank" --now "3/4/2027 9:00:00 AM" "${fish[@]}" \
  --autoplay --seed 3 --seconds 200 --record "$dir/vt.aqrec" 2>&1)
check_run "record a renaming day" "$?" "$out"
check "the bot renamed a fish ($(figure vt.names <<<"$out"))" grep -q ":Goldie Ünö" <<<"$(figure vt.names <<<"$out")"
again=$("$bin/aqsim" --replay "$dir/vt.aqrec" 2>&1)
check_run "replay a renaming day" "$?" "$again"
check "the renaming day replays differently: $(diff <(figures <<<"$out") <(figures <<<"$again") | head -5)" \
  test "$(figures <<<"$out")" = "$(figures <<<"$again")"

good="$dir/tank23_4.aqrec"
size=$(stat -c %s "$good")
# refused WHAT FILE [more aqsim arguments]: exit 2 with exactly one line that names what is wrong.
refused() {
  local what="$1" file="$2"; shift 2
  local out rc
  out=$("$bin/aqsim" --replay "$file" "$@" 2>&1)
  rc=$?
  check "$what: exit $rc (want 2): $out" test "$rc" = 2
  check "$what: not one line: $out" test "$(printf '%s\n' "$out" | wc -l)" = 1
}
cp "$good" "$dir/flipped"
printf '\x21' | dd of="$dir/flipped" bs=1 seek=$((size / 2)) conv=notrunc status=none
check "the changed byte was already there" bash -c "! cmp -s \"$good\" \"$dir/flipped\""
refused "one byte changed" "$dir/flipped"
head -c $((size - 7)) "$good" >"$dir/cut"
refused "truncated" "$dir/cut"
head -c $((size / 3)) "$good" >"$dir/third"
refused "a third of it" "$dir/third"
sed '1s/^AQREPLAY 1$/AQREPLAY 0/' "$good" >"$dir/older"
refused "older format" "$dir/older"
refused "missing file" "$dir/none"
refused "with a seed" "$good" --seed 3
refused "with the bot" "$good" --autoplay
# A recording is made from a fresh save and needs a file to go to.
for args in "--record" "--record $dir/x.aqrec --prefs $dir/p.db" "--replay"; do
  out=$("$bin/aqsim" $args 2>&1)
  rc=$?
  check "aqsim $args: exit $rc (want 2): $out" test "$rc" = 2
  check "aqsim $args: not one line: $out" test "$(printf '%s\n' "$out" | wc -l)" = 1
done
check "a refused --record left a file" test ! -e "$dir/x.aqrec"
out=$("$bin/aqsim" --replay "$dir/older" 2>&1)
check "older format not named: $out" grep -q "older format" <<<"$out"
out=$("$bin/aqsim" --replay "$dir/flipped" 2>&1)
check "damage not named: $out" grep -q "damaged" <<<"$out"
exit $fail
