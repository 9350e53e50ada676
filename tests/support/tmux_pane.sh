# Sourced by the tests that play the full-screen game in a tmux pane: a tmux
# server of its own, a scratch folder, and waits on what the pane shows.
# Set before sourcing: pane (the tmux session the game runs in) and label (what
# a failure names). Exits 77 (skipped) where tmux is missing.

command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }

work=$(mktemp -d)
socket="bm-$label-$$"
tmx() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tmx kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tmx capture-pane -p -t "$pane" 2>/dev/null; }

fail() {
  echo "FAIL ($label): $*"
  echo "--- screen ---"
  screen
  if [ -f "$work/stderr" ]; then
    echo "--- stderr ---"
    cat "$work/stderr"
  fi
  exit 1
}

# Each wait gives up after 20 seconds.
wait_for() {
  for _ in $(seq 200); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never saw '$1'"
}

wait_gone() {
  for _ in $(seq 200); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "'$1' stayed on the screen"
}

wait_file() {
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "${2:-$1 was never written}"
}

# A command typed at the game's prompt, waited for until the game shows it.
play() {
  tmx send-keys -t "$pane" -l "$1"
  tmx send-keys -t "$pane" Enter
  wait_for "Your Command? $1"
}

# F10 and "y": the game's own way out.
quit_game() {
  tmx send-keys -t "$pane" F10
  wait_for "Quit the game"
  tmx send-keys -t "$pane" y
}
