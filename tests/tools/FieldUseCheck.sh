#!/usr/bin/env bash
# scripts/check-field-use.py over a small tree: a handler level that writes a state record
# and a window level that reads it, with one field of each kind. The check names the
# fields written and never read, read and never written, and never used, and no other;
# a list that allows them all passes, and a list entry that is no longer a finding fails.
# A window's own record, covered with its whole folder, has a field written and never read,
# and a record of an anonymous namespace is named after its file.
set -u
root="$1"
plugin="$2"
compiler="$3"
script="$root/scripts/check-field-use.py"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
tree="$dir/tree"
mkdir -p "$tree/cmake" "$tree/game" "$tree/windows" "$tree/tests" "$tree/build"
cp "$root/cmake/Layers.cmake" "$tree/cmake/"
cat >"$tree/game/State.h" <<'EOF'
#pragma once
#include <map>
#include <string>
#include <vector>
struct Entry { int id = 0; int shownOnly = 0; };
struct Elsewhere { int pointedAt = 0; };
struct State {
  int title = 0;          // written by the handler, read by the window
  int titleCopy = 0;      // written, never read
  int currentTitle = 0;   // read, never written
  int counted = 0;        // only counted up: written, never read
  int unused = 0;         // never used
  static constexpr int kLimit = 4; // constant: no finding
  int byAddress = 0;      // its address taken: may be both
  int byRef = 0;          // passed by non-const reference: both
  int byConstRef = 0;     // passed by const reference: read, never written
  int resetOnly = 0;      // read; only a whole reset gives it a value
  std::string name;       // assigned and read
  std::vector<Entry> entries;         // pushed to, walked
  std::vector<int> pushedOnly;        // pushed to, never looked at
  std::map<int, std::string> byId;    // filled through [], found
  Elsewhere* elsewhere = nullptr;     // a pointer: Elsewhere is not covered
  int sizeOnly = 0;                   // only under sizeof: never used
  int cleared = 0;                    // read; only set back to 0: never written
  int setOn = 0;                      // read; set to 1
  std::vector<int> copiedInto;        // filled through data() by memcpy, read
  std::vector<int> lookedAt;          // only handed on as a pointer to const: read, never written
};
extern State g_state;
extern int g_written;
extern int g_read;
void Fill(int& value);
int Look(const int& value);
int LookAt(const int* values);
EOF
cat >"$tree/game/Handlers.cpp" <<'EOF'
#include "game/State.h"
State g_state;
int g_written;
int g_read;
void Fill(int& value) { value = 1; }
int Look(const int& value) { return value; }
void OnPacket(int value) {
  g_state.title = value;
  g_state.titleCopy = value;
  g_state.counted += 2;
  ++g_state.counted;
  Fill(g_state.byRef);
  g_state.name = "x";
  g_state.entries.push_back(Entry{value});
  g_state.pushedOnly.push_back(value);
  g_state.byId[value] = "y";
  g_state = State{};
  g_written = value;
  static Elsewhere kept;
  g_state.elsewhere = &kept;
  g_state.elsewhere->pointedAt = value;
  g_state.cleared = 0;
  g_state.setOn = 1;
  __builtin_memcpy(g_state.copiedInto.data(), &value, sizeof value);
}
int LookAt(const int* values) { return values[0]; }
EOF
cat >"$tree/windows/UIPlantWnd.h" <<'EOF'
#pragma once
class UIPlantWnd {
public:
  void OnOpen(int count);
  int Label() const;
private:
  int m_count = 0;     // written and shown
  int m_lastCount = 0; // written, never read
};
EOF
cat >"$tree/windows/Window.cpp" <<'EOF'
#include "game/State.h"
#include "windows/UIPlantWnd.h"
namespace {
struct Layout { int width = 0; int height = 0; };
}
void UIPlantWnd::OnOpen(int count) { m_lastCount = m_count; m_count = count; }
int UIPlantWnd::Label() const { return m_count; }
int Place(int w) { Layout l; l.width = w; l.height = w; return l.width; }
int Draw() {
  int sum = g_state.title + g_state.currentTitle + g_state.kLimit + g_read;
  int* p = &g_state.byAddress;
  sum += Look(g_state.byConstRef) + Look(g_state.byRef) + g_state.resetOnly;
  for (const Entry& e : g_state.entries)
    sum += e.id + e.shownOnly;
  if (g_state.byId.find(sum) != g_state.byId.end())
    sum += static_cast<int>(g_state.name.size());
  sum += g_state.cleared + g_state.setOn + g_state.copiedInto[0] + LookAt(g_state.lookedAt.data());
  return sum + *p + static_cast<int>(sizeof(g_state.sizeOnly));
}
EOF
# A test writes what the product only reads: tests are not read.
printf '#include "game/State.h"\nvoid Set() { g_state.currentTitle = 1; }\n' >"$tree/tests/StateTest.cpp"
cat >"$tree/build/compile_commands.json" <<EOF
[{"directory": "$tree/build", "file": "$tree/game/Handlers.cpp",
  "command": "$compiler -std=c++20 -I$tree -o CMakeFiles/vk_game.dir/game/Handlers.cpp.o -c $tree/game/Handlers.cpp"},
 {"directory": "$tree/build", "file": "$tree/windows/Window.cpp",
  "command": "$compiler -std=c++20 -I$tree -o CMakeFiles/vk_windows.dir/windows/Window.cpp.o -c $tree/windows/Window.cpp"},
 {"directory": "$tree/build", "file": "$tree/tests/StateTest.cpp",
  "command": "$compiler -std=c++20 -I$tree -o CMakeFiles/game_tests.dir/StateTest.cpp.o -c $tree/tests/StateTest.cpp"}]
EOF
list="$tree/field-use.txt"
check() {
  python3 "$script" "$tree/build" --plugin "$plugin" --source "$tree" --list "$list" -j 2 2>&1
}

printf 'globals game/State.h\nrecords windows/\n' >"$list"
out="$(check)" && fail "findings passed: $out"
expected=(
  "State::titleCopy (game/State.h:9): written, never read; writes: game/Handlers.cpp:9"
  "State::currentTitle (game/State.h:10): read, never written; reads: windows/Window.cpp:10"
  "State::counted (game/State.h:11): written, never read"
  "State::unused (game/State.h:12): never used"
  "State::byConstRef (game/State.h:16): read, never written"
  "State::resetOnly (game/State.h:17): read, never written"
  $'State::pushedOnly (game/State.h:20): written, never read; writes: game/Handlers.cpp:15\n'
  "State::sizeOnly (game/State.h:23): never used"
  "State::cleared (game/State.h:24): read, never written (only reset to its starting value); writes: game/Handlers.cpp:22; reads: windows/Window.cpp:17"
  "Entry::shownOnly (game/State.h:5): read, never written"
  "g_written (game/State.h:30): written, never read"
  "State::lookedAt (game/State.h:27): read, never written"
  "g_read (game/State.h:31): read, never written"
  "UIPlantWnd::m_lastCount (windows/UIPlantWnd.h:8): written, never read; writes: windows/Window.cpp:6"
  "(anonymous@windows/Window.cpp)::Layout::height (windows/Window.cpp:4): written, never read; writes: windows/Window.cpp:8"
)
for line in "${expected[@]}"; do
  case "$out" in *"$line"*) ;; *) fail "not reported: $line
$out" ;; esac
done
for key in State::title State::kLimit State::byAddress State::byRef State::name State::entries \
  State::byId State::elsewhere State::setOn Entry::id Elsewhere::pointedAt UIPlantWnd::m_count State::copiedInto \
  "(anonymous@windows/Window.cpp)::Layout::width"; do
  case "$out" in *"$key ("*) fail "$key is reported: $out" ;; esac
done
case "$out" in *"15 fault(s)"*) ;; *) fail "not fifteen faults: $out" ;; esac

# Without its folder covered, the window's record is not checked.
printf 'globals game/State.h\n' >"$list"
case "$(check)" in *"UIPlantWnd::"*) fail "a window record outside the covered folders is checked" ;; esac

# Every finding listed, and one entry that is no longer a finding.
{
  printf 'globals game/State.h\nrecords windows/\n'
  for line in "${expected[@]}"; do
    printf 'allow %s kept for the check of the check\n' "${line%% (*}"
  done
  printf 'mend State::title waits for nothing\n'
} >"$list"
out="$(check)" && fail "a listed field that is no finding passed: $out"
case "$out" in *"State::title: listed (line 18: waits for nothing) but no longer a finding"*) ;;
*) fail "the entry no longer found is not named: $out" ;; esac
case "$out" in *"1 fault(s)"*) ;; *) fail "not one fault: $out" ;; esac

sed -i '/State::title /d' "$list"
out="$(check)" || fail "every finding listed still fails: $out"
case "$out" in *"every finding is listed"*) ;; *) fail "no closing line: $out" ;; esac
echo "check-field-use reports as expected"
