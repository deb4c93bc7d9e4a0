#include "windows/crafting/UIRefining_Notice.h"

#include "controls/common/ControlBitmaps.h"
#include "platform/time/Clock.h"

#include <list>

namespace UIRefiningNoticeParts
{

constexpr int kNoticeFontHeight = 11;
constexpr int kNoticeTextX = 18;
constexpr uint32_t kNoticeWarning = 0xCA152E;
constexpr uint32_t kNoticePlain = 0x1C28C4;

} // namespace UIRefiningNoticeParts

void UIRefining_Notice::SetNotice(const std::string& text, int durationMs, bool warning)
{
    m_shown = text;
    m_shownWarning = warning;
    if (durationMs > 0)
    {
        m_expiry = platform::Clock::Milliseconds() + static_cast<uint32_t>(durationMs);
        // A zero expiry means none.
        if (m_expiry == 0)
            m_expiry = 1;
        if (!m_show)
        {
            m_show = 1;
            m_hideOnExpiry = true;
        }
    }
    else
    {
        m_standing = text;
        m_standingWarning = warning;
    }
    Invalidate();
    if (m_parent)
        m_parent->Invalidate();
}

void UIRefining_Notice::Clear()
{
    m_standing.clear();
    m_standingWarning = false;
    SetNotice({}, 0, false);
}

void UIRefining_Notice::OnProcess()
{
    if (m_expiry == 0 || static_cast<int32_t>(platform::Clock::Milliseconds() - m_expiry) <= 0)
        return;
    m_expiry = 0;
    if (m_hideOnExpiry)
    {
        m_show = 0;
        m_hideOnExpiry = false;
    }
    m_shown = m_standing;
    m_shownWarning = m_standingWarning;
    Invalidate();
    if (m_parent)
        m_parent->Invalidate();
}

void UIRefining_Notice::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_shown.empty())
        return;
    DrawBitmap(0, 3, GetUIBitmap(UIPath("refining_renewal\\ico_notice.bmp")), 0);
    std::list<std::string> lines;
    BreakText(m_shown.c_str(), &lines, m_width - UIRefiningNoticeParts::kNoticeTextX, 0,
              UIRefiningNoticeParts::kNoticeFontHeight, false);
    const int top =
        (m_height - static_cast<int>(lines.size()) * UIRefiningNoticeParts::kNoticeFontHeight) / 2;
    const uint32_t colour = UIWindow::TextColour(m_shownWarning ? UIRefiningNoticeParts::kNoticeWarning
                                                                : UIRefiningNoticeParts::kNoticePlain);
    int y = top;
    for (const std::string& line : lines)
    {
        TextOutA(UIRefiningNoticeParts::kNoticeTextX, y, line.c_str(), static_cast<int>(line.size()), 0,
                 UIRefiningNoticeParts::kNoticeFontHeight, colour, false, false);
        y += UIRefiningNoticeParts::kNoticeFontHeight;
    }
}
