#!/bin/sh
# Builds the fuzz targets with clang and runs each for the given number of seconds, one after
# the other, seeded from the committed corpus fuzz/corpus/<reader> (the whole loader, dib, from
# every reader's seeds; build/tests/imaging/write_seed_corpus fuzz/corpus writes them anew).
# Findings go to fuzz/findings/<reader>/.
# Usage: fuzz/run.sh <seconds> [reader ...]   (readers: png gif ico bmp dib)
set -eu
seconds=${1:?usage: fuzz/run.sh <seconds> [reader ...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build-fuzz}
readers=${*:-png gif ico bmp dib}
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 >/dev/null
for reader in $readers; do
  corpus="$build/corpus/$reader"
  mkdir -p "$corpus" "$here/findings/$reader"
  seeds="$here/corpus/$reader"
  [ "$reader" = dib ] && seeds="$here/corpus/*"
  for dir in $seeds; do
    [ -d "$dir" ] && cp -n "$dir"/* "$corpus"/ 2>/dev/null || true
  done
  echo "== $reader: $seconds s"
  QT_QPA_PLATFORM=offscreen "$build/fuzz_$reader" -max_total_time="$seconds" -rss_limit_mb=3072 \
    -max_len=65536 -artifact_prefix="$here/findings/$reader/" "$corpus" 2>&1 | grep -E '^Done|ERROR|SUMMARY|Test unit written' || true
done
