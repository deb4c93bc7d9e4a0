#!/usr/bin/env bash
# scripts/compile-each-source.py over a small tree with one batch of four sources: the
# second uses std::string that only the first includes, so it compiles in its batch but not
# alone. A whole pass names that source and only it. With --changed-since, a source edit
# is checked, a header that only gained lines or changed a line of code leaves its
# includers alone, and a header that lost an include has its includers checked again.
set -u
root="$1"
script="$root/scripts/compile-each-source.py"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
tree="$dir/tree"
mkdir -p "$tree/build/Unity"
printf '#pragma once\n#include <string>\n' >"$tree/a.h"
printf '#pragma once\n#include <vector>\ninline int Count() { return 1; }\n' >"$tree/b.h"
printf '#include "a.h"\nstd::string One() { return "1"; }\n' >"$tree/s1.cpp"
printf 'std::string Two() { return "2"; }\n' >"$tree/s2.cpp"
printf '#include "b.h"\nstd::vector<int> Three() { return {Count()}; }\n' >"$tree/s3.cpp"
printf 'int Four() { return 4; }\n' >"$tree/s4.cpp"
unity="$tree/build/Unity/unity_0_cxx.cxx"
for s in s1 s2 s3 s4; do
  printf '#include "%s/%s.cpp"\n' "$tree" "$s" >>"$unity"
done
cat >"$tree/build/compile_commands.json" <<EOF
[{"directory": "$tree/build", "file": "$unity",
  "command": "c++ -std=c++20 -I$tree -o unity.o -c $unity"}]
EOF
c++ -std=c++20 -I"$tree" -fsyntax-only "$unity" || fail "the batch itself does not compile"

check() {
  python3 "$script" "$tree/build" --source "$tree" -j 2 "$@" 2>"$dir/errors"
}

out="$(check)" && fail "a source that fails alone passed: $out"
case "$out" in *"fails alone: s2.cpp"*) ;; *) fail "s2.cpp is not named: $out" ;; esac
case "$out" in *"fails alone: s3.cpp"* | *"fails alone: s4.cpp"* | *"fails alone: s1.cpp"*)
  fail "a source that compiles alone is named: $out" ;; esac
case "$out" in *"2 of 3 batched sources checked"*) ;; *) fail "the first source of a batch is checked or a source left out: $out" ;; esac

git -C "$tree" init -q
git -C "$tree" add a.h b.h s1.cpp s2.cpp s3.cpp s4.cpp
git -C "$tree" -c user.name=check -c user.email=check@localhost commit -qm base

# An edited source is checked; s2 and s3, unchanged, are not.
printf '// counted\n' >>"$tree/s4.cpp"
printf '#include <cstdint>\n' >>"$tree/b.h"
out="$(check --changed-since HEAD)" || fail "an unchanged failing source was checked: $out"
case "$out" in *"1 of 1 batched sources checked"*) ;; *) fail "not only s4.cpp was checked: $out" ;; esac

# A line of b.h other than an include changes: its includers are not checked again.
printf '#pragma once\n#include <vector>\ninline int Count() { return 2; }\n' >"$tree/b.h"
out="$(check --changed-since HEAD)" || fail "an edit of a header body checked its includers: $out"
case "$out" in *"1 of 1 batched sources checked"*) ;; *) fail "an edit of a header body checked its includers: $out" ;; esac

# b.h loses its include: s3, which includes it, is checked again and fails.
printf '#pragma once\ninline int Count() { return 1; }\n' >"$tree/b.h"
out="$(check --changed-since HEAD)" && fail "an includer of a header that lost a line passed: $out"
case "$out" in *"fails alone: s3.cpp"*) ;; *) fail "s3.cpp is not named: $out" ;; esac
case "$out" in *"1 of 2 batched sources checked"*) ;; *) fail "s3.cpp and s4.cpp are not both checked: $out" ;; esac

# Outside a checkout nothing tells what changed: the check says so and is skipped.
rm -rf "$tree/.git"
check --changed-since HEAD >/dev/null
[ $? -eq 77 ] || fail "a tree without history is not reported as skipped"
echo "compile-each-source selects and reports as expected"
