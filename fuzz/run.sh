#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and runs each for the given number of seconds, one after
# the other, seeded from the committed corpus fuzz/corpus/<reader> (the whole loader, dib, from
# every reader's seeds; build/tests/imaging/write_seed_corpus fuzz/corpus writes them anew) and
# from every kept regression input (tests/imaging/crashers). `large` is the whole loader at the
# kit's real 64-megapixel limit, seeded from all of these and the large regression inputs; the
# other targets run with a 4-megapixel limit.
# Findings go to fuzz/findings/<reader>/: keep each as a named file in tests/imaging/crashers.
# Usage: fuzz/run.sh <seconds> [reader ...]   (readers: png gif ico bmp dib large)
set -eu
seconds=${1:?usage: fuzz/run.sh <seconds> [reader ...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build-fuzz}
crashers=$here/../tests/imaging/crashers
readers=${*:-png gif ico bmp dib large}
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 >/dev/null
for reader in $readers; do
  corpus="$build/corpus/$reader"
  mkdir -p "$corpus" "$here/findings/$reader"
  seeds="$here/corpus/$reader $crashers"
  case $reader in
    dib) seeds="$here/corpus/* $crashers" ;;
    large) seeds="$here/corpus/* $crashers $crashers/large" ;;
  esac
  for dir in $seeds; do
    [ -d "$dir" ] && find "$dir" -maxdepth 1 -type f -exec cp -n {} "$corpus"/ \; 2>/dev/null || true
  done
  max_len=65536
  [ "$reader" = large ] && max_len=131072
  echo "== $reader: $seconds s"
  QT_QPA_PLATFORM=offscreen "$build/fuzz_$reader" -max_total_time="$seconds" -rss_limit_mb=3072 \
    -max_len="$max_len" -artifact_prefix="$here/findings/$reader/" "$corpus" 2>&1 | grep -E '^Done|ERROR|SUMMARY|Test unit written' || true
done
