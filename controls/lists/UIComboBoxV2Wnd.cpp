#include "controls/lists/UIComboBoxV2Wnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxEx.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

void UIComboBoxV2Wnd::Create(int width, int height, const std::string& buttonBase)
{
    m_dropButton = new UIBitmapButton;
    const char* states[] = {"normal", "mouseon", "pressed", "disabled"};
    for (int i = 0; i < 4; ++i)
        m_dropButton->SetBitmapName((buttonBase + states[i] + ".bmp").c_str(), i, false);
    m_dropButton->UIWindow::Create(m_dropButton->m_bitmapWidth, m_dropButton->m_bitmapHeight);
    m_dropButton->Move(width - m_dropButton->m_width, 0);
    m_dropButton->SetId(kDropButtonId);
    AddChild(m_dropButton);
    m_list = new UIComboBoxEx;
    m_list->UIWindow::Create(width, 20);
    m_list->Move(0, m_dropButton->m_height);
    AddChild(m_list);
    UIWindow::Create(width, height);
}

int UIComboBoxV2Wnd::Count() const
{
    return m_list ? static_cast<int>(m_list->m_entries.size()) : 0;
}

void UIComboBoxV2Wnd::AddItem(const std::string& text, int colour)
{
    if (!m_list)
        return;
    m_list->SendMsg(this, UIComboBoxEx::kAddLineMsg, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
    m_list->Resize(m_list->m_width, std::max(Count(), 1) * kLineHeight);
}

std::string UIComboBoxV2Wnd::GetText() const
{
    if (!m_list || m_curSel < 0 || m_curSel >= Count())
        return {};
    const auto it = m_list->m_entries.find(m_curSel);
    return it != m_list->m_entries.end() ? it->second.text : std::string();
}

void UIComboBoxV2Wnd::Toggle()
{
    const int bh = m_dropButton ? m_dropButton->m_height : 0;
    const int listHeight = m_list ? m_list->m_height : 0;
    Resize(m_width, m_height > bh ? bh : bh + listHeight);
    if (m_parent)
        m_parent->Invalidate();
    Invalidate();
}

void UIComboBoxV2Wnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!m_bgImage.empty())
        DrawBitmap(0, 0, GetUIBitmap(m_bgImage), 0);
    const std::string text = GetText();
    TextOutA(2, 3, text.c_str(), 0, 0, 12, 0x000000, false, false);
}

void UIComboBoxV2Wnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    SendMsg(this, UIButton::kClickMsg, kDropButtonId, 0, 0, 0);
}

void UIComboBoxV2Wnd::OnWheel(int delta)
{
    m_curSel += delta < 0 ? 1 : -1;
    m_curSel = std::max(std::min(m_curSel, Count() - 1), 0);
    if (m_parent)
        m_parent->SendMsg(this, kChoiceMsg, m_curSel, 0, 0, 0);
    Invalidate();
}

int64_t UIComboBoxV2Wnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIButton::kClickMsg:
        if (a == kDropButtonId)
            Toggle();
        return 0;
    case kChoiceMsg:
    {
        const int ownerId = m_parent ? m_parent->m_id : 0;
        if (g_windowMgr.GetWindowFlag(3, static_cast<unsigned int>(ownerId)) == 0)
            return 0;
        Toggle();
        m_curSel = static_cast<int32_t>(a);
        if (m_parent)
            m_parent->SendMsg(this, kChoiceMsg, a, 0, 0, 0);
        Invalidate();
        return 0;
    }
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}
