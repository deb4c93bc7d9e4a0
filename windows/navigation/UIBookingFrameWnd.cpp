#include "windows/navigation/UIBookingFrameWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "platform/text/CodePage.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace
{

constexpr int kBookingMaxLevelText = 99999;

} // namespace

void UIBookingFrameWnd::SaveInfo()
{
    if (!m_layout)
        return;
    m_layout->x = m_x;
    m_layout->y = m_y;
    m_layout->width = m_width;
    m_layout->height = m_minimised ? m_restoreHeight : m_height;
}

int64_t UIBookingFrameWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 34)
    {
        TakeLayout(a);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIBookingFrameWnd::MessageBox(const std::string& text)
{
    g_windowMgr.ErrorMsg(text.c_str(), 0, 0, 0, 0, platform::AcpLiteral("메시지").c_str(), 280, 120);
}

int UIBookingFrameWnd::ParseLevelText(const std::string& text)
{
    int value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return -1;
        value = std::min(value * 10 + (c - '0'), kBookingMaxLevelText);
    }
    return value;
}

void UIBookingFrameWnd::DrawTitleBar()
{
    UIFrameWnd::DrawTitleBar(true, nullptr, 0);
}

void UIBookingFrameWnd::DrawBody()
{
    FillRect(0, kTitleHeight, m_width, m_height - 38, SkinColorChip(2, 2));
}

void UIBookingFrameWnd::DrawButtonBar()
{
    if (m_height > kTitleHeight)
        UIFrameWnd::DrawButtonBar(2, 0, 1);
}

UIBitmapButton* UIBookingFrameWnd::AddCloseButton()
{
    return UIFrameWnd::AddCloseButton("", 0);
}

UIBitmapButton* UIBookingFrameWnd::AddMiniButton()
{
    return UIFrameWnd::AddMiniButton("", 0);
}

bool UIBookingFrameWnd::TakeLayout(intptr_t a)
{
    UIRectInfo* record = g_windowMgr.LayoutAt(a);
    if (!record)
        return false;
    m_layout = record;
    if (!record->IsValid())
        record->SetDefault();
    Move(record->x, record->y);
    return true;
}

void UIBookingFrameWnd::ToggleMinimise(int minimisedHeight)
{
    if (!m_minimised)
    {
        m_restoreHeight = m_height;
        Resize(m_width, minimisedHeight);
    }
    else
        Resize(m_width, m_restoreHeight);
    m_minimised = !m_minimised;
    Invalidate();
}

UIStaticText* UIBookingFrameWnd::AddLabel(int x, int y, int w, int h, const char* text, bool outlined)
{
    auto* label = new UIStaticText;
    label->Create(w, h);
    label->Move(x, y);
    label->SetText(text ? text : "", outlined ? 1 : 0);
    if (outlined)
        label->m_shadow = 1;
    AddChild(label);
    return label;
}

UIStaticText* UIBookingFrameWnd::AddTitleLabel(const char* text)
{
    UIStaticText* label = AddLabel(16, 2, m_width - 32, 15, text, false);
    label->m_shadow = 1;
    return label;
}

void UIBookingFrameWnd::AddFilterLabels()
{
    AddLabel(10, 23, m_width - 10, 30, "LEVEL", true);
    AddLabel(10, 45, m_width - 10, 30, "MAP", true);
    AddLabel(10, 70, m_width - 10, 30, "JOB", true);
}

UIEditCtrl* UIBookingFrameWnd::AddLevelEdit(const char* text)
{
    auto* edit = new UIEditCtrl;
    edit->Create(40, 16);
    edit->Move(50, 20);
    edit->m_maxLength = 5;
    edit->SetBackColor(232, 232, 232);
    edit->SetBorderColor(100, 100, 100);
    AddChild(edit);
    edit->SetText(text ? text : "");
    return edit;
}

UIComboBoxDefWnd* UIBookingFrameWnd::AddCombo(int x, int y, int w)
{
    auto* combo = new UIComboBoxDefWnd;
    combo->m_listHeight = 80;
    combo->m_edgeRed = combo->m_edgeGreen = combo->m_edgeBlue = 100;
    combo->m_fillRed = combo->m_fillGreen = combo->m_fillBlue = 232;
    combo->Create(w, 18);
    combo->Move(x, y);
    AddChild(combo);
    return combo;
}
