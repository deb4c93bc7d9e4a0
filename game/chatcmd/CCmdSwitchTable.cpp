#include "game/chatcmd/CCmdSwitchTable.h"

#include "3dlib/RenderGlobals.h"
#include "3dlib/ViewGlobals.h"
#include "app/CSoundMgr.h"
#include "game/mode/CFramePacer.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace CmdSwitchTableIds
{
constexpr int kBgm = 7;
constexpr int kEffect = 8;
constexpr int kSkip = 10;
constexpr int kSound = 11;
constexpr int kFixedCamera = 54;
constexpr int kLightmap = 117;
constexpr int kButtonSoundOnly = 193;
constexpr int kCashButton = 216;
constexpr int kMileageCounter = 217;
constexpr int kRouletteIcon = 218;
} // namespace CmdSwitchTableIds

CCmdSwitchTable& CCmdSwitchTable::Instance()
{
    static CCmdSwitchTable table;
    return table;
}

bool CCmdSwitchTable::IsSwitch(int id)
{
    return std::find(kSwitchIds.begin(), kSwitchIds.end(), id) != kSwitchIds.end();
}

void CCmdSwitchTable::Reset()
{
    namespace I = CmdSwitchTableIds;
    m_values.fill(0);
    m_values[I::kEffect] = 1;
    m_values[I::kSkip] = 1;
    m_values[I::kBgm] = 1;
    m_values[I::kSound] = 1;
    m_minEffectChoice = 0;
    m_changed.clear();
}

int* CCmdSwitchTable::Ref(int id)
{
    namespace I = CmdSwitchTableIds;
    if (id < 0 || id > kLastCommand)
        return nullptr;
    if (g_soundMgr)
    {
        if (id == I::kBgm)
            return &g_soundMgr->m_musicOn;
        if (id == I::kSound)
            return &g_soundMgr->m_effectsOn;
        if (id == I::kButtonSoundOnly)
            return &g_soundMgr->m_buttonSoundOnly;
    }
    if (id == I::kLightmap)
        return &g_lightmapOn;
    // The window factory shows the cash-shop button, the mileage counter and the roulette
    // icon by these.
    if (id == I::kCashButton)
        return &g_windowMgr.m_cashButtonShown;
    if (id == I::kMileageCounter)
        return &g_windowMgr.m_mileageButtonShown;
    if (id == I::kRouletteIcon)
        return &g_windowMgr.m_rouletteButtonShown;
    return &m_values[static_cast<size_t>(id)];
}

const int* CCmdSwitchTable::Ref(int id) const
{
    return const_cast<CCmdSwitchTable*>(this)->Ref(id);
}

int CCmdSwitchTable::Get(int id) const
{
    const int* value = Ref(id);
    return value ? *value : 0;
}

void CCmdSwitchTable::Apply(int id)
{
    namespace I = CmdSwitchTableIds;
    if (id == I::kSkip)
        g_framePacer.SetCatchUp(m_values[I::kSkip] != 0);
    else if (id == I::kFixedCamera)
        g_isFixedCamera = m_values[I::kFixedCamera] != 0;
}

void CCmdSwitchTable::Set(int id, int value)
{
    if (int* ref = Ref(id))
    {
        *ref = value;
        Apply(id);
    }
}

int CCmdSwitchTable::Flip(int id)
{
    const int value = Get(id) == 0 ? 1 : 0;
    Set(id, value);
    return value;
}

std::pair<int, int*> CCmdSwitchTable::GetCmdOnOffValue(const std::string& text)
{
    if (text.empty())
        return {CChatCommandTable::kUnknown, nullptr};
    int id = 0;
    std::string args[3];
    g_sessionMgr.m_chatCommands.ParseChatCommand(text.c_str(), &id, args);
    return {id, IsSwitch(id) ? Ref(id) : nullptr};
}

void CCmdSwitchTable::SetCmdOnOff(const std::string& text, int value)
{
    const auto [id, ref] = GetCmdOnOffValue(text);
    if (!ref || id == CChatCommandTable::kUnknown)
        return;
    *ref = value;
    Apply(id);
    if (id == kMinEffectCommand)
        m_minEffectChoice = value;
    m_changed.push_back({text, id, ref});
}
