#!/bin/bash
# stop.sh KIVO: a game in a real window that is sent SIGTERM or SIGINT ends as if its window were
# closed, then says which signal ended it and ends by that signal, so that whoever started it sees
# why it ended.
set -euo pipefail
set -m # So that a game started in the background does not ignore SIGINT.

readonly kivo=$1
readonly patience=180 # Seconds for the window to open.
work=$(mktemp -d)
readonly work
xvfb='' game=''

clean_up() {
  if [[ $game ]]; then kill -KILL "$game" 2>/dev/null || true; fi
  if [[ $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
  wait
  rm -rf "$work"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $1" >&2
  cat "$work/stderr" >&2
  exit 1
}

source "$(dirname "$0")/display.sh"
open_display "$work"

for signal in TERM INT; do
  mkdir "$work/$signal"
  "$kivo" --data-dir "$work/$signal" --size 320x180 --lang en 2>"$work/stderr" &
  game=$!
  deadline=$((SECONDS + patience))
  until xdotool search --onlyvisible --name '^Kivo$' >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "no window opened"
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.2
  done

  kill -"$signal" "$game"
  status=0
  wait "$game" || status=$?
  game=''
  ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal ended the game with status $status"
  grep -q -x -F "kivo: ended by SIG$signal" "$work/stderr" || fail "SIG$signal went unreported"
  echo "SIG$signal ended the game, and it said so"
done
