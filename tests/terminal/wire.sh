#!/usr/bin/env bash
# The full-screen game at rest and on the wire, in a tmux pane of 80 x 25:
#   idle       waiting for a key, the game sleeps (no wake-ups for seconds)
#   resize     a resize while it waits is redrawn at once
#   flow       Ctrl-S is a key, not flow control: a command after it is answered
#   long       after a long session the screen is what a full redraw (after
#              SIGCONT) shows, cell for cell and colour for colour
#   wire.sh BRINDLEMOOR WORLD_DIR CASE
set -uo pipefail

game=$1
world=$2
case=$3

pane=game label=$case
. "$(dirname "$0")/../support/tmux_pane.sh"
[ -f "$world/gamefile.dat" ] || fail "no gamefile.dat in $world"
cp "$world/gamefile.dat" "$world/gametext.dat" "$work/"

cat >"$work/pane.sh" <<PANE
bash -c 'echo \$\$ >"$work/pid"; exec "$game" --dir "$work" --fast --sound off --seed 1 --no-events' \
  2>"$work/stderr"
sleep 60
PANE
tmx new-session -d -s game -x 80 -y 25 "bash $work/pane.sh" || fail "tmux did not start"
tmx set-option -g escape-time 0 >/dev/null
wait_for "Press ENTER to start"
tmx send-keys -t game Enter
wait_for "Your Command?"
pid=$(cat "$work/pid")

switches() {
  awk '/ctxt_switches/ { n += $2 } END { print n }' /proc/"$pid"/task/*/status
}

case $case in
  idle)
    play look
    sleep 0.5
    before=$(switches)
    sleep 3
    after=$(switches)
    [ "$after" = "$before" ] || fail "woke $((after - before)) times in 3 s while waiting for a key"
    ;;
  resize)
    tmx set-option -t game window-size manual >/dev/null
    tmx resize-window -t game -x 70 -y 20
    wait_for "at least 80 x 25"
    tmx resize-window -t game -x 80 -y 25
    wait_for "Your Command?"
    play look
    ;;
  flow)
    tmx send-keys -t game C-s
    play inventory
    wait_for "You are carrying"
    ;;
  long)
    for round in 1 2 3; do
      for command in look "take all" inventory north "examine egg" south west east "drop all" \
        "xyzzy plugh" north north "read sign" south "go nowhere"; do
        play "$command"
      done
      tmx send-keys -t game F1
      wait_for "Function Keys"
      tmx send-keys -t game Escape
      wait_gone "Function Keys"
    done
    sleep 0.3
    tmx capture-pane -p -e -t game >"$work/played"
    kill -CONT "$pid"
    sleep 0.5
    tmx capture-pane -p -e -t game >"$work/redrawn"
    cmp -s "$work/played" "$work/redrawn" ||
      fail "the screen differs from a full redraw: $(diff "$work/played" "$work/redrawn" | cat -v | head -6)"
    ;;
  *) fail "unknown case: $case" ;;
esac

quit_game
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end"
echo "ok: $case"
