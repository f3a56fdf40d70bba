#!/usr/bin/env bash
# Sets up, builds and plays the sample project's demo session; extra arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/Scripts/setup.sh"
"$root/Scripts/build.sh" "$root/build" >/dev/null
exec "$root/build/Stage/Quillmoor/Binaries/Linux/Quillmoor" "$@"
