#include "windows/quests/UIQuestDisplay.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "controls/common/ControlBitmaps.h"
#include "data/quest/CRenewQuestMgr.h"
#include "data/quest/QuestLevelArrow.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kTrackerTitleBytes = 30;
constexpr uint32_t kTrackerTitleColour = 0xE1D600;
constexpr uint32_t kTrackerWhite = 0xFFFFFF;
constexpr uint32_t kTrackerBlack = 0x000000;
constexpr uint16_t kTrackerDeactivateRequest = 0x02B6;

bool TrackerShown(const ONGOING_QUEST_INFO& quest)
{
    return quest.questFlag == 1 && quest.simpleView == 1;
}

// At most 30 bytes of whole characters, with "..." after a cut.
std::string TrackerCut(const std::string& text)
{
    if (static_cast<int>(text.size()) <= kTrackerTitleBytes)
        return text;
    return std::string(UIWindow::CutTextBytes(text.c_str(), kTrackerTitleBytes)) + "...";
}

std::string TrackerSummaryOf(const ONGOING_QUEST_INFO& quest)
{
    if (quest.descriptions.empty())
        return {};
    std::string text, step;
    UIWindow::StripColorCodes(text, quest.summary.c_str());
    for (auto convert : {&UIWindow::ConvertUrlTags, &UIWindow::ConvertNaviTags, &UIWindow::ConvertTipboxTags,
                         &UIWindow::ConvertItemTags, &UIWindow::ConvertInfoTags})
    {
        convert(step, text.c_str());
        text.swap(step);
    }
    if (g_uiManagerHooks.expandItemLinks)
        text = g_uiManagerHooks.expandItemLinks(text);
    if (g_tagMgr)
        text = g_tagMgr->ExpandNaviLink(text);
    UIWindow::ConvertQuestTags(step, text.c_str());
    return TrackerCut(step);
}

} // namespace

int UIQuestDisplay::EntryHeight(const ONGOING_QUEST_INFO& quest)
{
    if (quest.objectiveCount == 1)
        return 50;
    if (quest.objectiveCount == 2 || quest.objectiveCount == 3)
        return 80;
    return 40;
}

std::string UIQuestDisplay::ObjectiveLabel(const ONGOING_QUEST_INFO::Objective& o)
{
    if (o.targetId == ONGOING_QUEST_INFO::kConditionTarget)
        return g_renewQuestMgr.MakeConditionText(o.conditionFlags, o.minLevel, o.maxLevel);
    const char* name = o.targetName.c_str();
    char buffer[256];
    if (o.minLevel < 0 || o.maxLevel < 0 || (o.minLevel == 0 && o.maxLevel == 0))
        return name;
    if (o.minLevel == 0)
        std::snprintf(buffer, sizeof buffer, "%s Lv.%d%s", name, o.maxLevel, QuestLevelArrow::Down().c_str());
    else if (o.maxLevel == 0)
        std::snprintf(buffer, sizeof buffer, "%s Lv.%d%s", name, o.minLevel, QuestLevelArrow::Up().c_str());
    else
        std::snprintf(buffer, sizeof buffer, "%s Lv.%d~Lv.%d", name, o.minLevel, o.maxLevel);
    return buffer;
}

std::string UIQuestDisplay::ObjectiveLine(const ONGOING_QUEST_INFO& quest, int slot)
{
    if (slot < 0 || slot >= ONGOING_QUEST_INFO::kObjectiveSlots)
        return {};
    const ONGOING_QUEST_INFO::Objective& o = quest.objectives[static_cast<size_t>(slot)];
    if (o.requiredCount <= 0)
        return {};
    std::string plain;
    UIWindow::StripColorCodes(plain, ObjectiveLabel(o).c_str());
    char buffer[256];
    if (o.currentCount == o.requiredCount)
        std::snprintf(buffer, sizeof buffer, "%s ( %s )", plain.c_str(), MsgStr(kCompleteMsg));
    else
        std::snprintf(buffer, sizeof buffer, "%s ( %d / %d )", plain.c_str(), o.currentCount, o.requiredCount);
    return buffer;
}

void UIQuestDisplay::OnDraw()
{
    ClearDC(kTransparentKey);
    int top = 0, shown = 0;
    for (const auto& [id, quest] : g_renewQuestMgr.Quests())
    {
        if (!TrackerShown(quest))
            continue;
        const int y = top;
        if (static_cast<int>(id) == m_highlightedQuestId)
            FillRect(0, std::max(y - 2, 0), m_width - 10, 40, 0xFF000000);
        std::string title = quest.title;
        if (title.empty())
        {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "Unknown Quest, ID = %d", id);
            title = buffer;
        }
        title = TrackerCut(title);
        TextOutWithShadow(0, y, title.c_str(), 0, TextColour(kTrackerTitleColour), kTrackerBlack, 0, 12, false);
        const std::string summary = TrackerSummaryOf(quest);
        if (!summary.empty())
            TextOutWithShadow(0, y + 15, summary.c_str(), 0, TextColour(kTrackerWhite), kTrackerBlack, 0, 12, false);
        // Only the counts of the three slots there are draw objectives.
        const int count = quest.objectiveCount >= 1 && quest.objectiveCount <= 3 ? quest.objectiveCount : 0;
        for (int i = 0; i < count; ++i)
        {
            const std::string line = ObjectiveLine(quest, i);
            if (line.empty())
                continue;
            TextOutA(11, y + 29 + 13 * i, line.c_str(), 0, 0, 12, kTrackerBlack, false, false);
            TextOutA(10, y + 28 + 13 * i, line.c_str(), 0, 0, 12, TextColour(kTrackerWhite), false, false);
        }
        top += EntryHeight(quest);
        if (++shown == kMaxShown)
            break;
    }
    m_drawnHeight = top;
}

int UIQuestDisplay::HitTestQuest(int y) const
{
    const bool renewal = g_windowMgr.IsNewUIQuil();
    int top = 0, shown = 0;
    for (const auto& [id, quest] : g_renewQuestMgr.Quests())
    {
        if (!TrackerShown(quest))
            continue;
        const int bottom = top + EntryHeight(quest);
        const int from = shown == 0 ? 0 : top - 3;
        const int to = renewal ? bottom - 5 : top + 10;
        if (y >= from && y <= to)
            return static_cast<int>(id);
        top = bottom;
        if (++shown == kMaxShown)
            break;
    }
    return -1;
}

void UIQuestDisplay::OnRBtnUp(int /*x*/, int y)
{
    const int hovered = HitTestQuest(y);
    if (hovered != m_hoveredQuestId)
        Invalidate();
    m_hoveredQuestId = hovered;
    if (hovered != -1)
        SendMsg(this, g_windowMgr.IsNewUIQuil() ? 171 : 49);
}

void UIQuestDisplay::OnMouseHover(int x, int y)
{
    if (!g_windowMgr.IsNewUIQuil() || y >= m_drawnHeight)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->ShowIMGBalloon(UIPath("UIRenewal\\questui_mini\\mouseR.bmp"), ax + x + 15, ay + y - 9);
}

void UIQuestDisplay::SaveInfo()
{
    if (m_savedShow)
        *m_savedShow = m_show;
}

void UIQuestDisplay::OpenQuestWindow(int questId)
{
    if (UIWindow* quests = g_windowMgr.MakeWindow(WID_RENEW_QUEST))
        quests->SendMsg(this, 102, questId);
}

void UIQuestDisplay::OpenMenu()
{
    m_menuEntries.clear();
    g_windowMgr.DeleteWindow(WID_MENU);
    if (m_hoveredQuestId != -1)
    {
        m_menuEntries.push_back({MsgStr(1622), kShowEntry});
        m_menuEntries.push_back({MsgStr(351), kDeleteEntry});
    }
    if (m_menuEntries.empty())
        return;
    UIWindow* menu = g_windowMgr.MakeWindow(WID_MENU);
    if (!menu)
        return;
    for (const MenuEntry& entry : m_menuEntries)
        menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(entry.text.c_str()));
    menu->SendMsg(this, 83, WID_QUEST_DISPLAY);
    menu->SendMsg(this, 30);
    const int x = std::clamp(g_mouse.GetX() + 1, 1, std::max(1, g_windowMgr.m_screenWidth - menu->m_width));
    const int y = std::clamp(g_mouse.GetY() + 1, 1, std::max(1, g_windowMgr.m_screenHeight - menu->m_height));
    menu->Move(x, y);
}

int64_t UIQuestDisplay::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 34:
        // The window manager hands its layout record, whose first extra is the saved
        // "QUESTDISPLAY" switch; only the manager's own records are taken, since the
        // window writes the switch back for as long as it lives.
        {
            UIRectInfo* record = g_windowMgr.LayoutAt(a);
            m_savedShow = record ? &record->extras[0] : nullptr;
        }
        if (m_savedShow)
        {
            SetShow(*m_savedShow);
            if (UIWindow* quests = g_windowMgr.GetWindow(WID_RENEW_QUEST))
                quests->SendMsg(this, 172, *m_savedShow);
        }
        return 0;
    case 48:
    {
        if (a < 0 || static_cast<size_t>(a) >= m_menuEntries.size())
            return 0;
        const auto& quests = g_renewQuestMgr.Quests();
        const auto found = quests.find(m_hoveredQuestId);
        // The quest clicked may have gone meanwhile: then the choice does nothing.
        if (found == quests.end())
            return 0;
        if (m_menuEntries[static_cast<size_t>(a)].id == kDeleteEntry)
        {
            std::vector<uint8_t> packet;
            UIWindowPackets::Put16(packet, kTrackerDeactivateRequest);
            UIWindowPackets::Put32(packet, found->first);
            packet.push_back(found->second.questFlag == 0 ? 1 : 0);
            UIWindowPackets::Send(packet);
            Invalidate();
        }
        else
            OpenQuestWindow(found->first);
        return 0;
    }
    case 49: OpenMenu(); return 0;
    case 171:
        if (g_renewQuestMgr.Quests().count(m_hoveredQuestId))
            OpenQuestWindow(m_hoveredQuestId);
        return 0;
    default: return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}
