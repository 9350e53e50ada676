#!/usr/bin/env bash
# The full-screen game in a real terminal (a tmux pane of 80 x 25), ended or
# disturbed in one way. Whatever happens the terminal settings (stty -g) are
# the same afterwards and the shell's screen is back.
#   signals.sh BRINDLEMOOR WORLD_DIR CASE
# CASE: sigint (Ctrl-C), sigquit (Ctrl-\), sigterm, sighup (the signal while
# the player types at the prompt), popup_signal (SIGTERM while a message box waits), small_signal
# (SIGTERM while the game waits for a larger terminal), hangup (the
# terminal itself goes away), text_error (gametext.dat vanishes during play),
# world_error (a damaged gamefile.dat), resize (below 80 x 25 and back during
# a pop-up), small_start (started in a terminal of 70 x 20, then enlarged),
# redirected (stdout is a file), odd_keys (escape sequences the game
# does not know, a paste, a mouse report, characters the PC cannot type).
set -uo pipefail

game=$1
world=$2
case=$3

pane=game label=$case
. "$(dirname "$0")/../support/tmux_pane.sh"
[ -f "$world/gamefile.dat" ] || fail "no gamefile.dat in $world"

mkdir "$work/world"
cp "$world/gamefile.dat" "$world/gametext.dat" "$work/world/"

stdout_to=/dev/stdout
[ "$case" = redirected ] && stdout_to="$work/stdout"
# A message box stays up for its real time only without --fast.
fast=--fast
[ "$case" = popup_signal ] && fast=
# After a hang-up the pane's shell stays to tell the game's status.
keep_shell=
[ "$case" = hangup ] && keep_shell="trap '' HUP"

cat >"$work/pane.sh" <<PANE
$keep_shell
echo "THE SHELL BEFORE THE GAME"
stty -g >"$work/before"
bash -c 'echo \$\$ >"$work/pid"; exec "$game" --dir "$work/world" $fast --sound off' \
  >"$stdout_to" 2>"$work/stderr"
echo \$? >"$work/status.tmp"
stty -g >"$work/after"
mv "$work/status.tmp" "$work/status"
echo "THE SHELL AFTER THE GAME"
sleep 60
PANE

columns=80 rows=25
[ "$case" = small_start ] && columns=70 rows=20
tmx new-session -d -s game -x "$columns" -y "$rows" "bash $work/pane.sh" || fail "tmux did not start"
tmx set-option -g escape-time 0 >/dev/null

start_playing() {
  wait_for "Press ENTER to start"
  tmx send-keys -t game Enter
  wait_for "Your Command?"
}

signal() { kill -"$1" "$(cat "$work/pid")"; }

case $case in
  sigint)
    start_playing
    tmx send-keys -t game -l "take the"
    wait_for "take the"
    tmx send-keys -t game C-c
    expected=130
    ;;
  sigquit)
    start_playing
    tmx send-keys -t game 'C-\'
    expected=131
    ;;
  sigterm | sighup)
    start_playing
    tmx send-keys -t game -l "take the"
    wait_for "take the"
    signal "${case#sig}"
    declare -A statuses=([sigterm]=143 [sighup]=129)
    expected=${statuses[$case]}
    ;;
  small_signal)
    start_playing
    tmx resize-window -t game -x 70 -y 22
    wait_for "at least 80 x 25"
    signal TERM
    expected=143
    ;;
  popup_signal)
    start_playing
    tmx send-keys -t game F5
    wait_for "Save game (Y/N)"
    tmx send-keys -t game y
    wait_for "Game saved successfully"
    signal TERM
    expected=143
    ;;
  hangup)
    start_playing
    tmx send-keys -t game -l "look"
    wait_for "look"
    tmx kill-pane -t game
    expected=129
    ;;
  text_error)
    start_playing
    rm "$work/world/gametext.dat"
    tmx send-keys -t game -l "look"
    tmx send-keys -t game Enter
    expected=2
    ;;
  world_error)
    head -c 1000 "$world/gamefile.dat" >"$work/world/gamefile.dat"
    wait_for "Press ENTER to start"
    tmx send-keys -t game Enter
    expected=2
    ;;
  resize)
    start_playing
    before_popup=$(screen)
    tmx send-keys -t game F10
    wait_for "Quit the game"
    tmx resize-window -t game -x 60 -y 20
    wait_for "at least 80 x 25"
    tmx resize-window -t game -x 80 -y 25
    wait_for "Quit the game"
    tmx send-keys -t game n
    wait_gone "Quit the game"
    [ "$(screen)" = "$before_popup" ] || fail "the screen after the pop-up differs from the screen before it"
    quit_game
    expected=0
    ;;
  small_start)
    wait_for "at least 80 x 25"
    tmx resize-window -t game -x 80 -y 25
    start_playing
    quit_game
    expected=0
    ;;
  odd_keys)
    start_playing
    for bytes in "1b 5b 31 35 3b 32 7e" "1b 5b 31 3b 35 41" "1b 5b 32 30 30 7e 78 79 7a 1b 5b 32 30 31 7e" \
      "1b 5b 3c 30 3b 31 30 3b 31 30 4d" "c3 a9 f0 9f 98 80" "01 02 05" "1b 4f 50 1b 4f 51"; do
      # shellcheck disable=SC2086
      tmx send-keys -t game -H $bytes
    done
    tmx send-keys -t game Enter
    play look
    quit_game
    expected=0
    ;;
  redirected)
    start_playing
    play look
    quit_game
    expected=0
    ;;
  *) fail "unknown case" ;;
esac

wait_file "$work/status" "the game did not end"

status=$(cat "$work/status")
[ "$status" = "$expected" ] || fail "exit status $status, expected $expected"
if [ "$case" = hangup ]; then
  [ "$(wc -l <"$work/stderr")" -le 1 ] || fail "stderr says more than a line"
  echo "ok: $case, status $status"
  exit 0
fi
cmp -s "$work/before" "$work/after" || fail "terminal settings changed: $(cat "$work/before") -> $(cat "$work/after")"
wait_for "THE SHELL AFTER THE GAME"
# After small_start tmux shows the shell's first line split where the pane
# first ended; everything else is checked as in every case.
if [ "$case" != small_start ]; then
  screen | grep -qF "THE SHELL BEFORE THE GAME" || fail "the shell's screen did not come back"
fi
screen | grep -qF "Your Command?" && fail "the game's screen is still there"
case $case in
  text_error) grep -qF "gametext.dat" "$work/stderr" || fail "stderr does not name gametext.dat" ;;
  world_error) grep -qF "gamefile.dat" "$work/stderr" || fail "stderr does not name gamefile.dat" ;;
  redirected) [ ! -s "$work/stdout" ] || fail "the game wrote $(wc -c <"$work/stdout") bytes to its stdout" ;;
  *) [ "$(wc -l <"$work/stderr")" -le 1 ] || fail "stderr says more than a line" ;;
esac
echo "ok: $case, status $status, terminal settings and the shell's screen restored"
