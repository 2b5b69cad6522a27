# Sourced by the scripts that play a real window, which keep their files in $work and the game's
# process id in $game.
xvfb='' game=''

# Ends the game and the display, and removes $work: for `trap clean_up EXIT`.
clean_up() {
  if [[ $game ]]; then kill -KILL "$game" 2>/dev/null || true; fi
  if [[ $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
  wait
  rm -rf "$work"
}

# open_display FOLDER [WxH] starts an X display of its own, keeps its process id in $xvfb, and sets
# the environment so that the game shows its window there.
open_display() {
  local folder=$1 deadline=$((SECONDS + 60))
  Xvfb -displayfd 3 -screen 0 "${2:-800x600}x24" -nolisten tcp -noreset 3>"$folder/display" \
    2>/dev/null &
  xvfb=$!
  until [[ -s $folder/display ]]; do
    ((SECONDS < deadline)) || { echo "FAILED: the display did not start" >&2 && return 1; }
    sleep 0.1
  done
  DISPLAY=:$(<"$folder/display")
  export DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
  # SDL never shuts the system's message bus library down, which a sanitized build takes for a leak.
  echo 'leak:libdbus-1.so' >"$folder/leaks"
  export LSAN_OPTIONS=suppressions=$folder/leaks
}
