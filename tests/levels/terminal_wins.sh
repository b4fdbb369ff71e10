#!/usr/bin/env bash
# One level of each later chapter won in the terminal play (sidestep-sim play in an 80x24 tmux
# terminal) by its winning script's moves, each sent as an arrow key once the board waits for the
# player: chapter 4's with the terminal, solved by pressing the keypad's keys that show its
# numbers, chapter 5's with the controls inverted in its upper area. The four levels play at once,
# each in its own terminal; each won screen is printed.
# Usage: terminal_wins.sh SIDESTEP_SIM LEVELS_FOLDER
set -u
sim=$1
levels=$2
socket=sidestep-wins-$$
keys=(2_0 3_2 4_6 5_1)

cleanup() { tmux -L "$socket" kill-server 2>/dev/null; }
trap cleanup EXIT

screen_of() { tmux -L "$socket" capture-pane -p -t "$1"; }
# The screen with wrapped lines joined: the terminal's line is longer than 80 columns.
joined_screen_of() { tmux -L "$socket" capture-pane -p -J -t "$1"; }

# While the terminal's panel is open and unsolved, presses the number-row key of each number to
# match, in order, as the panel's line lists them ("match: 10 13 11 | keys: 1=9 2=11 3=10 ...").
solve_terminal() {
  local session=$1 line target name
  line=$(joined_screen_of "$session" | grep -o '== TERMINAL.*' | head -1)
  [[ -n $line && $line != *"CAMERA DEACTIVATION"* && $line != *"TERMINAL LOCKED"* ]] || return 0
  for target in $(sed 's/.*match:\([^|]*\)|.*/\1/' <<<"$line"); do
    name=$(grep -o "[0-9-]=$target\b" <<<"${line#*keys:}" | head -1 | cut -c1)
    [[ -n $name ]] || { echo "FAIL $session: no key shows $target in: $line"; return 1; }
    tmux -L "$socket" send-keys -t "$session" "$name"
    echo "$session: the terminal's $target pressed with key $name"
    sleep 0.3
  done
}

# The move count on the status line, or -1 before the board shows.
moves_of() {
  local count
  count=$(screen_of "$1" | head -1 | grep -o 'Moves: [0-9]*' | grep -o '[0-9]*')
  echo "${count:--1}"
}

# Waits until the level takes the player's move: the status line says so, the move count is past
# the one given, and the board has stood still for a second and a half (the agent's own step shows
# the player's turn too, and a key sent during it is lost; a timer's wait may count a refused step
# of its own just after it). Fails after 30 seconds.
await_turn() {
  local session=$1 past=$2 last="" now still=0
  for _ in $(seq 1 300); do
    solve_terminal "$session" || return 1
    now=$(screen_of "$session" | head -16)
    if [[ $now == "$last" ]]; then still=$((still + 1)); else still=0; fi
    last=$now
    if ((still >= 15)) && [[ $now == *"Turn: Player"* ]] && (($(moves_of "$session") > past)); then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

play() {
  local key=$1 move=0 before=-1 direction
  local directions
  directions=$(grep -o '"direction": "[A-Za-z]*"' "$levels/$key.win.json" | grep -o '[A-Za-z]*"$' | tr -d '"')
  # The agent takes input once the level's start is logged.
  for _ in $(seq 1 300); do
    screen_of "$key" | grep -q "PLAY LEVEL" && break
    sleep 0.1
  done
  for direction in $directions; do
    await_turn "$key" "$before" || { echo "FAIL $key: the level never waited for move $((move + 1))"; return 1; }
    before=$(moves_of "$key")
    tmux -L "$socket" send-keys -t "$key" "$direction"
    move=$((move + 1))
  done
  for _ in $(seq 1 100); do
    screen_of "$key" | head -1 | grep -q "Phase: won" && return 0
    sleep 0.1
  done
  echo "FAIL $key: not won after its winning script's moves"
  return 1
}

for key in "${keys[@]}"; do
  tmux -L "$socket" new-session -d -s "$key" -x 80 -y 24 "$sim play $key"
done
pids=()
for key in "${keys[@]}"; do
  play "$key" >"/tmp/$socket-$key.out" &
  pids+=($!)
done
failed=0
for i in "${!keys[@]}"; do
  wait "${pids[$i]}" || failed=1
  echo "== ${keys[$i]}"
  cat "/tmp/$socket-${keys[$i]}.out"
  screen_of "${keys[$i]}"
  rm -f "/tmp/$socket-${keys[$i]}.out"
done
exit $failed
