#!/usr/bin/env python3
"""Checks that every batched source compiles on its own.

A batched build (-DCMAKE_UNITY_BUILD=ON) compiles several sources in one compiler run, so a
source can use a name that only an earlier source of its batch includes, and the build
without batches then fails. This reads the build's compile_commands.json and runs each
source of every batch through the compiler alone, with its batch's flags and -fsyntax-only
(no code is made). The first source of a batch sees nothing of the others, and sources
outside batches are their own unit: the build itself compiled those alone.

    scripts/compile-each-source.py BUILD_DIR [-j JOBS] [--match TEXT] [--changed-since REV]
                                   [--source DIR]

A whole pass reads every source's headers once per source and costs about as much as the
build's own compiler runs, so the test run (a CTest entry) checks only what a change can
break: --changed-since REV takes the sources that differ from REV, committed or not, and
those that include, directly or through other headers, a header that lost an include or a
forward declaration since REV (other edits of a header reach its includers in a batch as
much as alone). REV "auto" is
where the branch left main, or the last commit when the branch is main itself.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

UNITY_FILE = re.compile(r"/Unity/unity_[^/]*\.(cxx|c)$")
MEMBER = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# A removed header line that can take a name away from the files that include it: an
# include or a forward declaration. Other edits of a header reach every includer alike,
# in its batch or alone, and the batched build itself compiles them.
TAKES_AWAY = re.compile(r"^-\s*(#\s*include\b|(class|struct)\s+\w+\s*;)")
# The exit code CTest reads as a skipped test: without the history nothing tells what changed.
SKIPPED = 77


def git(root, *args):
    done = subprocess.run(["git", "-C", root, *args], capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.strip() or "git " + " ".join(args) + " failed")
    return done.stdout


def changed_files(root, rev):
    """The files (relative to root) a change since rev can leave short of a declaration:
    every file that differs other than a header, new files, and every header that lost an
    include or a forward declaration."""
    if rev == "auto":
        head = git(root, "rev-parse", "HEAD").strip()
        try:
            rev = git(root, "merge-base", "HEAD", "main").strip()
        except RuntimeError:
            rev = head
        if rev == head:
            rev = "HEAD~1"
    names = set(git(root, "ls-files", "--others", "--exclude-standard").splitlines())
    current = None
    in_hunks = False
    diff = git(root, "diff", "-U0", "--no-color", "--no-renames", "--no-ext-diff", rev, "--")
    for line in diff.splitlines():
        if line.startswith("diff --git "):
            current = None
            in_hunks = False
        elif not in_hunks and line.startswith("+++ "):
            current = line[6:] if line.startswith("+++ b/") else None
            if current and not current.endswith((".h", ".hpp")):
                names.add(current)
        elif line.startswith("@@"):
            in_hunks = True
        elif in_hunks and current and TAKES_AWAY.match(line):
            names.add(current)
    return names


class IncludeGraph:
    """The project's own includes ("..."), read from the files as text: a name resolves
    against the tree's root (the build's include path) or the including file's folder."""

    def __init__(self, root):
        self.root = root
        self.direct = {}

    def includes(self, path):
        if path not in self.direct:
            found = []
            try:
                with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                text = ""
            for name in INCLUDE.findall(text):
                for candidate in (name, os.path.join(os.path.dirname(path), name)):
                    candidate = os.path.normpath(candidate)
                    if os.path.isfile(os.path.join(self.root, candidate)):
                        found.append(candidate)
                        break
            self.direct[path] = found
        return self.direct[path]

    def reaches(self, path, targets):
        """Whether path is one of targets or includes one of them, directly or not."""
        seen = {path}
        todo = [path]
        while todo:
            current = todo.pop()
            if current in targets:
                return True
            for name in self.includes(current):
                if name not in seen:
                    seen.add(name)
                    todo.append(name)
        return False


def batch_members(path):
    with open(path, encoding="utf-8") as f:
        return MEMBER.findall(f.read())


def own_command(command, unity, member):
    """The batch's compiler command for one member, checking syntax only."""
    args = shlex.split(command)
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg == unity:
            arg = member
        out.append(arg)
    # The compiler cache cannot keep a run that makes no output; call the compiler itself.
    for i, arg in enumerate(out):
        if os.path.basename(arg) in ("ccache", "sccache"):
            out = out[i + 1:]
            break
    return out + ["-fsyntax-only"]


def check(job):
    member, args, directory = job
    done = subprocess.run(args, cwd=directory, capture_output=True, text=True)
    return member, done.returncode, done.stdout + done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="a build folder configured with batches")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--match", default="", help="check only sources whose path holds this text")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="the source tree (a git checkout for --changed-since)")
    parser.add_argument("--changed-since", metavar="REV",
                        help="check only the sources a change since REV (or auto) can break")
    options = parser.parse_args()

    database = os.path.join(options.build, "compile_commands.json")
    try:
        with open(database, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as error:
        print(f"compile-each-source: cannot read {database}: {error}", file=sys.stderr)
        return 2

    root = os.path.abspath(options.source)
    changed = None
    if options.changed_since:
        try:
            changed = changed_files(root, options.changed_since)
        except (OSError, RuntimeError) as error:
            print(f"compile-each-source: cannot tell what changed ({error}); nothing checked")
            return SKIPPED
    graph = IncludeGraph(root)

    jobs = []
    seen = set()
    batches = 0
    for entry in entries:
        unity = entry["file"]
        if not UNITY_FILE.search(unity):
            continue
        batches += 1
        command = entry.get("command") or shlex.join(entry["arguments"])
        for position, member in enumerate(batch_members(unity)):
            if member in seen or options.match not in member:
                continue
            seen.add(member)
            if position == 0:
                continue
            if changed is not None and not graph.reaches(os.path.relpath(member, root), changed):
                continue
            jobs.append((member, own_command(command, unity, member), entry["directory"]))
    if not batches:
        print("compile-each-source: no batched source in " + database + " (configure with "
              "-DCMAKE_UNITY_BUILD=ON)", file=sys.stderr)
        return 2

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for member, code, text in pool.map(check, jobs):
            if code != 0:
                failed.append(member)
                print(f"--- {member} does not compile on its own:\n{text}", file=sys.stderr)
    for member in failed:
        print("compile-each-source: fails alone: " + os.path.relpath(member, root))
    print(f"compile-each-source: {len(jobs) - len(failed)} of {len(jobs)} batched sources checked "
          "compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
