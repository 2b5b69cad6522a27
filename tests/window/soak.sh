#!/bin/bash
# soak.sh KIVO CLOSE_WINDOW SECONDS SEED [OUT]: plays the real game in a window of its own under
# random input for SECONDS, then closes the window, and says what ended the game.
#
# The input is drawn from SEED: taps, drags, presses of several buttons, wheel turns, keys, focus
# taken away and given back, the window unmapped and mapped again, and resized to shapes from 20:9
# to 9:16. Whatever ends the game, OUT (a new folder by default) keeps its exit status or signal,
# its stderr with the log (game.log), each action with the second it began (actions), the data
# folder, and a line in summary. Under strace, which is used when present and the build is not
# sanitized, OUT/trace also shows every signal that reached the game and how it ended. Exits 0 when
# the game was still playing when the time was up and then ended cleanly on the close.
#
#     tests/window/soak.sh build/kivo build/tests/window/close_window 3600 7
#
# KIVO may be a sanitized build; set KIVO_CONTENT to the compiled content that it should use.
set -uo pipefail

readonly kivo=$1 close_window=$2 duration=$3 seed=$4
out=${5:-$(mktemp -d "${TMPDIR:-/tmp}/kivo-soak.$seed.XXXX")}
readonly out log=$out/game.log actions=$out/actions
readonly patience=180 # Seconds for any one step of the way in.
readonly saves=$(dirname "$0")/../play/saves
mkdir -p "$out/data"
: >"$log"
: >"$actions"
source "$(dirname "$0")/display.sh"
other='' window='' started=0

# Its own: the data folder in $out is what the soak leaves behind.
clean_up() {
  [[ ! $other ]] || kill "$other" 2>/dev/null
  [[ ! $game ]] || kill -KILL "$game" 2>/dev/null
  [[ ! $xvfb ]] || kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap clean_up EXIT

note() { echo "$(date -u +%T) $*" | tee -a "$out/summary"; }
played() { echo $((SECONDS - started)); }
alive() { [[ $game ]] && kill -0 "$game" 2>/dev/null; }
logged() { grep -q -F "$1" "$log"; }

# The window's size, as the game sees it.
width=960 height=540
find_window() { window=$(xdotool search --onlyvisible --name '^Kivo$' 2>/dev/null | head -1); }

# Draws from the seeded sequence are made in this shell, never in a subshell, so that a seed always
# gives the same input.
act() {
  echo "$(played) $*" >>"$actions"
  timeout 20 xdotool "$@" >/dev/null 2>&1
}

point_at() { act mousemove --window "$window" "$1" "$2"; }

# Mostly inside the window, now and then a little beyond its edges.
random_point() {
  local margin=$((width / 10))
  x=$((RANDOM % (width + 2 * margin) - margin))
  y=$((RANDOM % (height + 2 * margin) - margin))
  if ((RANDOM % 4)); then x=$((x < 0 ? 0 : x >= width ? width - 1 : x)); fi
  if ((RANDOM % 4)); then y=$((y < 0 ? 0 : y >= height ? height - 1 : y)); fi
}

tap() {
  random_point && point_at $x $y
  act click --repeat $((1 + RANDOM % 3)) --delay $((10 + RANDOM % 200)) 1
}

drag() {
  random_point && point_at $x $y
  act mousedown 1
  for ((step = RANDOM % 12; step >= 0; step--)); do
    sleep 0.0$((1 + RANDOM % 9))
    random_point && point_at $x $y
  done
  act mouseup 1
}

# A straight, quick swipe across the view, as when looking along a room.
swipe() {
  local y=$((RANDOM % height)) from=$((width / 5)) to=$((width * 4 / 5))
  if ((RANDOM % 2)); then local swap=$from && from=$to && to=$swap; fi
  point_at $from $y
  act mousedown 1
  for part in 1 2 3 4 5; do point_at $((from + (to - from) * part / 5)) $y; done
  act mouseup 1
}

# Left with the middle or right button, let go of in either order; or a button other than the left.
several_buttons() {
  local other_button=$((2 + RANDOM % 2))
  random_point && point_at $x $y
  act mousedown 1
  act mousedown $other_button
  random_point && point_at $x $y
  if ((RANDOM % 2)); then act mouseup 1 && act mouseup $other_button; else
    act mouseup $other_button && act mouseup 1
  fi
  ((RANDOM % 2)) || act click $((2 + RANDOM % 7))
}

readonly keys=(Escape BackSpace Return space Tab Left Right Up Down Home End Prior Next F1 F4 F10 F11
  XF86Back XF86Forward XF86Menu XF86HomePage XF86AudioMute Menu alt+F4 ctrl+q ctrl+w ctrl+c q a z
  super shift+Tab alt+Tab ctrl+alt+BackSpace)
key() { act key --clearmodifiers "${keys[$((RANDOM % ${#keys[@]}))]}"; }

# Focus goes to the other window, or to none, and mostly comes back.
focus_away() {
  if [[ $other ]] && ((RANDOM % 2)); then
    act windowfocus --sync "$other_window"
  else
    act windowfocus "$root"
  fi
  sleep 0.$((RANDOM % 10))
  ((RANDOM % 5 == 0)) || act windowfocus "$window"
}

# Without a window manager, minimising only asks; unmapping really hides the window.
minimise() {
  act windowminimize "$window"
  act windowunmap --sync "$window"
  sleep $((RANDOM % 4)).$((RANDOM % 10))
  act windowmap --sync "$window"
}

readonly shapes=(960x540 1280x720 1024x768 800x600 640x480 1280x800 1200x540 1560x720 1600x720
  1680x720 800x360 540x960 720x1280 1080x1920 768x1024 600x800 800x800 320x240 240x320 1920x1080
  1440x1080 1920x864 200x120)
resize() {
  local shape=${shapes[$((RANDOM % ${#shapes[@]}))]}
  width=${shape%x*} height=${shape#*x}
  act windowsize "$window" "$width" "$height"
  act windowmove "$window" $((RANDOM % 100)) $((RANDOM % 100))
}

rest() { sleep $((RANDOM % 6)).$((RANDOM % 10)); }

# One action, by weight.
random_action() {
  local roll=$((RANDOM % 100))
  if ((roll < 34)); then tap
  elif ((roll < 56)); then drag
  elif ((roll < 64)); then swipe
  elif ((roll < 70)); then several_buttons
  elif ((roll < 78)); then key
  elif ((roll < 85)); then focus_away
  elif ((roll < 89)); then minimise
  elif ((roll < 95)); then resize
  else rest; fi
  sleep 0.0$((RANDOM % 10))
}

# repeat_until WHAT TEST ACTION...: the way in, where each step waits for the log to show its effect.
repeat_until() {
  local what=$1 test=$2 deadline=$((SECONDS + patience))
  shift 2
  until eval "$test"; do
    ((SECONDS < deadline)) || { note "seed $seed: $what did not happen"; exit 1; }
    [[ ! $game ]] || alive || return 1
    "$@"
    sleep 0.2
  done
}

# Points of the drawings, 1920 x 1080, in the starting window.
click_drawn() { point_at $(($1 / 2)) $(($2 / 2)) && act click 1; }

# ended_by STATUS: what the exit status says.
ended_by() {
  if (($1 > 128)); then echo "signal $(kill -l $(($1 - 128))) (status $1)"; else echo "status $1"; fi
}

RANDOM=$seed
open_display "$out" 2000x2000 || exit 1
export ASAN_OPTIONS=${ASAN_OPTIONS:-intercept_tls_get_addr=0}
root=$(xdotool search --maxdepth 0 --name '' 2>/dev/null | head -1)

if command -v xmessage >/dev/null; then
  xmessage -geometry 300x100+1500+1500 'another window' 2>/dev/null &
  other=$!
  until other_window=$(xdotool search --onlyvisible --name xmessage 2>/dev/null | head -1) &&
    [[ $other_window ]]; do sleep 0.2; done
fi

# The seed also picks where the game starts: afresh, with the intro, or from a save.
starts=('' full_bag five_diamonds)
start=${starts[$((seed % 3))]}
[[ ! $start ]] || cp "$saves/$start/Player.dat" "$out/data"

command=("$kivo" --data-dir "$out/data" --size ${width}x$height --lang en --log)
[[ ! ${KIVO_CONTENT:-} ]] || command+=(--content "$KIVO_CONTENT")
# The leak checker of a sanitized build cannot work under strace.
if command -v strace >/dev/null && ! ldd "$kivo" | grep -q libasan; then
  command=(strace -f -qq -o "$out/trace" --seccomp-bpf -e trace=exit_group,kill,tgkill,tkill
    -e signal=all "${command[@]}")
fi
"${command[@]}" 2>"$log" &
game=$!
started=$SECONDS
note "seed $seed: started ${start:-afresh}, for $duration s, in $out"

# The consent comes first, given once as a child's parent would; refusing it quits, as it should.
repeat_until "the window's opening" '[[ $window ]]' find_window &&
  repeat_until "the consent" 'logged "init kivo ads"' click_drawn 1220 856

while alive && (($(played) < duration)); do random_action; done

if alive; then
  note "seed $seed: still playing after $(played) s; closing the window"
  "$close_window" "$window"
  for _ in {1..60}; do alive && sleep 1; done
  if alive; then
    note "seed $seed: the close did not end it within a minute"
    ! command -v gdb >/dev/null || gdb -p "$(pgrep -n -P "$game" || echo "$game")" -batch \
      -ex 'thread apply all bt' >"$out/backtrace" 2>&1
    exit 1
  fi
  wait "$game"
  status=$?
  game=''
  note "seed $seed: closed after $(played) s: $(ended_by $status)"
  ((status == 0)) || exit 1
  if grep -q -E 'kivo: fault|ERROR: |runtime error:' "$log"; then
    note "seed $seed: the game reported a fault"
    exit 1
  fi
  exit 0
fi

wait "$game"
status=$?
game=''
note "seed $seed: ENDED BY ITSELF after $(played) s: $(ended_by $status)"
note "seed $seed: last actions: $(tail -5 "$actions" | tr '\n' ';')"
tail -20 "$log" >>"$out/summary"
# The signals that came, and which thread ended the process, if strace watched.
[[ ! -e $out/trace ]] || grep -v SIGCHLD "$out/trace" | tail -20 >>"$out/summary"
exit 1
