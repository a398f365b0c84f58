#!/usr/bin/env bash
# Runs a command inside its own D-Bus session with an unlocked gnome-keyring and a temporary HOME,
# so the developer's own keyring is never touched.
set -euo pipefail
# Listing a test program's cases needs none of this.
case " $* " in *" --gtest_list_tests "*) exec "$@" ;; esac
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
export HOME="$gecici" XDG_DATA_HOME="$gecici/data" XDG_RUNTIME_DIR="$gecici/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- bash -c '
  printf "sinama-parolasi" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  for i in $(seq 1 100); do
    busctl --user list 2>/dev/null | grep -q org.freedesktop.secrets && break
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames 2>/dev/null | grep -q org.freedesktop.secrets && break
    sleep 0.05
  done
  "$@"; kod=$?; kill %1 2>/dev/null; exit $kod' bash "$@"
