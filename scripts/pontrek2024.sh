#!/usr/bin/env bash
# Runs the program on a model file: scripts/pontrek2024.sh model.ptk
# Without a display it runs headless: a batch analysis that leaves its files in "Resultados" and ends
# with the exit status listed in README. A program that is built and newer than every source of it starts
# at once; on first use (or after a source changed) the missing packages are installed and the program is
# built first, its progress shown on one line of steps done / total. Without a model: the usage, status 2.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
programa="$raiz/build/app/pontrek2024"
if [ "$#" -eq 0 ]; then
  echo "uso: $0 modelo.ptk" >&2
  echo "  ejecuta pontrek2024 sobre el archivo de datos modelo.ptk (sin pantalla: una ejecución por lotes;" >&2
  echo "  PONTREK_GUION=guion la conduce con las órdenes de un guion)" >&2
  exit 2
fi

# The folders whose files make the program (the tests, benchmarks and installation tree do not).
fuentes=(platform store input catalogues model design analysis view3d listings checks optimisation problems graphs
         app CMakeLists.txt)

# Whether the program is built and no source of it is newer.
al_dia() {
  [ -x "$programa" ] || return 1
  local rutas=()
  for f in "${fuentes[@]}"; do [ -e "$raiz/$f" ] && rutas+=("$raiz/$f"); done
  [ -z "$(find "${rutas[@]}" -type f -newer "$programa" -print -quit)" ]
}

# The build's output kept in a log; its progress ("[done/total]" lines) on one line of the standard error.
progreso() {
  local registro="$1" linea
  while IFS= read -r linea; do
    printf '%s\n' "$linea" >>"$registro"
    if [[ "$linea" =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      printf '\rpontrek2024: compilando: %s / %s pasos' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
    elif [[ "$linea" == Instalando:* ]]; then
      printf '%s\n' "pontrek2024: $linea" >&2
    fi
  done
  printf '\n' >&2
}

if ! al_dia; then
  if [ -x "$programa" ]; then
    echo "pontrek2024: hay fuentes más recientes que el programa: se compila lo que ha cambiado (build/)" >&2
  else
    echo "pontrek2024: primera ejecución: se instalan los paquetes que faltan y se compila el programa (build/)" >&2
  fi
  registro="$(mktemp "${TMPDIR:-/tmp}/pontrek2024-compilacion.XXXXXX")"
  if ! "$raiz/scripts/compila.sh" normal programa 2>&1 | progreso "$registro"; then
    cat "$registro" >&2
    echo "pontrek2024: la compilación ha fallado (salida completa arriba)" >&2
    rm -f "$registro"
    exit 1
  fi
  rm -f "$registro"
fi
echo "pontrek2024: ejecutando $programa $*" >&2
exec "$programa" "$@"
