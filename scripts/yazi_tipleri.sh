#!/usr/bin/env bash
# Fetches the program's fonts as pinned npm tarballs into a git-ignored cache beside the sources
# (.onbellek/yazi-tipleri), checks each tarball against its pinned sha512 before unpacking, and keeps
# only the files the build embeds and the licence texts. Never committed; safe to run again.
set -euo pipefail

kok="$(cd "$(dirname "$0")/.." && pwd)"
hedef="$kok/.onbellek/yazi-tipleri"

# package@version, pinned integrity, files taken from the tarball (under package/)
paketler=(
  "@ibm/plex-sans@1.1.0|sha512-WPgvO6Yfj2w5YbhyAr1tv95RUz4LRJlqN+CmYvBglabXteufP1D1E9BABMde+ZIKdRbFJDoKF5eQzfhpnbgZcQ==|fonts/complete/woff/IBMPlexSans-Regular.woff fonts/complete/woff/IBMPlexSans-Medium.woff fonts/complete/woff/IBMPlexSans-SemiBold.woff LICENSE.txt:plex-sans-LICENSE.txt"
  "@ibm/plex-mono@1.1.0|sha512-hpsdRxR3BRJkC6wGM4MZcUFD6C8M+mmK76RtAy/hlsfPro9FzpXVdIWC+G3jeQOXof109dxlUvmeKxpeKUG68A==|fonts/complete/woff/IBMPlexMono-Medium.woff LICENSE.txt:plex-mono-LICENSE.txt"
  "@phosphor-icons/web@2.1.2|sha512-rPAR9o/bEcp4Cw4DEeZHXf+nlGCMNGkNDRizYHM47NLxz9vvEHp/Tt6FMK1NcWadzw/pFDPnRBGi/ofRya958A==|src/regular/Phosphor.ttf LICENSE:phosphor-LICENSE.txt"
)

hepsi_var() {
  local dosyalar="$1" d
  for d in $dosyalar; do
    [ -s "$hedef/$(basename "${d#*:}")" ] || return 1
  done
}

mkdir -p "$hedef"
for satir in "${paketler[@]}"; do
  IFS='|' read -r paket butunluk dosyalar <<<"$satir"
  hepsi_var "$dosyalar" && continue
  gecici="$(mktemp -d)"
  trap 'rm -rf "$gecici"' EXIT
  (cd "$gecici" && npm pack "$paket" --silent >/dev/null)
  tarball="$(ls "$gecici"/*.tgz)"
  bulunan="sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
  if [ "$bulunan" != "$butunluk" ]; then
    echo "yazı tipi paketi doğrulanamadı: $paket (beklenen $butunluk, gelen $bulunan)" >&2
    exit 1
  fi
  tar -xzf "$tarball" -C "$gecici"
  for d in $dosyalar; do
    kaynak="${d%%:*}"
    ad="$(basename "${d#*:}")"
    cp "$gecici/package/$kaynak" "$hedef/$ad.tmp"
    mv "$hedef/$ad.tmp" "$hedef/$ad"
  done
  rm -rf "$gecici"
  trap - EXIT
done
