#!/usr/bin/env bash
# Fuzzes the program's readers: scripts/fuzz.sh [runs] [jobs] [roads]  (not part of the test suite).
# Builds tests/fuzz/lector_fuzz.cpp and the libraries it reads with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer in build-fuzz/ (with `jobs` compile jobs), seeds it with the example
# models and scripts and the kept regression inputs, and runs it for `runs` inputs (default 1,000,000)
# with a 10 s limit per input. The first byte of an input (modulo 5) chooses its road: 0 the line reader,
# 1 the model reader, 2 the design-problem load, 3 the headless user's script, 4 the mesh generator's data
# file "fichgen.dat" (read, meshed and written into the model); `roads` (default "01234") names the roads
# seeded, and each set of roads keeps its own corpus (build-fuzz/corpus-N); one road named alone is fixed
# for every input (PONTREK_FUZZ_CAMINO), whatever its first byte becomes.
# Inputs that fail are written to build-fuzz/hallazgos/; once mended, keep each as a regression input
# in tests/fixtures/fuzz/ (the model reader's tests read them all).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
ejecuciones="${1:-1000000}"
trabajos="${2:-1}"
caminos="${3:-01234}"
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
cmake --build "$dir" --target lector_fuzz --parallel "$trabajos"
# The seeds of each road named, each with the road's first byte: for the readers and the design road the
# example models (the footings and the girder among them), the test models and the hand-written models of
# tests/fuzz/semillas (one of every section, element and load kind, the non-linear analysis, the
# settings groups and the genetic algorithm's, and the bad data the readers refuse at their line); the
# design road also takes the optimisation test models; the script road the example scripts and one of
# every verb (tests/fuzz/semillas); the mesh road the files the built-in shape models generate, the mesh
# tests' files and hand-made ones of every element type and of the data the mesh generator refuses
# (tests/fuzz/semillas/*.dat); and the kept inputs of each road.
semillas="$dir/semillas-$caminos"
corpus="$dir/corpus-$caminos"
rm -rf "$semillas" && mkdir -p "$semillas" "$corpus" "$dir/hallazgos"
siembra() {  # road, files...
  local camino="$1" f
  shift
  for f in "$@"; do
    [ -f "$f" ] || continue
    # named with their folder too: test models share names with the examples
    { printf "\\$camino"; cat "$f"; } >"$semillas/${camino}_$(basename "$(dirname "$f")")_$(basename "$f")"
  done
}
modelos=("$raiz"/installation/Datos/*.ptk "$raiz"/tests/fixtures/model/*.ptk "$raiz"/tests/fixtures/model/*/*.ptk
  "$raiz"/tests/fuzz/semillas/*.ptk)
[[ "$caminos" == *0* ]] && siembra 0 "${modelos[@]}"
[[ "$caminos" == *1* ]] && siembra 1 "${modelos[@]}"
[[ "$caminos" == *2* ]] && siembra 2 "${modelos[@]}" "$raiz"/tests/fixtures/optimisation/*/*.ptk
[[ "$caminos" == *3* ]] && siembra 3 "$raiz"/installation/Datos/*.guion "$raiz"/tests/fuzz/semillas/*.guion
[[ "$caminos" == *4* ]] && siembra 4 "$raiz"/tests/fixtures/design/*.dat "$raiz"/tests/fixtures/model/malla/*.dat \
  "$raiz"/tests/fuzz/semillas/*.dat
for f in "$raiz"/tests/fixtures/fuzz/*; do
  [ -f "$f" ] || continue
  [[ "$caminos" == *$(( $(od -An -tu1 -N1 "$f") % 5 ))* ]] && cp "$f" "$semillas/"
done
[ "${#caminos}" -eq 1 ] && export PONTREK_FUZZ_CAMINO="$caminos"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Several jobs each run `runs` inputs (their logs go to build-fuzz/registros-<roads>/fuzz-N.log, so that runs of
# other roads at the same time keep their own); one job runs in this process.
paralelo=()
[ "$trabajos" -gt 1 ] && paralelo=(-jobs="$trabajos" -workers="$trabajos")
mkdir -p "$dir/registros-$caminos"
cd "$dir/registros-$caminos"
echo "Ejecutando $ejecuciones entradas"
"$dir/tests/lector_fuzz" -runs="$ejecuciones" -timeout=10 -rss_limit_mb=4096 -max_len=8192 -detect_leaks=0 \
  "${paralelo[@]}" -artifact_prefix="$dir/hallazgos/" -print_final_stats=1 \
  "$corpus" "$semillas"
