#!/usr/bin/env python3
"""Lists fields of the client's shared state that the product code writes and never reads,
or reads and never writes, and fails on any that its list does not allow.

The shared state is what packet handlers write and windows read: the records and globals
that scripts/field-use.txt names, and every record they hold by value (as a member, an
array's element or a standard container's element), field by field. A clang plugin
(scripts/field-use/, built as field_use_plugin.so) reads each batch of product sources of the build's
compile_commands.json, syntax only, and lists every access of a field or a global with
whether it reads, writes or may do both (the plugin's header says how each counts). Only
the levels at and above the lowest folder the list names are read: the levels below it
cannot include those headers.

    scripts/check-field-use.py BUILD_DIR --plugin PLUGIN [-j JOBS] [--list FILE]
                               [--source DIR] [--findings FILE]

A finding is a field or global that is written and never read, read and never written
(only its declaration's initialiser or a constant member initialiser gives it a value), or
never used at all. Const, constexpr and reference members are no findings. The check
fails on a finding the list does not allow, and on an entry of the list that is no longer
a finding, so the list only shrinks. --findings FILE writes every finding, allowed or not,
with the places of its writes and reads.
"""

import argparse
import concurrent.futures
import json
import os
import re
import resource
import shlex
import subprocess
import sys
import time

OUTPUT = re.compile(r"CMakeFiles/vk_([A-Za-z0-9_]+)\.dir/")


def layers(source):
    """The levels of the stack, lowest first, as cmake/Layers.cmake lists them."""
    text = open(os.path.join(source, "cmake", "Layers.cmake"), encoding="utf-8").read()
    found = re.search(r"set\(VELKARIS_LAYERS\s+([^)]*)\)", text)
    if not found:
        raise SystemExit("check-field-use: no VELKARIS_LAYERS in cmake/Layers.cmake")
    return found.group(1).split()


class Coverage:
    """What the list file says: the records and the folders of globals that are covered,
    the records left out, and the findings allowed (for good, or until they are mended)."""

    def __init__(self, path):
        self.records = {}  # name -> header
        self.global_paths = []
        self.record_paths = []
        self.skipped = {}  # record -> reason
        self.allowed = {}  # key -> (kind, reason, line)
        for number, raw in enumerate(open(path, encoding="utf-8"), 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word == "record":
                name, _, header = rest.partition(" ")
                self.records[name] = header.strip()
            elif word == "globals":
                self.global_paths.append(rest)
            elif word == "records":
                self.record_paths.append(rest)
            elif word == "skip":
                name, _, reason = rest.partition(" ")
                self.skipped[name] = reason.strip()
            elif word in ("allow", "mend"):
                key, _, reason = rest.partition(" ")
                if not reason.strip():
                    raise SystemExit(f"{path}:{number}: {key} has no reason")
                if key in self.allowed:
                    raise SystemExit(f"{path}:{number}: {key} is listed twice")
                self.allowed[key] = (word, reason.strip(), number)
            else:
                raise SystemExit(f"{path}:{number}: unknown line: {line}")

    def folders(self):
        return [p for p in list(self.records.values()) + self.global_paths + self.record_paths if p]


def units(build, source, levels):
    """The compile commands of the product sources of the given levels."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    chosen = []
    for entry in entries:
        args = shlex.split(entry["command"])
        output = args[args.index("-o") + 1] if "-o" in args else ""
        match = OUTPUT.search(output)
        if not match or match.group(1) not in levels or output.endswith(".pch"):
            continue
        chosen.append((entry["directory"], entry["file"], args))
    return chosen


def plugin_command(args, plugin, source):
    """The compile command without its object file, as a syntax-only run of the plugin."""
    out = list(args)
    if "-o" in out:
        at = out.index("-o")
        del out[at:at + 2]
    out = [arg for arg in out if arg != "-c"]
    return out[:1] + ["-fsyntax-only", f"-fplugin={plugin}", f"-fplugin-arg-fielduse-root={source}"] + out[1:]


def run_unit(unit, plugin, source):
    directory, file, args = unit
    done = subprocess.run(plugin_command(args, plugin, source), cwd=directory, capture_output=True, text=True)
    return file, done.returncode, done.stdout, done.stderr


def scan(chosen, plugin, source, jobs, facts, saved):
    """Runs the plugin over the compile commands and adds what it lists to facts."""
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for file, code, out, err in pool.map(lambda u: run_unit(u, plugin, source), chosen):
            if code != 0:
                failed.append(f"{file}:\n{err}")
            facts.add(out)
            if saved:
                saved.write(out)
    if failed:
        print("check-field-use: the plugin failed on:\n" + "\n".join(failed))
    return not failed


class Facts:
    def __init__(self):
        self.fields = {}  # record -> {field: (where, flags, held)}
        self.variables = {}  # name -> (where, flags, held)
        self.reads = {}  # key -> set of places
        self.writes = {}
        self.resets = {}  # writes of the declaration's own starting value

    def add(self, text):
        for line in text.splitlines():
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "F" and len(parts) >= 5:
                self.fields.setdefault(parts[1], {}).setdefault(parts[2], (parts[3], parts[4], parts[5:]))
            elif parts[0] == "V" and len(parts) >= 4:
                self.variables.setdefault(parts[1], (parts[2], parts[3], parts[4:]))
            elif parts[0] == "A" and len(parts) == 4:
                if "R" in parts[1]:
                    self.reads.setdefault(parts[2], set()).add(parts[3])
                if "W" in parts[1]:
                    self.writes.setdefault(parts[2], set()).add(parts[3])
                if "Z" in parts[1]:
                    self.resets.setdefault(parts[2], set()).add(parts[3])


def under(path, paths):
    return any(path == p or (p.endswith("/") and path.startswith(p)) for p in paths)


def checked_keys(facts, coverage, levels=None):
    """The keys to check (record::field or a global's name) with their declaration, and the
    records covered. The records of the folders the list covers whole bring in the records
    they hold only from the levels read (levels, all when None): a lower level's records are
    its own."""
    covered = {}  # record -> what holds it
    todo = [(name, "", False) for name in coverage.records if name not in coverage.skipped]
    for name, fields in facts.fields.items():
        if name in coverage.skipped or name in coverage.records:
            continue
        where = next(iter(fields.values()))[0]
        if under(where.rsplit(":", 1)[0], coverage.record_paths):
            todo.append((name, "", True))
    keys = {}
    for name, (where, flags, held) in facts.variables.items():
        if not under(where.rsplit(":", 1)[0], coverage.global_paths):
            continue
        if flags == "c":
            continue
        todo.extend((h, name, False) for h in held if h not in coverage.skipped)
        if flags == "-":
            keys[name] = where
    while todo:
        name, holder, bounded = todo.pop()
        if name in covered:
            continue
        fields = facts.fields.get(name, {})
        if bounded and levels is not None and fields:
            top = next(iter(fields.values()))[0].split("/", 1)[0]
            if top not in levels:
                continue
        covered[name] = holder
        for field, (where, flags, held) in fields.items():
            todo.extend((h, f"{name}::{field}", bounded) for h in held
                        if h not in coverage.skipped and h not in covered)
            if flags == "-":
                keys[f"{name}::{field}"] = where
    return keys, covered


def findings_of(facts, keys):
    out = {}
    for key, where in keys.items():
        reads = facts.reads.get(key, set())
        writes = facts.writes.get(key, set())
        resets = facts.resets.get(key, set())
        if (writes or resets) and not reads:
            out[key] = "written, never read"
        elif reads and not writes:
            out[key] = "read, never written" + (" (only reset to its starting value)" if resets else "")
        elif not reads and not writes:
            out[key] = "never used"
    return out


def places(found, limit=4):
    ordered = sorted(found)
    text = ", ".join(ordered[:limit])
    if len(ordered) > limit:
        text += f" and {len(ordered) - limit} more"
    return text


def describe(key, what, facts, keys):
    text = f"{key} ({keys[key]}): {what}"
    if facts.writes.get(key) or facts.resets.get(key):
        text += f"; writes: {places(facts.writes.get(key, set()) | facts.resets.get(key, set()))}"
    if facts.reads.get(key):
        text += f"; reads: {places(facts.reads[key])}"
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--plugin", required=True)
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--list")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--findings")
    parser.add_argument("--save-facts", help="keep the plugin's lists in this file")
    parser.add_argument("--from-facts", help="read the plugin's lists from this file, running no compiler")
    parser.add_argument("--covered", action="store_true", help="list the records covered and what holds each")
    opts = parser.parse_args()
    source = os.path.realpath(opts.source)
    plugin = os.path.realpath(opts.plugin)
    coverage = Coverage(opts.list or os.path.join(source, "scripts", "field-use.txt"))
    stack = layers(source)
    ranks = [stack.index(p.split("/", 1)[0]) for p in coverage.folders() if p.split("/", 1)[0] in stack]
    if not ranks:
        raise SystemExit("check-field-use: the list names no folder of the stack")
    levels = set(stack[min(ranks):])
    chosen = units(opts.build, source, levels)
    if not chosen:
        raise SystemExit(f"check-field-use: no product sources in {opts.build}/compile_commands.json")
    for directory, file, args in chosen:
        for i, arg in enumerate(args):
            if arg == "-include-pch" and i + 2 < len(args) and not os.path.exists(args[i + 2]):
                raise SystemExit(f"check-field-use: {args[i + 2]} is missing: build the product libraries first")

    started = time.monotonic()
    facts = Facts()
    runs = len(chosen)
    if opts.from_facts:
        facts.add(open(opts.from_facts, encoding="utf-8").read())
    else:
        saved = open(opts.save_facts, "w", encoding="utf-8") if opts.save_facts else None
        if not scan(chosen, plugin, source, opts.jobs, facts, saved):
            return 1
        # A covered record defined in a lower level (an item record, a text reader) has
        # code of its own there: that level is read too.
        _, covered = checked_keys(facts, coverage, levels)
        lower = set()
        for name in covered:
            for where, _, _ in facts.fields.get(name, {}).values():
                top = where.split("/", 1)[0]
                if top in stack and top not in levels:
                    lower.add(top)
        if lower:
            more = units(opts.build, source, lower)
            runs += len(more)
            if not scan(more, plugin, source, opts.jobs, facts, saved):
                return 1
        if saved:
            saved.close()

    keys, covered = checked_keys(facts, coverage, levels)
    for name, header in coverage.records.items():
        if name not in facts.fields:
            print(f"check-field-use: record {name} ({header}) was not found")
            return 1
    found = findings_of(facts, keys)
    if opts.covered:
        for name in sorted(covered):
            print(f"covered: {name}" + (f" (held by {covered[name]})" if covered[name] else ""))
    if opts.findings:
        with open(opts.findings, "w", encoding="utf-8") as f:
            for key in sorted(found):
                f.write(describe(key, found[key], facts, keys) + "\n")

    faults = 0
    for key in sorted(found):
        if key not in coverage.allowed:
            print(describe(key, found[key], facts, keys))
            faults += 1
    for key, (kind, reason, number) in sorted(coverage.allowed.items()):
        if key not in found:
            print(f"{key}: listed (line {number}: {reason}) but no longer a finding: take its line out of the list")
            faults += 1
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    allowed = sum(1 for key in found if key in coverage.allowed)
    print(f"check-field-use: {len(keys)} fields and globals of {len(covered)} records checked over "
          f"{runs} compiler runs ({time.monotonic() - started:.0f} s, "
          f"{used.ru_utime + used.ru_stime:.0f} s CPU); {len(found)} findings, {allowed} listed")
    if faults:
        print(f"check-field-use: {faults} fault(s): a finding not in the list, or a listed one gone")
        return 1
    print("check-field-use: every finding is listed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
