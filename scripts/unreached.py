#!/usr/bin/env python3
"""Lists the product functions the client never reaches.

record LIST -- LINK...
    Runs the client's reach link (velkaris_reach in cmake/Subsystem.cmake: every level
    linked whole, unreferenced sections removed) and keeps the functions the linker says
    it removed in LIST. The list is read from both of the linker's streams: lld prints it
    on the standard output, GNU ld on the standard error; the link's other lines are
    passed on.

check LIST --layers A,B,... --allowed FILE [--nm NM | --symbols FILE] [--source DIR]
    Reads LIST and names every function of the product levels whose section the linker
    removed and that the allowed list does not name, and every allowed entry that no
    longer names one; it fails when there is either, and on a list without a single
    removed section (a link that printed none has nothing to check). Each "in PATH"
    entry is printed with the functions it allows, so that one new there is seen in the
    report though it passes. A function counts when it is
    defined out of line with external linkage (the archive's symbol table says "T"):
    functions of internal linkage (anonymous namespaces, lambdas) and inline and
    template functions are emitted only where some function uses them, so they are
    unreached only when a function that uses them is, and that one is named. The symbol
    tables are read with NM (llvm-nm or nm), or from FILE in nm's "-A" form. With
    --source the report gives the file and line that define each new finding; with
    --matches it prints each allowed entry with the functions it names.

The allowed list has one entry a line: a function's qualified name (without its
parameters: every overload; with them: that one) or a pattern over it where "*" stands
for any text, or "in PATH" (a source file, or a folder ending in "/", relative to the
source root: every function defined there; it needs --source), then two spaces or a
tab, then the reason. Lines starting with "#" and blank lines are comments.
"""
import argparse
import os
import re
import subprocess
import sys

# "removing unused section <archive>(<member>):(<section>)", with or without the
# linker's name in front.
REMOVED = re.compile(r"removing unused section (.+)\(([^()]+)\):\((\.text\.[^)]+)\)\s*$")
# Section names of functions the compiler placed by a hint: the symbol follows.
TEXT_PREFIXES = (".text.unlikely.", ".text.startup.", ".text.hot.", ".text.exit.", ".text.split.", ".text.")


def record(args):
    if len(args) < 3 or args[1] != "--":
        sys.exit("usage: unreached.py record LIST -- LINK-COMMAND...")
    listing = args[0]
    link = subprocess.run(args[2:], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    lines = link.stdout.splitlines() + link.stderr.splitlines()
    if link.returncode != 0:
        sys.stdout.buffer.write(link.stdout)
        sys.stderr.buffer.write(link.stderr)
        return link.returncode
    # The link's own messages (warnings) still show; the removed sections are the list.
    for stream, text in ((sys.stdout.buffer, link.stdout), (sys.stderr.buffer, link.stderr)):
        stream.writelines(line + b"\n" for line in text.splitlines() if b"removing unused section" not in line)
    # Only the removed functions are wanted: the data sections are most of the list.
    temporary = listing + ".part"
    with open(temporary, "wb") as out:
        out.writelines(line + b"\n" for line in lines if b":(.text" in line)
    os.replace(temporary, listing)
    return 0


def product_archive(path, layers):
    match = re.fullmatch(r"libvk_(.+)\.a", os.path.basename(path))
    return match is not None and match.group(1) in layers


def removed_functions(listing, layers):
    """(archive, member, symbol) of every removed function section of a product level, the
    paths of the product archives the list names, and the count of removed sections of
    any archive."""
    found = set()
    archives = set()
    sections = 0
    with open(listing, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = REMOVED.search(line)
            sections += 1 if match else 0
            if not match or not product_archive(match.group(1), layers):
                continue
            archives.add(match.group(1))
            section = match.group(3)
            for prefix in TEXT_PREFIXES:
                if section.startswith(prefix):
                    found.add((os.path.basename(match.group(1)), match.group(2), section[len(prefix):]))
                    break
    return found, archives, sections


# "archive:member: address T symbol" (llvm-nm -A; GNU nm writes no space after the colon).
SYMBOL = re.compile(r"^([^:]+):([^:]+):\s*[0-9A-Fa-f]*\s+([A-Za-z])\s+(\S+)\s*$")


def parse_symbols(lines):
    """(archive, member, symbol) of every out-of-line external function in nm -A lines."""
    strong = set()
    for line in lines:
        match = SYMBOL.match(line)
        if match and match.group(3) == "T":
            strong.add((os.path.basename(match.group(1)), match.group(2), match.group(4)))
    return strong


def read_symbols(nm, archives):
    output = subprocess.run([nm, "-g", "--defined-only", "--no-sort", "-A", *sorted(archives)],
                            check=True, capture_output=True, text=True, errors="replace").stdout
    return parse_symbols(output.splitlines())


def demangle(symbols):
    symbols = list(symbols)
    if not symbols:
        return {}
    for tool in ("llvm-cxxfilt", "c++filt"):
        try:
            output = subprocess.run([tool], input="\n".join(symbols) + "\n", check=True,
                                    capture_output=True, text=True).stdout
        except (OSError, subprocess.CalledProcessError):
            continue
        names = output.splitlines()
        if len(names) == len(symbols):
            return dict(zip(symbols, names))
    sys.exit("unreached.py: neither llvm-cxxfilt nor c++filt could demangle the symbols")


def readable(name):
    """The demangled name without ABI tags and with std::string written short."""
    return (name.replace("[abi:cxx11]", "")
            .replace("std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"))


def qualified_name(signature):
    """The name without its parameters: the text before the parameter list that closes
    the signature (its last "(" at bracket depth zero, passing over "operator()")."""
    depth = 0
    cut = -1
    i = 0
    while i < len(signature):
        c = signature[i]
        if signature.startswith("operator()", i):
            i += len("operator()")
            continue
        if c == "<":
            depth += 1
        elif c == ">" and depth > 0:
            depth -= 1
        elif c == "(":
            if depth == 0:
                cut = i
            depth += 1
        elif c == ")":
            depth -= 1
        i += 1
    return signature[:cut].strip() if cut >= 0 else signature.strip()


class Entry:
    def __init__(self, where, pattern, reason):
        self.where = where
        self.pattern = pattern
        self.reason = reason
        self.path = pattern[3:].strip() if pattern.startswith("in ") else None
        self.full = "(" in pattern
        self.regex = re.compile("".join(".*" if c == "*" else re.escape(c) for c in pattern) + r"\Z")
        self.used = False

    def matches(self, signature, qualified, where):
        if self.path is not None:
            # where is "file:line" or "?"; a folder names everything below it.
            source = where.rsplit(":", 1)[0]
            return source == self.path or (self.path.endswith("/") and source.startswith(self.path))
        return self.regex.match(signature if self.full else qualified) is not None


def read_allowed(path):
    entries = []
    faults = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            text = line.rstrip("\n")
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            parts = re.split(r"\t+| {2,}", text.strip(), maxsplit=1)
            where = f"{path}:{number}"
            if len(parts) < 2 or not parts[1].strip():
                faults.append(f"{where}: {parts[0]}: no reason given")
                continue
            entries.append(Entry(where, parts[0], parts[1].strip()))
    return entries, faults


DEFINED_NAME = re.compile(r"(operator\s*(?:\(\)|[^\s\w(]+)|~?[A-Za-z_]\w*)\s*\(")


def source_index(root, layers):
    """The lines of the product levels' sources and headers that may start a function's
    definition (they start at the left edge), by each name followed by "(" on them."""
    index = {}
    for layer in layers:
        for folder, _, names in os.walk(os.path.join(root, layer)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        if not re.match(r"[A-Za-z_~]", line) or line.startswith(("return", "using", "typedef")):
                            continue
                        for defined in set(DEFINED_NAME.findall(line)):
                            index.setdefault(re.sub(r"\s", "", defined), []).append((relative, number, line))
    for places in index.values():
        places.sort(key=lambda place: (not place[0].endswith(".cpp"), place[0], place[1]))
    return index


def locate(index, signature):
    """The file and line that define a function: a line starting at the left edge with
    "Class::name(" for a member, else with "name(" and no closing ";" (a function of a
    namespace block or a free function); "?" when none is found."""
    parts = re.split(r"::(?![^<]*>)", qualified_name(signature))
    name = re.sub(r"<.*>$", "", parts[-1])
    places = index.get(name.replace(" ", ""), [])
    # "operator==" is written "operator ==" too.
    spaced = re.escape(name).replace("operator", r"operator\s*")
    checks = []
    if len(parts) >= 2:
        owner = re.escape(re.sub(r"<.*>$", "", parts[-2]))
        checks.append(re.compile(r"\b" + owner + r"\s*::\s*" + spaced + r"\s*\("))
    checks.append(re.compile(r"(?<![\w:])" + spaced + r"\s*\((?!.*;\s*$)"))
    for pattern in checks:
        for path, number, line in places:
            if pattern.search(line):
                return f"{path}:{number}"
    return "?"


def check(options):
    layers = [layer for layer in re.split(r"[;,]", options.layers) if layer]
    if not os.path.exists(options.listing):
        sys.exit(f"unreached.py: {options.listing} is missing: build the target velkaris_reach first")
    removed, archives, sections = removed_functions(options.listing, layers)
    if sections == 0:
        # Every allowed entry would be stale: the fault is the link's, not the list's.
        print(f"unreached.py: the link printed no removed sections ({options.listing}): it needs"
              " --gc-sections and --print-gc-sections, and a build that puts each function in a"
              " section of its own")
        return 1
    if options.symbols:
        with open(options.symbols, encoding="utf-8") as lines:
            strong = parse_symbols(lines)
    else:
        strong = read_symbols(options.nm, archives)
    names = demangle(sorted({symbol for _, _, symbol in removed & strong}))
    unreached = sorted({readable(name) for name in names.values()})
    entries, faults = read_allowed(options.allowed)
    if not options.source:
        faults += [f"{entry.where}: {entry.pattern}: a source path needs --source" for entry in entries if entry.path]
    files = source_index(options.source, layers) if options.source else {}
    new = []
    matched = {}
    for signature in unreached:
        qualified = qualified_name(signature)
        where = locate(files, signature) if files else "?"
        allowed = [entry for entry in entries if entry.matches(signature, qualified, where)]
        for entry in allowed:
            entry.used = True
            matched.setdefault(entry.where, []).append(signature)
        if not allowed:
            new.append(signature)
    stale = [entry for entry in entries if not entry.used]
    if options.matches:
        for entry in entries:
            print(f"{entry.where}: {entry.pattern}")
            for signature in matched.get(entry.where, []):
                print(f"    {signature}")
    # What a file or folder entry allows is not named on the list: the report names it.
    for entry in [] if options.matches else entries:
        if entry.path is not None and matched.get(entry.where):
            print(f"{entry.where}: in {entry.path} allows:")
            for signature in matched[entry.where]:
                print(f"    {signature}")
    if new:
        print("Product functions the client never reaches, not on the allowed list"
              f" ({options.allowed}):")
        for signature in new:
            where = f"  {locate(files, signature)}" if files else ""
            print(f"  {signature}{where}")
        print("Give each a caller in the client, move it to the tests or tools that use it,"
              " remove it, or allow it with its reason.")
    if stale:
        print("Allowed entries that name no unreached function any more (take them off the list):")
        for entry in stale:
            print(f"  {entry.where}: {entry.pattern}")
    for fault in faults:
        print(fault)
    print(f"{len(unreached)} unreached product function(s), {len(new)} not allowed;"
          f" {len(entries)} allowed entr{'y' if len(entries) == 1 else 'ies'}, {len(stale)} stale")
    return 1 if new or stale or faults else 0


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "record":
        return record(sys.argv[2:])
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    checking = commands.add_parser("check")
    checking.add_argument("listing")
    checking.add_argument("--layers", required=True)
    checking.add_argument("--allowed", required=True)
    checking.add_argument("--nm", default="llvm-nm")
    checking.add_argument("--symbols")
    checking.add_argument("--source")
    checking.add_argument("--matches", action="store_true",
                          help="print each allowed entry with the unreached functions it names")
    return check(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
