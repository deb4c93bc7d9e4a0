#include "windows/login/UISkipButton.h"

namespace
{

constexpr const char* kSkipText = "SKIP>";
constexpr int kSkipTextHeight = 30;

} // namespace

void UISkipButton::OnDraw()
{
    ClearDC(0xFF000000);
    const int width = GetTextWidth(kSkipText, 0, 0, kSkipTextHeight, true, false);
    const int x = static_cast<int>((m_width - width) * 0.5 + 5);
    const int height = GetTextHeight(kSkipText, 0, 0, kSkipTextHeight, true, false);
    const int y = static_cast<int>((m_height - height) * 0.5);
    TextOutA(x, y, kSkipText, 0, 0, kSkipTextHeight, m_state == 1 ? kHoverColour : kColour, true, false);
}
