#!/usr/bin/env bash
# Builds the project twice (normal and with sanitizers) and runs every test in both builds: the suite
# without a display (headless kit), then the tests labelled "xvfb" (the real windows) under xvfb-run.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
for tipo in normal asan; do
  "$raiz/scripts/compila.sh" "$tipo"
done
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa's software OpenGL driver (off-screen contexts of the kit) keeps its allocations to the end.
export LSAN_OPTIONS="suppressions=$raiz/scripts/lsan_gl.supp"
# ... and draws in the calling thread: the tests draw small images, and LeakSanitizer's stop-the-world
# tracer can crash on the driver's worker threads.
export LP_NUM_THREADS=0
# ... and so can it on OpenBLAS's idle pool threads; the engine's own threads are not these.
export OPENBLAS_NUM_THREADS=1
# The X server of the real-window tests: a screen large enough for a maximised frame.
pantalla=(xvfb-run -a -s "-screen 0 1600x1000x24")
# A test that waits for ever (a lost event under a display) fails after this long instead of stalling
# the whole run; the longest tests take a few minutes under the sanitizers.
plazo=(--timeout 900)
# Should the tracer still crash at the exit of a test that passed ("Tracer caught signal 11"), in the
# sanitizer build a failed test is run once more.
otra_vez=(--repeat until-pass:2)
for dir in build-asan build; do
  repite=()
  [ "$dir" = build-asan ] && repite=("${otra_vez[@]}")
  echo "== Pruebas ($dir) =="
  env -u DISPLAY PONTREK_SIN_PANTALLA=1 ctest --test-dir "$raiz/$dir" --output-on-failure "${plazo[@]}" "${repite[@]}" -j "$(nproc)" -LE xvfb
  echo "== Pruebas con ventanas ($dir, Xvfb) =="
  # no printer named: print jobs of the real windows go to PostScript files, never to a printer
  env -u PONTREK_SIN_PANTALLA -u PRINTER -u LPDEST LSAN_OPTIONS="suppressions=$raiz/scripts/lsan_ventanas.supp" \
    "${pantalla[@]}" ctest --test-dir "$raiz/$dir" --output-on-failure "${plazo[@]}" "${repite[@]}" -j 1 -L xvfb
done
