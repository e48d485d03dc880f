#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the benchmarks
# need. Fast when everything is present: it only asks dpkg.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  ccache lld
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  liblmdb-dev
  apertium apertium-en-es apertium-eng-spa
  apertium-spa-ita apertium-fr-es cg3
  unrtf
  libhunspell-dev hunspell-en-us hunspell-es hunspell-it hunspell-fr hunspell-de-de
  zlib1g-dev libpng-dev libjpeg-dev libminizip-dev
  libxml2-dev
  libpcre2-dev
  libcurl4-openssl-dev
  libwxgtk3.2-dev libx11-dev xvfb xauth fonts-dejavu-core
  libgtk-3-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "bootstrap: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
