#!/usr/bin/env bash
# Runs a command against a private PulseAudio server (its own runtime folder, so it never touches
# the user's): a null sink "kulak" to play into, and two sine sources, 660 Hz (the default input)
# and 880 Hz, to capture from. The server is stopped when the command ends.
set -euo pipefail
# Listing a test program's cases needs none of this.
case " $* " in *" --gtest_list_tests "*) exec "$@" ;; esac
# Without PulseAudio the case is skipped (ctest reads gtest's skip mark), with the reason the set-up
# left it out for when it did.
if ! command -v pulseaudio >/dev/null 2>&1 || ! command -v pactl >/dev/null 2>&1; then
  neden=$(awk -F'\t' '$1 ~ /^pulseaudio/ { print $2; exit }' "$(dirname "$0")/../../.onbellek/dislanan-esler" 2>/dev/null || true)
  echo "[  SKIPPED ] no PulseAudio server can be started: ${neden:-pulseaudio is not installed (./test.sh installs it)}"
  exit 0
fi
gecici=$(mktemp -d)
export HOME="$gecici" XDG_RUNTIME_DIR="$gecici/run" XDG_CONFIG_HOME="$gecici/config" XDG_STATE_HOME="$gecici/state"
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
unset PULSE_SERVER
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no --log-target=stderr \
  --load="module-native-protocol-unix" \
  --load="module-null-sink sink_name=kulak" \
  --load="module-sine-source source_name=sinus_660 frequency=660 rate=48000" \
  --load="module-sine-source source_name=sinus_880 frequency=880 rate=48000" \
  >"$gecici/pulseaudio.log" 2>&1 &
sunucu=$!
trap 'kill "$sunucu" 2>/dev/null || true; wait "$sunucu" 2>/dev/null || true; rm -rf "$gecici"' EXIT
hazir=0
for _ in $(seq 1 200); do
  if pactl info >/dev/null 2>&1; then hazir=1; break; fi
  kill -0 "$sunucu" 2>/dev/null || break
  sleep 0.05
done
if [ "$hazir" != 1 ]; then
  echo "PulseAudio başlamadı:" >&2; cat "$gecici/pulseaudio.log" >&2; exit 1
fi
pactl set-default-source sinus_660
pactl set-default-sink kulak
"$@"
