#!/usr/bin/env bash
# Runs a command against its own PulseAudio server with a null sink and a sine source.
set -euo pipefail
gecici=$(mktemp -d)
trap 'pulseaudio --kill >/dev/null 2>&1 || true; rm -rf "$gecici"' EXIT
export HOME="$gecici" XDG_RUNTIME_DIR="$gecici/run" XDG_CONFIG_HOME="$gecici/config"
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n \
  --load="module-native-protocol-unix" --load="module-null-sink sink_name=sinama_cikis" \
  --load="module-sine-source rate=48000 frequency=1000 source_name=sinama_ton" >/dev/null 2>&1
for i in $(seq 1 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
"$@"
