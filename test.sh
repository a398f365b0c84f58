#!/usr/bin/env bash
# Installs what is missing, builds once and runs every test: the main tree (all labels), a tree with
# AddressSanitizer and UndefinedBehaviorSanitizer for the unit tests, a small ThreadSanitizer tree
# that builds and runs only the bounded stress tests (label stres), and the bounded fuzz runs.
# Each phase's wall time is printed at the end, also when a phase fails.
set -euo pipefail
cd "$(dirname "$0")"

sureler=()
asama_adi=""
asama_basi=0
ilk_an=$SECONDS

sure_yaz() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# asama <name> <command...>: runs one phase and keeps its wall time.
asama() {
  asama_adi=$1; shift
  asama_basi=$SECONDS
  echo "== $asama_adi"
  "$@"
  sureler+=("$(printf '%-22s %s' "$asama_adi" "$(sure_yaz $((SECONDS - asama_basi)))")")
  asama_adi=""
}

ozet() {
  local kod=$?
  if [ -n "$asama_adi" ]; then
    sureler+=("$(printf '%-22s %s  (failed, exit %d)' "$asama_adi" "$(sure_yaz $((SECONDS - asama_basi)))" "$kod")")
  fi
  echo
  echo "== phase times"
  printf '%s\n' "${sureler[@]}"
  printf '%-22s %s\n' "total" "$(sure_yaz $((SECONDS - ilk_an)))"
  exit "$kod"
}
trap ozet EXIT

is=$(nproc)
asama "packages" bash scripts/kur.sh --testler
asama "build" bash scripts/derle.sh build
asama "test" bash -c "cd build && ctest --output-on-failure -j$is --timeout 900"
asama "asan build" bash scripts/derle.sh build-asan -DVAVUDEVI_SANITIZE=address,undefined -DVAVUDEVI_BENCH=OFF --hedef birim_testleri
asama "asan test" bash -c "cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -L unit --output-on-failure -j$is --timeout 900"
asama "tsan build" bash scripts/derle.sh build-tsan -DVAVUDEVI_SANITIZE=thread -DVAVUDEVI_BENCH=OFF --hedef stres_testleri
asama "tsan test" bash -c "cd build-tsan && TSAN_OPTIONS='halt_on_error=1 second_deadlock_stack=1' ctest -L stres --output-on-failure -j$is --timeout 900"
if [ -f fuzz/calistir.sh ]; then asama "fuzz" bash fuzz/calistir.sh; fi
