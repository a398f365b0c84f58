#!/usr/bin/env bash
# Installs the Debian packages that are missing: what the build and the program need, and with
# --testler (the test command) the test peers too. Safe to run again: it asks for root only when
# something it can install is missing.
#
# It never removes a package the machine has, nor changes one it holds back (a held package counts
# as installed): apt is told so, and a test peer that cannot be installed beside what is there
# (pulseaudio beside a desktop's PipeWire sound) or without changing a held package is left out,
# with one line that says which tests then skip. That is judged on every run by apt's resolver in
# simulation, which needs no root, so a machine that keeps such a peer out is not asked again. The
# reason is kept in .onbellek/dislanan-esler, where the tests' environment scripts (scripts/ortam/)
# read it.
set -euo pipefail
kok="$(cd "$(dirname "$0")/.." && pwd)"

testler=0
case "${1:-}" in
  "") ;;
  --testler) testler=1 ;;
  *) echo "usage: $0 [--testler]" >&2; exit 2 ;;
esac

derleme=(
  # build
  cmake ninja-build g++ pkg-config binutils ccache python3
  # the build tree compiles the tests and the benchmarks too
  libgtest-dev libgmock-dev libbenchmark-dev
  # libraries
  libsdl2-dev libegl-dev libgl-dev libgles-dev libegl1-mesa-dev libgbm-dev libdrm-dev
  libavcodec-dev libavformat-dev libavutil-dev libswresample-dev libswscale-dev libavdevice-dev
  libva-dev libv4l-dev libx11-dev libxcb1-dev libxcb-shm0-dev libxext-dev
  libxcb-xfixes0-dev libxcb-randr0-dev libxcb-composite0-dev libxcb-damage0-dev
  libpulse-dev libasound2-dev libsecret-1-dev libglib2.0-dev libssl-dev libcurl4-openssl-dev
  nlohmann-json3-dev libstb-dev libwebp-dev libicu-dev libimgui-dev libfreetype-dev
  # the program's fonts: fetched from npm, WOFF turned into TrueType at build time
  python3-fonttools
  # what the program uses as it runs: Mesa's GPU drivers, fallback fonts, opening a folder
  libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core fonts-symbola xdg-utils
)
# Node.js packages that bring their own npm conflict with Debian's npm package.
command -v npm >/dev/null 2>&1 || derleme+=(npm)

esler=(
  # the sanitizer and fuzz trees
  clang libclang-rt-14-dev
  # media, network and credential-store peers
  ffmpeg srt-tools nginx libnginx-mod-rtmp stunnel4 curl gnome-keyring libsecret-tools dbus dbus-x11
  # window and sound tests: Xvfb, X tools, a private PulseAudio server
  xvfb xauth xterm xdotool imagemagick x11-xserver-utils pulseaudio pulseaudio-utils
  # two-display tests: an Xorg server with the dummy driver, xwininfo and xprop
  xserver-xorg-core xserver-xorg-video-dummy x11-utils
)

# The tests a peer's absence makes skip, where it is more than the tests that call it.
declare -A esin_testleri=(
  [pulseaudio]="the audio tests (label audio)"
  [pulseaudio-utils]="the audio tests (label audio)"
)

not="$kok/.onbellek/dislanan-esler"
if [ "$testler" = 1 ]; then rm -f "$not"; fi

# Run as root (su -c) in a checkout that is a user's, what the set-up writes there is given back to
# that user, so that the next run as the user can write it again.
sahibe_ver() {
  [ "$(id -u)" -eq 0 ] || return 0
  [ -d "$kok/.onbellek" ] || return 0
  [ "$(stat -c %u "$kok")" != 0 ] || return 0
  find "$kok/.onbellek" -user 0 -exec chown -h --reference="$kok" {} + 2>/dev/null || true
}
gecici_dosyalar=()
bitis() {
  local kod=$?
  sahibe_ver
  [ ${#gecici_dosyalar[@]} -eq 0 ] || rm -f "${gecici_dosyalar[@]}"
  exit "$kod"
}
trap bitis EXIT

# Installed is what dpkg says of the package's files, whatever is wanted of it: a package put on
# hold reads "hold ok installed", one picked for removal that is still there "deinstall ok
# installed". Each architecture's status comes on a line of its own.
kurulu_mu() { dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q ' ok installed$'; }

# The packages the machine holds back, installed or not, one a line, as apt names them in its
# plans (a package of another architecture, or one installed for several, also with its
# architecture): apt leaves them as they are, and so does the set-up.
tutulanlar() {
  dpkg-query -W -f='${Status}\t${Package}\t${binary:Package}\n' '*' 2>/dev/null |
    awk -F'\t' '$1 ~ /^hold / { print $2; print $3 }' | sort -u
}

# A user's apt settings must not change the plan: automatic removal would add the machine's
# unused packages to every install (and make --no-remove refuse it), so it is off for our calls.
apt_ayarlari=(-o APT::Get::AutomaticRemove=false)

# Runs apt-get quietly; on failure shows what it said.
apt_calistir() {
  if ! "${apt[@]}" "${apt_ayarlari[@]}" "$@" >"$kayit" 2>&1; then
    cat "$kayit" >&2
    return 1
  fi
}

# plan <packages>: asks apt's resolver, in simulation (no root needed), what installing them would
# do. The resolver is let free of the machine's holds, so that it says what they stand in the way
# of instead of refusing: plan_giden is set to what it would take away (removed or purged) and
# plan_tutulan to the held packages it would otherwise change, each on one line, and plan_hata to
# apt's own error lines when the resolver cannot plan it; returns 1 then.
plan() {
  local cikti kod=0
  cikti=$(LC_ALL=C apt-get install -s --no-install-recommends "${apt_ayarlari[@]}" -o APT::Ignore-Hold=true "$@" 2>&1) || kod=$?
  plan_giden=$(sed -n 's/^\(Remv\|Purg\) \([^ ]*\).*/\2/p' <<<"$cikti" | paste -sd' ')
  plan_tutulan=$(grep -Fxf <(printf '%s\n' "$tutulan_paketler") <(sed -n 's/^Inst \([^ ]*\).*/\1/p' <<<"$cikti") | paste -sd' ' || true)
  plan_hata=$(grep '^E: ' <<<"$cikti" | sed 's/^E: //' | paste -sd' ')
  if [ "$kod" -ne 0 ]; then
    [ -n "$plan_hata" ] || plan_hata="apt-get exited with code $kod"
    return 1
  fi
  plan_hata=""
}

# A package whose installation would take away one the machine has, or change one it holds back,
# is not installed: a test peer is left out (on every run, without asking for root), and a package
# of the build stops the set-up, as nothing builds without it. A package the resolver cannot plan
# yet (no package lists, or old ones) is kept to be tried again after apt's lists are brought up to
# date; new lists change no hold.
# ayikla <strict: 0|1>: filters eksik_derleme and eksik_esler; with strict=1 a plan that fails is
# said in one line and ends the set-up.
ayikla() {
  local kati=$1 p neden kalan_esler=()
  if plan "${eksik_derleme[@]}" "${eksik_esler[@]}" && [ -z "$plan_giden$plan_tutulan" ]; then return 0; fi
  for p in "${eksik_derleme[@]}"; do
    if ! plan "$p"; then
      [ "$kati" = 1 ] || continue
      echo "kur.sh: apt cannot plan the installation of $p: $plan_hata; nothing was installed" >&2
      exit 1
    fi
    if [ -n "$plan_giden" ]; then
      echo "kur.sh: $p cannot be installed beside what this machine has (it would remove $plan_giden); nothing was installed" >&2
      exit 1
    fi
    if [ -n "$plan_tutulan" ]; then
      echo "kur.sh: apt cannot plan the installation of $p: it would change $plan_tutulan, which this machine holds back; nothing was installed" >&2
      exit 1
    fi
  done
  for p in "${eksik_esler[@]}"; do
    if ! plan "$p"; then
      if [ "$kati" = 1 ]; then
        echo "kur.sh: apt cannot plan the installation of $p: $plan_hata; nothing was installed" >&2
        exit 1
      fi
      kalan_esler+=("$p"); continue
    fi
    if [ -n "$plan_giden" ]; then
      neden="$p is not installed, as installing it would remove $plan_giden"
    elif [ -n "$plan_tutulan" ]; then
      neden="$p is not installed, as installing it would change $plan_tutulan, which this machine holds back"
    else
      kalan_esler+=("$p"); continue
    fi
    echo "kur.sh: ${esin_testleri[$p]:-the tests that use $p} skip: $neden" >&2
    mkdir -p "$(dirname "$not")"
    printf '%s\t%s\n' "$p" "$neden" >>"$not"
  done
  eksik_esler=("${kalan_esler[@]}")
}

eksikleri_kur() {
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "kur.sh: missing packages (${eksik_derleme[*]} ${eksik_esler[*]}) need root and there is no sudo: run  su -c 'bash $kok/scripts/kur.sh $*'  and then this command again" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  # sudo starts apt with an environment of its own: the setting goes on apt's command line.
  apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
  kayit=$(mktemp)
  gecici_dosyalar+=("$kayit")

  apt_calistir update -qq
  # The lists are new now: what could not be planned before is planned again, and a plan that
  # still fails is said.
  ayikla 1

  local p kurulacaklar=("${eksik_derleme[@]}" "${eksik_esler[@]}")
  [ ${#kurulacaklar[@]} -gt 0 ] || return 0
  # --no-remove: should the packages together still need a removal, apt stops instead.
  apt_calistir install -y -qq --no-install-recommends --no-remove "${kurulacaklar[@]}"
  # nginx comes up as a service on install; the tests start their own on free ports. An nginx the
  # machine had before is the user's and is left as it is.
  for p in "${kurulacaklar[@]}"; do
    [ "$p" = nginx ] || continue
    if command -v systemctl >/dev/null 2>&1; then "${sudo[@]}" systemctl disable --now nginx >/dev/null 2>&1 || true; fi
    "${sudo[@]}" service nginx stop >/dev/null 2>&1 || true
  done
}

eksik_derleme=() eksik_esler=()
for p in "${derleme[@]}"; do kurulu_mu "$p" || eksik_derleme+=("$p"); done
if [ "$testler" = 1 ]; then
  for p in "${esler[@]}"; do kurulu_mu "$p" || eksik_esler+=("$p"); done
fi
tutulan_paketler=""
if [ $((${#eksik_derleme[@]} + ${#eksik_esler[@]})) -gt 0 ]; then tutulan_paketler=$(tutulanlar); ayikla 0; fi
if [ $((${#eksik_derleme[@]} + ${#eksik_esler[@]})) -gt 0 ]; then eksikleri_kur "$@"; fi

bash "$kok/scripts/yazi_tipleri.sh"
