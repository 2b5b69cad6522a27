# Sourced by the scripts of this folder. open_display FOLDER [WxH] starts an X display of its own,
# keeps its process id in $xvfb, and sets the environment so that the game shows its window there.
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
