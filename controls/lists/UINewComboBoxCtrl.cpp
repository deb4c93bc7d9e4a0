#include "controls/lists/UINewComboBoxCtrl.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/UIControlHooks.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIGage.h"
#include "controls/lists/UIComboBox.h"
#include "controls/text/UIStaticText.h"
#include "ui/UIWindowMgr.h"

void UINewComboBoxCtrl::OnCreate(int cx, int cy)
{
    m_dropButton = new UIBitmapButton;
    const char* suffixes[] = {"a.bmp", "b.bmp", "c.bmp"};
    for (int i = 0; i < 3; ++i)
        m_dropButton->SetBitmapName((UIPath("basic_interface\\txtbox_btn_") + suffixes[i]).c_str(), i, false);
    m_dropButton->Create(m_dropButton->m_bitmapWidth, m_dropButton->m_bitmapHeight);
    m_dropButton->Move(cx - m_dropButton->m_width, 0);
    m_dropButton->SetId(kDropButtonId);
    AddChild(m_dropButton);
    m_label = new UIStaticText;
    m_label->Create(cx - m_dropButton->m_width, cy);
    m_label->SetText("(No Select)", 0);
    m_label->Move(2, 3);
    AddChild(m_label);
}

void UINewComboBoxCtrl::OnDraw()
{
    const uint32_t background = UIGage::Rgb(m_bgRed, m_bgGreen, m_bgBlue);
    if (m_frameless)
    {
        ClearDC(background);
        return;
    }
    ClearDC(UIGage::Rgb(m_frameRed, m_frameGreen, m_frameBlue));
    ClearDCRect(background, RECT{1, 1, m_width - 1, m_height - 1});
}

void UINewComboBoxCtrl::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    OpenList();
}

void UINewComboBoxCtrl::OpenList()
{
    // A second press closes the pop-up it opened.
    if (g_windowMgr.GetWindow(kPopupComboWnd))
    {
        g_windowMgr.DeleteWindow(kPopupComboWnd);
        m_open = 0;
        return;
    }
    UIWindow* popup = g_windowMgr.MakeWindow(kPopupComboWnd);
    if (!popup)
        return;
    for (const std::string& item : m_items)
        popup->SendMsg(this, UIComboBox::kAddLineMsg, reinterpret_cast<intptr_t>(item.c_str()), 0, 0, 0);
    popup->SendMsg(this, UIComboBox::kSelectMsg, m_selected, 0, 0, 0);
    // Sized once filled, so that the list shows the chosen line.
    popup->Resize(m_width, static_cast<int>(m_items.size()) * kLineHeight);
    if (g_uiControlHooks.setComboOwner)
        g_uiControlHooks.setComboOwner(popup, this);
    int x = 0, y = 0;
    GetAbsolutePos(&x, &y);
    popup->Move(x, y + m_height);
    m_open = 1;
}

int64_t UINewComboBoxCtrl::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIButton::kClickMsg:
        if (a == kDropButtonId)
            OpenList();
        return 0;
    case kChoiceMsg:
        m_open = 0;
        if (a >= 0 && a < static_cast<intptr_t>(m_items.size()))
        {
            m_selected = static_cast<int32_t>(a);
            if (m_label)
                m_label->SetText(m_items[static_cast<size_t>(a)].c_str(), 0);
            Invalidate();
        }
        return 0;
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}
