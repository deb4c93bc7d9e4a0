#include "windows/achievements/UICustomGageBar.h"

#include "windows/achievements/AchievementBook.h"

#include <cmath>
#include <cstdio>

void UICustomGageBar::Create(int width, int height, int current, int maximum)
{
    UIWindow::Create(width, height);
    SetValues(current, maximum);
}

void UICustomGageBar::SetValues(int current, int maximum)
{
    m_current = current;
    m_maximum = maximum;
    Invalidate();
}

void UICustomGageBar::SetColours(uint32_t fill, uint32_t back, uint32_t outer, uint32_t inner)
{
    m_fillColour = fill;
    m_backColour = back;
    m_outerColour = outer;
    m_innerColour = inner;
    Invalidate();
}

int UICustomGageBar::BarWidth() const
{
    if (m_current < 0 || m_maximum < 0 || m_current > m_maximum)
        return -1;
    // A maximum of 0 (an empty category) shows an empty gauge rather than dividing by it.
    if (m_maximum == 0)
        return 0;
    const float percent = static_cast<float>(m_current) * 100.0f / static_cast<float>(m_maximum);
    if (!(percent > 0.0f))
        return 0;
    return static_cast<int>(std::floor(percent)) * m_width / 100;
}

void UICustomGageBar::OnDraw()
{
    const int bar = BarWidth();
    if (bar < 0)
    {
        ClearDC(kTransparentKey);
        return;
    }
    DrawRectFrame(0, 0, m_width, m_height, AchievementBook::Fill(m_outerColour));
    DrawRectFrame(1, 1, m_width - 2, m_height - 2, AchievementBook::Fill(m_innerColour));
    FillRect(2, 2, m_width - 4, m_height - 4, AchievementBook::Fill(m_backColour));
    if (bar > 0)
        FillRect(2, 2, bar, m_height - 4, AchievementBook::Fill(m_fillColour));
}

void UICustomGageBar::OnMouseHover(int /*x*/, int /*y*/)
{
    char text[512];
    std::snprintf(text, sizeof text, "%s( %d / %d )", m_label.c_str(), m_current, m_maximum);
    AchievementBook::ShowBalloon(this, text);
}
