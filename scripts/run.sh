#!/usr/bin/env bash
# Builds the program and starts it in the current directory (where cap.cfg is kept).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
if [ ! -x "$root/build/brantwood" ]; then
  echo "Building the program (first run only)..." >&2
fi
(cd "$root" && cmake --preset default >/dev/null && cmake --build build --target brantwood >/dev/null)
exec "$root/build/brantwood"
