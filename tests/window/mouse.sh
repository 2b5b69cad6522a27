#!/bin/bash
# mouse.sh KIVO CLOSE_WINDOW: plays the real game on a display of its own, by mouse, from the first
# dialog into a location; drags a thing there and closes the window.
#
# The game runs in real time, at whatever speed the machine allows. So nothing here waits for a
# length of time: each action is repeated until the log shows its effect.
set -euo pipefail

readonly kivo=$1 close_window=$2
readonly patience=180 # Seconds for any one step.
work=$(mktemp -d)
readonly work log=$work/log
source "$(dirname "$0")/display.sh"
trap clean_up EXIT

fail() {
  echo "FAILED: $1" >&2
  cat "$log" >&2
  exit 1
}

# repeat_until WHAT TEST ACTION...
repeat_until() {
  local what=$1 test=$2 deadline=$((SECONDS + patience))
  shift 2
  until eval "$test"; do
    ((SECONDS < deadline)) || fail "$what did not happen"
    [[ ! $game ]] || kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
    "$@"
    sleep 0.2
  done
  echo "$what"
}

logged() { grep -q -F "$1" "$log"; }

# Points are those of the drawings, 1920 x 1080; the window is a third of that.
point() { xdotool mousemove --window "$window" $(($1 / 3)) $(($2 / 3)); }
click() { point "$1" "$2" && xdotool click 1; }

find_window() { window=$(xdotool search --onlyvisible --name Kivo 2>/dev/null || true); }

# Each call tries another spot, so that it does not matter where the location keeps its things.
# The drag goes straight up, which does not scroll the view.
spot=0
drag_somewhere() {
  local x=$((400 + spot * 370 % 1130)) y=$((920 - spot % 5 * 90))
  spot=$((spot + 1))
  point $x $y && xdotool mousedown 1
  for rise in 60 120 180; do sleep 0.05 && point $x $((y - rise)); done
  xdotool mouseup 1
}

touch "$log"
open_display "$work"

# A player who has seen the intro, which would take ten seconds and needs no mouse.
saved=$(dirname "$0")/../play/saves/full_bag/Player.dat
mkdir "$work/data"
cp "$saved" "$work/data"

"$kivo" --data-dir "$work/data" --size 640x360 --lang en --log 2>"$log" &
game=$!
window=''
repeat_until "the window's opening" '[[ $window ]]' find_window

repeat_until "the consent" 'logged "init kivo ads"' click 1220 856
repeat_until "the title" 'logged "show panel Init"' true
repeat_until "the map" 'logged "show panel Bigmap"' click 960 950
# On a slow machine one of those clicks may have entered another building, which does as well.
repeat_until "the way to the hotel" 'logged "show panel Loading"' click 400 460
repeat_until "the arrival" 'logged "show panel KivoInteract"' true
repeat_until "a drag" 'logged "let go of"' drag_somewhere

"$close_window" "$window"
status=0
wait "$game" || status=$?
game=''
((status == 0)) || fail "the game ended with status $status"
if cmp -s "$saved" "$work/data/Player.dat"; then fail "nothing was saved"; fi
if logged "kivo: fault"; then fail "the game reported a fault"; fi
