#!/usr/bin/env bash
# Runs a set of ctest cases again and again beside a processor hog of its own, and prints how often
# each passed and failed: the proof that a check holds on a loaded machine, not only on a quiet one.
#
#   scripts/yuk_altinda.sh [-n runs] [-j parallel] [-d build folder] [-k] <ctest selection...>
#
# The selection is passed to ctest as it stands (-R <regex>, -L <label>, -E <regex>, ...). The hog
# is one busy loop a processor (-k leaves it out, for a baseline). Each run is one ctest pass over
# the selection; a failed case's output is kept as <build>/yuk-altinda/<case>.<run>.log.
set -uo pipefail
cd "$(dirname "$0")/.."

tur=10
is=$(nproc)
klasor=build
yuk=1
# Our own options come first; everything from the first other argument on goes to ctest.
while [ $# -gt 0 ]; do
  case $1 in
    -n) tur=$2; shift 2 ;;
    -j) is=$2; shift 2 ;;
    -d) klasor=$2; shift 2 ;;
    -k) yuk=0; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: $0 [-n runs] [-j parallel] [-d build folder] [-k] <ctest selection, e.g. -L x11>" >&2
  exit 2
fi
if [ ! -f "$klasor/CTestTestfile.cmake" ]; then
  echo "$klasor is not a built tree (bash scripts/derle.sh $klasor)" >&2
  exit 2
fi

kayitlar="$(realpath "$klasor")/yuk-altinda"
rm -rf "$kayitlar"
mkdir -p "$kayitlar"

domuzlar=()
hogu_durdur() {
  [ ${#domuzlar[@]} -gt 0 ] && kill "${domuzlar[@]}" 2>/dev/null
  wait 2>/dev/null
}
trap hogu_durdur EXIT
if [ "$yuk" = 1 ]; then
  for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    domuzlar+=($!)
  done
fi

declare -A gecen kalan
for n in $(seq "$tur"); do
  junit="$kayitlar/tur-$n.xml"
  (cd "$klasor" && ctest "$@" -j"$is" --timeout 900 --output-junit "$junit" >"$kayitlar/tur-$n.txt" 2>&1)
  # ctest's JUnit file: one <testcase> a case, with a <failure> child when it failed; a failed
  # case's output goes beside it.
  while IFS=$'\t' read -r ad durum; do
    [ -z "$ad" ] && continue
    if [ "$durum" = ok ]; then gecen[$ad]=$((${gecen[$ad]:-0} + 1)); else kalan[$ad]=$((${kalan[$ad]:-0} + 1)); fi
    gecen[$ad]=${gecen[$ad]:-0}
    kalan[$ad]=${kalan[$ad]:-0}
  done < <(python3 - "$junit" "$kayitlar" "$n" <<'PY'
import os, sys, xml.etree.ElementTree as ET
try:
    kok = ET.parse(sys.argv[1]).getroot()
except Exception:
    sys.exit(0)
for d in kok.iter("testcase"):
    if d.find("skipped") is not None:
        continue
    kotu = d.find("failure") is not None or d.find("error") is not None or d.get("status") == "fail"
    ad = d.get("name")
    if kotu:
        cikti = d.findtext("system-out") or ""
        with open(os.path.join(sys.argv[2], f"{ad}.{sys.argv[3]}.log"), "w") as f:
            f.write(cikti)
    print(ad, "fail" if kotu else "ok", sep="\t")
PY
)
  echo "run $n of $tur done" >&2
done

printf '%-70s %6s %6s\n' case passed failed
toplam_kalan=0
for ad in $(printf '%s\n' "${!gecen[@]}" | sort); do
  printf '%-70s %6d %6d\n' "$ad" "${gecen[$ad]}" "${kalan[$ad]}"
  toplam_kalan=$((toplam_kalan + kalan[$ad]))
done
echo "hog: $([ "$yuk" = 1 ] && echo "$(nproc) busy loops" || echo none); outputs in $kayitlar"
[ "$toplam_kalan" -eq 0 ]
