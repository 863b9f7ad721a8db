#!/usr/bin/env bash
# Fuzzes the model-file reader: scripts/fuzz.sh [runs] [jobs]  (not part of the test suite).
# Builds tests/fuzz/lector_fuzz.cpp and the libraries it reads with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer in build-fuzz/, seeds it with the example models and the kept
# regression inputs, and runs it for `runs` inputs (default 1,000,000) with a 10 s limit per input.
# Inputs that fail are written to build-fuzz/hallazgos/; once mended, keep each as a regression input
# in tests/fixtures/fuzz/ (the model reader's tests read them all).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
ejecuciones="${1:-1000000}"
trabajos="${2:-1}"
"$raiz/scripts/instala.sh"
if ! command -v clang++ >/dev/null; then
  echo "Instalando clang"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq clang >/dev/null
fi
dir="$raiz/build-fuzz"
echo "Compilando el objetivo de fuzzing en $dir"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONTREK_FUZZ=ON \
  -DPONTREK_BENCH=OFF >/dev/null
cmake --build "$dir" --target lector_fuzz
# The seeds: each example model and kept input, once for each road (first byte 0: line reader, 1: model).
semillas="$dir/semillas"
rm -rf "$semillas" && mkdir -p "$semillas" "$dir/corpus" "$dir/hallazgos"
for f in "$raiz"/installation/Datos/*.ptk "$raiz"/tests/fixtures/model/*.ptk; do
  [ -f "$f" ] || continue
  b="$(basename "$f")"
  { printf '\0'; cat "$f"; } >"$semillas/l_$b"
  { printf '\1'; cat "$f"; } >"$semillas/m_$b"
done
cp "$raiz"/tests/fixtures/fuzz/* "$semillas/" 2>/dev/null || true
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Several jobs share the runs (their logs go to build-fuzz/fuzz-N.log); one job runs in this process.
paralelo=()
[ "$trabajos" -gt 1 ] && paralelo=(-jobs="$trabajos" -workers="$trabajos")
cd "$dir"
echo "Ejecutando $ejecuciones entradas"
"$dir/tests/lector_fuzz" -runs="$ejecuciones" -timeout=10 -rss_limit_mb=4096 -max_len=8192 \
  "${paralelo[@]}" -artifact_prefix="$dir/hallazgos/" -print_final_stats=1 \
  "$dir/corpus" "$semillas"
