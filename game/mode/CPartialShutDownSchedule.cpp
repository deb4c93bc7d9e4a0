#include "game/mode/CPartialShutDownSchedule.h"

#include "app/CModeMgr.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"

#include <ctime>
#include <string>

namespace CPartialShutDownNotices
{
constexpr int32_t kThresholdSeconds[CPartialShutDownSchedule::kThresholds] = {1800, 900, 600, 300, 180, 60};
constexpr int32_t kHour = 3600;
constexpr uint32_t kNoticeColour = 0x00FFFF;
} // namespace CPartialShutDownNotices

CPartialShutDownSchedule::CPartialShutDownSchedule(int32_t startTime, int32_t interval, int32_t repeatMode)
    : CSchedule(startTime, interval, repeatMode, CSchedule::NextId(), 0)
{
}

void CPartialShutDownSchedule::ChooseNextNotice()
{
    using namespace CPartialShutDownNotices;
    while (m_noticeIndex < kThresholds && m_secondsLeft - kThresholdSeconds[m_noticeIndex] <= 0)
        ++m_noticeIndex;
    if (m_noticeIndex < kThresholds)
        m_interval = m_secondsLeft - kThresholdSeconds[m_noticeIndex];
}

void CPartialShutDownSchedule::SetTimes(int32_t targetTime, int32_t startTime)
{
    m_targetTime = targetTime;
    m_startTime = startTime;
    if (static_cast<int64_t>(targetTime) - startTime <= 0)
        return;
    m_secondsLeft = targetTime - startTime;
    if (m_secondsLeft < CPartialShutDownNotices::kHour)
        ChooseNextNotice();
    else if (m_secondsLeft < 2 * CPartialShutDownNotices::kHour)
        m_interval = m_secondsLeft - 3000;
}

void CPartialShutDownSchedule::OnTime(int32_t now)
{
    using namespace CPartialShutDownNotices;
    CSchedule::OnTime(now);
    m_secondsLeft = m_targetTime - now;
    if (m_secondsLeft >= kHour)
    {
        const std::string line = FormatMsgText(
            MsgStr(2349), {std::to_string(m_secondsLeft / kHour), std::to_string(m_secondsLeft % kHour / 60)});
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kNoticeColour, 0, 0);
        return;
    }
    if (m_noticeIndex >= kThresholds)
    {
        m_active = 0;
        return;
    }
    if (!g_modeMgr.GetGameMode())
        return;
    std::tm target{};
    NSystemTime::ToLocal(m_targetTime, target);
    const std::string line = FormatMsgText(
        MsgStr(2348), {std::to_string(target.tm_year + 1900), std::to_string(target.tm_mon + 1),
                       std::to_string(target.tm_mday), std::to_string(target.tm_hour), std::to_string(target.tm_min),
                       std::to_string(target.tm_sec)});
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kNoticeColour, 0, 0);
    ++m_noticeIndex;
    ChooseNextNotice();
}
