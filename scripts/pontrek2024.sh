#!/usr/bin/env bash
# Runs the program on a model file: scripts/pontrek2024.sh model.ptk
# Without a display it runs headless: a batch analysis that leaves its files in "Resultados".
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/compila.sh" normal >/dev/null
exec "$raiz/build/app/pontrek2024" "$@"
