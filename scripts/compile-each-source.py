#!/usr/bin/env python3
"""Checks that every batched source compiles on its own.

A batched build (-DCMAKE_UNITY_BUILD=ON) compiles several sources in one compiler run, so a
source can use a name that only an earlier source of its batch includes, and the build
without batches then fails. This reads the build's compile_commands.json and runs each
source of every batch through the compiler alone, with its batch's flags and -fsyntax-only
(no code is made: it costs a fraction of a build). Sources outside batches were compiled
on their own by the build itself.

    scripts/compile-each-source.py BUILD_DIR [-j JOBS] [--match TEXT]

A whole pass costs about half of what the build's compiler runs cost, so it is run by hand
(and before landing a change that moves includes), not by every test run.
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
    options = parser.parse_args()

    database = os.path.join(options.build, "compile_commands.json")
    try:
        with open(database, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as error:
        print(f"compile-each-source: cannot read {database}: {error}", file=sys.stderr)
        return 2

    jobs = []
    seen = set()
    for entry in entries:
        unity = entry["file"]
        if not UNITY_FILE.search(unity):
            continue
        command = entry.get("command") or shlex.join(entry["arguments"])
        for member in batch_members(unity):
            if member in seen or options.match not in member:
                continue
            seen.add(member)
            jobs.append((member, own_command(command, unity, member), entry["directory"]))
    if not jobs:
        print("compile-each-source: no batched source in " + database + " (configure with "
              "-DCMAKE_UNITY_BUILD=ON)", file=sys.stderr)
        return 2

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for member, code, text in pool.map(check, jobs):
            if code != 0:
                failed.append(member)
                print(f"--- {member} does not compile on its own:\n{text}", file=sys.stderr)
    root = os.path.commonpath([os.path.dirname(m) for m, _, _ in jobs])
    for member in failed:
        print("compile-each-source: fails alone: " + os.path.relpath(member, root))
    print(f"compile-each-source: {len(jobs) - len(failed)} of {len(jobs)} batched sources "
          "compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
