// The achievement packets: the whole list with the summary, the change of one
// achievement with the completion banner, and the answer to a reward request.
#include "app/net/PacketReader.h"
#include "data/SAchievementSummary.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CSchedule.h"
#include "game/mode/CTimeScheduler.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace AchievementPackets
{

constexpr size_t kListRecordsAt = 22;
constexpr size_t kChangeRecordAt = 16;
constexpr int kCompletionText = 2681;
constexpr int kCompletionEffect = 1094;
constexpr int kMenuIconButton = 281;
constexpr int kMenuIconAchievement = 468;
// Seconds the completion banner stays up.
constexpr int32_t kBannerSeconds = 4;

// The banner of the latest completion; the window manager owns it.
UIWindow* g_achievementBanner = nullptr;
uint32_t g_achievementBannerTime = 0;

// Takes the banner down once its time is over, unless a later completion showed it again.
class BannerTimeout : public CSchedule
{
public:
    explicit BannerTimeout(uint32_t shownAt)
        : CSchedule(0, kBannerSeconds, ONCE, CSchedule::NextId(), 0), m_shownAt(shownAt)
    {
    }
    void OnTime(int32_t now) override
    {
        if (g_achievementBanner && g_achievementBannerTime == m_shownAt && g_windowMgr.IsListed(g_achievementBanner))
            g_windowMgr.RemoveWindow(g_achievementBanner);
        if (g_achievementBannerTime == m_shownAt)
            g_achievementBanner = nullptr;
        CSchedule::OnTime(now);
    }

private:
    uint32_t m_shownAt;
};

void StoreSummary(const PacketReader& p, size_t at)
{
    g_achievementSummary.totalScore = p.I32(at);
    g_achievementSummary.level = static_cast<int32_t>(p.U16(at + 4));
    g_achievementSummary.levelExperience = p.I32(at + 6);
    g_achievementSummary.nextLevelExperience = p.I32(at + 10);
}

void PresentCompletion(int achievementId)
{
    g_achievementBannerTime = platform::Clock::Milliseconds();
    if (g_achievementBanner && !g_windowMgr.IsListed(g_achievementBanner))
        g_achievementBanner = nullptr;
    CSessionHost::AchieveInfo info;
    g_sessionMgr.Host().GetAchieveInfo(achievementId, &info);
    const std::string text = FormatMsgText(MsgStr(kCompletionText), {info.name});
    if (g_contentPacketHooks.showAchievementBalloon)
        g_achievementBanner = g_contentPacketHooks.showAchievementBalloon(g_achievementBanner, text);
    if (g_achievementBanner)
        if (CTimeScheduler* scheduler = CTimeScheduler::GetInstance())
            scheduler->AddSchedule(new BannerTimeout(g_achievementBannerTime));
    if (g_sessionMgr.HasSkillEffectHost())
        g_sessionMgr.SkillEffectHost().LaunchManagedEffect(g_sessionMgr.m_accountId, kCompletionEffect, Vec3f{}, 0,
                                                           -1, false, 0);
    if (UIWindow* icon = g_windowMgr.GetWindow(WID_MENU_ICON))
        icon->SendMsg(nullptr, 6, kMenuIconButton, kMenuIconAchievement, 1);
}

} // namespace AchievementPackets

namespace achievement_packets
{

void RecvAchievementData(const PacketReader& p)
{
    using namespace AchievementPackets;
    AchievementPackets::StoreSummary(p, 8);
    // The record count is the server's; only the records the packet holds are read.
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const size_t room = length < kListRecordsAt ? 0 : (length - kListRecordsAt) / CSessionMgr::ACHIEVE_RECORD::kSize;
    const size_t count = std::min<size_t>(p.U32(4), room);
    for (size_t i = 0; i < count; ++i)
    {
        const size_t at = kListRecordsAt + i * CSessionMgr::ACHIEVE_RECORD::kSize;
        CSessionMgr::ACHIEVE_RECORD record;
        if (!CSessionMgr::ACHIEVE_RECORD::Read(p.Data() + at, length - at, &record))
            break;
        g_sessionMgr.SetAchievementState(record);
        if (record.rewarded == 1)
            g_sessionMgr.AddRewardTitle(record.id);
    }
    if (UIWindow* w = g_windowMgr.GetWindow(WID_ACHIEVEMENT))
        w->SendMsg(nullptr, 60);
}

void RecvAchievementChange(const PacketReader& p)
{
    using namespace AchievementPackets;
    CSessionMgr::ACHIEVE_RECORD record;
    if (p.Size() < kChangeRecordAt ||
        !CSessionMgr::ACHIEVE_RECORD::Read(p.Data() + kChangeRecordAt, p.Size() - kChangeRecordAt, &record))
        return;
    CSessionMgr::ACHIEVE_STATE state;
    const CSessionMgr::ACHIEVE_STATE* stored = g_sessionMgr.GetAchievementState(&state, record.id);
    if ((!stored || stored->completed == 0) && record.completed == 1)
        PresentCompletion(record.id);
    AchievementPackets::StoreSummary(p, 2);
    g_sessionMgr.SetAchievementState(record);
    if (UIWindow* w = g_windowMgr.GetWindow(WID_ACHIEVEMENT))
        w->SendMsg(nullptr, 60, record.id);
    g_sessionMgr.UpdateTracingAchievement(record.id);
    if (g_sessionMgr.HasTracingAchievements())
        if (UIWindow* w = g_windowMgr.MakeWindow(WID_ACH_TRACING))
            w->Invalidate();
}

void RecvAchievementRewardAck(int result, int achievementId)
{
    if (result != 0)
        return;
    if (UIWindow* w = g_windowMgr.GetWindow(WID_ACHIEVEMENT))
        w->SendMsg(nullptr, 60);
    const int title = g_sessionMgr.AddRewardTitle(achievementId);
    if (title != -1)
        g_sessionMgr.AddNewTitle(title);
}

} // namespace achievement_packets

void InstallAchievementPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    using namespace achievement_packets;
    d.SetHandler(0x0A23, [](CGameMode&, P p) { RecvAchievementData(p); });
    d.SetHandler(0x0A24, [](CGameMode&, P p) { RecvAchievementChange(p); });
    d.SetHandler(0x0A26, [](CGameMode&, P p) { RecvAchievementRewardAck(static_cast<int>(p.U8(2)), p.I32(3)); });
}
