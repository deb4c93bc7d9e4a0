#include "windows/events/UICheckAttendanceWnd_Banner.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/common/ControlBitmaps.h"
#include "platform/system/Shell.h"
#include "ui/UIWindowMgr.h"

namespace UICheckAttendanceWnd_BannerParts
{

constexpr int kAttBannerSelectMsg = 13;
constexpr int kAttBannerClickMsg = 6;
constexpr int kAttBannerIndicatorStep = 12;
constexpr int kAttBannerIndicatorY = 41;
constexpr int kAttBannerHandCursor = 2;

std::string Picture(const std::string& name)
{
    return UIPath(("check_attendance\\" + name).c_str());
}

} // namespace UICheckAttendanceWnd_BannerParts

void UICheckAttendanceWnd_Banner::AddEntry(const std::string& image, const std::string& link, int32_t windowId,
                                           int32_t param)
{
    m_entries.push_back({image, link, windowId, param});
}

void UICheckAttendanceWnd_Banner::Clear()
{
    for (UIBmpRadioBtn* indicator : m_indicators)
        RemoveChild(indicator, true);
    m_indicators.clear();
    m_entries.clear();
    m_current = 0;
    Invalidate();
}

void UICheckAttendanceWnd_Banner::BuildIndicators()
{
    using namespace UICheckAttendanceWnd_BannerParts;
    const int n = static_cast<int>(m_entries.size());
    if (n < 2)
        return;
    for (int i = static_cast<int>(m_indicators.size()); i < n; ++i)
    {
        auto* indicator = new UIBmpRadioBtn;
        indicator->SetBitmap(Picture("btn_ad_off.bmp").c_str(), 0);
        indicator->SetBitmap(Picture("btn_ad_off.bmp").c_str(), 1);
        indicator->SetBitmap(Picture("btn_ad_on.bmp").c_str(), 2);
        if (indicator->m_width == 0)
            indicator->Create(8, 8);
        indicator->Move(m_width + (i - n) * kAttBannerIndicatorStep - kAttBannerIndicatorStep, kAttBannerIndicatorY);
        indicator->SendMsg(nullptr, kAttBannerSelectMsg, i == m_current ? 1 : 0);
        AddChild(indicator);
        m_indicators.push_back(indicator);
    }
    Invalidate();
}

void UICheckAttendanceWnd_Banner::OnDraw()
{
    using namespace UICheckAttendanceWnd_BannerParts;
    ClearDC(kTransparentKey);
    if (m_current < 0 || m_current >= static_cast<int>(m_entries.size()))
        return;
    DrawBitmap(0, 0, GetUIBitmap(Picture(m_entries[static_cast<size_t>(m_current)].image)), 0);
}

void UICheckAttendanceWnd_Banner::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (m_current < 0 || m_current >= static_cast<int>(m_entries.size()))
        return;
    const BannerEntry& entry = m_entries[static_cast<size_t>(m_current)];
    if (!entry.link.empty())
    {
        // Only web addresses are opened, as the one argument of the desktop's opener: a
        // script's link never starts a program.
        platform::Shell::OpenUrl(entry.link);
        return;
    }
    if (g_windowMgr.GetWindow(entry.windowId))
        return;
    if (entry.windowId == kCashShopWindow)
    {
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(kOpenCashShopModeMsg, entry.param);
    }
    else if (entry.windowId > 0)
        g_windowMgr.MakeWindow(entry.windowId);
}

void UICheckAttendanceWnd_Banner::OnMouseShape(int /*x*/, int /*y*/)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SetCursor(UICheckAttendanceWnd_BannerParts::kAttBannerHandCursor);
}

void UICheckAttendanceWnd_Banner::Select(const UIWindow* indicator)
{
    for (size_t i = 0; i < m_indicators.size(); ++i)
    {
        const bool chosen = m_indicators[i] == indicator;
        if (chosen)
            m_current = static_cast<int>(i);
        m_indicators[i]->SendMsg(nullptr, UICheckAttendanceWnd_BannerParts::kAttBannerSelectMsg, chosen ? 1 : 0);
    }
    Invalidate();
}

int64_t UICheckAttendanceWnd_Banner::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                             intptr_t d)
{
    if (msg == UICheckAttendanceWnd_BannerParts::kAttBannerClickMsg && a == kIndicatorId)
        Select(sender);
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
