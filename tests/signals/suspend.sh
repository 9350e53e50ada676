#!/usr/bin/env bash
# The full-screen game stopped at the prompt of an interactive shell, by
# Ctrl-Z (ctrl_z: the shell gets the terminal back as it was) or by SIGSTOP
# from elsewhere (sigstop: the game has no say, and the shell sets its own
# terminal modes). Either way `fg` brings the game back whole, its keys work,
# and after quitting the terminal settings are those from before the game.
#   suspend.sh BRINDLEMOOR WORLD_DIR [ctrl_z|sigstop]
set -uo pipefail

game=$1
world=$2
how=${3:-ctrl_z}

pane=shell label=suspend_$how
. "$(dirname "$0")/../support/tmux_pane.sh"
[ -f "$world/gamefile.dat" ] || fail "no gamefile.dat in $world"
cp "$world/gamefile.dat" "$world/gametext.dat" "$work/"

tmx new-session -d -s shell -x 80 -y 25 "PS1='SHELL> ' bash --norc --noprofile -i" || fail "tmux did not start"
tmx set-option -g escape-time 0 >/dev/null
wait_for "SHELL>"
tmx send-keys -t shell -l "stty -g >$work/before; bash -c 'echo \$\$ >$work/pid; exec $game --dir $work --fast --sound off'"
tmx send-keys -t shell Enter
wait_for "Press ENTER to start"
tmx send-keys -t shell Enter
wait_for "Your Command?"

if [ "$how" = sigstop ]; then
  kill -STOP "$(cat "$work/pid")"
  wait_for "Stopped"
else
  tmx send-keys -t shell C-z
  # Typed before the game has stopped, the command would be the game's keys.
  wait_for "Stopped"
  tmx send-keys -t shell -l "stty -g >$work/stopped"
  tmx send-keys -t shell Enter
  wait_file "$work/stopped"
  cmp -s "$work/before" "$work/stopped" || fail "the stopped game left the terminal changed"
  screen | grep -qF "Your Command?" && fail "the game's screen stayed while it was stopped"
fi

tmx send-keys -t shell -l "fg"
tmx send-keys -t shell Enter
wait_for "Your Command?"
play look
quit_game
wait_gone "Your Command?"
# The status of fg is the game's.
tmx send-keys -t shell -l "echo \$? >$work/status"
tmx send-keys -t shell Enter
wait_file "$work/status"
[ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status")"
tmx send-keys -t shell -l "stty -g >$work/after"
tmx send-keys -t shell Enter
wait_file "$work/after"
cmp -s "$work/before" "$work/after" || fail "terminal settings changed"
echo "ok: $how, resumed, quit; terminal settings restored"
