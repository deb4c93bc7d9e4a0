#include "windows/events/UICheckAttendanceWnd.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/ScreenQuad.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "data/attendance/CCheckAttendanceMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/events/UICheckAttendanceWnd_Banner.h"

#include <algorithm>
#include <cstdio>
#include <list>
#include <string>

namespace UICheckAttendanceWndLayout
{

constexpr int kAttCloseMsg = 3045;
constexpr int kAttTitleMsg = 3465;
constexpr int kAttPeriodMsg = 3466;
constexpr int kAttDayLabelMsg = 3467;
constexpr int kAttClickTodayMsg = 3468;
constexpr int kAttAttendedMsg = 3469;
constexpr int kAttDDayMsg = 3470;
constexpr int kAttDayUnitMsg = 3471;
constexpr int kAttGridX = 26;
constexpr int kAttGridY = 95;
constexpr int kAttColumnPitch = 62;
constexpr int kAttRowPitch = 64;
constexpr int kAttCellWidth = 58;
constexpr int kAttCellHeight = 60;
constexpr int kAttColumns = 5;
constexpr int kAttBannerWidth = 441;
constexpr int kAttBannerTall = 41;
constexpr int kAttCloseX = 170;
constexpr int kAttCloseY = 376;
constexpr int kAttPressedBlink = 2;
constexpr int kAttDaySeconds = 24 * 60 * 60;

std::string Picture(const char* name)
{
    return UIPath((std::string("check_attendance\\") + name).c_str());
}

std::string TwoDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

ITEM_RECORD Reward(int day)
{
    ITEM_RECORD item;
    if (!g_checkAttendanceMgr)
        return item;
    const auto [id, count] = g_checkAttendanceMgr->GetReward(day);
    if (id == 0)
        return item;
    item.SetItemId(id);
    item.count = count;
    item.identified = true;
    return item;
}

} // namespace UICheckAttendanceWndLayout

UICheckAttendanceWnd::UICheckAttendanceWnd()
    : m_totalDays(g_checkAttendanceMgr ? std::min(g_checkAttendanceMgr->RewardCount(), kMaxSlots) : 0)
{
}

int UICheckAttendanceWnd::DaysLeft(int32_t endDate, std::time_t now)
{
    std::tm end{};
    end.tm_year = endDate / 10000 - 1900;
    end.tm_mon = endDate / 100 % 100 - 1;
    end.tm_mday = endDate % 100;
    end.tm_hour = 15;
    end.tm_isdst = -1;
    const std::time_t endTime = std::mktime(&end);
    if (endTime == static_cast<std::time_t>(-1))
        return 0;
    const double seconds = std::difftime(endTime, now);
    if (seconds < 1)
        return 0;
    // Whole days of the time left, whatever the local time zone.
    return static_cast<int>(seconds / UICheckAttendanceWndLayout::kAttDaySeconds);
}

void UICheckAttendanceWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    using namespace UICheckAttendanceWndLayout;
    m_daysLeft = g_checkAttendanceMgr ? DaysLeft(g_checkAttendanceMgr->endDate, std::time(nullptr)) : 0;

    m_closeButton = new UIBmpTextButton;
    m_closeButton->SetBitmapName(Picture("bt_ok_normal.bmp").c_str(), 0, true);
    m_closeButton->SetBitmapName(Picture("bt_ok_normal.bmp").c_str(), 1, false);
    m_closeButton->SetBitmapName(Picture("bt_ok_press.bmp").c_str(), 2, false);
    m_closeButton->Create(std::max(m_closeButton->m_bitmapWidth, 1), std::max(m_closeButton->m_bitmapHeight, 1));
    m_closeButton->m_text = MsgStr(kAttCloseMsg);
    m_closeButton->m_caption = m_closeButton->m_text;
    for (int state = 0; state < 3; ++state)
        m_closeButton->SetStateTextStyle(state, 14, 0x313131, false, false, UIBmpTextButton::kCentred,
                                         UIBmpTextButton::kCentred);
    m_closeButton->Move(kAttCloseX, kAttCloseY);
    m_closeButton->m_id = kCloseButtonId;
    AddChild(m_closeButton);

    m_banner = new UICheckAttendanceWnd_Banner;
    m_banner->Create(kAttBannerWidth, kAttBannerTall);
    m_banner->Move(m_width / 2 - kAttBannerWidth / 2, 85);
    AddChild(m_banner);
    m_banner->SetShow(false);
}

int UICheckAttendanceWnd::BannerOffset() const
{
    return m_banner && !m_banner->Entries().empty() ? kBannerHeight : 0;
}

void UICheckAttendanceWnd::TakeState(int64_t value)
{
    using namespace UICheckAttendanceWndLayout;
    if (m_banner)
    {
        // The scripts add their entries on every state: the strip starts empty each time,
        // so it never holds the same banner twice.
        m_banner->Clear();
        CLuaBridge* lua = g_sessionMgr.m_sessionLua;
        if (lua && lua->CallFunc("set_checkAttendance_banner", ""))
            m_banner->BuildIndicators();
        const bool shown = !m_banner->Entries().empty();
        m_banner->SetShow(shown);
        Resize(kWidth, shown ? kHeight + kBannerHeight : kHeight);
        if (m_closeButton)
            m_closeButton->Move(kAttCloseX, kAttCloseY + (shown ? kBannerHeight : 0));
    }
    m_attendedDays = static_cast<int>(std::clamp<int64_t>(value / 10, 0, kMaxSlots));
    m_canCheck = value % 10 == 0 ? 1 : 0;
    if (m_attendedDays >= m_totalDays)
        m_canCheck = 0;
    if (!m_canCheck)
        m_blink = 0;
    Invalidate();
}

std::string UICheckAttendanceWnd::StatusText() const
{
    using namespace UICheckAttendanceWndLayout;
    // The message table cannot hold a line feed, so its texts write the break as the two
    // characters \n: it becomes the line break the wrapping starts a new line at.
    std::string text = m_canCheck ? FormatMsgText(MsgStr(kAttClickTodayMsg), {std::to_string(m_attendedDays + 1)})
                                  : FormatMsgText(MsgStr(kAttAttendedMsg), {std::to_string(m_attendedDays)});
    UnescapeString(text);
    return text;
}

std::string UICheckAttendanceWnd::StampOf(int slot) const
{
    using namespace UICheckAttendanceWndLayout;
    if (slot < 0 || slot >= m_attendedDays)
        return {};
    return Picture(!m_canCheck && slot == m_attendedDays - 1 ? "bt_slot_complete.tga" : "bt_slot_off.tga");
}

int UICheckAttendanceWnd::HitTestSlot(int x, int y) const
{
    using namespace UICheckAttendanceWndLayout;
    const int dx = x - kAttGridX;
    if (dx < 0 || dx > 306)
        return -1;
    const int top = kAttGridY + BannerOffset();
    if (y < top || y > top + 252)
        return -1;
    const int dy = y - top;
    if (dx % kAttColumnPitch > kAttCellWidth || dy % kAttRowPitch > kAttCellHeight)
        return -1;
    return dy / kAttRowPitch * kAttColumns + (dx / kAttColumnPitch) % kAttColumns;
}

void UICheckAttendanceWnd::OnDraw()
{
    using namespace UICheckAttendanceWndLayout;
    const int t = BannerOffset();
    DrawBitmap(0, 0, GetUIBitmap(Picture(t ? "attendance_bg_ad.bmp" : "attendance_bg.bmp")), 0);
    const std::string title = FormatMsgText(MsgStr(kAttTitleMsg), {g_sessionMgr.m_serverName});
    TextOutCentered(0, 41, title.c_str(), m_width, 0, 13, 0x203F66, true);
    const int start = g_checkAttendanceMgr ? g_checkAttendanceMgr->startDate : 0;
    const int end = g_checkAttendanceMgr ? g_checkAttendanceMgr->endDate : 0;
    const std::string period =
        FormatMsgText(MsgStr(kAttPeriodMsg), {TwoDigits(start / 100 % 100), TwoDigits(start % 100),
                                           TwoDigits(end / 100 % 100), TwoDigits(end % 100)});
    TextOutCentered(0, 70, period.c_str(), m_width, 0, 12, 0x3950A4, true);

    TextOutCentered(345, t + 289, MsgStr(kAttDDayMsg), 109, 0, 14, 0x595939, true);
    if (m_daysLeft > 0)
        TextOutCentered(368, t + 309, std::to_string(m_daysLeft).c_str(), 54, 0, 22, 0xFFFFFF, true);
    TextOutA(425, t + 318, MsgStr(kAttDayUnitMsg), 0, 0, 12, 0x595939, true, false);

    std::list<std::string> lines;
    WrapText(StatusText().c_str(), &lines, 112);
    const int n = static_cast<int>(lines.size());
    const int base = kAttGridY + (77 - 15 * n) / 2;
    int k = 0;
    for (const std::string& line : lines)
    {
        TextOutCentered(343, t + base + 12 * k + 3 * std::max(k - 1, 0), line.c_str(), 112, 0, 12, 0x613CA5, true);
        ++k;
    }

    if (m_canCheck && m_attendedDays < kMaxSlots)
    {
        static const char* const kToday[] = {"bt_slot_a.bmp", "bt_slot_b.bmp", "bt_slot_press.bmp"};
        const int column = m_attendedDays % kAttColumns;
        const int row = m_attendedDays / kAttColumns;
        DrawBitmap(kAttGridX + kAttColumnPitch * column, kAttGridY + t + kAttRowPitch * row,
                   GetUIBitmap(Picture(kToday[std::clamp(m_blink, 0, 2)])), 1);
    }
    for (int day = 1; day <= m_totalDays; ++day)
    {
        const int column = (day - 1) % kAttColumns;
        const int row = (day - 1) / kAttColumns;
        const ITEM_RECORD reward = Reward(day);
        if (reward.count != 0)
            DrawItemIconWithCount(43 + kAttColumnPitch * column, 109 + t + kAttRowPitch * row, &reward, true, false);
        const std::string label = FormatMsgText(MsgStr(kAttDayLabelMsg), {std::to_string(day)});
        TextOutCentered(kAttGridX + kAttColumnPitch * column, 140 + t + kAttRowPitch * row, label.c_str(), kAttCellWidth, 0, 12,
                        0xA44F3B, true);
    }
}

void UICheckAttendanceWnd::DrawOverlay()
{
    using namespace UICheckAttendanceWndLayout;
    const int t = BannerOffset();
    for (int slot = 0; slot < m_attendedDays; ++slot)
    {
        const std::string name = StampOf(slot);
        CTexture* texture = g_texMgr.GetTexture(name.c_str(), false, false, true, false);
        if (!texture)
            continue;
        DrawTexturedRect(m_x + kAttGridX + kAttColumnPitch * (slot % kAttColumns), m_y + kAttGridY + t + kAttRowPitch * (slot / kAttColumns),
                         texture->imageWidth, texture->imageHeight, 0xFFFFFFFF, texture);
    }
    UIFrameWnd::DrawOverlay();
}

void UICheckAttendanceWnd::OnProcess()
{
    if (!m_canCheck || m_blink == UICheckAttendanceWndLayout::kAttPressedBlink)
        return;
    const int blink = static_cast<int>((platform::Clock::Milliseconds() / 100) & 1);
    if (blink != m_blink)
    {
        m_blink = blink;
        Invalidate();
    }
}

void UICheckAttendanceWnd::OnLBtnDown(int x, int y)
{
    if (HitTestSlot(x, y) == m_attendedDays)
    {
        m_blink = UICheckAttendanceWndLayout::kAttPressedBlink;
        Invalidate();
    }
}

void UICheckAttendanceWnd::OnLBtnUp(int x, int y)
{
    const int slot = HitTestSlot(x, y);
    if (slot == m_attendedDays)
        SendMsg(this, 6, kTodayId, slot);
}

void UICheckAttendanceWnd::OnMouseHover(int x, int y)
{
    const int slot = HitTestSlot(x, y);
    if (slot < 0 || slot >= m_totalDays)
        return;
    const ITEM_RECORD reward = UICheckAttendanceWndLayout::Reward(slot + 1);
    const std::string name = reward.count != 0 ? CSessionMgr::GetItemDisplayName(reward) : std::string();
    if (name.empty())
        return;
    int ax = 0;
    int ay = 0;
    GetAbsolutePos(&ax, &ay);
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->ShowTransBalloon(name.c_str(), ax + x, ay + y - 20, 0xFFFFFFFF, 0, false);
}

void UICheckAttendanceWnd::OnRBtnDown(int x, int y)
{
    const int slot = HitTestSlot(x, y);
    if (slot < 0 || slot >= m_totalDays)
        return;
    ITEM_RECORD reward = UICheckAttendanceWndLayout::Reward(slot + 1);
    // A day without a reward has no item to describe: no empty description opens.
    if (reward.count == 0)
        return;
    if (UIWindow* info = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        info->SendMsg(this, 24, reinterpret_cast<intptr_t>(&reward));
}

int64_t UICheckAttendanceWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kTodayId && m_canCheck)
        UIWindowPackets::SendId(kCheckInPacket);
    else if (msg == 6 && a == kCloseButtonId)
    {
        g_windowMgr.DeleteWindow(WID_CHECK_ATTENDANCE);
        return 0;
    }
    else if (msg == kStateMsg)
        TakeState(static_cast<int64_t>(a));
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
