#include "entry/ContentWiring.h"

#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "controls/balloons/UIAchBalloonText.h"
#include "controls/balloons/UITransBalloonText.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "data/quest/CRenewQuestMgr.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/SOngoingQuestInfo.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <string>
#include <vector>

namespace ContentWiring
{

constexpr int kBannerHeight = 50;
constexpr int kBannerLineBytes = 72;
constexpr int kBannerFontSize = 20;
constexpr uint32_t kBannerColour = 0x00FFFFFF;
constexpr uint32_t kQuestNoticeColour = 0x00FFFF;

UIWindow* ShowAchievementBanner(UIWindow* balloon, const std::string& text)
{
    auto* banner = dynamic_cast<UIAchBalloonText*>(balloon);
    if (!banner)
    {
        banner = new UIAchBalloonText;
        banner->Create(CGameMode::ScreenWidth(), kBannerHeight);
        g_windowMgr.AddWindowToList(banner);
    }
    banner->SetText(text.c_str(), kBannerLineBytes);
    banner->SetFontSize(kBannerFontSize);
    banner->m_textColor = kBannerColour;
    banner->m_fontType = 0;
    banner->Move(0, kBannerHeight);
    return banner;
}

UIWindow* ShowQuestNotice(UIWindow* balloon, const std::vector<std::string>& lines)
{
    auto* notice = dynamic_cast<UITransBalloonText*>(balloon);
    if (!notice)
    {
        notice = new UITransBalloonText;
        notice->Create(8, 8);
        g_windowMgr.AddWindowToList(notice);
    }
    else
    {
        notice->m_lines.clear();
        notice->m_lineColors.clear();
    }
    for (const std::string& line : lines)
        notice->AddLine(line.c_str());
    notice->m_textColor = kQuestNoticeColour;
    notice->m_shadowColor = 0;
    const int width = CGameMode::ScreenWidth();
    const int height = CGameMode::ScreenHeight();
    notice->Move((width - 640) / 2 + 320 - notice->m_width / 2, (height - 480) / 2 + 100);
    return notice;
}

// A quest the quest notice takes on goes into the quest manager as its entry.
void StoreOngoingQuest(uint32_t questId, const SOngoingQuestInfo& quest)
{
    ONGOING_QUEST_INFO entry;
    entry.questFlag = static_cast<uint8_t>(quest.active);
    entry.endYear = static_cast<int16_t>(quest.endYear);
    entry.endMonth = static_cast<int16_t>(quest.endMonth);
    entry.endDay = static_cast<int16_t>(quest.endDay);
    entry.endHour = static_cast<int16_t>(quest.endHour);
    entry.endMinute = static_cast<int16_t>(quest.endMinute);
    entry.objectiveCount = static_cast<int8_t>(quest.targetCount);
    for (int i = 0; i < quest.targetCount && i < ONGOING_QUEST_INFO::kObjectiveSlots; ++i)
    {
        const SOngoingQuestInfo::Target& t = quest.targets[static_cast<size_t>(i)];
        ONGOING_QUEST_INFO::Objective& o = entry.objectives[static_cast<size_t>(i)];
        // The notice's entry lies like the quest list's objective up to its current count:
        // the second value is the condition flags, the counts the two levels and the count.
        o.SetObjectiveId(t.huntKey);
        o.conditionFlags = static_cast<int32_t>(t.secondValue);
        o.targetId = static_cast<int32_t>(t.targetId);
        o.targetName = t.name;
        o.minLevel = t.counts[0];
        o.maxLevel = t.counts[1];
        o.currentCount = t.counts[2];
    }
    g_renewQuestMgr.QueryOngoingQuestInfo(questId, entry);
}

} // namespace ContentWiring

void WireContentPackets()
{
    g_contentPacketHooks.showAchievementBalloon = ContentWiring::ShowAchievementBanner;
    g_contentPacketHooks.showQuestNoticeBalloon = ContentWiring::ShowQuestNotice;
    g_uiManagerHooks.resetRouletteState = [] {
        g_rouletteData->Reset();
        g_roulletteMgr.ResetSpin();
    };
    g_uiManagerHooks.drawRouletteExtra = [](UIWindow*) { g_roulletteMgr.Render(); };
    g_gameModeHooks.setQuestFlag = [](uint32_t questId, int active) {
        return g_renewQuestMgr.SetQuestFlag(questId, active) ? 1 : 0;
    };
    g_gameModeHooks.storeOngoingQuest = ContentWiring::StoreOngoingQuest;
    g_gameModeHooks.refreshQuestWindows = quest_packets::RefreshQuestWindows;
    // A barter row that leaves the shop list or the cart has its window show its rows again.
    g_barterMarketItemMgr.m_refreshWindow = [](int windowId) {
        if (UIWindow* window = g_windowMgr.GetWindow(windowId))
            window->SendMsg(nullptr, 23);
    };
    g_gameModeHooks.setExpandedBarterItems = [](const std::vector<ExpandedBarterMarketItem>& items) {
        g_expandedBarterMarketItemMgr.Clear();
        for (const ExpandedBarterMarketItem& item : items)
            g_expandedBarterMarketItemMgr.AddItem(item);
    };
}
