#!/usr/bin/env bash
# Builds the client and its tools and starts the client.
#
#   ./run.sh                 the sample data (generated once into build/sample) and the
#                            local servers, which stop when the client ends
#   ./run.sh --data DIR      your own data folder, with the servers its client-info file
#                            names and no local servers; VELKARIS_DATA=DIR does the same
#   ./run.sh --fresh         the sample world afresh: the characters made, the money and
#                            the bag the local servers kept from earlier runs are forgotten
#
# Other arguments go to the client, after the launcher's token and the client-info file
# unless they begin with the token themselves (`./run.sh Replay` starts the replay client).
# VELKARIS_RUN_NO_BUILD=1 skips installing and building
# (the programs must be built already); VELKARIS_RUN_PROGRAMS=DIR takes the programs from
# that folder in place of build/release.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${VELKARIS_RUN_PROGRAMS:-$root/build/release}"
data="${VELKARIS_DATA:-}"
fresh=0
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --data)
      [ $# -ge 2 ] || { echo "run.sh: --data needs a folder" >&2; exit 2; }
      data="$2"
      shift 2
      ;;
    --data=*)
      data="${1#--data=}"
      shift
      ;;
    --fresh)
      fresh=1
      shift
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done

# The client starts only behind the launcher's token; the client-info file is named as on
# the sample path, so that its own servers are used whatever its service type. Arguments
# that begin with the token are passed as they are.
with_launcher_token() {
  if [ ${#args[@]} -eq 0 ] || [ "${args[0]}" != 1vel1 ]; then
    args=(1vel1 /account:sclientinfo.xml ${args[@]+"${args[@]}"})
  fi
}

# What start-up reads first: the client-info file and the Lua data, loose in the folder or
# in its data.dpk. Said once, naming the folder and the file, before anything is built.
# `dpak list` prints each entry as its flags, four sizes and offsets, then the name: the
# pattern is matched against the name column only.
missing_in_data() {
  local dir="$1" wanted="$2" pattern="$3"
  [ -e "$dir/$wanted" ] && return 1
  if [ -f "$dir/data.dpk" ]; then
    "$build/dpak" list "$dir/data.dpk" 2>/dev/null |
      grep -Eqi -- "^[-a-z]{3} [0-9]+ [0-9]+ [0-9]+ [0-9]+ $pattern" && return 1
  fi
  return 0
}
check_data() {
  local dir="$1"
  if [ -e "$dir" ] && [ ! -d "$dir" ]; then
    echo "run.sh: $dir is not a folder: --data names the data folder (the one that holds sclientinfo.xml and data.dpk)" >&2
    exit 1
  fi
  if [ ! -d "$dir" ]; then
    echo "run.sh: the data folder $dir does not exist" >&2
    exit 1
  fi
  # Without an archive there is nothing to ask the archive tool, so an empty folder is
  # refused before the build.
  if [ ! -f "$dir/data.dpk" ] || [ -x "$build/dpak" ]; then
    if missing_in_data "$dir" sclientinfo.xml 'sclientinfo\.xml$'; then
      echo "run.sh: the data folder $dir has no client-info file (sclientinfo.xml): the client would not know its servers" >&2
      exit 1
    fi
    if missing_in_data "$dir" data/LuaFiles514 'data\\luafiles514\\'; then
      echo "run.sh: the data folder $dir has no Lua data (data/LuaFiles514, loose or in data.dpk): the client cannot start without it" >&2
      exit 1
    fi
  fi
}

# The programs run.sh starts, built as test.sh builds: sources in batches and through the
# compiler cache, which test.sh's builds have often filled already.
programs=(velkaris sampledata localserver dpak)
# Minutes of a build of those programs from nothing with an empty compiler cache, roughly:
# a part that does not spread over cores (the precompiled headers, the links) and the
# compiler runs spread over the cores (measured: 9 minutes on 2 cores, under 4 on 8, 4 to 5
# on 13). The load average is not counted: right after the package install it still counts
# the installer's own work.
build_serial_minutes=2
build_cpu_minutes=16
build_all() {
  [ "${VELKARIS_RUN_NO_BUILD:-0}" = 1 ] && return 0
  "$root/scripts/install-deps.sh"
  export CCACHE_BASEDIR="$root"
  # A warning stops the build, as in test.sh's builds: the optimiser's warnings (array
  # bounds, uninitialised values) are seen only in an optimised build such as this one.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARIS_TESTS=OFF \
    -DCMAKE_UNITY_BUILD=ON -DVELKARIS_WERROR=ON >/dev/null
  # Said before the long step: a first build takes minutes, a later one only what changed,
  # and an unchanged one nothing (ninja's dry run counts the steps left).
  local cores minutes steps started
  cores="$(nproc)"
  steps="$(NINJA_STATUS="[%f/%t] " cmake --build "$build" --target "${programs[@]}" -- -n 2>/dev/null | grep -c '^\[' || true)"
  if [ "${steps:-0}" -eq 0 ]; then
    return 0
  fi
  if [ -x "$build/velkaris" ]; then
    echo "run.sh: updating the client: $steps build steps. The count in brackets gives the steps done" \
      "of all and the seconds so far."
  else
    minutes=$((build_serial_minutes + (build_cpu_minutes + cores - 1) / cores))
    echo "run.sh: building the client for the first time: with an empty compiler cache about $minutes" \
      "minutes on this machine's $cores cores, less when the compiler cache holds it, longer when other" \
      "programs keep the machine busy. The count in brackets gives the steps done of all and the seconds so far."
  fi
  started="$(date +%s)"
  NINJA_STATUS="[%f/%t, %e s] " cmake --build "$build" --target "${programs[@]}"
  local spent=$(($(date +%s) - started))
  echo "run.sh: the build took $((spent / 60)) min $((spent % 60)) s"
}

if [ -n "$data" ]; then
  data="$(cd "$data" 2>/dev/null && pwd || echo "$data")"
  check_data "$data"
  build_all
  check_data "$data"
  with_launcher_token
  cd "$data"
  exec "$build/velkaris" "${args[@]}"
fi

build_all
sample="$root/build/sample"
# Written once, and again when the tool that writes it was rebuilt.
if [ ! -f "$sample/.written" ] || [ "$build/sampledata" -nt "$sample/.written" ]; then
  "$build/sampledata" "$sample"
  touch "$sample/.written"
fi
# What the local servers keep between runs (the characters made, the money, the bag).
if [ "$fresh" = 1 ]; then
  rm -f "$sample/localserver.sqlite" "$sample/localserver.sqlite-journal"
fi
"$build/localserver" "$sample" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -f "$sample/localserver.ready" ] && break
  kill -0 "$server" 2>/dev/null || { echo "run.sh: the local servers did not start" >&2; exit 1; }
  sleep 0.1
done
[ -f "$sample/localserver.ready" ] || { echo "run.sh: the local servers did not start" >&2; exit 1; }
VELKARIS_AGENCY="$(cat "$sample/localserver.ready")"
export VELKARIS_AGENCY
with_launcher_token
cd "$sample"
"$build/velkaris" "${args[@]}"
