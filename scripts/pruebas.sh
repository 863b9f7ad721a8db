#!/usr/bin/env bash
# Checks the house format of the C++ sources, builds the project twice (normal and with sanitizers) and
# runs every test in both builds: the suite without a display (headless kit), then the tests labelled
# "xvfb" (the real windows) under xvfb-run with the window manager openbox running, as on a user's desktop
# (scripts/con_gestor_ventanas.sh).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instala.sh"
# The house format (.clang-format): a C++ source that clang-format would change fails the run, naming it.
# The sources are git's when the tree is a checkout, else every .cpp and .h outside the build folders.
# The files of the checkout that are neither committed nor ignored, before the run: the run may leave
# none of its own (an output written into the tree that no ignore rule covers).
sueltos() {
  if git -C "$raiz" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$raiz" ls-files --others --exclude-standard | LC_ALL=C sort
  fi
}
sueltos_antes="$(sueltos)"
echo "== Formato =="
fuentes() {
  if git -C "$raiz" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$raiz" ls-files -z '*.cpp' '*.h'
  else
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}
(cd "$raiz" && fuentes | xargs -0 clang-format --dry-run --Werror)
for tipo in normal asan; do
  "$raiz/scripts/compila.sh" "$tipo"
done
# LeakSanitizer's dynamic-TLS tracking stays off: for a thread-local block of a library opened at run
# time (Mesa's driver) it guesses the block's bounds from the bytes before it, and when the allocator put
# the block 16 bytes past a page boundary it reads a heap header as the bounds, so the leak check at exit
# crashed ("Tracer caught signal 11") in tests that passed. Off, the check scans those blocks as the heap
# blocks they are, reached through the thread's vector: it can only report more, never hide a leak.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa's software OpenGL driver (off-screen contexts of the kit) keeps its allocations to the end.
export LSAN_OPTIONS="suppressions=$raiz/scripts/lsan_gl.supp"
# ctest runs as many tests as there are cores: each draws its small images and solves its small models in
# its own thread, without the worker pools of Mesa's driver and OpenBLAS (the engine's own threads are
# not these).
export LP_NUM_THREADS=0
export OPENBLAS_NUM_THREADS=1
# The X server of the real-window tests: a screen large enough for a maximised frame, managed by openbox.
pantalla=(xvfb-run -a -s "-screen 0 1600x1000x24" "$raiz/scripts/con_gestor_ventanas.sh")
# A test that waits for ever (a lost event under a display) fails after this long instead of stalling
# the whole run; the longest tests take a few minutes under the sanitizers.
plazo=(--timeout 900)
for dir in build-asan build; do
  echo "== Pruebas ($dir) =="
  env -u DISPLAY PONTREK_SIN_PANTALLA=1 ctest --test-dir "$raiz/$dir" --output-on-failure "${plazo[@]}" -j "$(nproc)" -LE xvfb
  echo "== Pruebas con ventanas ($dir, Xvfb) =="
  # no printer named: print jobs of the real windows go to PostScript files, never to a printer; a window
  # test that cannot open the display given here fails instead of being skipped (PONTREK_EXIGE_PANTALLA)
  env -u PONTREK_SIN_PANTALLA -u PRINTER -u LPDEST PONTREK_EXIGE_PANTALLA=1 \
    LSAN_OPTIONS="suppressions=$raiz/scripts/lsan_ventanas.supp" \
    "${pantalla[@]}" ctest --test-dir "$raiz/$dir" --output-on-failure "${plazo[@]}" -j 1 -L xvfb
done
echo "== Archivos sueltos =="
nuevos="$(LC_ALL=C comm -13 <(printf '%s\n' "$sueltos_antes") <(sueltos) | sed '/^$/d')"
if [ -n "$nuevos" ]; then
  echo "Las pruebas dejaron archivos que no están en el repositorio ni ignorados:" >&2
  printf '%s\n' "$nuevos" >&2
  exit 1
fi
