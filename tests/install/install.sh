#!/bin/bash
# install.sh BUILD: installs the build into a prefix of its own, as a packager would; checks that
# the tree is laid out as desktops expect and that its desktop file and metadata are valid; then
# starts the installed game from another folder, by its name as the desktop file does, in a window
# of a display of its own, until it shows its title.
set -euo pipefail

readonly build=$1
readonly patience=180 # Seconds for the title to show.
work=$(mktemp -d)
readonly work prefix=$work/prefix log=$work/log
source "$(dirname "$0")/../window/display.sh"
trap clean_up EXIT

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

readonly id=com.kivolabs.kivo
for file in bin/kivo share/games/kivo/settings.conf share/games/kivo/content/sprites.index \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg; do
  [[ -e $prefix/$file ]] || fail "nothing was installed as $file"
done
[[ -x $prefix/bin/kivo ]] || fail "bin/kivo cannot be run"
grep -q -x "Exec=kivo" "$prefix/share/applications/$id.desktop" || fail "the desktop file runs another"
grep -q -x "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop file names another icon"
[[ ! -e $prefix/lib ]] || fail "something was installed under lib/: $(ls "$prefix/lib")"

desktop=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) ||
  fail "the desktop file is not valid: $desktop"
[[ ! $desktop ]] || fail "the desktop file has faults: $desktop"
# Every issue counts, down to the pedantic hints, of the file alone and of the tree around it (which
# indents them).
metadata=$(appstreamcli validate --pedantic --explain --no-net \
  "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || fail "the metadata is not valid: $metadata"
if grep -q -E '^ *[EWIP]: ' <<<"$metadata"; then fail "the metadata has issues: $metadata"; fi
metadata=$(appstreamcli validate-tree --pedantic --explain --no-net "$prefix" 2>&1) ||
  fail "the metadata is not valid: $metadata"
if grep -q -E '^ *[EWIP]: ' <<<"$metadata"; then fail "the metadata has issues: $metadata"; fi

# A player who has agreed to the privacy terms, and whose home is somewhere else.
export HOME=$work/home
mkdir -p "$HOME/.local/share/kivo" "$work/elsewhere"
touch "$HOME/.local/share/kivo/privacy_accepted"
open_display "$work"
cd "$work/elsewhere"
PATH=$prefix/bin:$PATH kivo --size 320x180 --lang en --log 2>"$log" &
game=$!
deadline=$((SECONDS + patience))
until grep -q -F "show panel Init" "$log"; do
  ((SECONDS < deadline)) || { cat "$log" >&2 && fail "the installed game showed no title"; }
  kill -0 "$game" 2>/dev/null || { cat "$log" >&2 && fail "the installed game ended"; }
  sleep 0.2
done
# A desktop knows the window for the game's by the class that the desktop file names.
window=$(xdotool search --onlyvisible --name '^Kivo$' | head -1)
class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
[[ $class ]] || fail "the desktop file names no window class"
classes=$(xprop -id "$window" WM_CLASS)
grep -q -F "\"$class\"" <<<"$classes" ||
  fail "the desktop file names the window class $class, where the game's is $classes"
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=''
((status == 128 + $(kill -l TERM))) || fail "the installed game ended with status $status"
if grep -v -x -F "kivo: ended by SIGTERM" "$log" | grep -F "kivo: "; then
  fail "the installed game reported trouble"
fi
[[ -e $HOME/.local/share/kivo/Player.dat ]] || fail "the installed game saved nothing at home"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the installed game left files where it was started"
echo "installed, valid, and the game shows its title from elsewhere"
