#!/usr/bin/env bash
# The run command (run.sh) around its build, with the real cmake, Ninja and compiler: a build that
# fails shows the compiler's own error and stops with its exit code, running nothing; one that
# succeeds says nothing of itself and runs the program it made. The tree is a small one of its own
# beside the real run.sh and build script; the set-up it calls first is a stand-in that installs
# nothing (its own tests are kur_test.sh). Exit code 77: the build tools are not here (skipped).
set -euo pipefail
kaynak="$(cd "$(dirname "$0")/../../.." && pwd)"

for arac in cmake ninja c++; do
  command -v "$arac" >/dev/null 2>&1 || { echo "$arac is not here"; exit 77; }
done

gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
hatalar=0
hata() { echo "FAILED: $*"; hatalar=$((hatalar + 1)); }

kok="$gecici/agac"
mkdir -p "$kok/scripts"
cp "$kaynak/run.sh" "$kok/"
cp "$kaynak/scripts/derle.sh" "$kok/scripts/"
printf '#!/usr/bin/env bash\nexit 0\n' >"$kok/scripts/kur.sh"
cat >"$kok/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(calistirma_sinamasi CXX)
add_executable(vavudevi program.cpp)
EOF

# calistir <name>: runs ./run.sh with no display and no arguments (its headless road); its standard
# output, error and exit code go to <name>.cikti, <name>.hata and <name>.kod.
calistir() {
  local kod=0
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$gecici/ev" bash "$kok/run.sh" >"$gecici/$1.cikti" 2>"$gecici/$1.hata" || kod=$?
  echo "$kod" >"$gecici/$1.kod"
}

# 1. A source the compiler refuses: its error reaches the operator, and nothing runs.
cat >"$kok/program.cpp" <<'EOF'
int main() { return tanimsiz_ad_sinamasi; }
EOF
calistir bozuk
[ "$(cat "$gecici/bozuk.kod")" != 0 ] || hata "a failing build: run.sh exited 0"
grep -q "tanimsiz_ad_sinamasi.*not declared\|not declared.*tanimsiz_ad_sinamasi" "$gecici/bozuk.hata" ||
  hata "a failing build: the compiler's error was not shown: $(cat "$gecici/bozuk.hata")"
grep -q 'program.cpp' "$gecici/bozuk.hata" || hata "a failing build: the failing file was not named: $(cat "$gecici/bozuk.hata")"
[ -s "$gecici/bozuk.cikti" ] && hata "a failing build: something ran: $(cat "$gecici/bozuk.cikti")"

# 2. The same tree mended: the build is quiet, the program runs (the headless self-test's road) and
#    what it says is all the operator reads.
cat >"$kok/program.cpp" <<'EOF'
#include <cstdio>
int main(int argc, char** argv) {
    std::printf("calisti:");
    for (int i = 1; i < argc; ++i) std::printf(" %s", argv[i]);
    std::printf("\n");
}
EOF
calistir onarilmis
[ "$(cat "$gecici/onarilmis.kod")" = 0 ] || hata "a mended build: exit $(cat "$gecici/onarilmis.kod"): $(cat "$gecici/onarilmis.hata")"
[ -s "$gecici/onarilmis.hata" ] && hata "a mended build said: $(cat "$gecici/onarilmis.hata")"
grep -q '^calisti: --kayit-sinamasi=.* --sure=10 --ses-tonu$' "$gecici/onarilmis.cikti" ||
  hata "a mended build: the program did not run as the self-test: $(cat "$gecici/onarilmis.cikti")"
[ "$(grep -vc '^calisti: \|^Kayıt: ' "$gecici/onarilmis.cikti")" = 0 ] ||
  hata "a mended build: the build spoke: $(cat "$gecici/onarilmis.cikti")"

if [ "$hatalar" -gt 0 ]; then
  echo "$hatalar checks failed"
  exit 1
fi
echo "all checks passed"
