#include "controls/lists/UIComboBoxDefWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIGage.h"
#include "controls/lists/UIComboBoxEx.h"
#include "controls/text/UIStaticText.h"
#include "ui/UIWindowMgr.h"

void UIComboBoxDefWnd::MakeDropButton(int width, int y, const std::string& normal, const std::string& over,
                                      const std::string& pressed)
{
    m_dropButton = new UIBitmapButton;
    m_dropButton->SetBitmapName(normal.c_str(), UIBitmapButton::NORMAL, false);
    m_dropButton->SetBitmapName(over.c_str(), UIBitmapButton::OVER, false);
    m_dropButton->SetBitmapName(pressed.c_str(), UIBitmapButton::PRESSED, false);
    m_dropButton->Create(m_dropButton->m_bitmapWidth, m_dropButton->m_bitmapHeight);
    m_dropButton->Move(width - m_dropButton->m_width, y);
    m_dropButton->SetId(kDropButtonId);
    AddChild(m_dropButton);
}

void UIComboBoxDefWnd::MakeLabel(int width, int height, const char* text, int x, int y)
{
    m_label = new UIStaticText;
    m_label->Create(width, height);
    m_label->SetText(text, 0);
    m_label->Move(x, y);
    m_label->m_shadow = 1;
    AddChild(m_label);
}

void UIComboBoxDefWnd::OnCreate(int cx, int /*cy*/)
{
    MakeDropButton(cx, 0, UIPath("basic_interface\\txtbox_btn_a.bmp"), UIPath("basic_interface\\txtbox_btn_b.bmp"),
                   UIPath("basic_interface\\txtbox_btn_c.bmp"));
    const int bh = m_dropButton->m_height;
    m_list = new UIComboBoxEx;
    m_list->UIWindow::Create(cx, m_listHeight);
    m_list->Move(0, bh);
    AddChild(m_list);
    MakeLabel(cx - m_dropButton->m_width, bh, "(NO SELECT)", 2, 3);
}

uint32_t UIComboBoxDefWnd::FillColour() const
{
    return UIGage::Rgb(m_fillRed, m_fillGreen, m_fillBlue);
}

void UIComboBoxDefWnd::OnDraw()
{
    if (m_flat == 1)
    {
        ClearDC(FillColour());
        return;
    }
    ClearDC(UIGage::Rgb(m_edgeRed, m_edgeGreen, m_edgeBlue));
    ClearDCRect(FillColour(), RECT{1, 1, m_width - 1, m_height - 1});
}

void UIComboBoxDefWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    SendMsg(this, UIButton::kClickMsg, kDropButtonId, 0, 0, 0);
}

void UIComboBoxDefWnd::Toggle()
{
    const int listHeight = m_list ? m_list->m_height : 0;
    Resize(m_width, m_open ? m_height - listHeight : m_height + listHeight);
    m_open = m_open ? 0 : 1;
    if (m_parent)
        m_parent->Invalidate();
    Invalidate();
    if (m_list)
        m_list->Invalidate();
    GetRoot()->Invalidate();
    if (m_parent)
        m_parent->SendMsg(nullptr, kToggledMsg, 0, 0, 0, 0);
}

std::string UIComboBoxDefWnd::LineText(int index) const
{
    if (!m_list)
        return {};
    const auto it = m_list->m_entries.find(index);
    return it != m_list->m_entries.end() ? it->second.text : std::string();
}

int64_t UIComboBoxDefWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIButton::kClickMsg:
        if (a == kDropButtonId)
            Toggle();
        return 0;
    case kChoiceMsg:
    {
        // The choice counts only while the owning window takes input (its flag 3).
        const int ownerId = m_parent ? m_parent->m_id : 0;
        if (a < 0 || g_windowMgr.GetWindowFlag(3, static_cast<unsigned int>(ownerId)) == 0)
            return 0;
        if (m_label)
            m_label->SetText(LineText(static_cast<int>(a)).c_str(), 0);
        SendMsg(this, UIButton::kClickMsg, kDropButtonId, 0, 0, 0);
        if (m_parent)
            m_parent->SendMsg(this, kChoiceMsg, a, 0, 0, 0);
        return 0;
    }
    case kShowLineMsg:
        if (a >= 0 && m_label)
        {
            m_label->SetText(LineText(static_cast<int>(a)).c_str(), 0);
            Invalidate();
        }
        return 0;
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIComboBoxDefWnd::AddItem(const std::string& text, int colour)
{
    if (m_list)
        m_list->SendMsg(this, UIComboBoxEx::kAddLineMsg, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
}

void UIComboBoxDefWnd::SetCurSel(int index)
{
    if (m_list)
        m_list->SendMsg(this, UIComboBoxEx::kSelectMsg, index, 0, 0, 0);
    if (m_label)
        m_label->SetText(LineText(index).c_str(), 0);
}

std::string UIComboBoxDefWnd::GetText() const
{
    return m_label ? m_label->m_fullText : std::string();
}

void UIComboBoxDefWnd::ClearItems()
{
    if (m_list)
    {
        m_list->ClearItems();
        m_list->UpdateScrollBar();
        m_list->Invalidate();
    }
}
