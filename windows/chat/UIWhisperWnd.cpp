#include "windows/chat/UIWhisperWnd.h"

#include "3dlib/ScreenQuad.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/text/UIChatEditCtrl.h"
#include "controls/text/UIChatHisBox2.h"
#include "controls/text/UIItemTagCtrl.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/ChatLogFiles.h"
#include "windows/chat/ChatWindows.h"
#include "windows/chat/UIChatRoomWnd.h"

#include <algorithm>

namespace UIWhisperWndParts
{

constexpr uint32_t kWhisperKey = 0xFFFF00FF;
constexpr uint32_t kWhisperOutline = 0xC0C0C0;
constexpr uint32_t kWhisperRed = 0x0000FF;
constexpr uint32_t kWhisperSaved = 0x00FF00;
constexpr uint32_t kWhisperCopied = 0x64FFFF;
constexpr uint32_t kWhisperOwnColour = 0x00FFFF;
constexpr uint32_t kWhisperOtherColour = 0xE8DDB6;
constexpr int kWhisperOwnKey = 30720;
constexpr int kWhisperMinWidth = 280;
constexpr int kWhisperMinHeight = 120;
constexpr int kWhisperCloseCommand = 24;
constexpr int kWhisperSaveChatCommand = 51;
constexpr int kWhisperReportCommand = 114;
constexpr int kWhisperRunCommandMsg = 42;
constexpr int kWhisperMenuMsg = 101;

bool WhisperHasLinkTag(const std::string& text)
{
    return text.find("<ITEML>") != std::string::npos || text.find("</ITEML>") != std::string::npos;
}

void WhisperChatLine(const std::string& text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), colour);
}

std::string WhisperSave(const char* folder, const std::string& name, const UIChatHisBox2* box, bool withKey)
{
    ChatLogFiles logs(g_sessionMgr.m_workingFolder, folder);
    if (!box)
        return "";
    const std::string path = logs.WriteNew("", name, "", "");
    if (path.empty() || !(withKey ? box->SaveToFileWithKey(path) : box->SaveToFile(path)))
    {
        ChatLogFiles::TellNotSaved(name);
        return "";
    }
    WhisperChatLine(platform::CodePage::FromUtf8(path) + " is Saved.", kWhisperSaved);
    return path;
}

} // namespace UIWhisperWndParts

using namespace UIWhisperWndParts;

UIWhisperWnd::~UIWhisperWnd() = default;

int UIWhisperWnd::SteppedWidth(int width)
{
    // The same 32-pixel steps from 280 x 120 to 504 x 376 as the chat room's.
    return UIChatRoomWnd::SteppedWidth(width);
}

int UIWhisperWnd::SteppedHeight(int height)
{
    return UIChatRoomWnd::SteppedHeight(height);
}

void UIWhisperWnd::Move(int x, int y)
{
    UIFrameWnd::Move(x, y);
}

void UIWhisperWnd::SetTitle(const std::string& title)
{
    m_title = title;
    Invalidate();
}

void UIWhisperWnd::SetDisplayCode(const std::string& code)
{
    m_displayCode = code;
    Invalidate();
}

std::string UIWhisperWnd::TitleText() const
{
    return m_displayCode.empty() ? "With  " + m_title : "With  " + m_title + " [" + m_displayCode + "]";
}

void UIWhisperWnd::SendToMode(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(msg, a, b, c, d);
}

void UIWhisperWnd::OnCreate(int cx, int cy)
{
    m_defaultButtonId = kSend;
    m_grip = new UIResizer;
    m_grip->Create(16, 16);
    m_grip->SetResizeMode(UIResizer::BOTTOM_RIGHT);
    m_grip->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_grip->SetColors(kWhisperKey, kWhisperKey);
    m_grip->Move(cx - 15, cy - 15);
    AddChild(m_grip);

    m_input = new UIChatEditCtrl;
    m_input->Create(cx - 30, 16);
    m_input->Move(3, cy - 18);
    m_input->m_maxLength = kInputBytes;
    m_input->SetBackColor(255, 0, 255);
    m_input->SetTextColor(255, 255, 255, -1);
    m_input->m_id = kInputId;
    AddChild(m_input);
    g_windowMgr.SetFocusEdit(m_input);

    m_history = new UIChatHisBox2;
    m_history->Create(0, 0, cx - 2, cy - 38, 1);
    m_history->Move(1, 17);
    m_history->m_id = kSend;
    m_history->m_backRed = 255;
    m_history->m_backGreen = 0;
    m_history->m_backBlue = 255;
    AddChild(m_history);

    m_closeBtn = AddCloseButton("/q", 0);
}

void UIWhisperWnd::Layout()
{
    const int W = m_width, H = m_height;
    if (m_grip)
        m_grip->Move(W - 15, H - 15);
    if (m_input)
    {
        m_input->Resize(W - 30, 16);
        m_input->Move(3, H - 18);
    }
    if (m_history)
    {
        m_history->UIChatHisBox::Resize(W - 2, H - 38, true);
        m_history->Move(1, 17);
    }
    if (m_closeBtn)
        m_closeBtn->Move(W - 14, 3);
}

void UIWhisperWnd::AdoptRecord(UIRectInfo* record)
{
    if (!record)
        return;
    m_record = record;
    const int W = g_windowMgr.m_screenWidth, H = g_windowMgr.m_screenHeight;
    if (record->width < kWhisperMinWidth || record->height < kWhisperMinHeight || record->x < 0 ||
        record->y < 0 || record->x + record->width > W || record->y + record->height > H)
    {
        record->x = 0;
        record->y = 347;
        record->width = kWhisperMinWidth;
        record->height = kWhisperMinHeight;
    }
    SendMsg(this, 14, UIResizer::BOTTOM_RIGHT, record->width, record->height);
    Move(record->x, record->y);
}

void UIWhisperWnd::SaveInfo()
{
    if (m_record)
    {
        m_record->x = m_x;
        m_record->y = m_y;
        m_record->width = m_width;
        m_record->height = m_height;
    }
    g_windowMgr.ForgetWhisperWindow(m_partner);
}

int64_t UIWhisperWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 3:
    case 4:
        if (m_history && m_history->LineCount() > m_history->VisibleRows())
            m_history->SendMsg(this, msg == 3 ? 9 : 10);
        return 0;
    case 6:
        if (a == kSend)
            SendLine();
        else if (a == kClose)
            g_windowMgr.RemoveWindow(this);
        return 0;
    case 14:
        if (a == UIResizer::BOTTOM_RIGHT)
        {
            const int w = SteppedWidth(static_cast<int>(b)), h = SteppedHeight(static_cast<int>(c));
            if (w != m_width || h != m_height)
            {
                UIWindow::Resize(w, h);
                Layout();
            }
            g_windowMgr.StoreWindowRect(this);
        }
        return 0;
    case 34:
        AdoptRecord(g_windowMgr.LayoutAt(a));
        return 0;
    case 37:
        if (a)
            AddTalkLine(reinterpret_cast<const char*>(a), static_cast<int>(b));
        return 0;
    case 48:
        if (a >= 0 && a < static_cast<intptr_t>(m_menu.size()) &&
            m_menu[static_cast<size_t>(a)].second == kSaveCommand)
            SaveTalk();
        return 0;
    case 49:
        OpenMenu();
        return 0;
    case 154:
        if (m_history)
            m_history->OnPlayerNameKnown(reinterpret_cast<const char*>(a));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIWhisperWnd::SendLine()
{
    if (!m_input)
        return;
    const std::string typed = m_input->GetText();
    if (WhisperHasLinkTag(typed))
    {
        m_input->SetText("");
        WhisperChatLine(MsgStr(3042), kWhisperRed);
        return;
    }
    m_input->PushHistory();
    m_input->SetText("");
    g_windowMgr.SetFocusEdit(m_input);
    if (typed.empty())
        return;
    if (g_serviceType == 1 && !CSessionMgr::IsAsciiText(typed.c_str()))
    {
        WhisperChatLine(MsgStr(190), kWhisperRed);
        return;
    }
    // What goes out: the line with its navigation link as the link's code, else the
    // attached item link's text, else the typed text.
    const auto outgoing = [&](const std::string& from)
    {
        const std::string encoded = m_input->GetEncodedText();
        if (UIEditCtrl::HasNaviLinkTag(encoded))
            return encoded;
        const UIItemTagCtrl* tags = m_input->m_itemTags;
        if (tags && !tags->m_encodedLinkText.empty())
            return tags->m_encodedLinkText;
        return from;
    };
    if (!m_partner.empty() && typed[0] != '/')
    {
        ChatWindows::SendWhisper(m_partner, outgoing(typed));
        return;
    }
    if (g_sessionMgr.IsEmotionCommand(typed.c_str()))
        return;
    int command = 0;
    std::string args[3];
    const int offset = g_sessionMgr.ParseChatCommand(typed.c_str(), &command, args);
    if (offset != -1)
        g_windowMgr.m_lastChatText =
            outgoing(typed.substr(std::min(static_cast<size_t>(offset), typed.size())));
    switch (command)
    {
    case kWhisperCloseCommand:
        g_windowMgr.RemoveWindow(this);
        return;
    case kWhisperSaveChatCommand:
        SaveTalk();
        return;
    case kWhisperReportCommand:
        SaveReport();
        return;
    default:
        SendToMode(kWhisperRunCommandMsg, command, reinterpret_cast<intptr_t>(&args[0]),
                   reinterpret_cast<intptr_t>(&args[1]), reinterpret_cast<intptr_t>(&args[2]));
        return;
    }
}

void UIWhisperWnd::AddTalkLine(const char* textArg, int colourKey)
{
    if (!m_history)
        return;
    std::string text = textArg;
    if (g_textFilter.HasForbiddenWord(text.c_str()))
        g_textFilter.FilterText(nullptr, &text);
    const uint32_t colour = colourKey == kWhisperOwnKey ? kWhisperOwnColour : kWhisperOtherColour;
    if (text.find("<ITEML>") != std::string::npos)
        m_history->AddLine(text.c_str(), colour, nullptr);
    else
        m_history->AddText(text.c_str(), colour, nullptr);
    Invalidate();
}

std::string UIWhisperWnd::SaveTalk()
{
    return WhisperSave("Whisper", m_partner, m_history, false);
}

std::string UIWhisperWnd::SaveReport()
{
    const char* own = g_sessionMgr.GetCharName();
    return WhisperSave("Report", own ? own : "", m_history, true);
}

void UIWhisperWnd::OpenMenu()
{
    m_menu.clear();
    g_windowMgr.DeleteWindow(kMenuWindow);
    m_menu.emplace_back(MsgStr(312), kSaveCommand);
    if (!g_windowMgr.IsFriendName(m_partner.c_str()) && g_serverType != 3)
        m_menu.emplace_back(MsgStr(358), kFriendCommand);
    SendToMode(kWhisperMenuMsg, reinterpret_cast<intptr_t>(m_partner.c_str()));
    UIWindow* menu = g_windowMgr.MakeWindow(kMenuWindow);
    if (!menu)
        return;
    for (const auto& entry : m_menu)
        menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(entry.first.c_str()));
    menu->SendMsg(this, 30);
    const int W = g_windowMgr.m_screenWidth, H = g_windowMgr.m_screenHeight;
    menu->Move(std::max(1, std::min(g_windowMgr.m_lastMouseX + 1, W - menu->m_width)),
               std::max(1, std::min(g_windowMgr.m_lastMouseY + 1, H - menu->m_height)));
}

void UIWhisperWnd::OnRBtnUp(int /*x*/, int /*y*/)
{
    SendMsg(this, 49);
}

void UIWhisperWnd::OnLBtnDblClk(int /*x*/, int y)
{
    if (y > 16 || m_displayCode.empty())
        return;
    platform::Clipboard::SetText(platform::CodePage::ToUtf8(m_displayCode));
    WhisperChatLine("C-Code copied to clipboard", kWhisperCopied);
}

void UIWhisperWnd::OnDraw()
{
    ClearDC(kWhisperKey);
    DrawRoundRect(0, 0, m_width, m_height, kWhisperOutline);
    FillRect(1, m_height - 20, m_width - 2, 1, kWhisperOutline);
    const std::string title = TitleText();
    TextOutA(10, 3, title.c_str(), -1, 0, 12, 0xFFFFFF, false, false);
}

bool UIWhisperWnd::HasBackdrop(RECT& rect)
{
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    rect = RECT{ax, ay, ax + m_width, ay + m_height};
    return true;
}

void UIWhisperWnd::DrawBackdrop()
{
    int ax = 0, ay = 0;
    g_windowMgr.GetAbsoluteOffset(this, &ax, &ay);
    DrawColorRect(ax + 1, ay + 1, m_width - 2, m_height, 0x66000000);
    DrawColorRect(ax + 1, ay + 1, m_width - 2, 17, 0x449EB6E4);
}
