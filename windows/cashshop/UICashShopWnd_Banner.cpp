#include "windows/cashshop/UICashShopWnd_Banner.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "platform/system/Shell.h"
#include "platform/time/Clock.h"
#include "windows/cashshop/CashShopWindows.h"

namespace
{
constexpr int kBannerSelectMsg = 13;
constexpr int kBannerClickMsg = 6;
constexpr int kBannerIndicatorStep = 12;
constexpr int kBannerIndicatorY = 41;
constexpr int kBannerHandCursor = 2;
} // namespace

UICashShopWnd_Banner::UICashShopWnd_Banner() : m_lastSwitch(platform::Clock::Milliseconds()) {}

void UICashShopWnd_Banner::AddEntry(const std::string& image, const std::string& link)
{
    m_entries.push_back({image, link});
}

void UICashShopWnd_Banner::BuildIndicators()
{
    const int n = static_cast<int>(m_entries.size());
    for (int i = static_cast<int>(m_indicators.size()); i < n; ++i)
    {
        auto* indicator = new UIBmpRadioBtn;
        indicator->SetBitmap(CashShopWindows::Picture("btn_ad_off.bmp").c_str(), 0);
        indicator->SetBitmap(CashShopWindows::Picture("btn_ad_off.bmp").c_str(), 1);
        indicator->SetBitmap(CashShopWindows::Picture("btn_ad_on.bmp").c_str(), 2);
        if (indicator->m_width == 0)
            indicator->Create(8, 8);
        indicator->Move(m_width + (i - n) * kBannerIndicatorStep - kBannerIndicatorStep, kBannerIndicatorY);
        indicator->SendMsg(nullptr, kBannerSelectMsg, i == m_current ? 1 : 0);
        AddChild(indicator);
        m_indicators.push_back(indicator);
    }
    Invalidate();
}

void UICashShopWnd_Banner::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_entries.empty() || m_current < 0 || m_current >= static_cast<int>(m_entries.size()))
        return;
    DrawBitmap(0, 0, CashShopWindows::Bitmap(m_entries[static_cast<size_t>(m_current)].image.c_str()), 0);
}

void UICashShopWnd_Banner::OnLBtnUp(int /*x*/, int /*y*/)
{
    // Only web addresses are opened, as the one argument of the desktop's opener: a
    // script's link can never start a program.
    if (!m_entries.empty() && m_current >= 0 && m_current < static_cast<int>(m_entries.size()))
        platform::Shell::OpenUrl(m_entries[static_cast<size_t>(m_current)].link);
}

void UICashShopWnd_Banner::OnMouseShape(int /*x*/, int /*y*/)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SetCursor(kBannerHandCursor);
}

void UICashShopWnd_Banner::OnProcess()
{
    if (m_entries.empty())
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_lastSwitch <= kRotateMs)
        return;
    // The rotation acts for an indicator; without one (the script failed after adding
    // banners) it only restarts its wait.
    const size_t next = static_cast<size_t>(m_current + 1) % m_entries.size();
    if (next < m_indicators.size())
        SendMsg(m_indicators[next], kBannerClickMsg, kIndicatorId);
    else
        m_lastSwitch = now;
}

void UICashShopWnd_Banner::Select(const UIWindow* indicator)
{
    for (size_t i = 0; i < m_indicators.size(); ++i)
    {
        const bool chosen = m_indicators[i] == indicator;
        if (chosen)
            m_current = static_cast<int>(i);
        m_indicators[i]->SendMsg(nullptr, kBannerSelectMsg, chosen ? 1 : 0);
    }
    m_lastSwitch = platform::Clock::Milliseconds();
    Invalidate();
}

int64_t UICashShopWnd_Banner::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kBannerClickMsg && a == kIndicatorId)
        Select(sender);
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
