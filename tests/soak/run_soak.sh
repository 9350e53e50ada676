#!/usr/bin/env bash
# The soak: LINES random command lines for each SEED, played through
# `brindlemoor --plain --seed SEED --fast` with the random events on, in a
# fresh copy of the world. Every run must read all of its lines, end with
# status 0 and say nothing on stderr (where the sanitizers report).
#   run_soak.sh BRINDLEMOOR SOAK_LINES WORLD_DIR LINES SEED...
set -uo pipefail

game=$1 lines_tool=$2 world=$3 lines=$4
shift 4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$world/gamefile.dat" "$world/gametext.dat" "$work/"

failed=0
for seed in "$@"; do
  rm -f "$work/savegame.dat"
  {
    echo
    "$lines_tool" "$world/gamefile.dat" "$seed" "$lines" || exit 2
    # Whatever question is open gets its answer before the last command.
    printf 'n\nn\nn\n\n{ESC}\n\nexamine end of the soak\nquit\ny\n'
  } >"$work/in"
  "$game" --plain --seed "$seed" --fast --sound off --dir "$work" <"$work/in" >"$work/out" 2>"$work/err"
  status=$?
  if [ $status -ne 0 ] || [ -s "$work/err" ] || ! grep -qF "examine end of the soak" "$work/out"; then
    echo "FAIL: seed $seed, $lines lines: status $status"
    head -c 4000 "$work/err"
    echo "--- last lines of the output ---"
    tail -n 30 "$work/out"
    cp "$work/in" "soak-failed-seed-$seed.in" && echo "(its input is in soak-failed-seed-$seed.in)"
    failed=1
  else
    echo "ok: seed $seed, $lines lines, $(grep -c 'Your Command?' "$work/out") prompts"
  fi
done
exit $failed
