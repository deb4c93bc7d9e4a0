// The manager's messages from the game: chat lines, whisper windows and the whisper-name
// box, the friend request, and the broadcasts to open windows.
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIChatWindowStub.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/IUIWhisperWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowIdTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

class WhisperStub : public ProbeWindow, public IUIWhisperWindow
{
public:
    void SetPartner(const std::string& name) override { partner = name; }
    void SetTitle(const std::string& text) override { title = text; }
    void SetDisplayCode(const std::string& text) override { code = text; }
    std::string partner, title, code;
};

class UIMessagesTest : public UIManagerFixture
{
protected:
    UIMessagesTest()
    {
        UIWindowFactory::Register(WID_WHISPER, [](const UIWindowIdRow&) { return new WhisperStub; });
    }
    ~UIMessagesTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_WHISPER);
    }

    ChatWindowStub* Chat()
    {
        auto* chat = new ChatWindowStub;
        g_windowMgr.AddWindow(chat);
        g_windowMgr.Dedicated(WID_NEW_CHAT) = chat;
        return chat;
    }

    static int Whisper(const char* name, const char* label = nullptr, const char* code = nullptr)
    {
        return g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>(name), reinterpret_cast<intptr_t>(label),
                                   reinterpret_cast<intptr_t>(code));
    }
};

} // namespace

TEST_F(UIMessagesTest, ChatLinesGoToTheChatWindowOrWaitInBoundedPieces)
{
    const auto line = [](const char* text, uint32_t colour = 0)
    { g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text), colour); };
    line("NO MSG");
    ASSERT_EQ(g_windowMgr.m_pendingChatLines.size(), 1u) << "without a chat window it waits like any line";
    line(std::string(200, 'x').c_str(), 0xFF);
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.size(), 4u) << "cut into lines of at most 94 bytes";
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.back().first.size(), 200u - 2 * 94);
    for (int i = 0; i < 600; ++i)
        line("again");
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.size(), UIWindowMgr::kMaxPendingChatLines);

    ChatWindowStub* chat = Chat();
    line("NO MSG");
    line("No Msg");
    EXPECT_TRUE(chat->messages.empty()) << "the placeholders are dropped";
    line("hello");
    ASSERT_EQ(chat->messages.size(), 1u);
    EXPECT_EQ(chat->messages[0].msg, 37);
    EXPECT_EQ(chat->messages[0].b, 0xFFFFFF) << "colour 0 is white";
}

TEST_F(UIMessagesTest, OneWhisperWindowPerPartnerCascadingWhileItFits)
{
    ChatWindowStub* chat = Chat();
    UIRectInfo& layout = g_windowMgr.Layout(LAYOUT_WHISPER);
    layout.x = 100;
    layout.y = 80;
    layout.width = 280;
    layout.height = 120;
    EXPECT_EQ(Whisper("Aldo", "friend", "7-42"), 1);
    EXPECT_EQ(Whisper("Aldo"), 0) << "one window per name";
    auto* first = dynamic_cast<WhisperStub*>(g_windowMgr.GetWhisperWindow("Aldo"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_id, WID_WHISPER);
    EXPECT_EQ(first->partner, "Aldo");
    EXPECT_EQ(first->title, "Aldo  (friend)  *^_^*");
    EXPECT_EQ(first->code, "7-42");
    EXPECT_EQ(chat->names, std::vector<std::string>{"Aldo"});

    Whisper("Bern");
    Whisper("Cato");
    Whisper("Dita");
    const UIWindow* fourth = g_windowMgr.GetWhisperWindow("Dita");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->m_width, 280);
    // The layout message (34) placed the window; the fourth stands 51 pixels on.
    ASSERT_FALSE(static_cast<const WhisperStub*>(fourth)->messages.empty());
    EXPECT_EQ(static_cast<const WhisperStub*>(fourth)->messages[0].msg, 34);
    EXPECT_EQ(fourth->m_x, 151);
    EXPECT_EQ(fourth->m_y, 131);

    // Where the layout's place would not fit, it goes to (51, 51) instead.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    Chat();
    layout.x = 1024 - 300;
    layout.y = 80;
    layout.width = 280;
    layout.height = 120;
    for (const char* name : {"Aldo", "Bern", "Cato", "Dita"})
        Whisper(name);
    EXPECT_EQ(g_windowMgr.GetWhisperWindow("Dita")->m_x, 51);
    EXPECT_EQ(g_windowMgr.GetWhisperWindow("Dita")->m_y, 51);
}

TEST_F(UIMessagesTest, AWhisperFromANameLikeAFriendsWarnsInTheChatAsItsWindowOpens)
{
    // The built-in texts, so that the warnings are real lines and not placeholders.
    struct BuiltInTexts
    {
        BuiltInTexts() : saved(g_serviceType)
        {
            g_serviceType = 0;
            LoadMsgStringTable();
        }
        ~BuiltInTexts()
        {
            g_serviceType = saved;
            LoadMsgStringTable();
            g_sessionMgr.ClearFriends();
        }
        int saved;
    } texts;
    PARTY_MEMBER friendRecord;
    friendRecord.name = "Cleo";
    g_sessionMgr.AddFriend(friendRecord);
    struct Case
    {
        const char* sender;
        const char* warning; // the chat line shown before the window, or none
        std::string title;
    };
    const Case cases[] = {
        {"CIeo", MsgStr(917), "CIeo"},
        {"Cleo", nullptr, std::string("Cleo  (") + MsgStr(102) + ")  *^_^*"},
        {"Zeno", nullptr, "Zeno"},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        ChatWindowStub* chat = Chat();
        EXPECT_EQ(g_windowMgr.OnWhisperReceived(c.sender, "hello", 0x222222, 0), 1) << c.sender;
        std::vector<std::string> lines;
        for (const ProbeWindow::Message& m : chat->messages)
            if (m.msg == 37)
                lines.push_back(reinterpret_cast<const char*>(m.a));
        if (c.warning)
        {
            ASSERT_EQ(lines.size(), 1u) << c.sender;
            EXPECT_EQ(lines[0], c.warning);
            const auto line = std::find_if(chat->messages.begin(), chat->messages.end(),
                                           [](const ProbeWindow::Message& m) { return m.msg == 37; });
            EXPECT_EQ(line->b, 0xFFFF) << "in the whisper line colour";
        }
        else
            EXPECT_TRUE(lines.empty()) << c.sender;
        auto* window = dynamic_cast<WhisperStub*>(g_windowMgr.GetWhisperWindow(c.sender));
        ASSERT_NE(window, nullptr) << c.sender;
        EXPECT_EQ(window->title, c.title);
        EXPECT_EQ(window->messages.back().msg, 37) << "the whisper itself goes to its window";
    }
}

TEST_F(UIMessagesTest, TheWhisperNameBoxSelectsAndKeepsItsIndexInRange)
{
    ChatWindowStub* chat = Chat();
    g_windowMgr.AddWhisperName("Aldo");
    g_windowMgr.AddWhisperName("Bern");
    EXPECT_EQ(chat->names.size(), 2u);
    EXPECT_LT(chat->index, chat->names.size()) << "never one past the end";
    g_windowMgr.AddWhisperName("Aldo");
    EXPECT_EQ(chat->names.size(), 2u);
    g_windowMgr.SetWhisperTarget("Cato");
    EXPECT_EQ(chat->names.back(), "Cato");
    EXPECT_EQ(chat->index, 2u);
    ASSERT_FALSE(chat->messages.empty());
    EXPECT_EQ(chat->messages.back().msg, 39);
    EXPECT_EQ(chat->messages.back().sender, chat->nameBox);
    EXPECT_EQ(chat->messages.back().a, 2);
    g_windowMgr.SetWhisperTarget("Aldo");
    EXPECT_EQ(chat->index, 0u);
}

TEST_F(UIMessagesTest, TheFriendRequestCarriesOnlyTheName)
{
    const std::string longName(40, 'n');
    const auto packet = UIWindowMgr::MakeFriendRequest(longName.c_str());
    EXPECT_EQ(packet[0], 0x02);
    EXPECT_EQ(packet[1], 0x02);
    EXPECT_EQ(std::string(packet.begin() + 2, packet.end()), std::string(24, 'n'));
    // A short name: the field is zero after it, never bytes beyond the name.
    char buffer[32];
    std::memset(buffer, 'Z', sizeof buffer);
    std::memcpy(buffer, "Ana", 4);
    const auto shortPacket = UIWindowMgr::MakeFriendRequest(buffer);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(shortPacket.data() + 2), 3), "Ana");
    for (size_t i = 5; i < shortPacket.size(); ++i)
        EXPECT_EQ(shortPacket[i], 0) << i;
}

TEST_F(UIMessagesTest, BroadcastsReachTheOpenWindowsOnly)
{
    ProbeWindow* items = Open(WID_ITEM);
    ProbeWindow* bar = Open(WID_SHORT_CUT);
    ProbeWindow* notice = Open(WID_GUILD_NOTICE);
    ProbeWindow* member = Open(WID_GUILD_MEMBER_MANAGE);
    g_windowMgr.RefreshItemWindows();
    EXPECT_EQ(items->messages.back().msg, 23);
    EXPECT_EQ(bar->messages.back().msg, 23);
    g_windowMgr.RefreshGuildWindows();
    EXPECT_EQ(notice->messages.back().msg, 60);
    EXPECT_EQ(g_windowMgr.GetOpenGuildWindow(), member) << "the first by id";
    EXPECT_FALSE(g_windowMgr.IsBarterWindowOpen());
    Open(WID_EXPANDED_BARTERMARKET);
    EXPECT_TRUE(g_windowMgr.IsBarterWindowOpen());
    EXPECT_FALSE(g_windowMgr.IsNpcDialogOpen());
    Open(WID_QUIL_NEW_DIALOG);
    EXPECT_TRUE(g_windowMgr.IsNpcDialogOpen());
}

TEST_F(UIMessagesTest, ALetterShortcutEmptiesTheChatLine)
{
    ChatWindowStub* chat = Chat();
    auto* line = new FakeEdit("q", false);
    auto* whisperName = new FakeEdit("Bern", false);
    chat->RemoveChild(chat->input, true);
    chat->RemoveChild(chat->second, true);
    chat->AddChild(line);
    chat->AddChild(whisperName);
    chat->input = nullptr;
    chat->second = nullptr;
    chat->inputOverride = line;
    chat->secondOverride = whisperName;
    g_windowMgr.SetFocusEdit(line);
    g_windowMgr.ClearChatInput();
    EXPECT_EQ(line->m_text, "");
    g_windowMgr.SetFocusEdit(whisperName);
    g_windowMgr.ClearChatInput();
    EXPECT_EQ(chat->names, std::vector<std::string>{"Bern"});
}
