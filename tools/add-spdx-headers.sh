#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the line "SPDX-License-Identifier: MIT" at the top of every source file of the repository
# that lacks it, as a comment of the file's language; with --check, changes nothing and lists the
# files that lack it (exit status 1 when there are any). Idempotent: a file that names an SPDX
# licence in its first lines is left as it is.
#
# Sources are the files git tracks: C++ (.cpp, .h), CMake (CMakeLists.txt, .cmake), shell (.sh,
# Makefile, .ci/run), Python (.py), manual pages (.1) and AppStream files (.metainfo.xml), and the
# templates of the last two (.in). Data, pictures, pages, test fixtures and everything the build
# generates are not sources.
#   usage: tools/add-spdx-headers.sh [--check]   (exit status 77 outside a git checkout)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly tag="SPDX-License-Identifier: MIT"

# Sets `header` to the comment that carries the tag in the file named, or to nothing for a file
# that is not a source.
header_for() {
  header=""
  case "$1" in
    tests/*/fixture/*) ;;
    *.cpp | *.h) header="// $tag" ;;
    */CMakeLists.txt | CMakeLists.txt | *.cmake | *.sh | *.py | Makefile | .ci/run) header="# $tag" ;;
    *.1 | *.1.in) header=".\\\" $tag" ;;
    *.metainfo.xml | *.metainfo.xml.in) header="<!-- $tag -->" ;;
  esac
}

# The header goes after a first line that must stay first: a "#!" line or an XML declaration.
add_header() {
  local file=$1 header=$2 first
  first=$(head -n 1 "$file")
  local updated
  updated=$(mktemp "$file.XXXXXX")
  if [[ $first == '#!'* || $first == '<?xml'* ]]; then
    { echo "$first"; echo "$header"; tail -n +2 "$file"; } >"$updated"
  else
    { echo "$header"; cat "$file"; } >"$updated"
  fi
  chmod --reference="$file" "$updated"
  mv "$updated" "$file"
}

check=false
[ "${1:-}" = --check ] && check=true
# The sources are what git tracks; outside a checkout there is nothing to go by (77: skipped).
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: no sources to go by" >&2; exit 77; }

# The sources, and which of them already name an SPDX licence in their first five lines (one awk
# over all of them: the check runs as a test on busy machines).
sources=()
while IFS= read -r -d '' file; do
  header_for "$file"
  [ -n "$header" ] && [ -f "$file" ] && sources+=("$file")
done < <(git ls-files -z)
declare -A tagged=()
if [ ${#sources[@]} -gt 0 ]; then
  while IFS= read -r file; do tagged[$file]=1; done < <(
    awk 'FNR <= 5 && /SPDX-License-Identifier:/ { print FILENAME; nextfile }' "${sources[@]}")
fi

lacking=0
for file in "${sources[@]}"; do
  [ -n "${tagged[$file]:-}" ] && continue
  header_for "$file"
  if $check; then
    echo "no SPDX licence header: $file"
    lacking=$((lacking + 1))
  else
    add_header "$file" "$header"
    echo "added: $file"
  fi
done

if $check && [ "$lacking" -gt 0 ]; then
  echo "$lacking files lack the header; tools/add-spdx-headers.sh adds it" >&2
  exit 1
fi
exit 0
