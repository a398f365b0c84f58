#!/usr/bin/env bash
# Builds the fuzz targets with clang (their own tree, build-fuzz) and runs each for a bounded time
# over its seed corpus, as the ctest label "fuzz", side by side (one run a processor: each is one
# process on one thread). A finding fails the run; add its input (written as
# build-fuzz/fuzz/<target>/bulgu-*) to the target's korpus/ folder once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
sure=${VAVUDEVI_FUZZ_SURE:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVAVUDEVI_FUZZ=ON -DVAVUDEVI_TESTS=OFF \
  -DVAVUDEVI_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAVUDEVI_FUZZ_SURE="$sure" >/dev/null
cmake --build build-fuzz
(cd build-fuzz && ctest -L fuzz --output-on-failure -j"$(nproc)")
