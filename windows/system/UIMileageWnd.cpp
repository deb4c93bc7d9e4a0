#include "windows/system/UIMileageWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>

namespace UIMileageWndParts
{

constexpr int kTooltipMsg = 2619;
constexpr int kNoMileageMapType = 20;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr size_t kCafeField = 24;

} // namespace UIMileageWndParts

void UIMileageWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    // The message text holds one "%d" for the cap; the text is never used as a format.
    std::string text = MsgStr(UIMileageWndParts::kTooltipMsg);
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(kMaxPoints));
    m_tooltip = text;
    m_lastTick = platform::Clock::Milliseconds();
}

int UIMileageWnd::Points()
{
    return g_sessionMgr.m_mileage.points;
}

int UIMileageWnd::RemainingSeconds()
{
    return kHourSeconds - g_sessionMgr.m_mileage.elapsedSeconds;
}

void UIMileageWnd::OnProcess()
{
    const int remaining = RemainingSeconds();
    if (!m_show || Points() >= kMaxPoints || remaining <= 0)
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    const uint32_t passed = now - m_lastTick;
    if (passed < 1000)
        return;
    g_sessionMgr.m_mileage.elapsedSeconds = kHourSeconds - std::max(0, remaining - static_cast<int>(passed / 1000));
    m_lastTick = now - passed % 1000;
    Invalidate();
}

std::string UIMileageWnd::TimeText() const
{
    if (Points() >= kMaxPoints)
        return "-- : --";
    const int remaining = RemainingSeconds();
    return fmt::format("{:02d} : {:02d}", remaining / 60, remaining % 60);
}

void UIMileageWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const std::string picture = fmt::format("basic_interface\\mileage_bg{}.bmp", g_sessionMgr.m_mileage.background);
    if (const CBitmapRes* background = GetUIBitmap(UIPath(picture.c_str())))
        DrawBitmap(0, 0, background, 1);
    const std::string time = TimeText();
    TextOutWithOutlineCentered(0, 15, time.c_str(), m_width, static_cast<int>(time.size()),
                               UIMileageWndParts::kWhite, UIMileageWndParts::kBlack, 0, 12, false);
    const std::string points = std::to_string(Points());
    TextOutWithOutlineRightAligned(m_width - 9, m_height - 16, points.c_str(),
                                   static_cast<int>(points.size()), UIMileageWndParts::kWhite,
                                   UIMileageWndParts::kBlack, 0, 12, false);
}

void UIMileageWnd::OnMouseHover(int /*x*/, int /*y*/)
{
    if (m_tooltip.empty())
        return;
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->ShowTransBalloon(m_tooltip.c_str(), m_x + 10, m_y - 20, 0xFFFFFF, 0, true);
}

void UIMileageWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    const int mapType = g_uiManagerHooks.currentMapType ? g_uiManagerHooks.currentMapType() : -1;
    if (mapType == UIMileageWndParts::kNoMileageMapType)
        return;
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kPageRequest);
    const char cafe[] = "GOLDPCCAFE";
    packet.insert(packet.end(), cafe, cafe + std::strlen(cafe));
    packet.resize(2 + UIMileageWndParts::kCafeField, 0);
    UIWindowPackets::Send(std::move(packet));
}

int64_t UIMileageWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != kMsgValues)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    CSessionMgr::MileageNotice& mileage = g_sessionMgr.m_mileage;
    if (a == 0)
    {
        mileage.active = 0;
        SetShow(0);
        Invalidate();
        return 0;
    }
    // An active counter takes the server's values: the time left is what remains of the
    // hour after the elapsed seconds.
    mileage.active = 1;
    mileage.points = std::max(0, static_cast<int>(b));
    mileage.elapsedSeconds = std::clamp(static_cast<int>(c), 0, kHourSeconds);
    mileage.background = std::max(1, static_cast<int>(d));
    m_lastTick = platform::Clock::Milliseconds();
    Invalidate();
    return 0;
}
