#!/usr/bin/env bash
# Installs what the build needs when it is missing (Debian packages; as root, or through sudo).
set -euo pipefail

packages=(cmake ninja-build g++ clang libgtest-dev libgmock-dev nlohmann-json3-dev valgrind
  libbenchmark-dev libsigc++-3.0-dev libboost-dev gnuplot-nox hyperfine pkg-config)
# libFuzzer and clang's sanitizer runtimes, for the fuzz targets.
packages+=(libclang-rt-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
