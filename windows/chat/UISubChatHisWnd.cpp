#include "windows/chat/UISubChatHisWnd.h"

#include "3dlib/ScreenQuad.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/text/UIChatHisBox.h"
#include "controls/text/UIEditCtrl2.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/ChatLayoutStore.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>

namespace UISubChatHisWndParts
{

constexpr uint32_t kColourKey = 0xFFFF00FF;
constexpr uint32_t kBackdropColour = 0x66000000;
constexpr int kChatWindow = 1;
constexpr int kFilterWindow = 132;

} // namespace UISubChatHisWndParts

UISubChatHisWnd::UISubChatHisWnd() = default;

// The manager forgets a deleted window's key itself (OnWindowDeleted).
UISubChatHisWnd::~UISubChatHisWnd() = default;

std::map<int, UISubChatHisWnd*> UISubChatHisWnd::OpenWindows()
{
    std::map<int, UISubChatHisWnd*> open;
    for (const auto& [key, window] : g_windowMgr.m_chatAttachedWnds)
        if (auto* sub = dynamic_cast<UISubChatHisWnd*>(window))
            open[key] = sub;
    return open;
}

UIWindow* UISubChatHisWnd::Construct(int index)
{
    auto* w = new UISubChatHisWnd;
    w->m_index = index;
    w->SetId(kWindowId);
    return w;
}

UISubChatHisWnd* UISubChatHisWnd::Make(int index, int x, int y, int width, int height)
{
    const bool made = g_windowMgr.m_chatAttachedWnds.count(index) == 0;
    auto* w = dynamic_cast<UISubChatHisWnd*>(g_windowMgr.OpenSubChatHistory(index, x, y, width, height));
    if (w && made)
        if (SubChatWndRecord* record = ChatLayoutStore::Find(false, index))
        {
            record->values[2] = w->m_width;
            record->values[3] = w->m_height;
        }
    return w;
}

void UISubChatHisWnd::Delete(int index)
{
    auto& open = g_windowMgr.m_chatAttachedWnds;
    auto it = open.find(index);
    if (it == open.end())
        return;
    UIWindow* gone = it->second;
    open.erase(it);
    if (auto* sub = dynamic_cast<UISubChatHisWnd*>(gone))
        sub->m_index = -1;
    g_windowMgr.RemoveWindow(gone);
    std::map<int, UIWindow*> renumbered;
    int next = 0;
    for (auto& [key, window] : open)
    {
        if (auto* sub = dynamic_cast<UISubChatHisWnd*>(window))
            sub->m_index = next;
        renumbered[next++] = window;
    }
    open = std::move(renumbered);
}

int UISubChatHisWnd::SteppedWidth(int width)
{
    width = std::min(width, kMaxWidth);
    return width < kMinWidth ? kMinWidth : kMinWidth + (width - kMinWidth) / 32 * 32;
}

int UISubChatHisWnd::SteppedHeight(int height)
{
    height = std::min(height, kMaxHeight);
    return height < kMinHeight ? kMinHeight : kMinHeight + (height - kMinHeight) / 32 * 32;
}

void UISubChatHisWnd::SetTitleWidth(const std::string& name)
{
    const int width = GetTextWidth(name.c_str(), static_cast<int>(name.size()), 0, 12, false, false);
    m_titleWidth = width < 15 ? 25 : width + 10;
}

void UISubChatHisWnd::OnCreate(int cx, int cy)
{
    using namespace UISubChatHisWndParts;
    auto button = [this](int id) { return UIDialogParts::AddLookButton(this, id); };
    m_reattachBtn = button(kReattach);
    m_reattachBtn->Move(m_titleWidth + 1, 4);
    m_filterBtn = button(kFilters);
    m_filterBtn->Move(m_titleWidth + 15, 5);
    m_closeBtn = button(kClose);

    m_history = new UIChatHisBox;
    m_history->Create(0, 0, cx - 8, cy - kBottomMargin - kTitleHeight - 4, 1);
    m_history->Move(5, 20);
    AddChild(m_history);

    m_grip = new UIResizer;
    m_grip->Create(14, 14);
    m_grip->SetResizeMode(UIResizer::BOTTOM_RIGHT);
    m_grip->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_grip->SetColors(kColourKey, kColourKey);
    m_grip->Move(cx - 15, cy - 15);
    AddChild(m_grip);

    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    m_backdrop = UIBackgroundBox{ax, ay + kTitleHeight, cx, cy - kTitleHeight, 0, kBackdropColour, 0};

    if (const SubChatWndRecord* record = ChatLayoutStore::Find(false, m_index))
    {
        m_name = record->name;
        SetTitleWidth(m_name);
    }
    m_renameField = new UIEditCtrl2;
    m_renameField->Create(100, 19);
    m_renameField->Move(-100, -100);
    AddChild(m_renameField);
    ApplySkin();
}

void UISubChatHisWnd::ApplySkin()
{
    const auto look = UIDialogParts::SetButtonLook;
    if (g_windowMgr.IsNewUIQuil())
    {
        const char* folder = "UIRenewal\\chat\\";
        look(m_filterBtn, folder, "option_a.bmp", "option_b.bmp", "option_b.bmp", 3949);
        look(m_reattachBtn, folder, "stickon_a.bmp", "stickon_b.bmp", "stickon_c.bmp", 3951);
        look(m_closeBtn, folder, "del_a.bmp", "del_b.bmp", "del_c.bmp", 0);
    }
    else
    {
        const char* folder = "basic_interface\\";
        look(m_reattachBtn, folder, "stickon_a.bmp", "stickon_b.bmp", "stickon_b.bmp", 0);
        look(m_filterBtn, folder, "battle_option2_a.bmp", "battle_option2_b.bmp", "battle_option2_b.bmp", 0);
        look(m_closeBtn, folder, "wnd_mini_a.bmp", "wnd_mini_b.bmp", "wnd_mini_b.bmp", 0);
    }
    UpdateTabButtons();
}

void UISubChatHisWnd::UpdateTabButtons()
{
    if (!m_closeBtn)
        return;
    const int w = m_width;
    const bool unlocked = ChatLayoutStore::CanDrag();
    if (g_windowMgr.IsNewUIQuil())
    {
        Invalidate();
        if (unlocked)
        {
            m_filterBtn->Move(w - 51, 0);
            m_reattachBtn->Move(w - 35, 0);
            m_closeBtn->Move(w - 19, 0);
        }
        else
        {
            m_closeBtn->Move(-100, -100);
            m_reattachBtn->Move(-100, -100);
            m_filterBtn->Move(w - 19, 0);
        }
        return;
    }
    if (unlocked)
    {
        m_closeBtn->Move(w - m_closeBtn->m_width - 2, 4);
        m_reattachBtn->Move(m_closeBtn->m_x - m_reattachBtn->m_width - 2, 4);
        m_filterBtn->Move(m_reattachBtn->m_x - m_filterBtn->m_width - 2, 4);
    }
    else
    {
        m_closeBtn->Move(-100, -100);
        m_reattachBtn->Move(-100, -100);
        m_filterBtn->Move(w - m_filterBtn->m_width - 2, 4);
    }
}

void UISubChatHisWnd::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    if (m_history)
        m_history->Resize(cx - 8, cy - kBottomMargin - kTitleHeight - 4, true);
    if (m_grip)
        m_grip->Move(cx - 15, cy - 15);
    if (m_closeBtn)
        m_closeBtn->Move(m_titleWidth + 26, 5);
    m_backdrop.width = cx;
    m_backdrop.height = cy - kTitleHeight;
    if (SubChatWndRecord* record = ChatLayoutStore::Find(false, m_index))
    {
        record->values[2] = cx;
        record->values[3] = cy;
    }
}

void UISubChatHisWnd::Move(int x, int y)
{
    UIFrameWnd::Move(x, y);
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    m_backdrop.x = ax;
    m_backdrop.y = ay + kTitleHeight;
    if (SubChatWndRecord* record = ChatLayoutStore::Find(false, m_index))
    {
        record->values[0] = ax;
        record->values[1] = ay;
    }
}

void UISubChatHisWnd::SaveInfo()
{
    // Only the two windows of the manager's table (130, 131) keep a rectangle there.
    UILayoutId id = m_id == WID_SUB_CHAT_HIS1   ? LAYOUT_SUB_CHAT_ST
                    : m_id == WID_SUB_CHAT_HIS2 ? LAYOUT_SUB_CHAT_BT
                                                : LAYOUT_NONE;
    if (id == LAYOUT_NONE)
        return;
    UIRectInfo& r = g_windowMgr.Layout(id);
    r.x = m_x;
    r.y = m_y;
    r.width = m_width;
    r.height = m_height;
}

bool UISubChatHisWnd::HasBackdrop(RECT& rect)
{
    rect =
        RECT{m_backdrop.x, m_backdrop.y, m_backdrop.x + m_backdrop.width, m_backdrop.y + m_backdrop.height};
    return true;
}

void UISubChatHisWnd::DrawBackdrop()
{
    using UISubChatHisWndParts::kBackdropColour;
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    DrawColorRect(ax + 1, ay + 1, m_titleWidth - 2, 16, kBackdropColour);
    DrawColorRect(m_backdrop.x + 1, m_backdrop.y + 1, m_backdrop.width - 2, m_backdrop.height - 2,
                  kBackdropColour);
}

void UISubChatHisWnd::OnDraw()
{
    using UISubChatHisWndParts::kColourKey;
    ClearDC(kColourKey);
    TextOutA(5, 4, m_name.c_str(), -1, 0, 12, 0x000000, false, false);
    TextOutA(4, 3, m_name.c_str(), -1, 0, 12, 0xFFFFFF, false, false);
    const int t = m_titleWidth, w = m_width, h = m_height;
    struct Box
    {
        int x, y, w, h;
    };
    for (const Box& b : {Box{2, 0, t - 5, 1}, Box{1, 1, 1, 1}, Box{0, 2, 1, h - 4}, Box{t, 16, w - t - 3, 1}})
        FillRect(b.x, b.y, b.w, b.h, 0xFFFFFF);
    for (const Box& b : {Box{t - 3, 0, 1, 1}, Box{t - 2, 1, 1, 1}, Box{t - 1, 2, 1, 15}, Box{w - 3, 16, 1, 1},
                         Box{w - 2, 17, 1, 1}, Box{w - 1, 18, 1, h - 20}, Box{1, h - 2, 1, 1},
                         Box{w - 2, h - 2, 1, 1}, Box{2, h - 1, w - 4, 1}})
        FillRect(b.x, b.y, b.w, b.h, 0x8E8E8E);
}

void UISubChatHisWnd::NotifyFilterWindow(int mode)
{
    if (UIWindow* filters = g_windowMgr.GetWindow(UISubChatHisWndParts::kFilterWindow))
        filters->SendMsg(this, 6, kFilters, m_index, 0, mode);
}

void UISubChatHisWnd::OnLBtnDown(int x, int y)
{
    if (!ChatLayoutStore::CanDrag())
        return;
    NotifyFilterWindow(2);
    UIFrameWnd::OnLBtnDown(x, y);
}

void UISubChatHisWnd::OnLBtnDblClk(int x, int y)
{
    if (!ChatLayoutStore::CanDrag() || x <= 0 || x >= m_titleWidth || y <= 0 || y >= kTitleHeight)
        return;
    m_renameField->SetText("");
    m_renameField->Resize(m_titleWidth - 10, 14);
    m_renameField->Move(5, 2);
    g_windowMgr.SetFocusEdit(m_renameField);
}

void UISubChatHisWnd::OnMouseMove(int x, int y)
{
    if (g_windowMgr.GetCapture() == this)
        UIFrameWnd::OnMouseMove(x, y);
}

void UISubChatHisWnd::OnLBtnUp(int x, int y)
{
    UIFrameWnd::OnLBtnUp(x, y);
    UIWindow* chat = g_windowMgr.GetWindow(UISubChatHisWndParts::kChatWindow);
    if (!ChatLayoutStore::CanDrag() || !chat)
        return;
    int ax = 0, ay = 0, cx = 0, cy = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    g_windowMgr.GetAbsoluteOffset(chat, &cx, &cy);
    const int bx = ax, by = ay + m_height;
    if (bx >= cx && bx <= cx + chat->m_width && by >= cy && by <= cy + chat->m_height)
        chat->SendMsg(this, 118);
}

void UISubChatHisWnd::Rename()
{
    using UISubChatHisWndParts::kColourKey;
    const std::string typed = m_renameField->GetText();
    const int oldTitle = m_titleWidth;
    const int width = GetTextWidth(typed.c_str(), static_cast<int>(typed.size()), 0, 12, false, false);
    if (!typed.empty() && width + 10 < m_width - 50)
    {
        m_name = typed;
        if (SubChatWndRecord* record = ChatLayoutStore::Find(false, m_index))
            record->name = typed;
        SetTitleWidth(typed);
    }
    else if (width + 10 >= m_width - 50)
        g_windowMgr.ErrorMsg(MsgStr(1577), 0, 1, 0, 0, nullptr, 280, 120);
    m_renameField->Move(-100, -100);
    m_renameField->SetText("");
    Invalidate();
    UpdateTabButtons();
    if (UIWindow* chat = g_windowMgr.GetWindow(UISubChatHisWndParts::kChatWindow))
        chat->SendMsg(this, 54);
    ClearDCRect(kColourKey, RECT{0, 0, std::max(oldTitle, m_titleWidth) + 50, 26});
    NotifyFilterWindow(2);
}

void UISubChatHisWnd::Close()
{
    const int index = m_index;
    ChatLayoutStore::Erase(false, index);
    NotifyFilterWindow(1);
    Delete(index);
}

int64_t UISubChatHisWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        if (sender && sender == m_renameField && m_renameField->m_x != -100)
        {
            Rename();
            return 0;
        }
        if (UIWindow* chat = g_windowMgr.GetWindow(UISubChatHisWndParts::kChatWindow))
            chat->SendMsg(this, 0);
        return 0;
    case 3:
    case 4:
        if (m_history)
            m_history->SendMsg(this, msg == 3 ? 9 : 10);
        return 0;
    case 6:
        switch (a)
        {
        case kFilters:
        {
            UIWindow* filters = g_windowMgr.GetWindow(UISubChatHisWndParts::kFilterWindow);
            if (!filters)
                filters = g_windowMgr.MakeWindow(UISubChatHisWndParts::kFilterWindow);
            if (filters)
                filters->SendMsg(this, 6, kFilters, m_index, 0, 0);
            return 0;
        }
        case kClose:
            Close();
            return 0;
        case kNameChosen:
            g_windowMgr.SetWhisperTarget(reinterpret_cast<const char*>(b));
            return 0;
        case kReattach:
            if (UIWindow* chat = g_windowMgr.GetWindow(UISubChatHisWndParts::kChatWindow))
                chat->SendMsg(this, 118);
            return 0;
        default:
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
    case 14:
        if (a == UIResizer::BOTTOM_RIGHT && ChatLayoutStore::CanDrag())
        {
            const int w = SteppedWidth(static_cast<int>(b)), h = SteppedHeight(static_cast<int>(c));
            if (w != m_width || h != m_height)
            {
                Resize(w, h);
                m_grip->Move(w - 15, h - 15);
                UpdateTabButtons();
            }
        }
        return 0;
    case 34:
        if (UIRectInfo* r = g_windowMgr.LayoutAt(a))
        {
            // A saved rectangle off the screen or without a size is first reset.
            if (!r->IsValid())
                r->SetDefault();
            Move(r->x, r->y);
            Resize(r->width, r->height);
        }
        return 0;
    case 37:
    {
        const char* text = reinterpret_cast<const char*>(a);
        if (!text || !m_history)
            return 0;
        const char* nameArg = reinterpret_cast<const char*>(c);
        const std::string name = nameArg ? std::string(nameArg, strnlen(nameArg, 24)) : std::string();
        const char* tag = name.empty() ? nullptr : name.c_str();
        const auto colour = static_cast<uint32_t>(b);
        m_history->StoreRawLine(text, colour, tag);
        if (std::string(text).find("<ITEML>") != std::string::npos)
            m_history->AddLine(text, colour, tag);
        else
            m_history->AddText(text, colour, tag);
        return 0;
    }
    case 116:
        if (sender && sender == m_history)
            ClearDCRect(UISubChatHisWndParts::kColourKey,
                        RECT{m_history->m_x, m_history->m_y, m_width - 3, m_height - kBottomMargin});
        return 0;
    case kNameKnownMsg:
        m_history->OnPlayerNameKnown(reinterpret_cast<const char*>(a));
        return 0;
    case 169:
        ApplySkin();
        Invalidate();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
