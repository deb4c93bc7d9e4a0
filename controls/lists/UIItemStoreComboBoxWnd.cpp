#include "controls/lists/UIItemStoreComboBoxWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIItemStoreComboBox.h"
#include "controls/text/UIStaticText.h"
#include "resource/CBitmapRes.h"

void UIItemStoreComboBoxWnd::OnCreate(int cx, int cy)
{
    const bool pink = m_pinkSkin != 0;
    m_dropButton = nullptr;
    MakeDropButton(cx, 0, UIPath("basic_interface\\combo_btn_a.bmp"),
                   UIPath(pink ? "basic_interface\\combo_btn_pink_b.bmp" : "basic_interface\\combo_btn_b.bmp"),
                   UIPath(pink ? "basic_interface\\combo_btn_pink_c.bmp" : "basic_interface\\combo_btn_c.bmp"));
    m_dropButton->Move(cx - m_dropButton->m_width, cy - m_dropButton->m_height);
    auto* list = new UIItemStoreComboBox;
    list->m_colorScheme = pink ? 1 : 0;
    list->UIWindow::Create(62, 45);
    list->Move(0, 0);
    list->SetShow(0);
    AddChild(list);
    m_list = list;
    MakeLabel(cx - m_dropButton->m_width, m_dropButton->m_height, "(NO SELECT)", 2, 3);
}

void UIItemStoreComboBoxWnd::OnDraw()
{
    if (const CBitmapRes* bg = GetUIBitmap(UIPath("basic_interface\\bg_setting.bmp")))
        DrawBitmap(0, m_height - bg->GetHeight(), bg, 0);
}

void UIItemStoreComboBoxWnd::Toggle()
{
    const int listHeight = m_list ? m_list->m_height : 0;
    const int bw = m_dropButton ? m_dropButton->m_width : 0;
    const int bh = m_dropButton ? m_dropButton->m_height : 0;
    if (m_open)
    {
        if (m_list)
            m_list->SetShow(0);
        Resize(m_width, m_height - listHeight);
        Move(kFixedX, m_y + listHeight);
        if (m_dropButton)
            m_dropButton->Move(m_width - bw, 0);
        if (m_label)
            m_label->Move(2, 3);
    }
    else
    {
        if (m_list)
            m_list->SetShow(1);
        Resize(m_width, m_height + listHeight);
        Move(kFixedX, m_y - listHeight);
        if (m_dropButton)
            m_dropButton->Move(m_width - bw, m_height - bh);
        if (m_label)
            m_label->Move(2, listHeight + 3);
    }
    m_open = m_open ? 0 : 1;
    if (m_parent)
        m_parent->Invalidate();
    if (m_list)
        m_list->Invalidate();
    Invalidate();
}

int64_t UIItemStoreComboBoxWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                        intptr_t d)
{
    // Only the button and the list's choice are taken: the storage combo has no
    // show-line message of its own.
    if (msg == UIButton::kClickMsg && a == kDropButtonId)
    {
        Toggle();
        return 0;
    }
    if (msg != kChoiceMsg)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    if (a >= 0)
    {
        if (m_label)
            m_label->SetText(LineText(static_cast<int>(a)).c_str(), 0);
        Toggle();
        if (m_parent)
            m_parent->SendMsg(this, kChoiceMsg, a, 0, 0, 0);
    }
    return 0;
}
