#!/usr/bin/env bash
# Runs a command under a window manager on the X display in force: scripts/con_gestor_ventanas.sh orden...
# Users have one, so the real-window tests run under one too (openbox, started inside xvfb-run by
# scripts/pruebas.sh). Starts openbox, waits until it manages the screen (its check window on the root),
# runs the command, stops openbox and ends with the command's exit status.
set -uo pipefail
if [ -z "${DISPLAY:-}" ]; then
  echo "con_gestor_ventanas.sh: no hay pantalla X (DISPLAY vacío)" >&2
  exit 2
fi
if ! command -v openbox >/dev/null; then
  echo "con_gestor_ventanas.sh: falta openbox (scripts/instala.sh lo instala)" >&2
  exit 2
fi
openbox --sm-disable >/dev/null 2>&1 &
gestor=$!
# The manager is up once the root window names its check window (EWMH); 10 s at most.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  if ! kill -0 "$gestor" 2>/dev/null; then
    echo "con_gestor_ventanas.sh: openbox no arrancó" >&2
    exit 2
  fi
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  echo "con_gestor_ventanas.sh: openbox no gestiona la pantalla tras 10 s" >&2
  kill "$gestor" 2>/dev/null
  exit 2
fi
"$@"
estado=$?
kill "$gestor" 2>/dev/null
wait "$gestor" 2>/dev/null
exit "$estado"
