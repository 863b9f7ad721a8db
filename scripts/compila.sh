#!/usr/bin/env bash
# Configures and builds the project: scripts/compila.sh [normal|asan]
#   normal: build/      (RelWithDebInfo)
#   asan:   build-asan/ (Debug with AddressSanitizer and UndefinedBehaviorSanitizer)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instala.sh"
tipo="${1:-normal}"
case "$tipo" in
  normal) dir="$raiz/build"; opciones=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)   dir="$raiz/build-asan"; opciones=(-DCMAKE_BUILD_TYPE=Debug -DPONTREK_SANITIZE=ON -DPONTREK_BENCH=OFF) ;;
  *) echo "uso: $0 [normal|asan]" >&2; exit 2 ;;
esac
cmake -S "$raiz" -B "$dir" -G Ninja "${opciones[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
