#include "controls/text/UITitleBoard.h"

#include "controls/balloons/UITransBalloonText.h"
#include "controls/common/ControlMode.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/CTextFilter.h"

void UITitleBoard::OnCreate(int cx, int /*cy*/)
{
    m_label = new UIStaticText;
    m_label->Create(cx - kLabelMargin, kLabelHeight);
    m_label->Move(kLabelX, kLabelY);
    m_label->SetFont(0, 12, false, false);
    m_label->SetText("", 0);
    AddChild(m_label);
}

void UITitleBoard::OnMouseShape(int x, int y)
{
    const bool inside = x >= 0 && x < m_width && y >= 0 && y <= m_height;
    SetModeCursor(inside ? 2 : 0);
}

void UITitleBoard::ShowText(const std::string& text, int style)
{
    m_fontStyle = static_cast<int16_t>(style);
    if (m_label)
    {
        m_label->SetFont(UITransBalloonText::StyleFontType(m_fontStyle), 12, false, false);
        m_label->SetTextEllipsis(text.c_str());
    }
    Invalidate();
}

std::string UITitleBoard::CutAtReturn(const std::string& text)
{
    return text.substr(0, text.find('\r'));
}

std::string UITitleBoard::Masked(const std::string& text)
{
    if (!g_textFilter.HasForbiddenWord(text.c_str()))
        return text;
    std::string masked = text;
    g_textFilter.FilterText(nullptr, &masked);
    return masked;
}
