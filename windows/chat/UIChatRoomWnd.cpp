#include "windows/chat/UIChatRoomWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/lists/UIMemberListBox.h"
#include "controls/text/TextSplit.h"
#include "controls/text/UIChatEditCtrl.h"
#include "controls/text/UIChatHisBox2.h"
#include "controls/text/UIItemTagCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/ChatLogFiles.h"
#include "windows/chat/ChatWindows.h"

#include <algorithm>
#include <cstring>

namespace UIChatRoomWndParts
{

constexpr uint32_t kChatRoomColourKey = 0xFFFF00FF;
constexpr uint32_t kChatRoomOwnerColour = 0x808000;
constexpr int kChatRoomMinWidth = 280;
constexpr int kChatRoomMaxWidth = 512;
constexpr int kChatRoomMinHeight = 120;
constexpr int kChatRoomMaxHeight = 384;

bool ChatRoomHasLinkTag(const std::string& text)
{
    for (const char* tag : {"<NAVIL>", "</NAVIL>", "<ITEML>", "</ITEML>"})
        if (text.find(tag) != std::string::npos)
            return true;
    return false;
}

void ChatRoomPut(std::vector<uint8_t>& out, uint16_t tag, const void* data, uint32_t size)
{
    const uint8_t head[6] = {static_cast<uint8_t>(tag),        static_cast<uint8_t>(tag >> 8),
                             static_cast<uint8_t>(size),       static_cast<uint8_t>(size >> 8),
                             static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)};
    out.insert(out.end(), head, head + 6);
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (size)
        out.insert(out.end(), bytes, bytes + size);
}

void ChatRoomPutInt(std::vector<uint8_t>& out, uint16_t tag, int32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    ChatRoomPut(out, tag, bytes, 4);
}

int32_t ChatRoomGetInt(const uint8_t* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

} // namespace UIChatRoomWndParts

ChatRoomInfo UIChatRoomWnd::GameRoom() const
{
    if (const auto* game = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode()))
        return game->CurrentChatRoom();
    return m_room;
}

int UIChatRoomWnd::SteppedWidth(int width)
{
    using namespace UIChatRoomWndParts;
    width = std::min(width, kChatRoomMaxWidth);
    return width < kChatRoomMinWidth ? kChatRoomMinWidth
                                     : kChatRoomMinWidth + (width - kChatRoomMinWidth) / 32 * 32;
}

int UIChatRoomWnd::SteppedHeight(int height)
{
    using namespace UIChatRoomWndParts;
    height = std::min(height, kChatRoomMaxHeight);
    return height < kChatRoomMinHeight ? kChatRoomMinHeight
                                       : kChatRoomMinHeight + (height - kChatRoomMinHeight) / 32 * 32;
}

void UIChatRoomWnd::SendToGame(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    CMode* mode = g_modeMgr.GetGameMode() ? g_modeMgr.GetGameMode() : g_modeMgr.GetCurMode();
    if (mode)
        mode->SendMsg(msg, a, b, c, d);
}

void UIChatRoomWnd::OnCreate(int cx, int cy)
{
    using namespace UIChatRoomWndParts;
    const int M = cx * 56 / 280;
    m_grip = new UIResizer;
    m_grip->Create(16, 16);
    m_grip->SetResizeMode(UIResizer::BOTTOM_RIGHT);
    m_grip->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_grip->SetColors(kChatRoomColourKey, kChatRoomColourKey);
    m_grip->Move(cx - 15, cy - 15);
    AddChild(m_grip);

    m_input = new UIChatEditCtrl;
    m_input->Create(cx - 30, 16);
    m_input->Move(3, cy - 18);
    m_input->m_maxLength = kInputBytes;
    m_input->SetBackColor(242, 242, 242);
    m_input->m_id = 489;
    AddChild(m_input);
    g_windowMgr.SetFocusEdit(m_input);

    m_history = new UIChatHisBox2;
    m_history->Create(1, 17, cx - M - 3, cy - 38, 1);
    m_history->m_id = kSend;
    AddChild(m_history);

    m_memberList = new UIMemberListBox;
    m_memberList->Create(cx - M - 1, 17, M, cy - 38, 1);
    m_memberList->m_id = kSend;
    AddChild(m_memberList);

    m_closeBtn = AddCloseButton("/q", cx);

    m_label = new UIStaticText;
    m_label->Create(cx - 30, 15);
    m_label->Move(9, 2);
    AddChild(m_label);
    m_defaultButtonId = kSend;
}

void UIChatRoomWnd::Layout()
{
    const int W = m_width, H = m_height, M = MemberWidth();
    m_grip->Move(W - 15, H - 15);
    m_input->Resize(W - 30, 16);
    m_input->Move(3, H - 18);
    m_history->Resize(W - M - 3, H - 38);
    m_history->Move(1, 17);
    m_memberList->UIChatHisBox::Resize(M, H - 38, false);
    m_memberList->Move(W - M - 1, 17);
    m_closeBtn->Move(W - 14, 3);
    m_label->Resize(W - 30, 12);
    m_label->SetTextEllipsis(m_caption.c_str());
}

void UIChatRoomWnd::OnDraw()
{
    DrawBody(DrawTitleBar(false, nullptr, 0), 0, nullptr);
    FillRect(m_width - MemberWidth() - 2, 17, 1, m_height - 38, SkinColorChip(20, 6));
    DrawButtonBar(0, 0, 1);
}

void UIChatRoomWnd::SaveInfo()
{
    if (!m_savedRect)
        return;
    m_savedRect->x = m_x;
    m_savedRect->y = m_y;
    m_savedRect->width = m_width;
    m_savedRect->height = m_height;
}

void UIChatRoomWnd::AdoptRect(UIRectInfo* rect)
{
    if (!rect)
        return;
    m_savedRect = rect;
    const int W = g_windowMgr.m_screenWidth, H = g_windowMgr.m_screenHeight;
    if (rect->width < 280 || rect->height < 120 || rect->x < 0 || rect->y < 0 || rect->x + rect->width > W ||
        rect->y + rect->height > H)
    {
        rect->x = 500;
        rect->y = 180;
        rect->width = 280;
        rect->height = 120;
    }
    SendMsg(this, 14, UIResizer::BOTTOM_RIGHT, rect->width, rect->height);
    Move(rect->x, rect->y);
}

int64_t UIChatRoomWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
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
            SendToGame(48);
        else if (a == kNameChosen)
            g_windowMgr.SetWhisperTarget(reinterpret_cast<const char*>(b));
        return 0;
    case 7: // the window manager's message 7: "/savechat" in the room
        SaveChat();
        return 0;
    case 18: // its message 18: "/report"
        SaveReport();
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
        if (const auto* room = reinterpret_cast<const ChatRoomInfo*>(a))
            SetRoom(*room);
        return 0;
    case 37:
        ShowLine(reinterpret_cast<const char*>(a), static_cast<uint32_t>(b));
        return 0;
    case 43:
        m_members.clear();
        if (m_memberList)
            m_memberList->ClearLines();
        return 0;
    case 44:
        if (a)
            AddMember(reinterpret_cast<const char*>(a), static_cast<int>(b));
        return 0;
    case 45:
        if (a && m_members.erase(reinterpret_cast<const char*>(a)))
            RebuildMembers();
        return 0;
    case 46:
        if (a)
        {
            if (auto it = m_members.find(reinterpret_cast<const char*>(a)); it != m_members.end())
                it->second = static_cast<int>(b);
            RebuildMembers();
        }
        return 0;
    case 48:
        RunMenu(static_cast<int>(a));
        return 0;
    case 49:
        OpenMenu();
        return 0;
    case 53:
        AdoptRect(g_windowMgr.LayoutAt(a));
        return 0;
    case 123:
        RestoreReplayState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

std::string UIChatRoomWnd::SelectedMember() const
{
    if (!m_memberList || m_memberList->m_selected < 0 ||
        m_memberList->m_selected >= m_memberList->LineCount())
        return "";
    return m_memberList->m_lines[static_cast<size_t>(m_memberList->m_selected)];
}

void UIChatRoomWnd::SendLine()
{
    using namespace UIChatRoomWndParts;
    if (!m_input)
        return;
    const std::string typed = m_input->GetText();
    if (typed.empty())
        return;
    if (ChatRoomHasLinkTag(typed))
    {
        m_input->SetText("");
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(3042)), 0xFF);
        return;
    }
    // The encoded line holds the navigation link's code, if the line has one.
    std::string line = m_input->GetEncodedText();
    if (!UIEditCtrl::HasNaviLinkTag(line))
    {
        const UIItemTagCtrl* tags = m_input->m_itemTags;
        line = typed.find('<') != std::string::npos && tags && !tags->m_encodedLinkText.empty()
                   ? tags->m_encodedLinkText
                   : typed;
    }
    // The line is handled in a buffer of 256 bytes.
    if (line.size() > 255)
        line.resize(255);
    if (g_serviceType == 1 && !CSessionMgr::IsAsciiText(line.c_str()))
    {
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(190)), 0xFF);
        return;
    }
    const std::string selected = SelectedMember();
    const char* own = g_sessionMgr.GetCharName();
    if (!selected.empty() && line[0] != '/' && !(own && selected == own))
    {
        ChatWindows::SendWhisper(selected, line);
    }
    else if (!g_sessionMgr.IsEmotionCommand(line.c_str()))
    {
        int command = 0;
        std::string args[3];
        const int offset = g_sessionMgr.ParseChatCommand(line.c_str(), &command, args);
        if (offset != -1)
            g_windowMgr.m_lastChatText = line.substr(std::min(static_cast<size_t>(offset), line.size()));
        // Plain talk, the chat save and the report are the room's own.
        if (command == 0)
            command = 50;
        else if (command == 51)
            command = 52;
        else if (command == 114)
            command = 115;
        SendToGame(42, command, reinterpret_cast<intptr_t>(&args[0]), reinterpret_cast<intptr_t>(&args[1]),
                   reinterpret_cast<intptr_t>(&args[2]));
    }
    if (!m_input)
        return;
    m_input->PushHistory();
    m_input->SetText("");
    g_windowMgr.SetFocusEdit(m_input);
}

void UIChatRoomWnd::ShowLine(const char* textArg, uint32_t colour)
{
    if (!textArg || !m_history)
        return;
    std::string text = textArg;
    if (g_textFilter.HasForbiddenWord(text.c_str()))
        g_textFilter.FilterText(nullptr, &text);
    const size_t n = text.size();
    // The speaker's name comes first in the written line under every interface: the
    // Arabic one keeps that order and only draws the line from the right.
    std::string name;
    bool found = false;
    for (const char* form : {")님이 입장 하였습니다.", ")님이 퇴장 하였습니다."})
    {
        const std::string marker = platform::AcpLiteral(form);
        const size_t p = text.find(marker);
        if (!found && p != std::string::npos && p > 0 && p < n)
        {
            found = true;
            name = text.substr(1, p - 1);
        }
    }
    if (!found)
    {
        const size_t p = text.find(" :");
        if (p != std::string::npos && p > 0 && p < n && p < static_cast<size_t>(kNameBytes))
            name = text.substr(0, p);
    }
    if (name.size() > static_cast<size_t>(kNameBytes))
        name.clear();
    if (const char* own = g_sessionMgr.GetCharName(); own && name == own)
        name.clear();
    const char* tag = name.empty() ? nullptr : name.c_str();
    if (text.find("<ITEML>") != std::string::npos || text.find("</ITEML>") != std::string::npos)
    {
        m_history->AddLine(text.c_str(), colour, tag);
        return;
    }
    std::vector<std::string> lines;
    SplitTextByLength(text, &lines, m_width * 80 / 640);
    for (const std::string& line : lines)
        m_history->AddLine(line.c_str(), colour, tag);
}

void UIChatRoomWnd::SetRoom(const ChatRoomInfo& room)
{
    if (&room != &m_room)
        m_room = room;
    if (const size_t cr = m_room.title.find('\r'); cr != std::string::npos)
        m_room.title.resize(cr);
    m_caption = std::string(MsgStr(m_room.type != 0 ? 90 : 89)) + m_room.title + " (" +
                std::to_string(m_room.memberCount) + "/" + std::to_string(m_room.memberLimit) + ")";
    if (g_textFilter.HasForbiddenWord(m_caption.c_str()))
        g_textFilter.FilterText(nullptr, &m_caption);
    if (m_label)
        m_label->SetTextEllipsis(m_caption.c_str());
    Invalidate();
}

void UIChatRoomWnd::AddMember(const std::string& name, int role)
{
    m_members[name] = role;
    if (m_memberList)
        m_memberList->AddLine(name.c_str(), role == 0 ? UIChatRoomWndParts::kChatRoomOwnerColour : 0,
                              nullptr);
    // A member who is not the owner comes in with the button sound.
    if (role != 0 && g_soundMgr)
        g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0, 250, 40, 1.0f);
}

void UIChatRoomWnd::RebuildMembers()
{
    if (!m_memberList)
        return;
    m_memberList->ClearLines();
    for (const auto& [name, role] : m_members)
        m_memberList->AddLine(name.c_str(), role == 0 ? UIChatRoomWndParts::kChatRoomOwnerColour : 0,
                              nullptr);
}

void UIChatRoomWnd::OpenMenu()
{
    m_menu.clear();
    g_windowMgr.DeleteWindow(kMenuWindow);
    const char* ownArg = g_sessionMgr.GetCharName();
    const std::string own = ownArg ? ownArg : "";
    const auto me = m_members.find(own);
    if (me == m_members.end() || me->second == -1)
        return;
    const bool owner = me->second == 0;
    const std::string selected = SelectedMember();
    if (selected.empty())
    {
        if (owner)
            m_menu.emplace_back(MsgStr(126), 2);
        m_menu.emplace_back(MsgStr(312), 11);
    }
    else
    {
        const auto it = m_members.find(selected);
        if (it == m_members.end() || it->second == -1)
            return;
        const bool friendable =
            g_serverType != 3 && !g_windowMgr.IsFriendName(selected.c_str()) && selected != own;
        if (owner)
        {
            if (selected != own)
            {
                m_menu.emplace_back(MsgStr(127), 0);
                m_menu.emplace_back(MsgStr(128), 1);
            }
            m_menu.emplace_back(MsgStr(129), 3);
            if (friendable)
                m_menu.emplace_back(MsgStr(358), 21);
            m_menu.emplace_back(MsgStr(126), 2);
        }
        else if (me->second == 1)
        {
            m_menu.emplace_back(MsgStr(129), 3);
            if (friendable)
                m_menu.emplace_back(MsgStr(358), 21);
        }
    }
    if (m_menu.empty())
        return;
    UIWindow* menu = g_windowMgr.MakeWindow(kMenuWindow);
    if (!menu)
        return;
    for (const auto& entry : m_menu)
        menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(entry.first.c_str()));
    menu->SendMsg(this, 83, kWindowId);
    menu->SendMsg(this, 30);
    const int W = g_windowMgr.m_screenWidth, H = g_windowMgr.m_screenHeight;
    menu->Move(std::min(std::max(g_windowMgr.m_lastMouseX + 1, 1), W - menu->m_width),
               std::min(std::max(g_windowMgr.m_lastMouseY + 1, 1), H - menu->m_height));
}

void UIChatRoomWnd::RunMenu(int index)
{
    if (index < 0 || index >= static_cast<int>(m_menu.size()))
        return;
    const std::string selected = SelectedMember();
    switch (m_menu[static_cast<size_t>(index)].second)
    {
    case 0:
        if (!selected.empty())
            SendToGame(47, reinterpret_cast<intptr_t>(selected.c_str()));
        break;
    case 1:
        if (!selected.empty())
            SendToGame(46, reinterpret_cast<intptr_t>(selected.c_str()), 0);
        break;
    case 2:
        if (UIWindow* settings = g_windowMgr.MakeWindow(kSettingsWindow))
        {
            const ChatRoomInfo room = GameRoom();
            settings->SendMsg(this, 34, reinterpret_cast<intptr_t>(&room));
        }
        break;
    case 3:
        g_windowMgr.ErrorMsg(MsgStr(191), 0, 1, 0, 0, nullptr, 280, 120);
        break;
    case 11:
        SaveChat();
        break;
    case 21:
        if (!selected.empty())
            g_windowMgr.SendFriendRequest(selected.c_str());
        break;
    default:
        break;
    }
}

std::string UIChatRoomWnd::SaveChat()
{
    ChatLogFiles logs(g_sessionMgr.m_workingFolder, "Chat");
    const std::string path = logs.WriteNew("", m_room.title, "", "");
    if (!m_history)
        return "";
    if (path.empty() || !m_history->SaveToFile(path))
    {
        ChatLogFiles::TellNotSaved(m_room.title);
        return "";
    }
    const std::string shown = platform::CodePage::FromUtf8(path) + " is Saved.";
    g_windowMgr.SendMsg(3);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(shown.c_str()), 0xFF00);
    return path;
}

std::string UIChatRoomWnd::SaveReport()
{
    ChatLogFiles logs(g_sessionMgr.m_workingFolder, "Report");
    const char* own = g_sessionMgr.GetCharName();
    const std::string path = logs.WriteNew("", own ? own : "", "", "");
    if (!m_history)
        return "";
    if (path.empty() || !m_history->SaveToFileWithKey(path))
    {
        ChatLogFiles::TellNotSaved(own ? own : "");
        return "";
    }
    const std::string shown = platform::CodePage::FromUtf8(path) + " is Saved.";
    g_windowMgr.SendMsg(3);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(shown.c_str()), 0xFF00);
    return path;
}

std::vector<uint8_t> UIChatRoomWnd::GetReplayState()
{
    using namespace UIChatRoomWndParts;
    std::vector<uint8_t> out;
    ChatRoomPut(out, TAG_BEGIN, nullptr, 0);
    int32_t rect[4] = {m_x, m_y, m_width, m_height};
    if (m_savedRect)
        rect[0] = m_savedRect->x, rect[1] = m_savedRect->y, rect[2] = m_savedRect->width,
        rect[3] = m_savedRect->height;
    uint8_t rectBytes[16];
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            rectBytes[i * 4 + k] = static_cast<uint8_t>(static_cast<uint32_t>(rect[i]) >> (8 * k));
    ChatRoomPut(out, TAG_RECT, rectBytes, 16);
    ChatRoomPut(out, TAG_TITLE, m_room.title.data(), static_cast<uint32_t>(m_room.title.size()));
    // The password stays out of replay files: the record is always empty.
    ChatRoomPut(out, TAG_PASSWORD, nullptr, 0);
    ChatRoomPutInt(out, TAG_TYPE, m_room.type);
    ChatRoomPutInt(out, TAG_COUNT, m_room.memberCount);
    ChatRoomPutInt(out, TAG_LIMIT, m_room.memberLimit);
    ChatRoomPutInt(out, TAG_ROOM_ID, m_room.roomId);
    for (bool owners : {true, false})
        for (const auto& [name, role] : m_members)
            if ((role == 0) == owners)
                ChatRoomPut(out, owners ? TAG_OWNER : TAG_MEMBER, name.data(),
                            static_cast<uint32_t>(name.size()));
    ChatRoomPut(out, TAG_END, nullptr, 0);
    return out;
}

bool UIChatRoomWnd::ReadReplayRecords(const uint8_t* data, size_t size, std::vector<ReplayRecord>* records)
{
    using namespace UIChatRoomWndParts;
    records->clear();
    if (!data || size < 6 || (data[0] | data[1] << 8) != TAG_BEGIN)
        return false;
    for (size_t at = 6; at < size;)
    {
        if (size - at < 6)
            return false;
        const auto tag = static_cast<uint16_t>(data[at] | data[at + 1] << 8);
        const auto length = static_cast<uint32_t>(ChatRoomGetInt(data + at + 2));
        at += 6;
        if (length > size - at)
            return false;
        records->push_back({tag, data + at, length});
        at += length;
        if (tag == TAG_END)
            break;
    }
    return true;
}

bool UIChatRoomWnd::RestoreReplayState(const uint8_t* data, size_t size)
{
    using namespace UIChatRoomWndParts;
    // Every record must lie inside the block before anything is taken over.
    std::vector<ReplayRecord> records;
    if (!ReadReplayRecords(data, size, &records))
        return false;
    g_windowMgr.SendMsg(3);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(64)), 0xFFFF00);
    // What is restored goes to the game mode's current room as well.
    auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
    ChatRoomInfo current = GameRoom();
    const auto keep = [game, &current] {
        if (game)
            game->SetCurrentChatRoom(current);
    };
    for (const ReplayRecord& r : records)
    {
        const std::string text(reinterpret_cast<const char*>(r.bytes), r.length);
        const bool isInt = r.length == 4;
        switch (r.tag)
        {
        case TAG_RECT:
            if (r.length == 16 && m_savedRect)
            {
                m_savedRect->x = ChatRoomGetInt(r.bytes);
                m_savedRect->y = ChatRoomGetInt(r.bytes + 4);
                m_savedRect->width = ChatRoomGetInt(r.bytes + 8);
                m_savedRect->height = ChatRoomGetInt(r.bytes + 12);
            }
            break;
        case TAG_TITLE:
            m_room.title = current.title = text.substr(0, 259);
            keep();
            break;
        case TAG_PASSWORD: // never taken from a replay
            break;
        case TAG_TYPE:
            if (isInt)
                m_room.type = current.type = ChatRoomGetInt(r.bytes);
            keep();
            break;
        case TAG_COUNT:
            if (isInt)
                m_room.memberCount = current.memberCount = ChatRoomGetInt(r.bytes);
            keep();
            break;
        case TAG_LIMIT:
            if (isInt)
                m_room.memberLimit = current.memberLimit = ChatRoomGetInt(r.bytes);
            keep();
            break;
        case TAG_ROOM_ID:
            if (isInt)
            {
                m_room.roomId = current.roomId = ChatRoomGetInt(r.bytes);
                keep();
                ChatRoomInfo room = current;
                room.password.clear();
                SetRoom(room);
            }
            break;
        case TAG_OWNER:
            SendMsg(this, 43);
            AddMember(text.substr(0, kNameBytes), 0);
            break;
        case TAG_MEMBER:
            AddMember(text.substr(0, kNameBytes), 1);
            break;
        default:
            break;
        }
    }
    return true;
}
