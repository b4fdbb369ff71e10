#!/usr/bin/env bash
# sidestep-sim play in real terminals of 80x24 and 60x18 cells (tmux): each enemy scene's screen
# once the level plays, and a caught agent's, compared with its capture in
# tests/fixtures/sim/captures, and a won level's; each screen is printed. SIDESTEP_UPDATE_GOLDEN=1 writes them afresh.
# Usage: terminal_captures.sh SIDESTEP_SIM FIXTURES_FOLDER
set -u
sim=$1
fixtures=$2
captures=$fixtures/sim/captures
socket=sidestep-captures-$$

# scene, the letter its enemy is drawn with, the keys sent once it plays (one each three seconds,
# as the enemies take their turns), the text that ends the wait
cases=(
  "GuardPost G - PLAY LEVEL"
  "PatrolRoute W - PLAY LEVEL"
  "SpinnerCross S - PLAY LEVEL"
  "InterceptorField I - PLAY LEVEL"
  "SniperLine M - PLAY LEVEL"
  "CameraDoors C - PLAY LEVEL"
  "GuardPost G Right LOSE!"
  "PatrolRoute W Right,Right,Right END"
)

# Each group of cases plays in a tmux server of its own, all groups at once: the waits for the
# enemies' turns and for a settled screen are most of the time, and they overlap.
cleanup() { for group in "${groups[@]}"; do tmux -L "$socket-$group" kill-server 2>/dev/null; done; }
trap cleanup EXIT

# The pane's text once it holds the awaited text and has not changed for two seconds (a turn
# that ends after the last log line still shows); empty after 20 seconds.
settled_screen() {
  local awaited=$1 last="" now still=0
  for _ in $(seq 1 200); do
    now=$(tmux -L "$server" capture-pane -p -t play)
    if [[ $now == "$last" ]]; then
      still=$((still + 1))
    else
      still=0
    fi
    if [[ $now == *"$awaited"* ]] && ((still >= 20)); then
      printf '%s\n' "$now"
      return
    fi
    last=$now
    sleep 0.1
  done
}

# play_group SIZE FIRST COUNT: the cases FIRST.. in a terminal of SIZE cells; the exit status is 1
# when one of them failed.
play_group() {
  local size=$1 first=$2 count=$3 failed=0
  local width=${size%x*} height=${size#*x}
  server=$socket-$size-$first
  for each in "${cases[@]:first:count}"; do
    read -r scene letter keys awaited <<<"$each"
    name=$scene-$size
    [[ $keys != - ]] && name=$scene-${keys//,/-}-$size
    tmux -L "$server" new-session -d -s play -x "$width" -y "$height" "$sim play $scene --data $fixtures"
    if [[ $keys != - ]]; then
      if [[ -n $(settled_screen "PLAY LEVEL") ]]; then
        IFS=, read -ra presses <<<"$keys"
        for key in "${presses[@]}"; do
          tmux -L "$server" send-keys -t play "$key"
          sleep 3
        done
      fi
    fi
    screen=$(settled_screen "$awaited")
    tmux -L "$server" send-keys -t play q
    sleep 0.2
    tmux -L "$server" kill-session -t play 2>/dev/null
    echo "== $name"
    printf '%s\n' "$screen"
    if [[ -z $screen ]]; then
      echo "FAIL $name: the screen never showed \"$awaited\""
      failed=1
      continue
    fi
    if (($(printf '%s\n' "$screen" | awk '{ if (length($0) > w) w = length($0) } END { print w }') > width)); then
      echo "FAIL $name: a line is wider than $width"
      failed=1
    fi
    if ! printf '%s\n' "$screen" | grep -q "[ [$letter[<>^v]"; then
      echo "FAIL $name: no $letter with its facing on the board"
      failed=1
    fi
    if [[ ${SIDESTEP_UPDATE_GOLDEN:-} == 1 ]]; then
      printf '%s\n' "$screen" >"$captures/$name.txt"
    elif ! diff -u "$captures/$name.txt" <(printf '%s\n' "$screen"); then
      echo "FAIL $name: the screen differs from $captures/$name.txt"
      failed=1
    fi
  done
  return $failed
}

half=$(((${#cases[@]} + 1) / 2))
groups=()
for size in 80x24 60x18; do
  for first in 0 "$half"; do groups+=("$size-$first"); done
done
output=$(mktemp -d)
trap 'cleanup; rm -rf "$output"' EXIT
for group in "${groups[@]}"; do
  play_group "${group%-*}" "${group##*-}" "$half" >"$output/$group" 2>&1 &
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
# Printed in a fixed order, whichever group ended first.
for group in "${groups[@]}"; do cat "$output/$group"; done
exit $failed
