#!/usr/bin/env bash
# ./run.sh --data on folders that lack what start-up reads: one message naming the folder
# and the missing file, a non-zero exit, and nothing built or started. With the archive
# tool (second argument), folders whose files are only inside data.dpk, as real data
# comes, are accepted and the client is started there with the client-info file named.
set -u
root="$1"
dpak="${2:-}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
# expect_refusal <folder> <word the message must name>
expect_refusal() {
  local out code
  out="$(VELKARIS_RUN_NO_BUILD=1 "$root/run.sh" --data "$1" 2>&1)"
  code=$?
  [ "$code" -ne 0 ] || fail "run.sh --data $1 exited 0"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "more than one line: $out"
  case "$out" in *"$1"*) ;; *) fail "the folder is not named: $out" ;; esac
  case "$out" in *"$2"*) ;; *) fail "$2 is not named: $out" ;; esac
}
expect_refusal "$dir" sclientinfo.xml
touch "$dir/sclientinfo.xml"
expect_refusal "$dir" LuaFiles514
expect_refusal "$dir/nothing-here" "does not exist"
# A file named where the folder belongs is told as such, not as a missing folder.
touch "$dir/a-file"
expect_refusal "$dir/a-file" "is not a folder"
# The variable names the folder as --data does.
out="$(VELKARIS_RUN_NO_BUILD=1 VELKARIS_DATA="$dir/nothing-here" "$root/run.sh" 2>&1)" && fail "VELKARIS_DATA was not checked"
case "$out" in *nothing-here*) ;; *) fail "VELKARIS_DATA folder not named: $out" ;; esac

if [ -n "$dpak" ]; then
  [ -x "$dpak" ] || fail "the archive tool $dpak is not built"
  # The programs run.sh starts: the archive tool, and a client that says where it ran
  # and with what.
  programs="$dir/programs"
  mkdir -p "$programs"
  ln -s "$dpak" "$programs/dpak"
  printf '#!/bin/sh\necho "ran in $(pwd) with $*"\n' >"$programs/velkaris"
  chmod +x "$programs/velkaris"
  packed="$dir/packed"
  mkdir -p "$packed/in/data/LuaFiles514/Lua Files"
  echo '<clientinfo/>' >"$packed/in/sclientinfo.xml"
  echo 'x = 1' >"$packed/in/data/LuaFiles514/Lua Files/start.lub"
  "$dpak" add "$packed/data.dpk" "$packed/in/sclientinfo.xml" sclientinfo.xml >/dev/null || fail "dpak add"
  # An entry whose name only ends in the client-info file's name is not that file.
  "$dpak" add "$packed/data.dpk" "$packed/in/sclientinfo.xml" 'data\old_sclientinfo.xml' >/dev/null || fail "dpak add"
  "$dpak" add "$packed/data.dpk" "$packed/in/data" data >/dev/null || fail "dpak add"
  rm -rf "$packed/in"
  out="$(VELKARIS_RUN_NO_BUILD=1 VELKARIS_RUN_PROGRAMS="$programs" "$root/run.sh" --data "$packed" 2>&1)" ||
    fail "a folder with everything inside data.dpk was refused: $out"
  [ "$out" = "ran in $packed with 1vel1 /account:sclientinfo.xml" ] || fail "the client was not started as on the sample path: $out"
  # The README's replay start: the word goes to the client after the token and the file;
  # arguments that begin with the token go as they are.
  out="$(VELKARIS_RUN_NO_BUILD=1 VELKARIS_RUN_PROGRAMS="$programs" "$root/run.sh" --data "$packed" Replay 2>&1)" ||
    fail "run.sh Replay failed: $out"
  [ "$out" = "ran in $packed with 1vel1 /account:sclientinfo.xml Replay" ] || fail "run.sh Replay: $out"
  out="$(VELKARIS_RUN_NO_BUILD=1 VELKARIS_RUN_PROGRAMS="$programs" "$root/run.sh" --data "$packed" 1vel1 Replay 2>&1)" ||
    fail "run.sh 1vel1 Replay failed: $out"
  [ "$out" = "ran in $packed with 1vel1 Replay" ] || fail "run.sh 1vel1 Replay: $out"

  # Only the Lua data inside the archive: the client-info file is missing.
  only_lua="$dir/only-lua"
  mkdir -p "$only_lua/in/data/LuaFiles514"
  echo 'x = 1' >"$only_lua/in/data/LuaFiles514/start.lub"
  echo '<clientinfo/>' >"$only_lua/old_sclientinfo.xml.txt"
  "$dpak" add "$only_lua/data.dpk" "$only_lua/in/data" data >/dev/null || fail "dpak add"
  "$dpak" add "$only_lua/data.dpk" "$only_lua/old_sclientinfo.xml.txt" 'data\old_sclientinfo.xml' >/dev/null ||
    fail "dpak add"
  rm -rf "$only_lua/in"
  VELKARIS_RUN_PROGRAMS="$programs" expect_refusal "$only_lua" sclientinfo.xml
  # Only the client-info file inside: the Lua data is missing (a name that merely holds
  # the folder's name further in does not count).
  only_info="$dir/only-info"
  mkdir -p "$only_info"
  echo '<clientinfo/>' >"$only_info/sclientinfo.xml.in"
  "$dpak" add "$only_info/data.dpk" "$only_info/sclientinfo.xml.in" sclientinfo.xml >/dev/null || fail "dpak add"
  "$dpak" add "$only_info/data.dpk" "$only_info/sclientinfo.xml.in" 'old\data\luafiles514\x.lub' >/dev/null ||
    fail "dpak add"
  rm -f "$only_info/sclientinfo.xml.in"
  VELKARIS_RUN_PROGRAMS="$programs" expect_refusal "$only_info" LuaFiles514
fi
echo "run.sh refuses incomplete data folders"
