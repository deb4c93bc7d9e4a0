#!/usr/bin/env bash
# scripts/check-switch-use.py over a small tree: a switch table, a chat command executor,
# a command table, the options and a settings window. The check names the switch a window
# sets that nothing reads, the toggle whose value only chooses its text, the options
# nothing reads and the command without a case, and no other; a list that explains them passes, and a list entry whose switch has a reader
# fails.
set -u
root="$1"
script="$root/scripts/check-switch-use.py"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
tree="$dir/tree"
mkdir -p "$tree/cmake" "$tree/game/chatcmd" "$tree/session" "$tree/windows/system" "$tree/effect"
cp "$root/cmake/Layers.cmake" "$tree/cmake/"
cat >"$tree/game/chatcmd/CCmdSwitchTable.h" <<'EOF'
#pragma once
#include <array>
class CCmdSwitchTable {
public:
    static constexpr int kShoppingCommand = 165;
    static constexpr std::array<int, 4> kSwitchIds = {7, 8, 45, 165};
    static CCmdSwitchTable& Instance();
    int Get(int id) const;
    void Set(int id, int value);
};
EOF
cat >"$tree/game/chatcmd/CCmdSwitchTable.cpp" <<'EOF'
#include "game/chatcmd/CCmdSwitchTable.h"
namespace CmdSwitchTableIds
{
constexpr int kBgm = 7;
constexpr int kSkip = 10;
} // namespace CmdSwitchTableIds
int* CCmdSwitchTable::Ref(int id)
{
    namespace I = CmdSwitchTableIds;
    if (id == I::kBgm)
        return &g_soundMgr->m_musicOn;
    return &m_values[id];
}
void CCmdSwitchTable::Apply(int id)
{
    namespace I = CmdSwitchTableIds;
    if (id == I::kSkip)
        g_framePacer.SetCatchUp(m_values[I::kSkip] != 0);
}
EOF
cat >"$tree/game/chatcmd/CChatCommandExecutor.cpp" <<'EOF'
#include "game/chatcmd/CCmdSwitchTable.h"
constexpr std::array<Toggle, 7> kToggles = {{
    {7, 31, 32, nullptr, nullptr, true, true},
    {8, 23, 24, nullptr, nullptr, true, true},
    {45, 273, 274, nullptr, nullptr, true, true},
    {165, 1108, 1109, nullptr, nullptr, true, false},
    {10, 29, 30, nullptr, nullptr, true, false},
    {107, 717, 718, nullptr, nullptr, true, true},
    {241, 3527, 3528, nullptr, nullptr, true, false},
}};
constexpr std::array<Request, 1> kRequests = {{
    {6, 32, Arg::None, Arg::None, Arg::None},
}};
bool CChatCommandExecutor::RunToggle(int command)
{
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    const int value = table.Get(command);
    switch (command)
    {
    case 241:
        ShowEmblems(value);
        break;
    case 107:
        break;
    default:
        break;
    }
    return true;
}
EOF
cat >>"$tree/game/chatcmd/CChatCommandExecutor.cpp" <<'EOF'
bool CChatCommandExecutor::RunSpecialToggle(int command, const ChatCommandArgs&)
{
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    switch (command)
    {
    case 104:
        // Only the text follows the value: no reader.
        if (table.Flip(104) != 0)
            ChatLine("on", 0);
        return true;
    case 151: {
        const bool on = table.Flip(151) != 0;
        if (on)
            g_windowMgr.MakeWindow(116);
        return true;
    }
    default:
        return false;
    }
}
EOF
cat >"$tree/session/CChatCommandTable.cpp" <<'EOF'
const CommandSource kChatCommands[] = {
    {"/bgm", 0, 7},
    {"/effect", 0, 8},
    {"/skip", 0, 10},
    {"/who", 0, 6},
    {"/skillsnap", 0, 45},
    {"/noctrl", 0, 107},
    {"/shopping", 0, 165},
    {"/traceai", 0, 160},
    {"/aura", 0, 104},
    {"/automsg", 0, 151},
    {nullptr, 3532, 241},
};
EOF
cat >"$tree/session/CSessionOptions.h" <<'EOF'
#pragma once
class CSessionOptions {
public:
    // ---- Kept values ----
    int effectVolume = 100;
    int keptOnly = 0;
    uint8_t lockMouse = 0;
};
EOF
cat >"$tree/session/CSessionOptions.cpp" <<'EOF'
#include "session/CSessionOptions.h"
const CSessionOptions::Option kOptions[] = {
    {"Effect_Volume", 0, K::Int, 100, nullptr, At<&O::effectVolume>, nullptr},
    {"KeptOnly", 0, K::Int, 0, nullptr, At<&O::keptOnly>, nullptr},
    {"LockMouse", 0, K::Bool, 0, nullptr, At<&O::lockMouse>, nullptr},
};
void CSessionOptions::LoadOptions()
{
    effectVolume = ClampVolume(effectVolume);
}
std::string CSessionOptions::FormatOptionLines() const
{
    WriteOptionInt(out, "KeptOnly", keptOnly);
}
void CSessionOptions::SelectMonsterSnap(bool withSkill)
{
    const auto& get = g_shellHooks.scripts.getCmdOnOff;
    isMonsterSnapOn = get && get(withSkill ? "/skillsnap" : "/nothing") > 0;
}
EOF
cat >"$tree/session/COptionGlobals.cpp" <<'EOF'
#include "session/CSessionOptions.h"
void COptionGlobals::Apply(const CSessionOptions& o)
{
    g_soundMgr->SetSoundVolume(o.effectVolume);
    // A value of the same name in another record is no reader: g_windowOptions.lockMouse
    g_windowOptions.lockMouse = 1;
    if (g_windowOptions.lockMouse)
        Confine();
}
EOF
cat >"$tree/effect/CEffectEnvironment.cpp" <<'EOF'
#include "game/chatcmd/CCmdSwitchTable.h"
constexpr int kEffectSwitchCommand = 8;
bool EffectsOn() { return CCmdSwitchTable::Instance().Get(kEffectSwitchCommand) != 0; }
bool Playing() { return g_soundMgr->m_musicOn != 0; }
bool Shopping() { return CCmdSwitchTable::Instance().Get(CCmdSwitchTable::kShoppingCommand) != 0; }
EOF
cat >"$tree/windows/system/UIGraphicSettingWnd.cpp" <<'EOF'
#include "game/chatcmd/CCmdSwitchTable.h"
#include "session/CSessionOptions.h"
namespace Cmd
{
constexpr int kNoCtrl = 107;
constexpr int kPlanted = 46;
} // namespace Cmd
void UIGraphicSettingWnd::OnCheckBox(int box, bool on)
{
    SetSwitch(Cmd::kNoCtrl, on);
    SetSwitch(Cmd::kPlanted, on);
    m_boxes[0]->SetCheck(CCmdSwitchTable::Instance().Get(Cmd::kPlanted));
    if (CSessionOptions* o = Options())
        m_boxes[1]->SetCheck(o->lockMouse);
}
EOF

shows="shows windows/system/UIGraphicSettingWnd.cpp"
printf '%s\n' "$shows" >"$dir/empty.txt"
out="$(python3 "$script" "$tree" --list "$dir/empty.txt")" && fail "the check passed on a tree with findings"
expected="command 160 is set and nothing acts on it
option keptOnly is set and nothing acts on it
option lockMouse is set and nothing acts on it
switch 104 is set and nothing acts on it
switch 107 is set and nothing acts on it
switch 46 is set and nothing acts on it"
got="$(printf '%s\n' "$out" | sed 's/: [a-z].*//' | sort)"
[ "$got" = "$expected" ] || fail "the check reported
$out
instead of
$expected"
printf '%s\n' "$out" | grep -q "switch 46 is set and nothing acts on it: windows/system/UIGraphicSettingWnd.cpp:11" ||
  fail "the planted switch is not named with the window that sets it: $out"

# Every finding explained: the check passes. A reader that only shows the value (the
# window's boxes) does not count, so the shown-only file must be listed.
cat >"$dir/all.txt" <<EOF
$shows
switch 46 planted
switch 104 only its text
switch 107 being wired
command 160 being wired
option keptOnly only kept
option lockMouse only kept
EOF
out="$(python3 "$script" "$tree" --list "$dir/all.txt")" || fail "the check failed with every finding listed: $out"
grep -v "^shows" "$dir/all.txt" >"$dir/noshows.txt"
out="$(python3 "$script" "$tree" --list "$dir/noshows.txt")" && fail "the settings window's boxes counted as no reader without its shows line"
printf '%s\n' "$out" | grep -q "switch 46 has a reader now" || fail "the boxes of the window did not count as a reader: $out"

# A listed switch that has a reader is a stale entry.
printf 'switch 8 effects\n' >>"$dir/all.txt"
out="$(python3 "$script" "$tree" --list "$dir/all.txt")" && fail "the check passed with a stale entry"
printf '%s\n' "$out" | grep -q "switch 8 has a reader now (effect/CEffectEnvironment.cpp:3)" ||
  fail "the stale entry was not reported with its reader: $out"
echo "check-switch-use reports as expected"
