#include "game/chatcmd/CCmdSwitchTable.h"

#include "3dlib/RenderGlobals.h"
#include "3dlib/ViewGlobals.h"
#include "app/CSoundMgr.h"
#include "app/login/CLoginSession.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/SkillSessionValues.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace CmdSwitchTableIds
{
constexpr int kBgm = 7;
constexpr int kEffect = 8;
constexpr int kSkip = 10;
constexpr int kSound = 11;
constexpr int kFixedCamera = 54;
constexpr int kShowName = 106;
constexpr int kSkillFailure = 111;
constexpr int kNoTalkMessages = 112;
constexpr int kLightmap = 117;
constexpr int kQuickSpell2 = 119;
constexpr int kNoTrade = 134;
constexpr int kWindowSnap = 139;
constexpr int kNoTalkMessages2 = 146;
constexpr int kAutoMessage = 151;
constexpr int kButtonSoundOnly = 193;
constexpr int kCashButton = 216;
constexpr int kMileageCounter = 217;
constexpr int kRouletteIcon = 218;
constexpr int kQuake = 219;
constexpr int kMinimap = 221;
constexpr int kFarCamera = 239;
constexpr int kEmblemFrame = 241;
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
    // The values the code that acts on them reads where it keeps them: the chat command
    // and the option scripts write those very fields.
    switch (id)
    {
    case I::kLightmap:
        return &g_lightmapOn;
    // The name display: the accepted login gives it to the name balloons.
    case I::kShowName:
        return &g_loginSession.balloonFlag;
    case I::kSkillFailure:
        return &g_skillSession.failureDetailOption;
    case I::kNoTalkMessages:
        return &g_chatSilence[0];
    case I::kNoTalkMessages2:
        return &g_chatSilence[1];
    case I::kQuickSpell2:
        return &g_quickSpellWheel;
    case I::kNoTrade:
        return &party_packets::g_partyState.refuseRequests;
    case I::kWindowSnap:
        return &g_keepWindowRects;
    case I::kAutoMessage:
        return &g_sessionMgr.m_autoMessage;
    case kMinEffectCommand:
        return &g_sessionMgr.m_isMinEffect;
    // The window factory shows the cash button, the mileage counter and the roulette
    // icon by these.
    case I::kCashButton:
        return &g_windowMgr.m_cashButtonShown;
    case I::kMileageCounter:
        return &g_windowMgr.m_mileageButtonShown;
    case I::kRouletteIcon:
        return &g_windowMgr.m_rouletteButtonShown;
    case I::kQuake:
        return &g_screenShakeOn;
    case I::kMinimap:
        return &g_minimapOn;
    case I::kFarCamera:
        // The session's option, which the option file keeps under the command's word.
        if (CSessionOptions* options = g_sessionMgr.Options())
            return &options->zoomOut;
        break;
    case I::kEmblemFrame:
        // The emblem-frame option the graphic settings set and the name balloons read.
        if (CSessionOptions* options = g_sessionMgr.Options())
            return &options->emblemFrame;
        break;
    default:
        break;
    }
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
    else if (id == I::kFarCamera)
    {
        // The outdoor maximum distance the wheel and the view keep to.
        const bool farCamera = Get(I::kFarCamera) != 0;
        if (CSessionOptions* options = g_sessionMgr.Options())
            options->maxOutdoorViewDistance = farCamera ? 480.0f : 400.0f;
        SetCameraZoomOut(farCamera);
    }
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
    if (m_switchOfWordBuilds != g_sessionMgr.ChatCommandBuilds())
    {
        m_switchOfWord.clear();
        m_switchOfWordBuilds = g_sessionMgr.ChatCommandBuilds();
    }
    if (const auto known = m_switchOfWord.find(text); known != m_switchOfWord.end())
        return {known->second, Ref(known->second)};
    int id = 0;
    std::string args[3];
    g_sessionMgr.ParseChatCommand(text.c_str(), &id, args);
    if (!IsSwitch(id))
        return {id, nullptr};
    // Scripts may ask with any text: the answers kept stay few.
    if (m_switchOfWord.size() >= kSwitchWordsKept)
        m_switchOfWord.clear();
    m_switchOfWord.emplace(text, id);
    return {id, Ref(id)};
}

void CCmdSwitchTable::SetCmdOnOff(const std::string& text, int value)
{
    const auto [id, ref] = GetCmdOnOffValue(text);
    if (!ref || id == CChatCommandTable::kUnknown)
        return;
    *ref = value;
    Apply(id);
    // The scripts set the player's own choice, which the map rules fall back to.
    if (id == kMinEffectCommand)
        g_sessionMgr.m_minEffectOption = value;
    m_changed.push_back({text, id, ref});
}
