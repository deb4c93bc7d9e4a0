#!/usr/bin/env bash
# Installs what is needed, builds the client and starts it. Arguments go to the client.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARIS_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target velkaris
exec "$root/build/release/velkaris" "$@"
