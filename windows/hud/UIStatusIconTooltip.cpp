#include "windows/hud/UIStatusIconTooltip.h"

#include "ui/UIWindowMgr.h"

namespace
{

constexpr int kSize = 50;
constexpr int kFontSize = 11;
constexpr uint32_t kBoxColour = 0xC0C0C0;

} // namespace

UIStatusIconTooltip* UIStatusIconTooltip::Make()
{
    auto* tooltip = new UIStatusIconTooltip;
    tooltip->Create(kSize, kSize);
    tooltip->SetFontSize(kFontSize);
    // The box keeps its see-through alpha and takes the grey.
    tooltip->SetBoxColor((tooltip->m_box.argb & 0xFF000000u) | kBoxColour);
    g_windowMgr.AddWindowToList(tooltip);
    return tooltip;
}

void UIStatusIconTooltip::SetText(const std::string& text, int maxBytes)
{
    UITransBalloonText::SetText(text.c_str(), maxBytes);
}

void UIStatusIconTooltip::SetColorLine(const std::string& text, uint32_t colour)
{
    UITransBalloonText::SetColorLine(text.c_str(), colour);
}

void UIStatusIconTooltip::AddColorLine(const std::string& text, uint32_t colour)
{
    UITransBalloonText::AddColorLine(text.c_str(), colour);
}

std::string UIStatusIconTooltip::GetLine(int index) const
{
    return UITransBalloonText::GetLine(index);
}

void UIStatusIconTooltip::SetLine(const std::string& text, int index)
{
    UITransBalloonText::SetLine(text.c_str(), index);
}
