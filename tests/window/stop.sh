#!/bin/bash
# stop.sh KIVO: a game in a real window that is sent SIGTERM or SIGINT ends as if its window were
# closed, then says which signal ended it and ends by that signal, so that whoever started it sees
# why it ended. A signal that the game was started ignoring stays ignored.
set -euo pipefail
set -m # So that a game started in the background does not ignore SIGINT.

readonly kivo=$1
readonly patience=180 # Seconds for the window to open.
work=$(mktemp -d)
readonly work
source "$(dirname "$0")/display.sh"
trap clean_up EXIT

fail() {
  echo "FAILED: $1" >&2
  cat "$work/stderr" >&2
  exit 1
}

open_display "$work"

# start_game NAME [IGNORED]: starts the game with a data folder of its own, ignoring the signal
# IGNORED, and waits for its window.
start_game() {
  mkdir "$work/$1"
  (
    [[ ! ${2:-} ]] || trap '' "$2"
    exec "$kivo" --data-dir "$work/$1" --size 320x180 --lang en 2>"$work/stderr"
  ) &
  game=$!
  local deadline=$((SECONDS + patience))
  until xdotool search --onlyvisible --name '^Kivo$' >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "no window opened"
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.2
  done
}

# stop_game SIGNAL: sends it, and sees the game end by it and say so.
stop_game() {
  kill -"$1" "$game"
  status=0
  wait "$game" || status=$?
  game=''
  ((status == 128 + $(kill -l "$1"))) || fail "SIG$1 ended the game with status $status"
  grep -q -x -F "kivo: ended by SIG$1" "$work/stderr" || fail "SIG$1 went unreported"
}

for signal in TERM INT; do
  start_game "$signal"
  stop_game "$signal"
  echo "SIG$signal ended the game, and it said so"
done

# As for a game that a script starts in the background, where SIGINT is meant for the script.
start_game ignoring INT
kill -INT "$game"
sleep 2 # Over a hundred frames.
kill -0 "$game" 2>/dev/null || fail "SIGINT ended the game that was started ignoring it"
stop_game TERM
echo "SIGINT left the game that ignored it playing"
