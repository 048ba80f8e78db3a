#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a new user meets it (`make package-test`; CI runs it as root after
# `make test`): lintian finds no error in it; apt installs it with its dependencies; the installed
# AppStream file and menu entries validate and the manual pages format without warnings; both
# commands answer --version; the launcher, started as its menu entry says, installs its
# components for a fresh user and starts the installed dictionary on a private X screen, which
# writes the result page of one English look-up; the installed tree is unchanged by that run; and
# purging the package leaves none of its files behind.
#   usage: tools/package-test.sh <build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)

[ "$(id -u)" = 0 ] || { echo "package-test: needs root (it installs and purges the package)" >&2; exit 1; }
packages=("$build"/tavrel-suite_*_amd64.deb)
[ ${#packages[@]} = 1 ] && [ -f "${packages[0]}" ] || { echo "package-test: no single package in $build" >&2; exit 1; }
package=${packages[0]}
version=$(dpkg-deb --field "$package" Version)

work=$(mktemp -d /tmp/tavrel-package-test.XXXXXX)
xvfb_pid=""
suite=""
# The installed suite's running programs (not those of a build folder).
installed_programs() {
  local pid
  for pid in $(pgrep -x 'Tavrel|Oskent'); do
    [[ -n $suite && "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$suite"/* ]] && echo "$pid"
  done
  return 0
}
installed_here=false
cleanup() {
  for pid in $(installed_programs); do kill -9 "$pid" 2>/dev/null; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # A failed run takes the package off again.
  $installed_here && apt-get purge -y -qq tavrel-suite >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
step() { echo "== package-test: $*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# Errors fail; the warnings it prints are kept on purpose (README "Installing" says why).
step "lintian $(basename "$package")"
lintian --fail-on error "$package" || fail "lintian found errors"

step "apt-get install $(basename "$package")"
if dpkg-query -W tavrel-suite >/dev/null 2>&1; then apt-get purge -y -qq tavrel-suite >/dev/null; fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$package" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt could not install the package"; }
installed_here=true
dpkg-query -L tavrel-suite >"$work/installed"
suite=$(dirname "$(readlink -f /usr/bin/tavrel)")
snapshot() { (cd "$suite" && find . -printf '%p %y %m %u %s %T@\n' | LC_ALL=C sort); }
snapshot >"$work/before"

step "appstreamcli validate, desktop-file-validate, manual pages"
appstreamcli validate --pedantic --no-net /usr/share/metainfo/*.metainfo.xml || fail "appstreamcli"
hints=$(desktop-file-validate /usr/share/applications/tavrel-suite-*.desktop 2>&1) || fail "desktop-file-validate: $hints"
[ -z "$hints" ] || fail "desktop-file-validate: $hints"
for page in tavrel oskent; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

# Each menu entry starts an installed command and shows an installed icon.
for entry in /usr/share/applications/tavrel-suite-*.desktop; do
  # The entry's Exec line and those of its actions: a quoted command, then arguments.
  for command in $(sed -n 's/^Exec="\([^"]*\)".*/\1/p' "$entry"); do
    [ -x "$command" ] && grep -qxF "$command" "$work/installed" ||
      fail "$entry starts $command, not an installed command"
  done
  [ "$(grep -c '^Exec=' "$entry")" = "$(grep -c '^Exec="' "$entry")" ] || fail "$entry has an unquoted command"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$entry shows no installed icon $icon"
done

step "--version"
for command in tavrel oskent; do
  answer=$(env -u DISPLAY "$command" --version) || fail "$command --version ended with $?"
  [[ $answer == *" $version (Tavrel Suite)"* ]] || fail "$command --version says: $answer"
done
iconv -f GBK -t UTF-8 "$suite/HTML/About.htm" | grep -q "版本 $version" || fail "the About page does not name version $version"

step "the menu entry starts the launcher, which starts the dictionary; one look-up"
# A private X screen on a display number Xvfb finds free, which it writes when it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
home="$work/home"
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
launcher=$(sed -n 's/^Exec=//p' /usr/share/applications/tavrel-suite-launcher.desktop)
launcher=${launcher//\"/}
env HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 \
  QT_QPA_PLATFORM=xcb timeout 120 "$launcher" >"$work/launcher.log" 2>&1 || { cat "$work/launcher.log"; fail "the launcher"; }
[ -f "$home/.local/share/tavrel-suite/System/TavrelMenu.inf" ] || fail "the launcher installed no menu component"
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavrel$' | head -n 1) || fail "no dictionary window"
# The English page is three pages right of the home page; its look-up box lies at (300, 73).
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --sync $((X + 18)) $((Y + 16)) click 1
xdotool key --delay 80 Right Right Right
xdotool mousemove --sync $((X + 300)) $((Y + 73)) click 1
xdotool type --delay 80 dictionary
xdotool key Return
page="$work/run/tavrel-suite/dictionary"
for _ in $(seq 1 100); do [ -s "$page" ] && break; sleep 0.2; done
[ -s "$page" ] || fail "the look-up wrote no result page"
iconv -f GBK -t UTF-8 "$page" | grep -q "词典" || fail "the result page lacks 词典: $(iconv -f GBK -t UTF-8 "$page")"
for pid in $(installed_programs); do kill "$pid"; done
kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=""
[ "$(snapshot)" = "$(cat "$work/before")" ] || fail "running the suite changed the installed tree"

step "apt-get purge tavrel-suite"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tavrel-suite >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "purge"; }
installed_here=false
left=""
while IFS= read -r path; do
  # Shared folders such as /usr/bin stay; the package's own files, links and folders must go.
  if [ -e "$path" ] || [ -L "$path" ]; then
    [ -d "$path" ] && [ ! -L "$path" ] && [[ $path != *tavrel-suite* ]] && continue
    left+="$path"$'\n'
  fi
done <"$work/installed"
[ -z "$left" ] || fail "purge left: $left"
echo "package-test: $(basename "$package") passed ($(grep -c . "$work/installed") paths installed and purged)"
