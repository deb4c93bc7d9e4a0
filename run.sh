#!/usr/bin/env bash
# Installs what is needed, builds the client and starts it. Arguments go to the client.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARIS_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target velkaris
# Without arguments the client starts as the launcher would start it.
if [ $# -eq 0 ]; then
  set -- 1vel1
fi
exec "$root/build/release/velkaris" "$@"
