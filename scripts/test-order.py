#!/usr/bin/env python3
"""Finds tests whose result depends on the tests run before them in the same process.

A test that changes a global (a hook, a manager's setting, a session value) and leaves it
changed passes on its own and in the order of a full run, and makes a later test fail once
the order or the split into processes changes: the CTest entries run the long programs as
shards, so two such tests can pass in CI for years and fail in a developer's run. This runs
every test program of a build the ways that bring such leaks out:

  - the whole program (with the filter its CTest entries use) once per seed, in the order
    gtest's --gtest_shuffle makes of that seed;
  - each suite in a process of its own (--gtest_filter=Suite.*).

A test that fails in a shuffled run and passes in its suite's own process was broken by a
test that ran before it; one that fails in its suite's process and passes in the full runs
needed a test of another suite before it. For each such test the script then finds the
tests that leave the state behind: it runs the victim with the tests of one suite that ran
before it, twice over (--gtest_repeat=2, so that the second round of the victim comes after
every test of the set whatever their order), each suite in a process of its own (a test of
another suite that sets the state back cannot hide the one that leaves it), then each test
of a suite found guilty. A victim that fails when run twice alone leaks into itself.

    scripts/test-order.py BUILD_DIR [--seeds 1,2,3] [-j 4] [--program NAME ...]
                          [--no-suites] [--no-search]

It exits 1 when it finds a test whose result depends on the order, 0 otherwise. A full pass
costs about four times what the test programs' CTest entries cost (two seeds, the suites,
the searches for the leaking test), so it is a tool to run after changes to fixtures, not
a CTest entry.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

RUN = re.compile(r"^\[ RUN      \] (\S+)$", re.MULTILINE)
OK = re.compile(r"^\[       OK \] (\S+) \(", re.MULTILINE)
FAILED = re.compile(r"^\[  FAILED  \] (\S+) \(", re.MULTILINE)
# Written by a test program only to mark where each round of --gtest_repeat starts.
ROUND = re.compile(r"^Repeating all tests \(iteration (\d+)\)", re.MULTILINE)
TIMEOUT_SECONDS = 900


class Program:
    """A test program as its CTest entries run it: the path, the arguments other than the
    shard's and the environment."""

    def __init__(self, name, path, args, env):
        self.name = name
        self.path = path
        self.args = args
        self.env = env

    def base_filter(self):
        for arg in self.args:
            if arg.startswith("--gtest_filter="):
                return arg[len("--gtest_filter="):]
        return ""

    def other_args(self):
        return [a for a in self.args if not a.startswith("--gtest_filter=") and a != "--gtest_brief=1"]


def programs_of(build):
    """The test programs of the build's CTest entries: for each program, the entry that runs
    most of it (the one with its own name or its first shard)."""
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], capture_output=True,
                             text=True, check=True)
    found = {}
    for test in json.loads(listing.stdout)["tests"]:
        command = test.get("command") or []
        if not command:
            continue
        path = command[0]
        name = os.path.basename(path)
        if not name.endswith("_tests"):
            continue
        if test["name"] not in (name, name + "_0"):
            continue
        env = dict(os.environ)
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                for pair in prop["value"]:
                    key, _, value = pair.partition("=")
                    if not key.startswith("GTEST_"):
                        env[key] = value
        found[name] = Program(name, path, command[1:], env)
    return [found[n] for n in sorted(found)]


def joined_filter(positive, base):
    """A gtest filter for the tests of `positive` that the program's own filter keeps."""
    negative = base[1:] if base.startswith("-") else ""
    if base and not base.startswith("-"):
        # A positive base filter: gtest takes one positive list, so the narrower one wins.
        return positive
    return positive + ("-" + negative if negative else "")


def run(program, extra, filter_text):
    """Runs the program and returns (order of tests started, failed tests, the test that was
    running when the program ended without finishing it, output)."""
    argv = [program.path] + program.other_args() + extra
    if filter_text:
        argv.append("--gtest_filter=" + filter_text)
    try:
        done = subprocess.run(argv, env=program.env, capture_output=True, text=True, errors="replace",
                              timeout=TIMEOUT_SECONDS, cwd=os.path.dirname(program.path))
        out = done.stdout + done.stderr
        code = done.returncode
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or b"").decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
        code = None
    started = RUN.findall(out)
    finished = set(OK.findall(out)) | set(FAILED.findall(out))
    failed = set(FAILED.findall(out))
    cut = None
    if started and started[-1] not in finished and code != 0:
        cut = started[-1]
        failed.add(cut)
    return started, failed, cut, out, code


def listed_tests(program):
    argv = [program.path, "--gtest_list_tests"]
    base = program.base_filter()
    if base:
        argv.append("--gtest_filter=" + base)
    out = subprocess.run(argv, env=program.env, capture_output=True, text=True, check=True,
                         cwd=os.path.dirname(program.path)).stdout
    tests = []
    suite = None
    for line in out.splitlines():
        if not line.strip() or line.startswith("Running main"):
            continue
        if not line.startswith(" "):
            suite = line.split()[0].rstrip(".")
        else:
            tests.append(suite + "." + line.split()[0])
    return tests


def fails_after(program, before, victim):
    """Whether the victim fails when it runs after every test of `before` (two rounds)."""
    names = sorted(set(before) | {victim})
    started, failed, cut, out, code = run(program, ["--gtest_repeat=2"], ":".join(names))
    return victim in failed or (cut is not None and cut == victim)


def leakers_of(program, before, victim, jobs):
    """The tests of `before` after which the victim fails: the victim itself when it fails
    run twice alone; else each suite of `before` is run with the victim (each set in a
    process of its own, so that a test of another suite that sets the state back cannot hide
    the one that leaves it), and in each suite that breaks the victim, each of its tests.
    Empty when no suite alone is to blame."""
    if fails_after(program, [], victim):
        return [victim]
    suites = {}
    for test in before:
        suites.setdefault(test.split(".")[0], []).append(test)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        guilty = [s for s, bad in zip(suites, pool.map(lambda s: fails_after(program, suites[s], victim), suites))
                  if bad]
        found = []
        for suite in guilty:
            tests = suites[suite]
            found += [t for t, bad in zip(tests, pool.map(lambda t: fails_after(program, [t], victim), tests)) if bad]
            if not any(t.startswith(suite + ".") for t in found):
                found.append(suite + ".* (together)")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--seeds", default="1,2", help="the shuffle seeds, comma-separated")
    parser.add_argument("-j", "--jobs", type=int, default=4, help="test programs run at once")
    parser.add_argument("--program", action="append", help="only this program (repeatable)")
    parser.add_argument("--no-suites", action="store_true", help="skip the runs of each suite alone")
    parser.add_argument("--no-search", action="store_true", help="do not look for the test that leaks")
    options = parser.parse_args()
    seeds = [int(s) for s in options.seeds.split(",") if s]

    programs = programs_of(options.build)
    if options.program:
        programs = [p for p in programs if p.name in options.program]
    if not programs:
        print("test-order: no test programs in " + options.build, file=sys.stderr)
        return 2

    jobs = []  # (program, kind, label, future)
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for program in programs:
            base = program.base_filter()
            for seed in seeds:
                jobs.append((program, "seed", seed, pool.submit(run, program, [
                    "--gtest_shuffle", "--gtest_random_seed=%d" % seed], base)))
            if not options.no_suites:
                suites = sorted({t.split(".")[0] for t in listed_tests(program)})
                for suite in suites:
                    jobs.append((program, "suite", suite,
                                 pool.submit(run, program, [], joined_filter(suite + ".*", base))))
        results = {}
        for program, kind, label, future in jobs:
            results.setdefault(program.name, []).append((kind, label, future.result()))

    found = 0
    for program in programs:
        shuffled_fails = {}  # victim -> (seed, order before it)
        suite_fails = set()
        shuffled_seen = set()
        all_fail_alone = set()
        for kind, label, (started, failed, cut, out, code) in results[program.name]:
            if kind == "seed":
                shuffled_seen |= set(started)
                for victim in failed:
                    if victim in started:
                        shuffled_fails.setdefault(victim, (label, started[: started.index(victim)]))
                if cut:
                    print("%s: seed %d ended in %s:\n%s" % (program.name, label, cut, out[-3000:]))
            else:
                suite_fails |= failed
                if code is not None and code != 0 and not failed:
                    print("%s: suite %s ended with %s and no failed test:\n%s" % (program.name, label, code,
                                                                                   out[-3000:]))
        for victim in sorted(shuffled_fails):
            seed, before = shuffled_fails[victim]
            if victim in suite_fails:
                all_fail_alone.add(victim)
                print("%s: %s fails in its suite's own process too (seed %d)" % (program.name, victim, seed), flush=True)
                continue
            found += 1
            line = "%s: %s fails after other tests (seed %d)" % (program.name, victim, seed)
            if not options.no_search:
                leakers = leakers_of(program, before, victim, options.jobs)
                if leakers == [victim]:
                    line += ": it leaks into itself (fails when run twice)"
                elif leakers:
                    line += ": after " + ", ".join(leakers)
                else:
                    line += ": no suite before it is to blame alone"
            print(line, flush=True)
        for victim in sorted(suite_fails - set(shuffled_fails) - all_fail_alone):
            if victim in shuffled_seen:
                found += 1
                print("%s: %s fails in its suite's own process and passes after other suites" %
                      (program.name, victim))
    print("test-order: %d order-dependent test%s in %d program%s" % (found, "" if found == 1 else "s",
                                                                    len(programs), "" if len(programs) == 1 else "s"))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
