#!/usr/bin/env bash
# Builds the project twice (normal and with sanitizers) and runs every test in both builds.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
for tipo in normal asan; do
  "$raiz/scripts/compila.sh" "$tipo"
done
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa's software OpenGL driver (off-screen contexts of the kit) keeps its allocations to the end.
export LSAN_OPTIONS="suppressions=$raiz/scripts/lsan_gl.supp"
echo "== Pruebas con sanitizers =="
ctest --test-dir "$raiz/build-asan" --output-on-failure -j "$(nproc)"
echo "== Pruebas =="
ctest --test-dir "$raiz/build" --output-on-failure -j "$(nproc)"
