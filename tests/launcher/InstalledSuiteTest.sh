#!/bin/bash
# SPDX-License-Identifier: MIT
# The installed suite as an ordinary user meets it. `cmake --install` puts the suite into a fresh
# temporary prefix as root; then the installed launcher runs twice as the user "nobody", with a
# private home whose name lies outside code page 936 and holds a blank:
#   - the first run installs the per-user components and leaves their markers in that user's
#     data folder, and starts the dictionary;
#   - the second run installs nothing and starts the dictionary again;
#   - the installed tree stays byte for byte, owner and mode as `cmake --install` left it.
# usage: InstalledSuiteTest.sh <build folder>. Exits 77 (skipped) when not run as root.
set -u
build=$1

skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "the installed-layout test needs root: it installs the suite and runs it as the user nobody"
id nobody >/dev/null 2>&1 || skip "there is no user nobody"
setpriv=$(command -v setpriv) || skip "setpriv (util-linux) is not installed"

work=$(mktemp -d /tmp/suite-installed.XXXXXX)
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

prefix="$work/prefix"
home="$work/用户 ü"
suite=""

# The dictionaries the launcher started, found by their program; they are not our children.
dictionaries() {
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/exe" 2>/dev/null)" = "$suite/Tavrel" ] && echo "${process#/proc/}"
  done
}
end_dictionaries() { for pid in $(dictionaries); do kill -9 "$pid" 2>/dev/null; done; }
cleanup() { [ -n "$suite" ] && end_dictionaries; rm -rf "$work"; }
trap cleanup EXIT

chmod 755 "$work"
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAILED: cmake --install"
  exit 1
fi
suite=$(echo "$prefix"/lib*/tavrel-suite)
mkdir -p "$home" "$work/run"
chown nobody "$home" "$work/run"
chmod 700 "$home" "$work/run"
data="$home/.local/share"

# Every entry with its type, mode, owner, size, inode, link target and modification time, and
# every file's checksum.
snapshot() {
  (cd "$1" && find . -printf '%p %y %m %u %s %i %l %T@\n' | LC_ALL=C sort &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum)
}

# Runs the installed launcher as nobody; waits for it to end and for the dictionary it starts.
run_launcher() {
  env -i HOME="$home" XDG_RUNTIME_DIR="$work/run" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    timeout 120 "$setpriv" --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- "$prefix/bin/oskent" \
    >"$work/launcher.log" 2>&1
  local code=$?
  [ "$code" = 0 ] || { cat "$work/launcher.log"; fail "run $1: the launcher ended with $code"; }
  local started=""
  for _ in $(seq 1 200); do
    started=$(dictionaries)
    [ -n "$started" ] && break
    sleep 0.1
  done
  [ -n "$started" ] || fail "run $1: the launcher started no dictionary"
  end_dictionaries
}

installed_before=$(snapshot "$prefix")

run_launcher 1
for marker in TavrelIcon.inf TavrelMenu.inf; do
  [ -f "$data/tavrel-suite/System/$marker" ] || fail "run 1: no marker $marker in the user's system folder"
  [ "$(stat -c %U "$data/tavrel-suite/System/$marker" 2>/dev/null)" = nobody ] || fail "run 1: $marker is not the user's"
done
[ "$(readlink "$data/tavrel-suite/System/RunDll32.exe")" = "$suite/System/RunDll32.exe" ] ||
  fail "run 1: the user's RunDll32.exe does not link to the installed one"
[ -f "$data/icons/hicolor/scalable/apps/tavrel.svg" ] || fail "run 1: no icon in the user's data folder"
entry="$data/applications/tavrel-suite-launcher.desktop"
grep -qxF "Exec=\"$suite/Oskent\"" "$entry" 2>/dev/null || fail "run 1: the user's menu entry does not start $suite/Oskent"
[ "$(ls "$data/applications" 2>/dev/null)" = tavrel-suite-launcher.desktop ] || fail "run 1: other menu entries were added"

user_before=$(snapshot "$data")
run_launcher 2
[ "$(snapshot "$data")" = "$user_before" ] || fail "run 2: the user's components were installed again"

[ "$(snapshot "$prefix")" = "$installed_before" ] || {
  diff <(echo "$installed_before") <(snapshot "$prefix") | head -20
  fail "the installed tree changed"
}

if [ "$failures" = 0 ]; then
  echo "installed suite: 2 runs as nobody, per-user components once, installed tree unchanged"
  exit 0
fi
exit 1
