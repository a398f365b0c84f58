#!/usr/bin/env bash
# Installs what is missing, builds once and runs every test: the main tree (all labels), a tree with
# AddressSanitizer and UndefinedBehaviorSanitizer for the unit tests, a small ThreadSanitizer tree
# that builds and runs only the bounded stress tests (label stres), and the bounded fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/kur.sh
bash scripts/derle.sh build
is=$(nproc)
(cd build && ctest --output-on-failure -j"$is" --timeout 900)
bash scripts/derle.sh build-asan -DVAVUDEVI_SANITIZE=address,undefined -DVAVUDEVI_BENCH=OFF --hedef birim_testleri
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -L unit --output-on-failure -j"$is" --timeout 900)
bash scripts/derle.sh build-tsan -DVAVUDEVI_SANITIZE=thread -DVAVUDEVI_BENCH=OFF --hedef stres_testleri
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest -L stres --output-on-failure -j"$is" --timeout 900)
if [ -f fuzz/calistir.sh ]; then bash fuzz/calistir.sh; fi
