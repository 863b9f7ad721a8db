#!/usr/bin/env bash
# Configures and builds the project: scripts/compila.sh [normal|asan|bench] [programa]
#   normal: build/       (RelWithDebInfo, warnings are errors)
#   asan:   build-asan/  (Debug with AddressSanitizer and UndefinedBehaviorSanitizer)
#   bench:  build-bench/ (Release, the benchmarks only: their figures are taken at full optimisation)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instala.sh"
tipo="${1:-normal}"
case "$tipo" in
  normal) dir="$raiz/build"; opciones=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONTREK_WERROR=ON) ;;
  asan)   dir="$raiz/build-asan"; opciones=(-DCMAKE_BUILD_TYPE=Debug -DPONTREK_SANITIZE=ON -DPONTREK_BENCH=OFF) ;;
  bench)  dir="$raiz/build-bench"; opciones=(-DCMAKE_BUILD_TYPE=Release -DPONTREK_BENCH=ON) ;;
  *) echo "uso: $0 [normal|asan|bench]" >&2; exit 2 ;;
esac
objetivo=()
# A second argument "programa" builds the program alone (the run command), not the tests.
[ "${2:-}" = "programa" ] && objetivo=(--target pontrek2024)
cmake -S "$raiz" -B "$dir" -G Ninja "${opciones[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${objetivo[@]}"
