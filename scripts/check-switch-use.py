#!/usr/bin/env python3
"""Lists the command switches and options that the client sets and nothing acts on, and
fails on any that its list does not explain.

Every command id of the chat command table (session/CChatCommandTable) must also have a case,
a row or a test in the chat command executor.

A switch is a value of the command-switch table (game/chatcmd/CCmdSwitchTable): every id the
option scripts reach by word (`kSwitchIds`), every toggle row and toggle command of the chat
command executor, and every switch a window sets. An option is a field of the player's
options (session/CSessionOptions) that the option file loads or that a window writes.

    scripts/check-switch-use.py SOURCE_DIR [--list FILE] [--findings]

A switch is acted on where the product code reads it with its id: the table's `Get` with a
literal or a named constant (a read just before the same id is set again is the flip
itself), the keeper's field that the table hands back for the id (the sound manager's,
the session's, ...) read outside the table, a branch of the table's `Apply`, a case of
the executor's toggle that does something with the new value, or a case of its toggles of
their own that tests the new value for more than its chat text. An option is acted on where
its field is read outside the option file's own code. Reads in the files the list names
with `shows` only show the value (a settings window's boxes) and do not count.

The check fails on a switch or option without a reader that the list does not name, and
on a list entry that names one with a reader (or a command with a case, or no switch,
option or command at all), so the list only shrinks. --findings prints each switch and
option with its setters and readers, and the reads whose id is computed (not counted).
"""

import argparse
import os
import re
import sys

TABLE_H = "game/chatcmd/CCmdSwitchTable.h"
TABLE_CPP = "game/chatcmd/CCmdSwitchTable.cpp"
EXECUTOR = "game/chatcmd/CChatCommandExecutor.cpp"
OPTIONS_H = "session/CSessionOptions.h"
OPTIONS_CPP = "session/CSessionOptions.cpp"
COMMANDS = "session/CChatCommandTable.cpp"
# The option file's own functions: reading a value to write it back is no action on it.
SAVING = ("FormatOptionLines", "KeptLines", "SaveOptions")


def layers(source):
    text = open(os.path.join(source, "cmake", "Layers.cmake"), encoding="utf-8").read()
    found = re.search(r"set\(VELKARIS_LAYERS\s+([^)]*)\)", text)
    if not found:
        raise SystemExit("check-switch-use: no VELKARIS_LAYERS in cmake/Layers.cmake")
    return found.group(1).split()


LEXEMES = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"?|(?<![\w'])'(?:\\.|[^'\\\n])*'?", re.S)


def strip(text):
    """The text with comments blanked and the insides of string and character literals
    blanked (their quotes kept), every offset and line kept."""
    def blank(m):
        lexeme = m.group(0)
        if lexeme[0] in "\"'":
            return lexeme[0] + re.sub(r"[^\n]", " ", lexeme[1:-1]) + lexeme[-1] if len(lexeme) > 1 else lexeme
        return re.sub(r"[^\n]", " ", lexeme)
    return LEXEMES.sub(blank, text)


class Source:
    def __init__(self, root, rel):
        self.rel = rel
        self.raw = open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()
        self.text = strip(self.raw)
        self.starts = [0] + [m.end() for m in re.finditer(r"\n", self.text)]
        # Named integer constants of the file (any namespace): name -> value.
        self.constants = {
            m.group(1): int(m.group(2))
            for m in re.finditer(r"constexpr\s+int\s+(\w+)\s*=\s*(\d+)\s*;", self.text)
        }

    def line(self, pos):
        lo, hi = 0, len(self.starts)
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.starts[mid] <= pos:
                lo = mid
            else:
                hi = mid
        return lo + 1

    def where(self, pos):
        return "%s:%d" % (self.rel, self.line(pos))


def function_body(src, signature):
    """The text span (start, end) of the body of the function whose definition starts with
    signature, or None."""
    at = src.text.find(signature)
    if at < 0:
        return None
    open_at = src.text.find("{", at)
    depth = 0
    for i in range(open_at, len(src.text)):
        if src.text[i] == "{":
            depth += 1
        elif src.text[i] == "}":
            depth -= 1
            if depth == 0:
                return open_at, i
    return None


def chain_start(text, start):
    """Where the member access ending at start begins: the start of "a.b->" before it."""
    first = start
    while True:
        base = max(0, first - 80)
        chain = re.search(r"(\w+\s*(\.|->)\s*)$", text[base:first])
        if not chain:
            return first
        first = base + chain.start()


def access_kind(text, start, end):
    """'write', 'address' or 'read' for the access text[start:end] (a name or a member,
    with the objects it is reached through)."""
    before = text[max(0, chain_start(text, start) - 3):chain_start(text, start)].rstrip()
    after = text[end:end + 4]
    # An index after the name belongs to the access.
    if after.lstrip().startswith("["):
        close = text.find("]", end)
        if close > 0:
            after = text[close + 1:close + 5]
    if before.endswith("&") and not before.endswith("&&"):
        return "address"
    if before.endswith("++") or before.endswith("--"):
        return "write"
    if re.match(r"\s*(=(?!=)|\+=|-=|\*=|/=|\|=|&=|\^=|\+\+|--)", after):
        return "write"
    return "read"


def assigns_itself(text, start, end):
    """True when the statement around the access text[start:end] assigns that very access
    (a clamp of the value by itself)."""
    first = chain_start(text, start)
    access = re.sub(r"\s+", "", text[first:end])
    statement = max(text.rfind(";", 0, first), text.rfind("{", 0, first), text.rfind("}", 0, first)) + 1
    head = re.match(r"\s*([\w.>-]+?)\s*=(?!=)", text[statement:first] if statement < first else "")
    return head is not None and re.sub(r"\s+", "", head.group(1)) == access


class Checker:
    def __init__(self, root, shows):
        self.root = root
        self.shows = set(shows)
        self.files = []
        for layer in layers(root):
            base = os.path.join(root, layer)
            for folder, _, names in os.walk(base):
                for name in sorted(names):
                    if name.endswith((".cpp", ".h")):
                        rel = os.path.relpath(os.path.join(folder, name), root)
                        self.files.append(Source(root, rel))
        self.by_rel = {f.rel: f for f in self.files}
        for needed in (TABLE_H, TABLE_CPP, EXECUTOR, OPTIONS_H, OPTIONS_CPP, COMMANDS):
            if needed not in self.by_rel:
                raise SystemExit("check-switch-use: %s is missing" % needed)
        header = self.by_rel[TABLE_H]
        self.table_constants = dict(header.constants)
        self.table_constants.update(self.by_rel[TABLE_CPP].constants)
        self.setters = {}  # switch id -> [place]
        self.readers = {}  # switch id -> [place]
        self.unresolved = []

    # ---- Switches ------------------------------------------------------------------------

    def resolve(self, src, expr):
        expr = expr.strip()
        if re.fullmatch(r"\d+", expr):
            return int(expr)
        name = expr.split("::")[-1]
        if not re.fullmatch(r"\w+", name):
            return None
        if expr.startswith("CCmdSwitchTable::") or expr.startswith("I::"):
            return self.table_constants.get(name)
        if name in src.constants:
            return src.constants[name]
        if src.rel in (TABLE_H, TABLE_CPP):
            return self.table_constants.get(name)
        return None

    def note(self, table, sid, place):
        table.setdefault(sid, []).append(place)

    def collect_switches(self):
        header = self.by_rel[TABLE_H]
        ids = re.search(r"kSwitchIds\s*=\s*\{([^}]*)\}", header.text)
        if not ids:
            raise SystemExit("check-switch-use: no kSwitchIds in " + TABLE_H)
        for m in re.finditer(r"\d+", ids.group(1)):
            self.note(self.setters, int(m.group(0)), "%s (set by the option scripts)" % header.where(ids.start()))

        executor = self.by_rel[EXECUTOR]
        toggles = re.search(r"kToggles\s*=\s*\{\{(.*?)\}\};", executor.text, re.S)
        if not toggles:
            raise SystemExit("check-switch-use: no kToggles in " + EXECUTOR)
        for m in re.finditer(r"\{\s*(\d+)\s*,", toggles.group(1)):
            self.note(self.setters, int(m.group(1)),
                      "%s (chat command toggle)" % executor.where(toggles.start(1) + m.start()))

        call = re.compile(r"(CCmdSwitchTable::Instance\(\)|\btable|\bSetSwitch\b)\s*(\.\s*(Get|Set|Flip)\s*)?\(([^(),]*)")
        for src in self.files:
            if src.rel == TABLE_CPP:
                continue
            for m in call.finditer(src.text):
                what = m.group(3) or ("Set" if m.group(1) == "SetSwitch" else None)
                if what is None:
                    continue
                if m.group(1) == "table" and "CCmdSwitchTable" not in src.text:
                    continue
                sid = self.resolve(src, m.group(4))
                if sid is None:
                    if what == "Get":
                        self.unresolved.append(src.where(m.start()))
                    continue
                if what in ("Set", "Flip"):
                    self.note(self.setters, sid, src.where(m.start()))
                    continue
                # A read that the next lines follow with a set of the same id is the flip.
                following = src.text[m.end():m.end() + 200].split("\n")[:3]
                flip = re.compile(r"\.\s*(Set|Flip)\s*\(\s*%s\b" % re.escape(m.group(4).strip()))
                if any(flip.search(line) for line in following):
                    continue
                if src.rel in self.shows:
                    continue
                self.note(self.readers, sid, src.where(m.start()))

        self.collect_words()
        self.collect_keepers()
        self.collect_apply()
        self.collect_toggle_cases()

    def collect_words(self):
        """Reads by command word through the script hook (the levels below the table)."""
        commands = self.by_rel[COMMANDS]
        words = {}
        for m in re.finditer(r'\{"(/[^"]+)",\s*0,\s*(\d+)\}', commands.raw):
            words.setdefault(m.group(1), int(m.group(2)))
        for src in self.files:
            if "getCmdOnOff" not in src.text or src.rel in self.shows:
                continue
            for m in re.finditer(r'"(/[^"\\]+)"', src.raw):
                if src.text[m.start()] != '"' or m.group(1) not in words:
                    continue
                self.note(self.readers, words[m.group(1)], "%s (%s)" % (src.where(m.start()), m.group(1)))

    def collect_keepers(self):
        table = self.by_rel[TABLE_CPP]
        body = function_body(table, "int* CCmdSwitchTable::Ref(int id)")
        if not body:
            raise SystemExit("check-switch-use: no Ref in " + TABLE_CPP)
        text = table.text[body[0]:body[1]]
        keepers = {}  # id -> field expression
        for m in re.finditer(r"if\s*\(\s*id\s*==\s*([\w:]+)\s*\)\s*return\s*&([^;]+);", text):
            keepers[self.resolve(table, m.group(1))] = m.group(2)
        pending = []
        for m in re.finditer(r"case\s+([\w:]+)\s*:|return\s*&([^;]+);|break\s*;", text):
            if m.group(1):
                pending.append(self.resolve(table, m.group(1)))
            elif m.group(2):
                for sid in pending:
                    keepers[sid] = m.group(2)
                pending = []
            else:
                pending = []
        self.keepers = {k: v for k, v in keepers.items() if k is not None and "m_values" not in v}
        for sid, expr in self.keepers.items():
            field = re.search(r"(\w+)\s*(\[\s*(\d+)\s*\])?\s*$", expr.strip())
            name, index = field.group(1), field.group(3)
            pattern = re.compile(r"(?<![\w:])%s\b" % re.escape(name))
            for src in self.files:
                if src.rel == TABLE_CPP or src.rel in self.shows or name not in src.text:
                    continue
                for m in pattern.finditer(src.text):
                    if access_kind(src.text, m.start(), m.end()) != "read":
                        continue
                    head = src.text[src.starts[src.line(m.start()) - 1]:m.start()]
                    if re.search(r"\b(extern|int|uint8_t|bool|float)\s+$", head):
                        continue
                    if index is not None:
                        sub = re.match(r"\s*\[\s*(\w+)\s*\]", src.text[m.end():m.end() + 40])
                        if sub and sub.group(1).isdigit() and sub.group(1) != index:
                            continue
                    self.note(self.readers, sid, "%s (%s)" % (src.where(m.start()), expr.strip()))

    def collect_apply(self):
        table = self.by_rel[TABLE_CPP]
        body = function_body(table, "void CCmdSwitchTable::Apply(int id)")
        if not body:
            raise SystemExit("check-switch-use: no Apply in " + TABLE_CPP)
        for m in re.finditer(r"id\s*==\s*([\w:]+)", table.text[body[0]:body[1]]):
            sid = self.resolve(table, m.group(1))
            if sid is not None:
                self.note(self.readers, sid, "%s (applied)" % table.where(body[0] + m.start()))

    def collect_toggle_cases(self):
        executor = self.by_rel[EXECUTOR]
        body = function_body(executor, "bool CChatCommandExecutor::RunToggle(int command)")
        if not body:
            raise SystemExit("check-switch-use: no RunToggle in " + EXECUTOR)
        text = executor.text[body[0]:body[1]]
        for m in re.finditer(r"case\s+(\d+)\s*:\s*(\{?)\s*(break\s*;)?", text):
            if not m.group(3):
                self.note(self.readers, int(m.group(1)), "%s (toggle case)" % executor.where(body[0] + m.start()))
        for m in re.finditer(r"command\s*==\s*(\d+)", text):
            self.note(self.readers, int(m.group(1)), "%s (toggle)" % executor.where(body[0] + m.start()))
        # The toggles of their own: a case that tests the new value and does more than
        # choose its chat text acts on it.
        special = function_body(executor, "bool CChatCommandExecutor::RunSpecialToggle(")
        if not special:
            raise SystemExit("check-switch-use: no RunSpecialToggle in " + EXECUTOR)
        text = executor.text[special[0]:special[1]]
        labels = list(re.finditer(r"\b(case\s+(\d+)|default)\s*:", text))
        for i, label in enumerate(labels):
            if not label.group(2):
                continue
            end = labels[i + 1].start() if i + 1 < len(labels) else len(text)
            for test in re.finditer(r"\bif\s*\(([^;{]*)\)\s*\{?\s*(\w+)", text[label.end():end]):
                if re.search(r"\bon\b|\bwasOff\b|\bFlip\s*\(", test.group(1)) and test.group(2) != "ChatLine":
                    self.note(self.readers, int(label.group(2)),
                              "%s (toggle)" % executor.where(special[0] + label.end() + test.start()))
                    break

    # ---- Commands ------------------------------------------------------------------------

    def collect_commands(self):
        """Every command id of the chat command table and whether the executor has a case,
        a row or a test for it."""
        commands = self.by_rel[COMMANDS]
        self.commands = {}
        table = re.search(r"kChatCommands\[\]\s*=\s*\{(.*?)\n\};", commands.text, re.S)
        if not table:
            raise SystemExit("check-switch-use: no kChatCommands in " + COMMANDS)
        for m in re.finditer(r'\{(?:"[^"]*"|nullptr),\s*\d+,\s*(\d+)\}', commands.raw[table.start(1):table.end(1)]):
            self.commands.setdefault(int(m.group(1)), commands.where(table.start(1) + m.start()))
        executor = self.by_rel[EXECUTOR]
        text = executor.text
        handled = set()
        for m in re.finditer(r"case\s+([\w:]+)\s*:", text):
            sid = self.resolve(executor, m.group(1))
            if sid is not None:
                handled.add(sid)
        for rows in ("kToggles", "kRequests"):
            body = re.search(rows + r"\s*=\s*\{\{(.*?)\}\};", text, re.S)
            if body:
                handled |= {int(x) for x in re.findall(r"\{\s*(\d+)\s*,", body.group(1))}
        ranges = re.search(r"kEmotionRanges\s*=\s*\{\{(.*?)\}\};", text, re.S)
        if ranges:
            for first, last in re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*,\s*\d+\s*\}", ranges.group(1)):
                handled |= set(range(int(first), int(last) + 1))
        handled |= {int(x) for x in re.findall(r"command\s*[!=]=\s*(\d+)", text)}
        self.unhandled = {cid: place for cid, place in self.commands.items() if cid not in handled}

    # ---- Options -------------------------------------------------------------------------

    def collect_options(self):
        options = self.by_rel[OPTIONS_CPP]
        self.option_setters = {}
        self.option_readers = {}
        for m in re.finditer(r"At(Display)?<&([OD])::(\w+)>", options.text):
            name = ("display." if m.group(2) == "D" else "") + m.group(3)
            self.option_setters.setdefault(name, []).append("%s (the option file)" % options.where(m.start()))
        header = self.by_rel[OPTIONS_H]
        kept = header.text[header.raw.find("Kept values"):]
        members = set(re.findall(r"^\s*(?:int|float|uint8_t|std::string)\s+(\w+)", kept, re.M))
        # Members that hold the options, in any file ("std::unique_ptr<CSessionOptions> m_options").
        held = set()
        for src in self.files:
            held |= set(re.findall(r"CSessionOptions\s*>\s*(\w+)", src.text))
        for src in self.files:
            if src.rel == OPTIONS_H or "CSessionOptions" not in src.text and "Options()" not in src.text:
                continue
            saving = []
            if src.rel == OPTIONS_CPP:
                for function in SAVING:
                    at = re.search(r"CSessionOptions::%s\([^)]*\)[^;{]*\{" % function, src.text)
                    span = at and function_body(src, at.group(0))
                    if span:
                        saving.append(span)
            # Names bound to the display record ("auto& d = options->display") and to the
            # options themselves ("CSessionOptions* o", "auto* options = ...Options()").
            display_names = set(re.findall(r"&\s*(\w+)\s*=\s*[^;]*\bdisplay\s*;", src.text))
            option_names = set(re.findall(r"CSessionOptions\s*(?:const\s*)?[*&]\s*(?:const\s*)?(\w+)", src.text))
            option_names |= set(re.findall(r"(\w+)\s*=\s*[^;=]*\bOptions\(\)", src.text))
            option_names |= held
            accesses = []
            for m in re.finditer(r"(\.|->)\s*(\w+)", src.text):
                before = src.text[max(0, m.start() - 80):m.start()].rstrip()
                owner = re.search(r"(\w+)\s*$", before)
                owner = owner.group(1) if owner else ""
                member = m.group(2)
                if owner == "display" or owner in display_names:
                    if "display." + member in self.option_setters:
                        accesses.append(("display." + member, m.start(2), m.end(2)))
                elif member in members and (owner in option_names or before.endswith("Options()")):
                    accesses.append((member, m.start(2), m.end(2)))
            if src.rel == OPTIONS_CPP:
                for member in members:
                    for m in re.finditer(r"(?<![\w.>:&])%s\b" % member, src.text):
                        head = src.text[src.starts[src.line(m.start()) - 1]:m.start()]
                        if not re.search(r"\b(int|float|uint8_t|string)\s+$", head):
                            accesses.append((member, m.start(), m.end()))
            for name, start, end in accesses:
                kind = access_kind(src.text, start, end)
                if kind == "read" and (any(a <= start <= b for a, b in saving) or
                                       assigns_itself(src.text, start, end)):
                    continue
                place = src.where(start)
                if kind == "write":
                    self.option_setters.setdefault(name, []).append(place)
                elif kind == "read" and src.rel not in self.shows:
                    self.option_readers.setdefault(name, []).append(place)


def read_list(path):
    shows, allowed = [], {}
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split(None, 2)
        if words[0] == "shows" and len(words) == 2:
            shows.append(words[1])
        elif words[0] in ("switch", "command") and len(words) == 3 and not words[1].isdigit():
            raise SystemExit("check-switch-use: %s:%d: a %s is named by its number: %s" % (path, number, words[0], line))
        elif words[0] in ("switch", "option", "command") and len(words) == 3:
            allowed[(words[0], words[1])] = (words[2], number)
        else:
            raise SystemExit("check-switch-use: %s:%d: not a list line: %s" % (path, number, line))
    return shows, allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("source")
    parser.add_argument("--list", default=None)
    parser.add_argument("--findings", action="store_true")
    args = parser.parse_args()
    list_path = args.list or os.path.join(args.source, "scripts", "switch-use.txt")
    shows, allowed = read_list(list_path)
    for rel in shows:
        if not os.path.exists(os.path.join(args.source, rel)):
            print("check-switch-use: %s: the shown-only file %s does not exist" % (list_path, rel))
            return 1

    checker = Checker(args.source, shows)
    checker.collect_switches()
    checker.collect_options()
    checker.collect_commands()

    findings = {}
    for sid in sorted(checker.setters):
        if not checker.readers.get(sid):
            findings[("switch", str(sid))] = checker.setters[sid]
    for name in sorted(checker.option_setters):
        if not checker.option_readers.get(name):
            findings[("option", name)] = checker.option_setters[name]
    for cid in sorted(checker.unhandled):
        findings[("command", str(cid))] = [checker.unhandled[cid] + " (no case in the executor)"]

    if args.findings:
        for sid in sorted(checker.setters):
            print("switch %d" % sid)
            for place in checker.setters[sid]:
                print("  set  %s" % place)
            for place in checker.readers.get(sid, []):
                print("  read %s" % place)
        for name in sorted(checker.option_setters):
            print("option %s" % name)
            for place in checker.option_setters[name]:
                print("  set  %s" % place)
            for place in checker.option_readers.get(name, []):
                print("  read %s" % place)
        for place in checker.unresolved:
            print("read with a computed id: %s" % place)

    failed = False
    for key, places in sorted(findings.items()):
        if key not in allowed:
            failed = True
            print("%s %s is set and nothing acts on it: %s" % (key[0], key[1], "; ".join(places)))
    for key, (reason, number) in sorted(allowed.items(), key=lambda item: item[1][1]):
        if key in findings:
            continue
        failed = True
        if key[0] == "command" and key[1].isdigit() and int(key[1]) in checker.commands:
            print("%s:%d: command %s has a case in the executor now: remove the entry" % (list_path, number, key[1]))
        elif key[0] == "switch" and int(key[1]) in checker.setters or key[0] == "option" and key[1] in checker.option_setters:
            readers = checker.readers.get(int(key[1])) if key[0] == "switch" else checker.option_readers.get(key[1])
            print("%s:%d: %s %s has a reader now (%s): remove the entry" % (list_path, number, key[0], key[1], "; ".join(readers)))
        else:
            print("%s:%d: %s %s is no switch or option that is set: remove the entry" % (list_path, number, key[0], key[1]))
    if failed:
        return 1
    print("check-switch-use: %d switches, %d options and %d commands, every one acted on or listed"
          % (len(checker.setters), len(checker.option_setters), len(checker.commands)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
