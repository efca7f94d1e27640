#!/usr/bin/env bash
# Installs what is missing, builds Kalorvik and starts it; an optional project path is passed on.
# Without a display (a server) it starts the program on a virtual one of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target kalorvik
program="$root/build/src/app/kalorvik"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: Kalorvik runs on a virtual display (xvfb-run)." >&2
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
