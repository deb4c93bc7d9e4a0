#include "windows/chat/UINewChatWnd.h"

#include "3dlib/ScreenQuad.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/ClientMain.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/TextSplit.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIChatEditCtrl.h"
#include "controls/text/UIChatHisBox.h"
#include "controls/text/UIItemTagCtrl.h"
#include "controls/gauges/UIResizer.h"
#include "controls/lists/UITabControl.h"
#include "controls/text/UIWhisperEditCtrl.h"
#include "windows/chat/ChatLayoutStore.h"
#include "windows/chat/ChatWindows.h"
#include "windows/chat/ChatLogFiles.h"
#include "windows/login/UIDialogParts.h"
#include "windows/chat/UISubChatHisWnd.h"

#include <algorithm>
#include <cstring>

namespace UINewChatWndParts
{

constexpr uint32_t kColourKey = 0xFFFF00FF;
constexpr uint32_t kGrey = 0x8E8E8E;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kPlainChatKindForced = 22;
constexpr int kFontHeight = 12;

std::string OldLookPath(const char* name)
{
    return UIPath((std::string("basic_interface\\") + name).c_str());
}

std::string NewLookPath(const char* name)
{
    return UIPath((std::string("UIRenewal\\chat\\") + name).c_str());
}

bool HasItemTags(const std::string& text)
{
    return text.find("<ITEML>") != std::string::npos || text.find("</ITEML>") != std::string::npos;
}

bool HasAnyLinkTag(const std::string& text)
{
    return HasItemTags(text) || text.find("<NAVIL>") != std::string::npos ||
           text.find("</NAVIL>") != std::string::npos;
}

void Park(UIWindow* w)
{
    if (w)
        w->Move(-100, -100);
}

} // namespace UINewChatWndParts

UINewChatWnd::UINewChatWnd()
{
    g_windowMgr.m_switches.chatStickOn = 1;
}

UINewChatWnd::~UINewChatWnd()
{
    ChatLayoutStore::Save(g_sessionMgr.m_workingFolder);
    m_tabBoxes.clear();
}

bool UINewChatWnd::NewLook() const
{
    return g_windowMgr.IsNewUIQuil();
}

bool UINewChatWnd::InputOpen() const
{
    return g_windowMgr.m_chatMode != 0;
}

bool UINewChatWnd::ChatModeSwitch() const
{
    return g_windowMgr.CanSetChatMode() != 0;
}

void UINewChatWnd::SendToGame(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (CMode* game = g_modeMgr.GetGameMode())
        game->SendMsg(msg, a, b, c, d);
}

UIWindow* UINewChatWnd::InputLine()
{
    return m_chatLine;
}

UIWindow* UINewChatWnd::SecondEdit()
{
    return m_whisper;
}

UIWindow* UINewChatWnd::WhisperNameBox()
{
    return m_whisper;
}

std::vector<std::string>& UINewChatWnd::WhisperNames()
{
    static std::vector<std::string> none;
    return m_whisper ? m_whisper->m_names : none;
}

int& UINewChatWnd::WhisperIndex()
{
    static int none = 0;
    return m_whisper ? m_whisper->m_namePos : none;
}

int UINewChatWnd::HeightOfLevel(int level)
{
    return level > 0 ? kInputHeight + (level + 3) * 14 + kTabBarHeight : kInputHeight;
}

int UINewChatWnd::SteppedLevel(int level, bool up)
{
    int step = up ? 1 : -1;
    if (level > 0)
        step *= 3;
    const int s = level + step;
    const int next = s > 0 ? (s / 3) * 3 + 1 : (level > 0 ? 0 : s);
    // Past either end the level wraps as SetHeightLevel takes it.
    return next > kMaxLevel ? 0 : next < 0 ? kMaxLevel : next;
}

// ---- Creation and placement ------------------------------------------------------------

UIChatHisBox* UINewChatWnd::NewTabBox(int height)
{
    auto* box = new UIChatHisBox;
    box->Create(0, 0, m_width - 8, height, 1);
    box->Move(-m_width - 100, -100);
    box->m_id = kHistoryBox;
    AddChild(box);
    m_tabBoxes.push_back(box);
    return box;
}

void UINewChatWnd::OnCreate(int cx, int cy)
{
    using namespace UINewChatWndParts;
    m_state = cy <= kInputHeight ? 0 : std::min((cy - 90) / 42 + 1, 4);
    m_tabWidth = 0;
    m_lockX = cx - 20;

    m_tabStrip = new UITabControl;
    m_tabStrip->Create(1, kTabBarHeight + 1);
    m_tabStrip->Setup(UITabControl::TOP, kTabBarHeight, 10, true, true, true, 0, 0, 0xFFFFFF, kGrey, 0xFFFFFF,
                      0xFFFFFF);
    m_tabStrip->Move(3, 0);
    AddChild(m_tabStrip);

    auto button = [this](int id) { return UIDialogParts::AddLookButton(this, id); };
    m_detachBtn = button(kDetach);
    m_filterBtn = button(kFilters);
    m_addBtn = button(kAddTab);
    m_deleteBtn = button(kDeleteTab);

    for (const auto& [index, record] : ChatLayoutStore::Tabs())
    {
        m_tabStrip->AddTab(record.name.c_str(), "");
        NewTabBox(70);
    }
    m_tabStrip->m_curTab = 0;
    RecomputeTabWidth();
    m_detachBtn->Move(2 * m_tabWidth + 4, 4);
    m_filterBtn->Move(2 * m_tabWidth + 19, 5);
    m_addBtn->Move(2 * m_tabWidth + 34, 5);

    // The floating windows of the layout, each at its saved place.
    std::vector<SubChatWndRecord> floats;
    for (const auto& [index, record] : ChatLayoutStore::Floats())
        floats.push_back(record);
    for (size_t i = 0; i < floats.size(); ++i)
        UISubChatHisWnd::Make(static_cast<int>(i), floats[i].values[0], floats[i].values[1],
                              floats[i].values[2], floats[i].values[3]);

    m_chatLine = new UIChatEditCtrl;
    m_chatLine->Create(460, 16);
    m_chatLine->Move(110, cy - 20);
    m_chatLine->m_maxLength = kLineBytes;
    m_chatLine->SetBackColor(240, 240, 240);
    m_chatLine->m_id = kHistoryBox;
    AddChild(m_chatLine);
    m_focusCtrl = m_chatLine;
    g_windowMgr.SetFocusEdit(m_chatLine);

    m_whisper = new UIWhisperEditCtrl;
    m_whisper->Create(90, 16);
    m_whisper->Move(6, cy - 20);
    m_whisper->m_maxLength = kWhisperBytes;
    m_whisper->SetBackColor(240, 240, 240);
    AddChild(m_whisper);

    m_defaultButtonId = kSend;

    m_bottomGrip = new UIResizer;
    m_bottomGrip->SetBitmap(OldLookPath("dialog_mid.bmp").c_str());
    const CBitmapRes* grip = GetUIBitmap(OldLookPath("dialog_mid.bmp"));
    m_bottomGrip->Create(grip ? grip->GetWidth() : 8, grip ? grip->GetHeight() : 8);
    m_bottomGrip->SetResizeMode(UIResizer::LEFT);
    m_bottomGrip->Move(2, cy - m_bottomGrip->m_height);
    AddChild(m_bottomGrip);

    m_whisperListBtn = button(kWhisperList);
    m_whisperListBtn->Move(97, cy - 21);
    m_whisperListBtn->SetToolTip(MsgStr(3187));
    m_sizeBtn = button(kSize);
    m_sizeBtn->Move(586, cy - 17);
    m_sizeBtn->SetToolTip(MsgStr(3189));
    m_chatModeBtn = button(kChatMode);
    m_chatModeBtn->Move(572, cy - 17);
    m_chatModeBtn->SetToolTip(MsgStr(3188));

    m_topGrip = new UIResizer;
    m_topGrip->Create(cx - 26, 6);
    m_topGrip->SetResizeMode(UIResizer::TOP);
    m_topGrip->SetColors(kColourKey, kColourKey);
    m_topGrip->Move(3, 16);
    AddChild(m_topGrip);

    ApplySkin();

    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    m_backdrop.x = ax + 3;
    m_backdrop.y = ay + kTabBarHeight;
    m_backdrop.width = cx - 6;
    m_backdrop.height = cy - kTabBarHeight - kInputHeight;
    m_backdrop.argb = kBackdropColour;

    if (!ChatModeSwitch())
    {
        g_windowMgr.m_chatMode = 1;
        LayoutInputLine();
        g_windowMgr.SetFocusEdit(m_focusCtrl);
    }
}

void UINewChatWnd::PlaceFirst()
{
    UILayoutSwitches& s = g_windowMgr.m_switches;
    const int W = g_windowMgr.m_screenWidth, H = g_windowMgr.m_screenHeight;
    if (s.chatWndX < 0 || s.chatWndY < 0 || s.chatWndX > W - m_width || s.chatWndY > H - m_height)
    {
        s.chatWndX = 0;
        s.chatWndY = H - m_height - 10;
    }
    m_x = s.chatWndX;
    m_y = s.chatWndY;
    SetHeightLevel(s.chatWndStatus);
    Move(m_x, m_y);
}

void UINewChatWnd::ApplySkin()
{
    const auto look = UIDialogParts::SetButtonLook;
    const bool quil = NewLook();
    const char* folder = quil ? "UIRenewal\\chat\\" : "basic_interface\\";
    if (quil)
    {
        look(m_detachBtn, folder, "stickoff_a.bmp", "stickoff_b.bmp", "stickoff_c.bmp", 3950);
        look(m_filterBtn, folder, "option_a.bmp", "option_b.bmp", "option_b.bmp", 3949);
        look(m_addBtn, folder, "add_a.bmp", "add_b.bmp", "add_b.bmp", 3952);
        look(m_deleteBtn, folder, "del_a.bmp", "del_b.bmp", "del_c.bmp", 0);
        look(m_sizeBtn, folder, "size_btn0.bmp", "size_btn1.bmp", "size_btn2.bmp", 3189);
        look(m_chatModeBtn, folder, "send_btn0.bmp", "send_btn1.bmp", "send_btn2.bmp", 3188);
    }
    else
    {
        look(m_detachBtn, folder, "stickoff_a.bmp", "stickoff_b.bmp", "stickoff_b.bmp", 0);
        look(m_filterBtn, folder, "battle_option2_a.bmp", "battle_option2_b.bmp", "battle_option2_b.bmp", 0);
        look(m_addBtn, folder, "battle_option_a.bmp", "battle_option_b.bmp", "battle_option_b.bmp", 0);
        look(m_deleteBtn, folder, "wnd_mini_a.bmp", "wnd_mini_b.bmp", "wnd_mini_b.bmp", 0);
        look(m_sizeBtn, folder, "sys_base_off.bmp", "sys_base_on.bmp", "sys_base_on.bmp", 3189);
        look(m_chatModeBtn, folder, "sys_base_off.bmp", "sys_base_on.bmp", "sys_base_on.bmp", 3188);
    }
    look(m_whisperListBtn, folder, "dialog_btn0.bmp", "dialog_btn1.bmp", "dialog_btn2.bmp", 3187);
    if (m_bottomGrip)
        m_bottomGrip->SetBitmap(
            UIPath((std::string(folder) + (quil ? "resizer.bmp" : "dialog_mid.bmp")).c_str()).c_str());
    if (m_chatLine)
        m_chatLine->Resize(quil ? 445 : 460, 16);
    if (m_whisper)
        m_whisper->Resize(quil ? 84 : 90, 16);
    UpdateTabButtons();
    LayoutInputLine();
}

// ---- Layout ------------------------------------------------------------------------------

void UINewChatWnd::LayoutInputLine()
{
    using UINewChatWndParts::Park;
    UIWindow* controls[] = {m_whisper, m_chatLine, m_bottomGrip, m_whisperListBtn, m_sizeBtn, m_chatModeBtn};
    if (!InputOpen())
    {
        for (UIWindow* w : controls)
            Park(w);
        Invalidate();
        return;
    }
    const int h = m_height;
    const int gripH = m_bottomGrip ? m_bottomGrip->m_height : 0;
    if (NewLook())
    {
        if (m_whisper)
            m_whisper->Move(27, h - 20);
        if (m_chatLine)
            m_chatLine->Move(129, h - 20);
        if (m_whisperListBtn)
            m_whisperListBtn->Move(112, h - 21);
        if (m_sizeBtn)
            m_sizeBtn->Move(m_width - 21, h - 21);
        if (m_chatModeBtn)
            m_chatModeBtn->Move(4, h - 21);
    }
    else
    {
        if (m_whisper)
            m_whisper->Move(6, h - 20);
        if (m_chatLine)
            m_chatLine->Move(110, h - 20);
        if (m_whisperListBtn)
            m_whisperListBtn->Move(97, h - 21);
        if (m_sizeBtn)
            m_sizeBtn->Move(586, h - 17);
        if (m_chatModeBtn)
            m_chatModeBtn->Move(572, h - 17);
    }
    if (m_bottomGrip)
        m_bottomGrip->Move(3, h - gripH);
    Invalidate();
}

void UINewChatWnd::UpdateTabButtons()
{
    using UINewChatWndParts::Park;
    const int w = m_width;
    const bool unlocked = ChatLayoutStore::CanDrag();
    if (NewLook())
    {
        Invalidate();
        for (UIWindow* b : {m_filterBtn, m_detachBtn, m_addBtn, m_deleteBtn})
            Park(b);
        if (m_state <= 0 || !m_filterBtn)
            return;
        if (!unlocked)
        {
            m_filterBtn->Move(w - 38, 0);
            return;
        }
        m_filterBtn->Move(w - 83, 0);
        m_detachBtn->Move(w - 67, 0);
        m_addBtn->Move(w - 51, 0);
        m_deleteBtn->Move(w - 35, 0);
        return;
    }
    if (m_state <= 0 || !m_filterBtn)
    {
        for (UIWindow* b : {m_filterBtn, m_detachBtn, m_addBtn, m_deleteBtn})
            Park(b);
        return;
    }
    if (!unlocked)
    {
        Park(m_deleteBtn);
        Park(m_addBtn);
        Park(m_detachBtn);
        m_filterBtn->Move(m_lockX - m_filterBtn->m_width - 2, 4);
        return;
    }
    int x = m_lockX;
    for (UIWindow* b : {m_deleteBtn, m_addBtn, m_detachBtn, m_filterBtn})
    {
        x -= b->m_width + 2;
        b->Move(x, 4);
    }
}

void UINewChatWnd::ShowCurrentTab(bool place)
{
    if (place && m_state > 0)
        for (size_t i = 0; i < m_tabBoxes.size(); ++i)
        {
            if (static_cast<int>(i) == m_curTab)
            {
                m_tabBoxes[i]->Move(5, 18);
                m_tabBoxes[i]->Invalidate();
            }
            else
                m_tabBoxes[i]->Move(-m_width - 100, -100);
        }
    if (UIWindow* filters = g_windowMgr.GetWindow(kFilterWindow))
        filters->SendMsg(this, 6, kFilters, m_curTab, 1, 2);
    if (m_tabStrip)
        m_tabStrip->Invalidate();
    Invalidate();
}

void UINewChatWnd::SetHeightLevel(int level)
{
    using UINewChatWndParts::Park;
    g_windowMgr.DeleteWindow(kDropDownList);
    if (g_windowMgr.GetCapture() == this)
        return;
    if (level > kMaxLevel)
        level = 0;
    else if (level < 0)
        level = kMaxLevel;
    m_state = level;
    Invalidate();
    const int oldHeight = m_height;
    const int newHeight = HeightOfLevel(level);
    Resize(m_width, newHeight);
    Move(m_x, m_y + oldHeight - newHeight);
    if (level > 0)
    {
        for (size_t i = 0; i < m_tabBoxes.size(); ++i)
        {
            UIChatHisBox* box = m_tabBoxes[i];
            box->Resize(m_width - 8, newHeight - kTabBarHeight - kInputHeight - 4, true);
            box->Invalidate();
            if (static_cast<int>(i) == m_curTab)
                box->Move(5, 18);
            else
                box->Move(-m_width - 100, -100);
        }
        if (m_detachBtn)
            m_detachBtn->Move(2 * m_tabWidth + 4, 4);
        if (m_filterBtn)
            m_filterBtn->Move(2 * m_tabWidth + 19, 4);
        if (m_tabStrip)
            m_tabStrip->Move(3, 0);
    }
    else
    {
        for (UIChatHisBox* box : m_tabBoxes)
            box->Move(-m_width - 100, -100);
        Park(m_detachBtn);
        Park(m_filterBtn);
        Park(m_tabStrip);
    }
    Invalidate();
    UpdateTabButtons();
    LayoutInputLine();
}

void UINewChatWnd::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    m_backdrop.width = cx - 6;
    m_backdrop.height = cy - kTabBarHeight;
}

void UINewChatWnd::Move(int x, int y)
{
    UIFrameWnd::Move(x, y);
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    m_backdrop.x = ax + 3;
    m_backdrop.y = ay + kTabBarHeight;
    if (UIWindow* toggle = g_windowMgr.GetWindow(kSubChatToggle))
        toggle->SendMsg(this, 6, 192, x + m_width, y + m_height);
}

void UINewChatWnd::SaveInfo()
{
    UILayoutSwitches& s = g_windowMgr.m_switches;
    s.chatWndX = m_x;
    s.chatWndY = m_y;
    s.chatWndHeight = m_height;
    s.chatWndStatus = m_state;
}

void UINewChatWnd::SetShow(int show)
{
    m_show = show;
    if (show)
    {
        Invalidate();
        g_windowMgr.StoreWindowRect(this);
    }
    else
        g_windowMgr.ForgetStoredRect(this);
    for (UIChatHisBox* box : m_tabBoxes)
        box->SetShow(show);
    for (const auto& [index, window] : UISubChatHisWnd::OpenWindows())
        window->SetShow(show);
}

bool UINewChatWnd::HasBackdrop(RECT& rect)
{
    rect.left = m_backdrop.x;
    rect.top = m_backdrop.y;
    rect.right = m_backdrop.x + m_backdrop.width;
    rect.bottom = m_backdrop.y + m_backdrop.height;
    return true;
}

void UINewChatWnd::DrawBackdrop()
{
    if (m_state <= 0)
        return;
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    for (size_t i = 0; i < m_tabBoxes.size(); ++i)
    {
        const bool current = static_cast<int>(i) == m_curTab;
        DrawColorRect(ax + 3 + static_cast<int>(i) * m_tabWidth + 1, ay + (current ? 1 : 2), m_tabWidth - 1,
                      current ? 16 : 15, current ? 0x66000000 : 0x99000000);
    }
    DrawColorRect(m_backdrop.x + 1, m_backdrop.y + 1, m_backdrop.width - 2, m_backdrop.height - 1,
                  kBackdropColour);
}

// ---- Drawing and the mouse ---------------------------------------------------------------

void UINewChatWnd::OnDraw()
{
    using namespace UINewChatWndParts;
    const int w = m_width, h = m_height;
    ClearDC(kColourKey);
    FillRect(4, h - kInputHeight, w - 8, 1, kGrey);
    const int tabs = static_cast<int>(m_tabBoxes.size());
    if (h > kTabBarHeight + kInputHeight)
    {
        FillRect(3, 16, 1, h - 16, kWhite);
        FillRect(m_tabWidth * tabs + 3, 16, w - m_tabWidth * tabs - 10, 1, kWhite);
        FillRect(w - 6, 16, 1, 1, kGrey);
        FillRect(w - 5, 17, 1, 1, kGrey);
        FillRect(w - 4, 18, 1, h - 18, kGrey);
    }
    const bool quil = NewLook();
    if (InputOpen())
    {
        const CBitmapRes* back =
            GetUIBitmap(quil ? NewLookPath("chat_editbox_bg.bmp") : OldLookPath("dialog_bg.bmp"));
        if (back)
            DrawBitmap(0, h - back->GetHeight(), back, 0);
    }
    if (m_state <= 0)
        return;
    if (quil && !InputOpen())
        TextOutA(8, h - 18, MsgStr(3954), -1, 0, kFontHeight, kWhite, false, false);
    const int iconY = quil ? 0 : 4;
    auto look = [quil](const char* name) { return quil ? NewLookPath(name) : OldLookPath(name); };
    if (ChatModeSwitch())
    {
        const CBitmapRes* icon = GetUIBitmap(look(InputOpen() ? "chatmode_on.bmp" : "chatmode_off.bmp"));
        const int iconW = icon ? icon->GetWidth() : 14;
        m_chatModeIconX = (m_filterBtn ? m_filterBtn->m_x : 0) - iconW - 1;
        if (icon)
            DrawBitmap(m_chatModeIconX, iconY, icon, 0);
    }
    if (const CBitmapRes* lock =
            GetUIBitmap(look(ChatLayoutStore::CanDrag() ? "unlock_dragwnd.bmp" : "lock_dragwnd.bmp")))
        DrawBitmap(m_lockX, iconY, lock, 0);
}

void UINewChatWnd::OnLBtnDown(int x, int y)
{
    if (y < 1 || y > 20)
    {
        if (m_focusCtrl)
            g_windowMgr.SetFocusEdit(m_focusCtrl);
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (m_state <= 0 || y >= 14)
        return;
    if (x > m_lockX && x < m_lockX + 9)
    {
        ChatLayoutStore::SetCanDrag(!ChatLayoutStore::CanDrag());
        UpdateTabButtons();
        for (const auto& [index, window] : UISubChatHisWnd::OpenWindows())
        {
            window->UpdateTabButtons();
            window->Invalidate();
        }
        ClearDCRect(UINewChatWndParts::kColourKey, RECT{m_lockX, 4, m_lockX + 15, 13});
        Invalidate();
    }
    else if (ChatModeSwitch() && x > m_chatModeIconX && x < m_chatModeIconX + 14)
    {
        g_windowMgr.m_chatMode = InputOpen() ? 0 : 1;
        LayoutInputLine();
        Invalidate();
    }
}

void UINewChatWnd::OnMouseMove(int x, int y)
{
    if (g_windowMgr.GetCapture() == this && ChatLayoutStore::CanDrag())
        UIFrameWnd::OnMouseMove(x, y);
}

void UINewChatWnd::OnMouseHover(int x, int y)
{
    if (!NewLook() || m_state <= 0 || y < 1 || y > 15)
        return;
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode)
        return;
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    if (x > m_lockX)
        mode->ShowTransBalloon(MsgStr(ChatLayoutStore::CanDrag() ? 3944 : 3943), ax + m_lockX, ay - 20,
                               0xFFFFFFFF, 0, true);
    else if (m_filterBtn && x > m_chatModeIconX && x < m_filterBtn->m_x)
        mode->ShowTransBalloon(MsgStr(InputOpen() ? 3945 : 3946), ax + m_chatModeIconX, ay - 20, 0xFFFFFFFF,
                               0, true);
}

void UINewChatWnd::OnLBtnUp(int x, int y)
{
    UIFrameWnd::OnLBtnUp(x, y);
}

// ---- Messages ------------------------------------------------------------------------------

int64_t UINewChatWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    // A replay recorded with the chat window hidden keeps it still: nothing is typed,
    // shown, resized or re-laid out while it plays back.
    if (UIReplayHidesChat())
        return 1;
    switch (msg)
    {
    case 2:
        SetHeightLevel(SteppedLevel(m_state, a == 0));
        return 0;
    case 3:
    case 4:
        if (m_curTab >= 0 && m_curTab < static_cast<int>(m_tabBoxes.size()))
            m_tabBoxes[static_cast<size_t>(m_curTab)]->SendMsg(this, msg == 3 ? 9 : 10);
        return 0;
    case 6:
        switch (a)
        {
        case kSend:
            SendChatLine();
            return 0;
        case kFilters:
            if (UIWindow* filters = g_windowMgr.GetWindow(kFilterWindow)
                                        ? g_windowMgr.GetWindow(kFilterWindow)
                                        : g_windowMgr.MakeWindow(kFilterWindow))
                filters->SendMsg(this, 6, kFilters, m_curTab, 1, 0);
            return 0;
        case kDeleteTab:
            DeleteTab();
            return 0;
        case kSize:
            return SendMsg(this, 2, 0);
        case kDetach:
            return SendMsg(this, 117, m_curTab);
        case kAddTab:
            AddTab();
            return 0;
        case kWhisperList:
            OpenWhisperList();
            return 0;
        case kChatMode:
            OpenChatModeList();
            return 0;
        case kNameChosen:
            g_windowMgr.SetWhisperTarget(reinterpret_cast<const char*>(b));
            return 0;
        default:
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
    case 14:
        if (a != UIResizer::TOP)
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        if (c >= 72)
        {
            const int level = std::min(static_cast<int>((c - 72) / 14 + 1), kMaxLevel);
            if (level != m_state)
                SetHeightLevel(level);
        }
        else if (m_state > 0)
            SetHeightLevel(0);
        return 0;
    case 15:
        SetHeightLevel(static_cast<int>(a));
        return 0;
    case 16:
        if (m_state == 0)
            SetHeightLevel(1);
        return 0;
    case 22:
        if (a != m_curTab)
        {
            m_curTab = static_cast<int>(a);
            ShowCurrentTab(true);
        }
        else
            ShowCurrentTab(false);
        return 0;
    case 34:
        PlaceFirst();
        return 0;
    case 37:
        ShowChatLine(reinterpret_cast<const char*>(a), static_cast<uint32_t>(b), static_cast<int>(c),
                     reinterpret_cast<const char*>(d));
        return 0;
    case 39:
        Select(sender, static_cast<int>(a));
        return 0;
    case 54:
        if (m_chatLine)
            g_windowMgr.SetFocusEdit(m_chatLine);
        return 0;
    case 70:
        RemoveWhisperName(reinterpret_cast<const char*>(a));
        return 0;
    case 115:
        return 0;
    case 116:
        RenameOrRepaint(sender, a, b, c);
        return 0;
    case 117:
        DetachTab(sender == m_tabStrip, static_cast<int>(a));
        return 0;
    case 118:
        AttachWindow(sender);
        return 0;
    case 154:
        for (UIChatHisBox* box : m_tabBoxes)
            box->OnPlayerNameKnown(reinterpret_cast<const char*>(a));
        // The floating windows keep lines of their own.
        for (const auto& [index, window] : UISubChatHisWnd::OpenWindows())
            window->SendMsg(this, UISubChatHisWnd::kNameKnownMsg, a);
        return 0;
    case 169:
        ApplySkin();
        for (const auto& [index, window] : UISubChatHisWnd::OpenWindows())
            window->SendMsg(this, 169);
        Invalidate();
        Move(m_x, m_y);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

// ---- The input line ------------------------------------------------------------------------

void UINewChatWnd::ToggleInput()
{
    if (InputOpen() && ChatModeSwitch())
    {
        if (m_chatLine && m_chatLine->GetText().empty())
        {
            g_windowMgr.m_chatMode = 0;
            LayoutInputLine();
            g_windowMgr.SetFocusEdit(nullptr);
            g_windowMgr.SetLastMadeWnd(nullptr);
        }
    }
    else
    {
        g_windowMgr.m_chatMode = 1;
        LayoutInputLine();
        if (m_focusCtrl)
            g_windowMgr.SetFocusEdit(m_focusCtrl);
        if (m_chatLine)
            m_chatLine->SetText("");
        if (!ChatModeSwitch())
            SetHeightLevel(m_state);
        // The chat window becomes the active window: Page Up and Down scroll its tab.
        g_windowMgr.SetLastMadeWnd(m_focusCtrl ? m_focusCtrl : this);
    }
    if (m_chatLine && m_chatLine->m_itemTags)
        m_chatLine->m_itemTags->ClearTagButtons();
}

void UINewChatWnd::RefuseLine(int msgId, uint32_t colour)
{
    if (m_chatLine)
        m_chatLine->SetText("");
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), colour);
}

void UINewChatWnd::SendChatLine()
{
    using namespace UINewChatWndParts;
    if (!m_chatLine || (!InputOpen() && ChatModeSwitch()))
        return;
    std::string typed = m_chatLine->GetText();
    if (const size_t lf = typed.find('\n'); lf != std::string::npos)
        typed.resize(lf);
    if (HasItemTags(typed))
        return RefuseLine(3042, kRefusalColour);
    std::string line = typed;
    if (UIItemTagCtrl* tags = m_chatLine->m_itemTags; tags && !tags->m_encodedLinkText.empty())
    {
        line = tags->m_encodedLinkText;
        tags->m_encodedLinkText.clear();
        tags->ClearTagButtons();
        if (UIEditCtrl::HasNaviLinkTag(m_chatLine->GetEncodedText()))
            return RefuseLine(3042, kRefusalColour);
    }
    // A navigation link goes as its code.
    if (const std::string encoded = m_chatLine->GetEncodedText(); UIEditCtrl::HasNaviLinkTag(encoded))
        line = encoded;
    if (typed.find("<NAVIL>") != std::string::npos || typed.find("</NAVIL>") != std::string::npos)
        return RefuseLine(3042, kRefusalColour);
    if (line.size() > kSendBuffer - 1)
        line.resize(kSendBuffer - 1);
    m_chatLine->PushHistory();
    m_focusCtrl = m_chatLine;
    g_windowMgr.SetFocusEdit(m_chatLine);
    m_chatLine->SetText("");
    if (line.empty())
        return;
    if (g_serviceType == 1 &&
        std::any_of(line.begin(), line.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; }))
        return RefuseLine(190, kRefusalColour);
    const std::string whisper = m_whisper ? m_whisper->GetText() : std::string();
    if (!whisper.empty() && line[0] != '/')
    {
        ChatWindows::SendWhisper(whisper, line);
        return;
    }
    if (g_sessionMgr.IsEmotionCommand(line.c_str()))
        return;
    int command = 0;
    std::string args[3];
    const int offset = g_sessionMgr.ParseChatCommand(line.c_str(), &command, args);
    if ((command == 18 || command == 26 || command == 55) && HasItemTags(line))
    {
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(2812)), 0x64FFFF);
        return;
    }
    if (offset != -1)
        g_windowMgr.m_lastChatText = line.substr(std::min(static_cast<size_t>(offset), line.size()));
    SendToGame(42, command, reinterpret_cast<intptr_t>(&args[0]), reinterpret_cast<intptr_t>(&args[1]),
               reinterpret_cast<intptr_t>(&args[2]));
}

void UINewChatWnd::OpenWhisperList()
{
    m_dropDownKind = 0;
    g_windowMgr.DeleteWindow(kDropDownList);
    const std::vector<std::string>& names = WhisperNames();
    if (names.empty())
    {
        g_windowMgr.SendMsg(3);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(192)), kRefusalColour);
        return;
    }
    UIWindow* list = g_windowMgr.MakeWindow(kDropDownList);
    if (!list)
        return;
    for (const std::string& name : names)
        list->SendMsg(this, 31, reinterpret_cast<intptr_t>(name.c_str()));
    list->SendMsg(this, 31, reinterpret_cast<intptr_t>(""));
    list->SendMsg(this, 40, WhisperIndex());
    const int height = std::min(static_cast<int>(names.size() + 1) * 16, 80);
    list->Resize(112, height);
    list->SendMsg(this, 83, 1);
    list->SendMsg(this, 173, NewLook() ? 1 : 0);
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    list->Move(ax + 1 + (NewLook() ? 11 : 0), ay + m_height - kInputHeight - height + 1);
}

void UINewChatWnd::OpenChatModeList()
{
    m_dropDownKind = 1;
    g_windowMgr.DeleteWindow(kDropDownList);
    UIWindow* list = g_windowMgr.MakeWindow(kDropDownList);
    if (!list)
        return;
    for (int id : {85, 86, 437, 2361})
        list->SendMsg(this, 31, reinterpret_cast<intptr_t>(MsgStr(id)));
    list->SendMsg(this, 40, CChatCommandExecutor::s_chatSendMode);
    list->Resize(112, 48);
    list->SendMsg(this, 83, 1);
    if (NewLook())
        list->SendMsg(this, 173, 1);
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    list->Move(NewLook() ? ax + 5 : ax + (m_width - 115) + 1, ay + m_height - kInputHeight - 47);
}

void UINewChatWnd::Select(UIWindow* sender, int row)
{
    if (m_dropDownKind == 1 && sender != m_whisper)
    {
        CChatCommandExecutor::s_chatSendMode = row;
        if (m_chatLine)
        {
            if (row == 0)
                m_chatLine->SetTextColor(0, 0, 0, -1);
            else if (row == 1)
                m_chatLine->SetTextColor(128, 0, 128, -1);
            else if (row == 2)
                m_chatLine->SetTextColor(0, 128, 128, -1);
        }
        Invalidate();
        return;
    }
    if (!m_whisper)
        return;
    const std::vector<std::string>& names = m_whisper->m_names;
    if (row >= 0 && static_cast<size_t>(row) <= names.size())
    {
        m_whisper->SetText(
            static_cast<size_t>(row) == names.size() ? "" : names[static_cast<size_t>(row)].c_str());
        m_whisper->m_namePos = row;
    }
    g_windowMgr.SetFocusEdit(m_whisper);
    if (m_chatLine)
        g_windowMgr.SetFocusEdit(m_chatLine);
}

void UINewChatWnd::RemoveWhisperName(const char* name)
{
    if (!name || !m_whisper)
        return;
    std::vector<std::string>& names = m_whisper->m_names;
    const size_t len = std::strlen(name);
    for (size_t i = 0; i < names.size(); ++i)
    {
        const std::string& n = names[i];
        const bool same =
            n.size() == len && std::equal(n.begin(), n.end(), name,
                                          [](char x, char y) {
                                              return std::tolower(static_cast<unsigned char>(x)) ==
                                                     std::tolower(static_cast<unsigned char>(y));
                                          });
        if (!same)
            continue;
        names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
        int& current = m_whisper->m_namePos;
        const auto at = static_cast<int>(i);
        if (at == current)
            current = static_cast<int>(names.size());
        else if (at < current)
            --current;
        return;
    }
}

// ---- Chat lines ------------------------------------------------------------------------------

void UINewChatWnd::ShowChatLine(const char* text, uint32_t colour, int kind, const char* nameArg)
{
    using namespace UINewChatWndParts;
    if (!text)
        return;
    if (g_serviceType == 10 && nameArg && std::strlen(nameArg) > kNameBytes)
        return;
    std::string name = nameArg ? std::string(nameArg, strnlen(nameArg, kNameBytes)) : std::string();
    const size_t length = std::strlen(text);
    if (kind == 1 || kind == 3 || kind == 4 || kind == 20)
    {
        const char* colon = std::strstr(text, " :");
        const size_t p = colon ? static_cast<size_t>(colon - text) : 0;
        if (p > 0 && p < length && p < kNameBytes)
            name.assign(text, p);
    }
    if (const char* own = g_sessionMgr.GetCharName(); own && name == own)
        name.clear();
    std::string display;
    UIWindow::StripColorCodes(display, text);
    const bool link = HasAnyLinkTag(display);
    std::vector<std::string> pieces;
    if (link)
        pieces.push_back(display);
    else
        SplitTextByLength(display, &pieces, kPieceBytes);
    const bool forced = kind == kPlainChatKindForced || (kind == 0 && colour == kRefusalColour);
    const bool inRange = kind >= 0 && kind < SubChatWndRecord::kFilterCount;
    const char* tag = name.empty() ? nullptr : name.c_str();
    bool shown = false;
    for (size_t i = 0; i < m_tabBoxes.size(); ++i)
    {
        const SubChatWndRecord* record = ChatLayoutStore::Find(true, static_cast<int>(i));
        if (!forced && !(record && inRange && record->options[kind]))
            continue;
        shown = true;
        UIChatHisBox* box = m_tabBoxes[i];
        box->StoreRawLine(text, colour, tag);
        for (const std::string& piece : pieces)
        {
            const int width =
                GetTextWidth(piece.c_str(), static_cast<int>(piece.size()), 0, kFontHeight, false, false);
            if (width > box->m_width - 20 && !link)
                box->AddText(piece.c_str(), colour, tag);
            else
                box->AddLine(piece.c_str(), colour, tag);
        }
    }
    for (const auto& [index, window] : UISubChatHisWnd::OpenWindows())
    {
        const SubChatWndRecord* record = ChatLayoutStore::Find(false, index);
        if (forced || (record && inRange && record->options[kind]))
            window->SendMsg(this, 37, reinterpret_cast<intptr_t>(text), colour,
                            reinterpret_cast<intptr_t>(tag));
    }
    // The trace names every line a tab took, so that a run of the client (a replay played
    // at any speed) can be checked for what the chat showed without catching it on screen.
    if (shown)
        TraceStep(("chat line: " + display).c_str());
}

void UINewChatWnd::ExpandItemLinks(std::string* out, const char* text)
{
    if (!out)
        return;
    *out = text ? text : "";
    if (g_tagMgr)
        *out = g_tagMgr->ExpandNaviLink(*out);
    for (UIChatHisBox* box : m_tabBoxes)
        *out = box->ExpandItemLinkCodes(*out);
}

// ---- Tabs -------------------------------------------------------------------------------------

void UINewChatWnd::RecomputeTabWidth()
{
    const int tabs = m_tabStrip ? m_tabStrip->GetTabCount() : 0;
    if (tabs > 0)
        m_tabWidth = m_tabStrip->m_width / tabs;
}

void UINewChatWnd::ClearStripArea(int width)
{
    const int stripH = m_tabStrip ? m_tabStrip->m_height : kTabBarHeight;
    ClearDCRect(UINewChatWndParts::kColourKey, RECT{3, 0, width + 3, stripH});
}

void UINewChatWnd::NotifyFilterWindow(int mode)
{
    if (UIWindow* filters = g_windowMgr.GetWindow(kFilterWindow))
        filters->SendMsg(this, 6, kFilters, m_curTab, 1, mode);
}

void UINewChatWnd::AddTab()
{
    const int tabs = static_cast<int>(ChatLayoutStore::Tabs().size());
    const int total = ChatLayoutStore::Total();
    if (total >= m_windowLimit)
    {
        g_windowMgr.ErrorMsg(MsgStr(1578), 0, 1, 0, 0, nullptr, 280, 120);
        return;
    }
    SubChatWndRecord record;
    record.name = "NewTab_" + std::to_string(total + 1);
    if ((tabs + 1) * m_tabWidth > m_width - 90)
    {
        ChatLayoutStore::Append(false, record);
        UISubChatHisWnd::Make(static_cast<int>(UISubChatHisWnd::OpenWindows().size()), -1, -1, 0, 0);
        return;
    }
    ChatLayoutStore::Append(true, record);
    m_tabStrip->AddTab(record.name.c_str(), "");
    RecomputeTabWidth();
    NewTabBox(m_height - kInputHeight - kTabBarHeight - 4);
    ClearStripArea(m_tabStrip->m_width);
    m_curTab = static_cast<int>(m_tabBoxes.size()) - 1;
    m_tabStrip->m_curTab = m_curTab;
    ShowCurrentTab(true);
    UpdateTabButtons();
}

void UINewChatWnd::DeleteTab()
{
    if (m_tabBoxes.size() <= 1 || m_curTab < 0 || m_curTab >= static_cast<int>(m_tabBoxes.size()))
        return;
    ChatLayoutStore::Erase(true, m_curTab);
    UIChatHisBox* box = m_tabBoxes[static_cast<size_t>(m_curTab)];
    m_tabBoxes.erase(m_tabBoxes.begin() + m_curTab);
    RemoveChild(box, true);
    m_tabStrip->RemoveTab(m_curTab);
    RecomputeTabWidth();
    ClearStripArea(m_tabWidth + m_tabStrip->m_width);
    if (m_curTab > 0)
        --m_curTab;
    m_tabStrip->m_curTab = m_curTab;
    ShowCurrentTab(true);
    UpdateTabButtons();
    NotifyFilterWindow(1);
}

void UINewChatWnd::DetachTab(bool fromStrip, int tabIndex)
{
    if (!ChatLayoutStore::CanDrag() || m_tabBoxes.size() <= 1 || m_curTab < 0 ||
        m_curTab >= static_cast<int>(m_tabBoxes.size()))
        return;
    const SubChatWndRecord* record = ChatLayoutStore::Find(true, m_curTab);
    if (!record)
        return;
    ChatLayoutStore::Append(false, *record);
    ChatLayoutStore::Erase(true, m_curTab);
    m_tabStrip->RemoveTab(m_curTab);
    RecomputeTabWidth();
    UIChatHisBox* box = m_tabBoxes[static_cast<size_t>(m_curTab)];
    UISubChatHisWnd* floating =
        UISubChatHisWnd::Make(static_cast<int>(UISubChatHisWnd::OpenWindows().size()), -1, -1, 0, 0);
    if (floating && floating->History())
        floating->History()->CopyMessagesFrom(*box);
    m_tabBoxes.erase(m_tabBoxes.begin() + m_curTab);
    RemoveChild(box, true);
    ClearStripArea(m_tabWidth + m_tabStrip->m_width);
    if (m_curTab > 0)
        --m_curTab;
    m_tabStrip->m_curTab = m_curTab;
    ShowCurrentTab(true);
    if (fromStrip && floating)
    {
        g_windowMgr.ReleaseCapture();
        int ax = 0, ay = 0;
        g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
        floating->Move(ax, ay);
        floating->OnLBtnDown(g_windowMgr.m_lastMouseX - m_tabWidth * tabIndex - ax,
                             g_windowMgr.m_lastMouseY - ay);
    }
    UpdateTabButtons();
}

void UINewChatWnd::AttachWindow(UIWindow* sender)
{
    auto* floating = dynamic_cast<UISubChatHisWnd*>(sender);
    if (!ChatLayoutStore::CanDrag() || !floating)
        return;
    if (m_tabWidth + m_tabStrip->m_width > m_width - 90)
        return;
    const int index = floating->Index();
    const SubChatWndRecord* found = ChatLayoutStore::Find(false, index);
    if (!found)
        return;
    const SubChatWndRecord record = *found;
    const int tabs = static_cast<int>(m_tabBoxes.size());
    const int nameWidth =
        GetTextWidth(record.name.c_str(), static_cast<int>(record.name.size()), 0, 12, false, false);
    if (nameWidth * (tabs + 1) > m_width - 90)
    {
        g_windowMgr.SendMsg(3);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(1776)), kRefusalColour);
        g_windowMgr.BringToTop(floating);
        return;
    }
    SubChatWndRecord tab = record;
    tab.values[0] = tab.values[1] = tab.values[2] = tab.values[3] = 0;
    ChatLayoutStore::Append(true, tab);
    m_tabStrip->AddTab(record.name.c_str(), "");
    RecomputeTabWidth();
    ChatLayoutStore::Erase(false, index);
    const int boxHeight = m_height - kTabBarHeight - kInputHeight - 4;
    UIChatHisBox* box = NewTabBox(boxHeight < 0 ? 24 : boxHeight);
    if (floating->History())
        box->CopyMessagesFrom(*floating->History());
    UISubChatHisWnd::Delete(index);
    ClearStripArea(m_tabStrip->m_width);
    m_curTab = static_cast<int>(m_tabBoxes.size()) - 1;
    m_tabStrip->m_curTab = m_curTab;
    ShowCurrentTab(true);
    UpdateTabButtons();
}

void UINewChatWnd::RenameOrRepaint(UIWindow* sender, intptr_t a, intptr_t b, intptr_t c)
{
    if (m_height <= kTabBarHeight + kInputHeight)
        return;
    if (sender && sender == m_tabStrip)
    {
        if (a)
        {
            if (SubChatWndRecord* record = ChatLayoutStore::Find(true, static_cast<int>(b)))
                record->name = reinterpret_cast<const char*>(a);
            RecomputeTabWidth();
            if (m_focusCtrl)
                g_windowMgr.SetFocusEdit(m_focusCtrl);
            NotifyFilterWindow(2);
        }
        ClearStripArea(c != 0 ? static_cast<int>(c) : m_tabStrip->m_width);
        UpdateTabButtons();
        Invalidate();
        return;
    }
    ClearDCRect(UINewChatWndParts::kColourKey, RECT{5, 18, m_width - 6, m_height - kInputHeight - 2});
}

void UINewChatWnd::SaveChatLogs()
{
    // A tab or floating window without a name has no log and is passed over.
    ChatLogFiles logs(g_sessionMgr.m_workingFolder);
    for (size_t i = 0; i < m_tabBoxes.size(); ++i)
        if (const SubChatWndRecord* record = ChatLayoutStore::Find(true, static_cast<int>(i));
            record && !record->name.empty())
            logs.Write(record->name, *m_tabBoxes[i]);
    for (const auto& [index, window] : UISubChatHisWnd::OpenWindows())
        if (window->History() && !window->Name().empty())
            logs.Write(window->Name(), *window->History());
}
