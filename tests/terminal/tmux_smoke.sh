#!/usr/bin/env bash
# Plays the game in a real terminal (a tmux pane of 80 x 25): the title, Enter,
# F10 and "y" end the game (also after the terminal was too small for a while),
# or Ctrl-C ends it at the title; either way the program exits and leaves the
# pane's terminal settings as it found them.
#   tmux_smoke.sh BRINDLEMOOR GAME_DIR quit|resize|interrupt
set -uo pipefail

game=$1
dir=$2
how=${3:-quit}

pane=smoke label=$how
. "$(dirname "$0")/../support/tmux_pane.sh"
[ -f "$dir/gamefile.dat" ] || fail "no gamefile.dat in $dir"

cat >"$work/pane.sh" <<PANE
stty -g >"$work/before"
"$game" --dir "$dir" --fast --sound off 2>"$work/stderr"
echo \$? >"$work/status.tmp"
stty -g >"$work/after"
mv "$work/status.tmp" "$work/status"
sleep 60
PANE

tmx new-session -d -s smoke -x 80 -y 25 "bash $work/pane.sh" || fail "tmux did not start"
tmx set-option -g escape-time 0 >/dev/null

wait_for "Press ENTER to start"
quit() {
    tmx send-keys -t smoke Enter
    wait_for "Your Command?"
    quit_game
}

case $how in
  quit)
    quit
    expected=0
    ;;
  resize)
    tmx set-option -t smoke window-size manual >/dev/null
    tmx resize-window -t smoke -x 60 -y 20
    wait_for "at least 80 x 25"
    # The message is broken between words, not inside one.
    screen | grep -q '^make this one larger (now 60 x 20)' || fail "the size message is cut inside a word"
    tmx resize-window -t smoke -x 80 -y 25
    wait_for "Press ENTER to start"
    quit
    expected=0
    ;;
  interrupt)
    tmx send-keys -t smoke C-c
    expected=130
    ;;
  *) fail "unknown way out: $how" ;;
esac

wait_file "$work/status" "the game did not end"

status=$(cat "$work/status")
[ "$status" = "$expected" ] || fail "exit status $status, expected $expected; stderr: $(cat "$work/stderr")"
cmp -s "$work/before" "$work/after" || fail "terminal settings changed: $(cat "$work/before") -> $(cat "$work/after")"
echo "ok: $how, status $status, terminal settings restored"
