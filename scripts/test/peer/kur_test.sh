#!/usr/bin/env bash
# The set-up script (scripts/kur.sh) against apt's own resolver, in simulation. A copy of this
# machine's package state, changed to stand for the machine of each case, is what apt sees; the
# apt-get, dpkg-query, sudo, id, systemctl and service the script finds on PATH are stand-ins that
# run the real resolver with -s on that copy and write down what they were asked. Nothing on this
# machine is installed, removed, started or stopped. Exit code 77: apt is not here (skipped).
set -euo pipefail
kaynak="$(cd "$(dirname "$0")/../../.." && pwd)"

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1 ||
  [ ! -r /var/lib/dpkg/status ] || ! apt-cache show --no-all-versions pipewire-audio >/dev/null 2>&1; then
  echo "apt, the package state or the package lists are not here"
  exit 77
fi

gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
hatalar=0
hata() { echo "FAILED: $*"; hatalar=$((hatalar + 1)); }

# The scripts run from a copy of the tree's scripts, so that what they keep (the left-out peers)
# stays out of the sources; the fonts are there already, as the build fetched them.
kok="$gecici/agac"
mkdir -p "$kok/.onbellek"
cp -r "$kaynak/scripts" "$kok/"
ln -s "$kaynak/.onbellek/yazi-tipleri" "$kok/.onbellek/yazi-tipleri"

# Every program of /usr/bin but the ones the cases stand in for or take away.
ciftlik="$gecici/ciftlik"
mkdir -p "$ciftlik"
find /usr/bin -maxdepth 1 -mindepth 1 ! -name apt-get ! -name dpkg-query ! -name sudo ! -name id \
  ! -name systemctl ! -name service ! -name pulseaudio ! -name pactl -exec ln -s -t "$ciftlik" {} +

apt_sec=(-o Debug::NoLocking=1 -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)

# durum_yap <folder> <packages to take away> -- <packages to add, with what they need>
# Writes <folder>/status: this machine's package state without the first packages (and what
# depends on them), with the second ones installed.
durum_yap() {
  local klasor=$1; shift
  local cikar=() ekle=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do cikar+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  ekle=("$@")
  mkdir -p "$klasor"
  python3 - "$klasor/status" "${cikar[@]}" <<'PY'
import re, sys
cikar = set(sys.argv[2:])
kitalar = [k for k in open("/var/lib/dpkg/status", encoding="utf-8").read().split("\n\n") if k.strip()]
def alan(k, ad):
    m = re.search(r"^" + ad + r": (.*(?:\n .*)*)", k, re.M)
    return m.group(1) if m else ""
def adi(k):
    return alan(k, "Package")
def bagli(k):
    ler = alan(k, "Depends") + "," + alan(k, "Pre-Depends")
    return {re.split(r"[ :(]", p.strip())[0] for p in re.split(r"[,|]", ler) if p.strip()}
# What depends on a package taken away goes too, so that the state stays whole.
while True:
    ek = {adi(k) for k in kitalar if adi(k) not in cikar and bagli(k) & cikar}
    if not ek:
        break
    cikar |= ek
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write("\n\n".join(k for k in kitalar if adi(k) not in cikar) + "\n\n")
PY
  [ ${#ekle[@]} -gt 0 ] || return 0
  local p
  for p in $(apt-get -s "${apt_sec[@]}" -o Dir::State::status="$klasor/status" install --no-install-recommends \
    "${ekle[@]}" 2>/dev/null | sed -n 's/^Inst \([^ ]*\).*/\1/p'); do
    # A package record as installed: its fields without the archive's, and a status.
    apt-cache show --no-all-versions "$p" | awk '
      /^$/ { exit }
      /^(Filename|Size|MD5sum|SHA1|SHA256|SHA512|Description-md5|Tag):/ { atla = 1; next }
      /^ / && atla { next }
      { atla = 0 }
      /^Package:/ { print; print "Status: install ok installed"; next }
      { print }' >>"$klasor/status"
    echo >>"$klasor/status"
  done
}

# standinler <folder> <state folder> <uid> <sudo: var|yok> <nginx: calisiyor|yok> [apt settings]
# Writes the stand-ins; what they were asked goes to <folder>/gunluk. The apt settings stand for
# the machine's own apt configuration: they come before the caller's options, as apt.conf does.
standinler() {
  local bin=$1 durum=$2 uid=$3 sudo=$4 nginx=$5 ayar=${6:-}
  mkdir -p "$bin"
  : >"$bin/gunluk"
  [ -f "$durum/extended_states" ] && ayar="$ayar -o Dir::State::extended_states=$durum/extended_states"
  cat >"$bin/apt-get" <<EOF
#!/bin/bash
printf 'apt-get uid=%s DEBIAN_FRONTEND=%s args=%s\n' "\$(id -u)" "\${DEBIAN_FRONTEND:-}" "\$*" >>"$bin/gunluk"
case " \$* " in *" update "*) exit 0 ;; esac
/usr/bin/apt-get -s ${apt_sec[*]} -o Dir::State::status="$durum/status" $ayar "\$@" >"$bin/cikti" 2>&1
kod=\$?
sed 's/^/  | /' "$bin/cikti" >>"$bin/gunluk"
printf '  = %s\n' "\$kod" >>"$bin/gunluk"
cat "$bin/cikti"
exit \$kod
EOF
  cat >"$bin/dpkg-query" <<EOF
#!/bin/bash
exec /usr/bin/dpkg-query --admindir="$durum" "\$@"
EOF
  cat >"$bin/id" <<EOF
#!/bin/bash
if [ "\$*" = -u ]; then echo "\${STANDIN_UID:-$uid}"; else exec /usr/bin/id "\$@"; fi
EOF
  if [ "$sudo" = var ]; then
    # As sudo does by default: the command gets an environment of its own, and runs as root.
    cat >"$bin/sudo" <<EOF
#!/bin/bash
printf 'sudo %s\n' "\$*" >>"$bin/gunluk"
exec env -i PATH="\$PATH" STANDIN_UID=0 "\$@"
EOF
  fi
  for p in systemctl service; do
    cat >"$bin/$p" <<EOF
#!/bin/bash
printf '$p %s\n' "\$*" >>"$bin/gunluk"
case "\$*" in *is-active*nginx*|*nginx*status*) [ "$nginx" = calisiyor ] && { echo active; exit 0; }; exit 3 ;; esac
exit 0
EOF
  done
  chmod +x "$bin"/*
}

# kur <folder> [kur.sh arguments]: runs the set-up with the stand-ins first on PATH; its standard
# error goes to <folder>/hata, its exit code to <folder>/kod.
kur() {
  local bin=$1; shift
  local kod=0
  rm -f "$kok/.onbellek/dislanan-esler"
  env PATH="$bin:$ciftlik" DEBIAN_FRONTEND= bash "$kok/scripts/kur.sh" "$@" >"$bin/cikis" 2>"$bin/hata" || kod=$?
  echo "$kod" >"$bin/kod"
  [ -f "$kok/.onbellek/dislanan-esler" ] && cp "$kok/.onbellek/dislanan-esler" "$bin/dislanan-esler" || true
}

# Every install apt was asked for (not the script's own look-ahead with -s) planned no removal
# (nor purge).
hicbir_sey_kaldirilmadi() {
  local bin=$1
  if python3 - "$bin/gunluk" <<'PY'
import sys
cagri, kotu = None, []
for satir in open(sys.argv[1], encoding="utf-8"):
    if satir.startswith("apt-get "):
        args = satir.split(" args=", 1)[1].split()
        cagri = satir.strip() if "install" in args and "-s" not in args else None
    elif cagri and satir.startswith(("  | Remv ", "  | Purg ")):
        kotu.append(cagri + " -> " + satir.strip()[2:])
if kotu:
    print("\n".join(kotu))
sys.exit(1 if kotu else 0)
PY
  then :; else hata "$2: an install removes packages"; fi
}

kurulanlar() {  # the packages of the script's installs (not its look-ahead), one a line
  awk '/^apt-get / { sub(/^.* args=/, ""); s = 0; k = 0
         for (i = 1; i <= NF; i++) { if ($i == "-s") s = 1; if ($i == "install") k = 1 }
         if (k && !s) for (i = 1; i <= NF; i++) if ($i !~ /^-/ && $i != "install") print $i }' "$1/gunluk" | sort -u
}
kurulum_cagrildi() { grep -q '^apt-get .* args=.*install .*--no-remove' "$1/gunluk"; }
# Whether apt was asked for anything but a look-ahead: the list update or an install.
apt_istendi() { grep '^apt-get ' "$1/gunluk" | grep -qv ' args=install -s '; }

# 1. A desktop whose sound is PipeWire's (pipewire-audio installed, pulseaudio not), with one
#    package of the build and one test peer missing.
masaustu="$gecici/masaustu"
durum_yap "$masaustu" pulseaudio libstb-dev xterm -- pipewire-audio
grep -q '^Package: pipewire-audio$' "$masaustu/status" || hata "the desktop state lacks pipewire-audio"

b="$gecici/test-komutu"
standinler "$b" "$masaustu" 0 yok yok
kur "$b" --testler
[ "$(cat "$b/kod")" = 0 ] || hata "test command on a PipeWire desktop: exit $(cat "$b/kod"): $(cat "$b/hata")"
kurulum_cagrildi "$b" || hata "test command on a PipeWire desktop: no install with --no-remove was asked"
hicbir_sey_kaldirilmadi "$b" "test command on a PipeWire desktop"
kurulanlar "$b" | grep -qx libstb-dev || hata "test command: the missing build package was not installed"
kurulanlar "$b" | grep -qx xterm || hata "test command: the missing test peer was not installed"
kurulanlar "$b" | grep -qx pulseaudio && hata "test command: pulseaudio was installed beside PipeWire"
satirlar=$(grep -c 'pulseaudio' "$b/hata" || true)
[ "$satirlar" = 1 ] || hata "test command: $satirlar lines about pulseaudio, one wanted: $(cat "$b/hata")"
grep -q 'audio tests (label audio) skip.*pulseaudio.*remove.*pipewire-audio' "$b/hata" ||
  hata "test command: no line says the audio tests skip and why: $(cat "$b/hata")"
grep -q "^pulseaudio	.*pipewire-audio" "$b/dislanan-esler" 2>/dev/null || hata "test command: the reason was not kept for the tests"

# The audio tests' environment, on that machine (no pulseaudio on PATH): skipped with the reason.
atla=$(env PATH="$ciftlik" bash "$kok/scripts/ortam/audio.sh" false 2>&1) && kod=0 || kod=$?
grep -q '^\[  SKIPPED \] .*pulseaudio is not installed, as installing it would remove .*pipewire-audio' <<<"$atla" ||
  hata "audio environment without pulseaudio (exit $kod): $atla"

# 2. The run command on the same desktop: the build's package only, no peer, no note.
b="$gecici/calistirma-komutu"
standinler "$b" "$masaustu" 0 yok yok
kur "$b"
[ "$(cat "$b/kod")" = 0 ] || hata "run command: exit $(cat "$b/kod"): $(cat "$b/hata")"
hicbir_sey_kaldirilmadi "$b" "run command on a PipeWire desktop"
kurulanlar "$b" | grep -qx libstb-dev || hata "run command: the missing build package was not installed"
kurulanlar "$b" | grep -qx 'xterm\|pulseaudio' && hata "run command installed test peers: $(kurulanlar "$b" | paste -sd' ')"
[ -s "$b/hata" ] && hata "run command said: $(cat "$b/hata")"

# 3. nginx installed and running (a relay the user runs): left as it is.
nginxli="$gecici/nginxli"
durum_yap "$nginxli" xterm -- nginx libnginx-mod-rtmp
b="$gecici/nginx-calisiyor"
standinler "$b" "$nginxli" 0 yok calisiyor
kur "$b" --testler
[ "$(cat "$b/kod")" = 0 ] || hata "nginx running: exit $(cat "$b/kod"): $(cat "$b/hata")"
kurulum_cagrildi "$b" || hata "nginx running: the missing peer was not installed"
grep -E '^(systemctl|service) .*nginx' "$b/gunluk" | grep -v 'is-active\|status' | grep -q . &&
  hata "nginx running: the user's nginx was touched: $(grep -E '^(systemctl|service)' "$b/gunluk")"

# 4. nginx missing: installed by the set-up, then stopped and kept from starting at boot.
nginxsiz="$gecici/nginxsiz"
durum_yap "$nginxsiz" nginx libnginx-mod-rtmp
b="$gecici/nginx-yok"
standinler "$b" "$nginxsiz" 0 yok yok
kur "$b" --testler
[ "$(cat "$b/kod")" = 0 ] || hata "nginx missing: exit $(cat "$b/kod"): $(cat "$b/hata")"
kurulanlar "$b" | grep -qx nginx || hata "nginx missing: not installed"
grep -q '^systemctl disable --now nginx' "$b/gunluk" || hata "nginx missing: the new nginx was not stopped and disabled"

# 5. A user who is not root, on a machine with no sudo: one line saying what to run, apt not asked.
b="$gecici/sudosuz"
standinler "$b" "$masaustu" 1000 yok yok
kur "$b"
[ "$(cat "$b/kod")" != 0 ] || hata "no sudo: the set-up went on"
apt_istendi "$b" && hata "no sudo: apt was asked for more than a look-ahead: $(grep '^apt-get' "$b/gunluk")"
[ "$(wc -l <"$b/hata")" = 1 ] && grep -q "su -c 'bash .*kur.sh" "$b/hata" ||
  hata "no sudo: one line naming what to run wanted: $(cat "$b/hata")"

# 6. A user who is not root, with sudo: apt runs through sudo and still gets DEBIAN_FRONTEND.
b="$gecici/sudolu"
standinler "$b" "$masaustu" 1000 var yok
kur "$b"
[ "$(cat "$b/kod")" = 0 ] || hata "with sudo: exit $(cat "$b/kod"): $(cat "$b/hata")"
grep '^apt-get .*args=.*install .*--no-remove' "$b/gunluk" | grep -q 'uid=0 DEBIAN_FRONTEND=noninteractive ' ||
  hata "with sudo: apt did not get DEBIAN_FRONTEND=noninteractive as root: $(grep '^apt-get' "$b/gunluk")"
hicbir_sey_kaldirilmadi "$b" "with sudo"

# 7. A user without sudo on a PipeWire desktop that has everything else: the test command, run
#    twice, leaves pulseaudio out on each run without asking for root, and the audio tests skip.
tam="$gecici/tam-masaustu"
durum_yap "$tam" pulseaudio -- pipewire-audio
for kacinci in 1 2; do
  b="$gecici/tam-$kacinci"
  standinler "$b" "$tam" 1000 yok yok
  kur "$b" --testler
  [ "$(cat "$b/kod")" = 0 ] || hata "run $kacinci without sudo on a full PipeWire desktop: exit $(cat "$b/kod"): $(cat "$b/hata")"
  apt_istendi "$b" && hata "run $kacinci without sudo: apt was asked for more than a look-ahead: $(grep '^apt-get' "$b/gunluk")"
  grep -q 'su -c' "$b/hata" && hata "run $kacinci without sudo: root was asked for: $(cat "$b/hata")"
  grep -q 'audio tests (label audio) skip.*pulseaudio.*remove' "$b/hata" ||
    hata "run $kacinci without sudo: no line says the audio tests skip: $(cat "$b/hata")"
  grep -q "^pulseaudio	.*remove" "$b/dislanan-esler" 2>/dev/null || hata "run $kacinci without sudo: the reason was not kept"
done

# 8. apt set to purge and to remove unused packages (one the machine no longer needs is there): the
#    peer that would purge PipeWire's sound is left out, the rest installed, nothing removed.
ayarli="$gecici/ayarli"
durum_yap "$ayarli" pulseaudio libstb-dev xterm -- pipewire-audio sl
{ cat /var/lib/apt/extended_states 2>/dev/null || true; printf '\nPackage: sl\nArchitecture: %s\nAuto-Installed: 1\n' "$(dpkg --print-architecture)"; } >"$ayarli/extended_states"
b="$gecici/ayarli-kur"
standinler "$b" "$ayarli" 0 yok yok "-o APT::Get::Purge=true -o APT::Get::AutomaticRemove=true"
kur "$b" --testler
[ "$(cat "$b/kod")" = 0 ] || hata "apt set to purge and autoremove: exit $(cat "$b/kod"): $(cat "$b/hata")"
hicbir_sey_kaldirilmadi "$b" "apt set to purge and autoremove"
kurulanlar "$b" | grep -qx libstb-dev || hata "apt set to purge and autoremove: the build package was not installed"
kurulanlar "$b" | grep -qx xterm || hata "apt set to purge and autoremove: the test peer was not installed"
kurulanlar "$b" | grep -qx pulseaudio && hata "apt set to purge and autoremove: pulseaudio was installed beside PipeWire"
grep -q 'audio tests (label audio) skip.*pulseaudio.*remove' "$b/hata" ||
  hata "apt set to purge and autoremove: no line says the audio tests skip: $(cat "$b/hata")"

# tut <state folder> <version, or - to keep it> <packages>: puts the installed packages of the state
# on hold, as apt-mark hold does (the version given stands for one older than apt's).
tut() {
  python3 - "$@" <<'PY'
import re, sys
klasor, surum, adlar = sys.argv[1], sys.argv[2], set(sys.argv[3:])
yol = klasor + "/status"
kitalar = open(yol, encoding="utf-8").read().split("\n\n")
for i, k in enumerate(kitalar):
    m = re.search(r"^Package: (\S+)$", k, re.M)
    if m and m.group(1) in adlar:
        adlar.discard(m.group(1))
        k = re.sub(r"^Status: .*$", "Status: hold ok installed", k, flags=re.M)
        kitalar[i] = k if surum == "-" else re.sub(r"^Version: .*$", "Version: " + surum, k, flags=re.M)
open(yol, "w", encoding="utf-8").write("\n\n".join(kitalar))
sys.exit("not installed, cannot be held: " + " ".join(sorted(adlar)) if adlar else 0)
PY
}

# 9. A plan the resolver refuses (the build package needs a newer version of a package the machine
#    holds back): one line of the set-up's own says what failed, and nothing is installed.
tutulan="$gecici/tutulan"
durum_yap "$tutulan" libstb-dev
tut "$tutulan" 0.0~eski libstb0
b="$gecici/tutulan-kur"
standinler "$b" "$tutulan" 0 yok yok
kur "$b"
[ "$(cat "$b/kod")" != 0 ] || hata "a refused plan: the set-up went on"
kurulum_cagrildi "$b" && hata "a refused plan: an install was asked"
grep -q '^kur.sh: apt cannot plan the installation of libstb-dev: .*[a-z]' "$b/hata" ||
  hata "a refused plan: no line of the set-up says what failed: $(cat "$b/hata")"

# 10. Run as root (su -c) in a checkout that is a user's: what it writes there stays the user's.
if [ "$(/usr/bin/id -u)" = 0 ]; then
  chown -h nobody "$kok" "$kok/.onbellek"
  b="$gecici/su-ile"
  standinler "$b" "$masaustu" 0 yok yok
  kur "$b" --testler
  [ "$(cat "$b/kod")" = 0 ] || hata "run as root in a user's checkout: exit $(cat "$b/kod"): $(cat "$b/hata")"
  yabanci=$(find "$kok/.onbellek" ! -user nobody)
  [ -z "$yabanci" ] || hata "run as root in a user's checkout: left owned by another user: $yabanci"
  chown -hR 0 "$kok"
fi

# 11. Held packages that are installed: Mesa's drivers at an older version than apt's, cmake, and a
#     running nginx. They count as installed: the run and the test command, each run twice, as a
#     user with sudo, one without it and root, ask apt for nothing (no root, no list update, no
#     install of a held package) and leave the user's nginx alone.
tutulu="$gecici/tutulu"
durum_yap "$tutulu"
tut "$tutulu" 0.0~eski libgl1-mesa-dri
tut "$tutulu" - cmake nginx
for kisi in "1000 var" "1000 yok" "0 yok"; do
  for kacinci in 1 2; do
    for komut in --testler ""; do
      ad="held installed packages, uid ${kisi% *}, sudo ${kisi#* }, run $kacinci${komut:+ (test command)}"
      b="$gecici/tutulu-${kisi/ /-}-$kacinci${komut}"
      standinler "$b" "$tutulu" ${kisi% *} ${kisi#* } calisiyor
      kur "$b" $komut
      [ "$(cat "$b/kod")" = 0 ] || hata "$ad: exit $(cat "$b/kod"): $(cat "$b/hata")"
      [ -s "$b/hata" ] && hata "$ad: said: $(cat "$b/hata")"
      grep -q '^\(sudo\|apt-get\) ' "$b/gunluk" && hata "$ad: asked: $(grep '^\(sudo\|apt-get\) ' "$b/gunluk")"
      grep -E '^(systemctl|service) .*nginx' "$b/gunluk" | grep -v 'is-active\|status' | grep -q . &&
        hata "$ad: the user's nginx was touched: $(grep -E '^(systemctl|service)' "$b/gunluk")"
    done
  done
done

# 12. A PipeWire desktop whose PipeWire packages are held, with everything else: apt's resolver would
#     refuse pulseaudio outright, yet the test command leaves it out with its one line, as for any
#     PipeWire desktop, on each run, asking for nothing, with sudo or without.
tutulu_pw="$gecici/tutulu-pipewire"
durum_yap "$tutulu_pw" pulseaudio -- pipewire-audio
tut "$tutulu_pw" - $(sed -n 's/^Package: \(pipewire.*\|libpipewire.*\|wireplumber\)$/\1/p' "$tutulu_pw/status")
grep -q '^Package: pipewire-audio$' "$tutulu_pw/status" || hata "the held PipeWire state lacks pipewire-audio"
for kisi in var yok; do
  for kacinci in 1 2; do
    ad="held PipeWire, sudo $kisi, run $kacinci"
    b="$gecici/tutulu-pipewire-$kisi-$kacinci"
    standinler "$b" "$tutulu_pw" 1000 $kisi yok
    kur "$b" --testler
    [ "$(cat "$b/kod")" = 0 ] || hata "$ad: exit $(cat "$b/kod"): $(cat "$b/hata")"
    grep -q '^sudo ' "$b/gunluk" && hata "$ad: sudo was asked: $(grep '^sudo ' "$b/gunluk")"
    apt_istendi "$b" && hata "$ad: apt was asked for more than a look-ahead: $(grep '^apt-get' "$b/gunluk")"
    grep -q 'su -c' "$b/hata" && hata "$ad: root was asked for: $(cat "$b/hata")"
    [ "$(wc -l <"$b/hata")" = 1 ] && grep -q 'audio tests (label audio) skip: pulseaudio is not installed, as installing it would remove .*pipewire' "$b/hata" ||
      hata "$ad: one line saying the audio tests skip and why wanted: $(cat "$b/hata")"
    grep -q "^pulseaudio	.*remove .*pipewire" "$b/dislanan-esler" 2>/dev/null || hata "$ad: the reason was not kept"
  done
done

# 13. A test peer that needs a package the machine holds back uninstalled (xterm, libxaw7): left out
#     with its line; the rest is installed, the held package is not.
tutulu_yok="$gecici/tutulu-kurulu-degil"
durum_yap "$tutulu_yok" xterm libxaw7
printf 'Package: libxaw7\nStatus: hold ok not-installed\nArchitecture: %s\n\n' "$(dpkg --print-architecture)" >>"$tutulu_yok/status"
b="$gecici/tutulu-kurulu-degil-kur"
standinler "$b" "$tutulu_yok" 0 yok yok
kur "$b" --testler
[ "$(cat "$b/kod")" = 0 ] || hata "a peer needing a held package: exit $(cat "$b/kod"): $(cat "$b/hata")"
hicbir_sey_kaldirilmadi "$b" "a peer needing a held package"
kurulanlar "$b" | grep -qx 'xterm\|libxaw7' && hata "a peer needing a held package: installed $(kurulanlar "$b" | paste -sd' ')"
grep -qx 'kur.sh: the tests that use xterm skip: xterm is not installed, as installing it would change libxaw7, which this machine holds back' "$b/hata" ||
  hata "a peer needing a held package: no line says why xterm is left out: $(cat "$b/hata")"

if [ "$hatalar" -gt 0 ]; then
  echo "$hatalar checks failed"
  exit 1
fi
echo "all checks passed"
