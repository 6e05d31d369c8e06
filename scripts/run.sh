#!/usr/bin/env bash
# Builds the program and starts it in the current directory (where cap.cfg is kept).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake --preset default -S "$root" >/dev/null
cmake --build "$root/build" --target brantwood >/dev/null
exec "$root/build/brantwood"
