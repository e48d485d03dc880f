#!/usr/bin/env bash
# Installs the peers of the DOCX converter comparison (docx_compare_bench)
# when they are missing: LibreOffice's headless writer and pandoc, from
# Debian's packages. Big, and needed by people and that benchmark only:
# neither the set-up script nor CI runs this.
set -euo pipefail

missing=()
command -v soffice >/dev/null 2>&1 || missing+=(libreoffice-writer-nogui)
command -v pandoc >/dev/null 2>&1 || missing+=(pandoc)
if [ ${#missing[@]} -eq 0 ]; then
  echo "install_docx_peers: LibreOffice and pandoc are installed"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "install_docx_peers: run as root or install sudo" >&2; exit 1; }
  sudo=(sudo)
fi
echo "install_docx_peers: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
