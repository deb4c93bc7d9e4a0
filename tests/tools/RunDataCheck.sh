#!/usr/bin/env bash
# ./run.sh --data on folders that lack what start-up reads: one message naming the folder
# and the missing file, a non-zero exit, and nothing built or started.
set -u
root="$1"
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
# The variable names the folder as --data does.
out="$(VELKARIS_RUN_NO_BUILD=1 VELKARIS_DATA="$dir/nothing-here" "$root/run.sh" 2>&1)" && fail "VELKARIS_DATA was not checked"
case "$out" in *nothing-here*) ;; *) fail "VELKARIS_DATA folder not named: $out" ;; esac
echo "run.sh refuses incomplete data folders"
