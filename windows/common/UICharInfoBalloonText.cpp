#include "windows/common/UICharInfoBalloonText.h"

namespace
{

constexpr int kLabelX = 6;
constexpr int kValueX = 50;
constexpr int kFirstRowY = 6;
constexpr int kRowGap = 4;

} // namespace

void UICharInfoBalloonText::OnDraw()
{
    ClearDC(kTransparentKey);
    int y = kFirstRowY;
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        const bool value = i % 2 == 1;
        const int height = DrawLine(i, value ? kValueX : kLabelX, y);
        if (value)
            y += height + kRowGap;
    }
}
