#include "windows/chat/UIEmotionListWnd.h"

#include "controls/buttons/UISpriteButton.h"
#include "controls/buttons/UITextButton.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/IUIChatWindow.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/UIEmotionWnd.h"

#include <cstdio>
#include <string>

namespace UIEmotionListWndParts
{

constexpr int kCellStep = 47;
constexpr int kFirstX = 11;
constexpr int kFirstY = 28;
constexpr int kIconSize = 40;
constexpr int kStartFrame = 5;
// E1B39F and, under the pointer, FF9A9A, in the text colours' byte order.
constexpr uint32_t kPageButtonColour = UIWindow::TextColour(0xE1B39F);
constexpr uint32_t kPageButtonHover = UIWindow::TextColour(0xFF9A9A);

CLuaBridge* EmotionLua()
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    return lua && lua->IsOpen() ? lua : nullptr;
}

UITextButton* PageButton(UIWindow* parent, int id, int msgId)
{
    auto* b = new UITextButton;
    b->SetText(MsgStr(msgId), kPageButtonColour, 0, 12, false, false);
    b->m_hoverColor = kPageButtonHover;
    b->SetToolTip(MsgStr(msgId));
    b->m_id = id;
    b->Move(-100, -100);
    parent->AddChild(b);
    return b;
}

} // namespace UIEmotionListWndParts

using namespace UIEmotionListWndParts;

void UIEmotionListWnd::OnCreate(int cx, int /*cy*/)
{
    AddCloseButton("Alt+L", cx);
    m_hover = m_drawnHover = -1;
    if (CLuaBridge* lua = EmotionLua())
        lua->CallFunc("GetEmotionOrderListSize", ">d", &m_count);
    if (m_count < 0)
        m_count = 0;
    const std::string sprite = platform::AcpLiteral("이팩트\\emotion.spr");
    const std::string act = platform::AcpLiteral("이팩트\\emotion.act");
    for (int i = 0; i < m_count; ++i)
    {
        auto* icon = new UISpriteButton;
        icon->Create(kIconSize, kIconSize);
        icon->SetSprite(sprite.c_str());
        icon->SetActName(act.c_str());
        icon->Move(-100, -100);
        icon->m_frame = kStartFrame;
        icon->m_animate = 1;
        int action = 0;
        if (CLuaBridge* lua = EmotionLua();
            lua && lua->CallFunc("GetEmotionActionByWndIdx", "d>d", i, &action) && action >= 0)
            icon->m_action = action;
        icon->m_id = kIcon;
        AddChild(icon);
        m_icons.push_back(icon);
    }
    m_previous = PageButton(this, kPrevious, 1053);
    m_next = PageButton(this, kNext, 1054);
    m_pageCount = (m_count + kPageSize - 1) / kPageSize;
    ShowPage();
}

std::string UIEmotionListWnd::PageText() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", m_page, m_pageCount);
    return text;
}

void UIEmotionListWnd::ShowPage()
{
    const int first = kPageSize * (m_page - 1);
    int x = kFirstX, y = kFirstY;
    for (int i = 0; i < m_count; ++i)
    {
        UISpriteButton* icon = m_icons[static_cast<size_t>(i)];
        if (i < first || i >= first + kPageSize)
        {
            icon->Move(-100, -100);
            continue;
        }
        icon->Move(x, y);
        if (x + 87 < m_width)
            x += kCellStep;
        else
        {
            x = kFirstX;
            y += kCellStep;
        }
    }
    const std::string text = PageText();
    const int width = GetTextWidth(text.c_str(), 0, 0, 12, false, false);
    const int t = (m_width - width) / 2;
    if (m_page >= 2)
        m_previous->Move(t - m_previous->m_width - 10, m_height - 22);
    else
        m_previous->Move(-100, -100);
    if (m_page < m_pageCount)
        m_next->Move(t + width + 10, m_height - 22);
    else
        m_next->Move(-100, -100);
    m_hover = -1;
    Invalidate();
}

int UIEmotionListWnd::HitTestCell(int x, int y) const
{
    const int columns = (m_width - kFirstX) / kCellStep;
    const int cell = columns * ((y - 20) / kCellStep) + (x - kFirstX) / kCellStep;
    if (cell < 0 || cell >= kPageSize || kPageSize * (m_page - 1) + cell >= m_count)
        return -1;
    return cell;
}

void UIEmotionListWnd::OnMouseMove(int x, int y)
{
    UIFrameWnd::OnMouseMove(x, y);
    m_hover = HitTestCell(x, y);
    if (m_hover != m_drawnHover)
        Invalidate();
}

void UIEmotionListWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (m_hover < 0)
        return;
    const char* text = nullptr;
    std::string chat;
    if (CLuaBridge* lua = EmotionLua();
        lua && lua->CallFunc("GetEmotionMsg", "d>s", kPageSize * (m_page - 1) + m_hover, &text) && text)
        chat = text;
    if (auto* shortcuts = dynamic_cast<UIEmotionWnd*>(g_windowMgr.GetWindow(UIEmotionWnd::kWindowId)))
    {
        shortcuts->SetSlotText(chat, -1);
        return;
    }
    if (auto* chatWindow = dynamic_cast<IUIChatWindow*>(g_windowMgr.GetWindow(1)))
        if (auto* input = dynamic_cast<UIEditCtrl*>(chatWindow->InputLine()))
        {
            input->SetText(chat.c_str());
            input->Invalidate();
        }
}

void UIEmotionListWnd::OnLBtnDblClk(int x, int y)
{
    // The cell under the pointer, the title strip included: there it is the top row's
    // cell, as the highlight shows.
    const int cell = HitTestCell(x, y);
    if (cell < 0)
        return;
    if (CLuaBridge* lua = EmotionLua())
        lua->CallFunc("ReqEmotionByIndex", "d", kPageSize * (m_page - 1) + cell);
}

void UIEmotionListWnd::OnProcess()
{
    for (UISpriteButton* icon : m_icons)
        if (icon->m_animate && icon->m_x >= 0)
            icon->Invalidate();
}

void UIEmotionListWnd::OnDraw()
{
    DrawTitleBar(false, MsgStr(542), 0);
    DrawBody(17, 0, nullptr);
    m_drawnHover = m_hover;
    if (m_hover >= 0)
    {
        const int columns = std::max(1, (m_width - kFirstX) / kCellStep);
        FillRoundRect(kFirstX + kCellStep * (m_hover % columns), kFirstY + kCellStep * (m_hover / columns),
                      kIconSize, kIconSize, SkinColorChip(14, 6));
    }
    const std::string text = PageText();
    TextOutCentered(0, m_height - 20, text.c_str(), m_width, 0, 12, 0, false);
}

void UIEmotionListWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->width = m_width;
    m_record->height = m_height;
}

int64_t UIEmotionListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIButton::kClickMsg:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        }
        break;
    case UITextButton::kClickLinkMsg:
        if (a == kPrevious && m_page > 1)
            --m_page;
        else if (a == kNext && m_page < m_pageCount)
            ++m_page;
        else if (a != kPrevious && a != kNext)
            return 0;
        ShowPage();
        return 0;
    case 34:
        m_record = g_windowMgr.LayoutAt(a);
        if (m_record)
        {
            if (m_record->width <= 0 || m_record->height <= 0 || !m_record->IsValid())
            {
                m_record->x = 200;
                m_record->y = 200;
                m_record->width = 246;
                m_record->height = 330;
            }
            Move(m_record->x, m_record->y);
        }
        return 0;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
