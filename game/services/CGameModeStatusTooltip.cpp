// The tooltips of the player's status icons: which icon the mouse rests on, the status's
// description lines from the session's Lua and, for a timed status, the time it has left.
#include "game/mode/CGameMode.h"

#include "3dlib/renderer/CRenderer.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CTimerClock.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/IStatusTooltip.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <string>

namespace GameModeStatusTooltip
{

constexpr int kMaxSlots = 400;
constexpr uint32_t kNoEnd = 999999;
constexpr int kAmmoStatus = 695;
constexpr int kStackStatus = 373;
constexpr uint32_t kStackValueMs = 10001;
constexpr int kStackMsg = 3026;
constexpr uint32_t kAmmoColour = 0xFABEBE;
constexpr int kEmptyLineWidth = 35;
constexpr int kHoursMsg = 1697;
constexpr int kMinutesMsg = 1807;
constexpr int kSecondsMsg = 1808;
// Description lines asked of the Lua per tooltip; a script that never runs out of lines
// stops here.
constexpr int kMaxDescriptionLines = 64;
const std::string kBlank = " ";

// The icons the status panel placed, in its order; 0 before it built any.
int ShownIconCount()
{
    int count = 0;
    for (int id : g_sessionMgr.m_shownStatusIcons)
    {
        if (id == -1)
            break;
        ++count;
    }
    return count;
}

// The status id shown in an icon slot: the panel's icons in the order it placed them, or,
// before it built any, the status list in display order; -1 for an empty slot.
int StatusIdAtSlot(int slot)
{
    if (const int shown = ShownIconCount(); shown > 0)
        return slot >= 0 && slot < shown ? g_sessionMgr.m_shownStatusIcons[static_cast<size_t>(slot)] : -1;
    const auto& list = g_sessionMgr.m_playerStatusList;
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[static_cast<size_t>(slot)].statusId : -1;
}

constexpr const char* kTimeLimitInfo = "GetTimeLimitInfo";
constexpr const char* kDescription = "GetStateIconDescript";

// The session's Lua when it holds the function; a data set without it gives no lines
// rather than an error box every frame.
CLuaBridge* LuaWith(const char* function)
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    return lua && lua->IsOpen() && lua->HasFunction(function) ? lua : nullptr;
}

// The description line of the status that carries the time, with the time filled in.
std::string TimeLine(const char* line, const std::string& timeText)
{
    return FormatMsgText(line ? line : "", {timeText});
}

} // namespace GameModeStatusTooltip

int CGameMode::HitTestStatusIconOn(int width, int height, int x, int y, int count, int* iconX, int* iconY)
{
    int index = -1, cornerX = 0, cornerY = 0;
    if (InterfaceStyle::IsNew())
    {
        const int right = width - 150;
        const int size = width <= 1400 ? 29 : 34;
        const int perRow = (width - size - 390) / size;
        if (perRow < 1)
            return -1;
        const int left = right - perRow * size + 1 + (width > 1400 ? 1 : 0);
        if (x > right || x < left || y < 16 || y > (count / perRow + 1) * size + 16)
            return -1;
        const int row = (y - 16) / size, column = (right - x) / size;
        index = column + perRow * row;
        cornerX = right - (column + 1) * size;
        cornerY = row * size + 16;
    }
    else
    {
        const int right = width - 16;
        const int perColumn = (height - 268) / 35;
        if (perColumn < 1)
            return -1;
        if (x > right || x < right - (count / perColumn) * 35 - 35 || y < 168 || y > perColumn * 35 + 165)
            return -1;
        const int row = (y - 168) / 35, column = (right - x) / 35;
        index = row + perColumn * column;
        cornerX = right - column * 35 - 35;
        cornerY = row * 35 + 168;
    }
    if (index < 0 || index >= count)
        return -1;
    if (iconX)
        *iconX = cornerX;
    if (iconY)
        *iconY = cornerY;
    return index;
}

int CGameMode::HitTestStatusIcon(int x, int y, int count, int* iconX, int* iconY) const
{
    if (!g_renderer)
        return -1;
    return HitTestStatusIconOn(g_renderer->GetWidth(), g_renderer->GetHeight(), x, y, count, iconX, iconY);
}

std::string CGameMode::GetStatusTimeLeftText(int statusId, int* matchedId) const
{
    using namespace GameModeStatusTooltip;
    const CSessionMgr::PlayerStatus* found = nullptr;
    for (const CSessionMgr::PlayerStatus& s : g_sessionMgr.m_playerStatusList)
        if (s.statusId == statusId || (statusId == 12 && s.statusId == 42))
        {
            found = &s;
            break;
        }
    if (matchedId)
        *matchedId = found ? found->statusId : statusId;
    if (!found || found->endTime == 0 || found->endTime == kNoEnd)
        return std::string();
    // End times are stamped on the timer clock; a status past its end has no time left.
    const uint32_t now = CTimerClock::Now();
    uint32_t seconds = 0;
    if (g_replayPlaying)
    {
        const int64_t left = int64_t{found->endTime} - now;
        seconds = left < 1000 ? 0 : static_cast<uint32_t>(left / 1000);
    }
    else if (found->endTime / 1000 > now / 1000)
        seconds = found->endTime / 1000 - now / 1000;
    std::string text;
    const uint32_t hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
    if (hours != 0)
        text.append(std::to_string(hours)).append(" ").append(MsgStr(kHoursMsg));
    if (minutes != 0)
        text.append(" ").append(std::to_string(minutes)).append(" ").append(MsgStr(kMinutesMsg));
    if (rest != 0)
        text.append(" ").append(std::to_string(rest)).append(" ").append(MsgStr(kSecondsMsg));
    return text;
}

bool CGameMode::HasStatusIcon(int statusId) const
{
    return !IsUntrackedStatus(statusId) && g_sessionMgr.HasPlayerStatus(statusId);
}

IStatusTooltip* CGameMode::LiveStatusTooltip() const
{
    // The window manager deletes its windows at a map change and at the end; a pointer it
    // no longer lists is stale.
    return m_statusTooltip && g_windowMgr.IsListed(m_statusTooltipWindow) ? m_statusTooltip : nullptr;
}

void CGameMode::OnMouseOverStatusIcons(int x, int y)
{
    if (IStatusTooltip* tooltip = LiveStatusTooltip())
        tooltip->Window().SetShow(0);
    const int shown = GameModeStatusTooltip::ShownIconCount();
    const int count = shown > 0 ? shown : static_cast<int>(g_sessionMgr.m_playerStatusList.size());
    if (count == 0)
        return;
    int iconX = 0, iconY = 0;
    const int index = HitTestStatusIcon(x, y, count, &iconX, &iconY);
    m_statusTooltipShown = index < 0 ? -1 : ShowStatusIconTooltip(index, iconX, iconY);
}

int CGameMode::ShowStatusIconTooltip(int index, int x, int y)
{
    using namespace GameModeStatusTooltip;
    if (index < 0 || index >= kMaxSlots)
        return -1;
    IStatusTooltip* tooltip = LiveStatusTooltip();
    const int statusId = StatusIdAtSlot(index);
    if (statusId == -1)
    {
        if (tooltip)
            tooltip->SetText(kBlank, kEmptyLineWidth);
        return -1;
    }
    int hasTime = 0, timeLine = -1;
    if (CLuaBridge* limits = LuaWith(kTimeLimitInfo);
        limits && !limits->CallFunc(kTimeLimitInfo, "d>dd", statusId, &hasTime, &timeLine))
        hasTime = 0, timeLine = -1;
    CLuaBridge* lua = LuaWith(kDescription);
    const std::string timeText = hasTime ? GetStatusTimeLeftText(statusId, nullptr) : std::string();

    if (statusId == m_statusTooltipShown && tooltip && statusId != kStackStatus && statusId != kAmmoStatus)
    {
        if (!tooltip->GetLine(0).empty())
            tooltip->Window().SetShow(1);
        const char* line = nullptr;
        if (!timeText.empty() && timeLine >= 1 && lua &&
            lua->CallFunc(kDescription, "dd>s", statusId, timeLine, &line))
            tooltip->SetLine(TimeLine(line, timeText), timeLine - 1);
        return statusId;
    }

    if (!tooltip && g_gameModeHooks.makeStatusTooltip && (tooltip = g_gameModeHooks.makeStatusTooltip()))
    {
        // A new balloon stays hidden until it has lines to show.
        m_statusTooltip = tooltip;
        m_statusTooltipWindow = &tooltip->Window();
        m_statusTooltipWindow->SetShow(0);
    }
    if (!tooltip)
        return -1;
    tooltip->SetText(kBlank, kEmptyLineWidth);

    if (statusId == kAmmoStatus)
    {
        const ITEM_RECORD ammo = g_sessionMgr.GetInventoryItem(g_sessionMgr.m_ammoIndex);
        if (!ammo.itemIdText.empty())
            tooltip->SetColorLine(CSessionMgr::GetItemDisplayName(ammo) + " : " + std::to_string(ammo.count),
                                  kAmmoColour);
    }
    else if (lua)
        for (int i = 1; i <= kMaxDescriptionLines; ++i)
        {
            const char* text = nullptr;
            int red = 0, green = 0, blue = 0;
            if (!lua->CallFunc(kDescription, "dd>sddd", statusId, i, &text, &red, &green, &blue) || !text ||
                !*text)
                break;
            // The time line takes the time left even when there is none to tell (no end, or
            // past it): its placeholder never shows.
            const std::string line = i == timeLine ? TimeLine(text, timeText) : std::string(text);
            const uint32_t colour = static_cast<uint32_t>(red * 65536 + green * 256 + blue);
            if (i == 1 || tooltip->GetLine(0) == kBlank)
                tooltip->SetColorLine(line, colour);
            else
                tooltip->AddColorLine(line, colour);
        }

    if (statusId == kStackStatus)
    {
        if (platform::Clock::Milliseconds() - g_status373Start < kStackValueMs && g_status373Value != 0)
            tooltip->AddColorLine(FormatMsgText(MsgStr(kStackMsg), {std::to_string(g_status373Value)}), 0);
        else
            g_status373Value = 0;
    }

    if (tooltip->GetLine(0) != kBlank)
    {
        UIWindow& window = tooltip->Window();
        window.SetShow(1);
        window.Move(x - window.m_width, y);
    }
    return statusId;
}
