#!/usr/bin/env bash
# Runs the program on a model file: scripts/pontrek2024.sh model.ptk
# Without a display it runs headless: a batch analysis that leaves its files in "Resultados" and ends
# with the exit status listed in README. On first use it installs what is missing and builds, saying so.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
programa="$raiz/build/app/pontrek2024"
if [ ! -x "$programa" ]; then
  echo "pontrek2024: primera ejecución: se instalan los paquetes que faltan y se compila el programa" >&2
fi
echo "pontrek2024: comprobando los paquetes de Debian y compilando lo que haya cambiado (build/)" >&2
"$raiz/scripts/compila.sh" normal programa >&2
echo "pontrek2024: ejecutando $programa $*" >&2
exec "$programa" "$@"
