#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing: the build and its tests
# (Xvfb and the window manager openbox for the real-window tests, x11-utils for the wait on it, clang-format
# for the check of the house format), and
# xdg-utils, whose xdg-open shows the help documents.
set -euo pipefail
paquetes=(
  cmake g++ ninja-build googletest libgtest-dev libgmock-dev libbenchmark-dev libopenblas-dev libblas3
  zlib1g-dev libpng-dev libjpeg-dev libfltk1.3-dev libglu1-mesa-dev libosmesa6-dev libegl-dev libgl1-mesa-dri
  libfreetype-dev fonts-dejavu-core xvfb openbox x11-utils xdg-utils clang-format
)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if ((${#faltan[@]})); then
  echo "Instalando: ${faltan[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${faltan[@]}" >/dev/null
fi
