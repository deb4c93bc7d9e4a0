#include "controls/lists/UIComboBoxDef2Wnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxEx2.h"
#include "controls/text/UIStaticText.h"

#include <algorithm>

int UIComboBoxDef2Wnd::CentredLabelX()
{
    const std::string text = m_label ? m_label->m_fullText : std::string();
    const auto width = static_cast<float>(GetTextWidth(text.c_str(), 0, 0, 12, false, false));
    return static_cast<int>(static_cast<float>(m_width) * 0.5f - width * 0.5f);
}

void UIComboBoxDef2Wnd::OnCreate(int cx, int /*cy*/)
{
    const std::string folder = UIPath(m_skinSet == 1 ? "login_interface\\" : "UIadventurerAgency\\");
    MakeDropButton(cx, 0, folder + "btn_dropdown_out.bmp", folder + "btn_dropdown_over.bmp",
                   folder + "btn_dropdown_press.bmp");
    const int bh = m_dropButton->m_height;
    auto* list = new UIComboBoxEx2;
    list->m_textAlign = m_textAlign;
    list->UIWindow::Create(cx, m_listHeight + 2);
    list->Move(0, bh);
    AddChild(list);
    m_list = list;
    // The label is six pixels lower than the button, but at least one line of its text
    // high as far as the button reaches: a language whose face is taller (Latin letters
    // with descenders) keeps the tails of "y" and "g" inside the box.
    const int lineHeight = GetTextHeight("Ay", 0, 0, 12, false, false);
    MakeLabel(cx - m_dropButton->m_width, std::max(bh - 6, std::min(lineHeight, bh - m_labelY - 3)), "", 2,
              m_labelY + 3);
    if (m_textAlign == 1)
        m_label->Move(CentredLabelX(), m_labelY + 3);
}

void UIComboBoxDef2Wnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_textAlign != 1 || !m_label)
        return;
    const int x = CentredLabelX();
    if (x != m_labelX)
    {
        m_labelX = x;
        m_label->Move(x, m_labelY + 3);
        m_label->Invalidate();
    }
}
