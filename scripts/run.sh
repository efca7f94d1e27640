#!/usr/bin/env bash
# Installs what is missing, builds Kalorvik and starts it; an optional project path is passed on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target kalorvik
exec "$root/build/src/app/kalorvik" "$@"
