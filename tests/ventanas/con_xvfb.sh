#!/usr/bin/env bash
# Runs a test program in real windows: on a private X server, with Qt's xcb platform. Xvfb picks
# a free display itself, so runs side by side never meet on one. Its keys do not repeat: on a busy
# machine a key held down by XTest for longer than the repeat delay would otherwise be typed twice.
set -uo pipefail
tmp="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -r 3>"$tmp/pantalla" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 1 200); do
  [ -s "$tmp/pantalla" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$tmp/pantalla" ]; then
  echo "Xvfb did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$tmp/pantalla")"
export QT_QPA_PLATFORM=xcb
"$@"
