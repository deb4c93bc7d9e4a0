// The floating chat windows: where they open, their size steps, closing and renumbering,
// the lock, and the chat logs written for "/savechat".
#include "controls/text/UIEditCtrl2.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "windows/chat/ChatLogFiles.h"

#include "tests/support/RefusedFileSteps.h"

#include <gtest/gtest.h>

#include <array>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace
{

class UISubChatHisWndTest : public ChatWindowsFixture
{
protected:
    UISubChatHisWnd* Float(const char* name, int x = -1, int y = -1, int w = 0, int h = 0)
    {
        SubChatWndRecord r;
        r.name = name;
        const int index = ChatLayoutStore::Append(false, r);
        return UISubChatHisWnd::Make(index, x, y, w, h);
    }
    std::string ReadFile(const std::string& relative) const
    {
        const std::vector<uint8_t> bytes = folder.Read(relative);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(UISubChatHisWndTest, OpensByIndexWithinTheScreen)
{
    struct Case
    {
        int x, y, w, h;
        int ex, ey, ew, eh;
    };
    const Case cases[] = {
        {-1, -1, 0, 0, 100, 100, 300, 95},     // index 0, no place: (100, 100), default size
        {-1, -1, 0, 0, 110, 120, 300, 95},     // index 1
        {900, 40, 344, 900, 456, 40, 344, 95}, // beyond the right edge, taller than the screen
        {20, 700, 280, 74, 20, 100, 280, 74},  // below the screen
    };
    int index = 0;
    for (const Case& c : cases)
    {
        UISubChatHisWnd* w = Float(("F" + std::to_string(index)).c_str(), c.x, c.y, c.w, c.h);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Index(), index);
        EXPECT_EQ(w->m_id, UISubChatHisWnd::kWindowId);
        EXPECT_EQ(std::vector<int>({w->m_x, w->m_y, w->m_width, w->m_height}),
                  std::vector<int>({c.ex, c.ey, c.ew, c.eh}))
            << "index " << index;
        ++index;
    }
    // The record follows the window's place and size.
    const SubChatWndRecord& r = ChatLayoutStore::Floats().at(2);
    EXPECT_EQ(std::vector<int>(r.values, r.values + 4), std::vector<int>({456, 40, 344, 95}));
}

TEST_F(UISubChatHisWndTest, TheGripSizesIn32PixelSteps)
{
    UISubChatHisWnd* w = Float("Steps");
    w->SendMsg(nullptr, 14, 7, 400, 200);
    EXPECT_EQ(w->m_width, 376);
    EXPECT_EQ(w->m_height, 170);
    w->SendMsg(nullptr, 14, 7, 9000, 9000);
    EXPECT_EQ(w->m_width, 504);
    EXPECT_EQ(w->m_height, 362);
    w->SendMsg(nullptr, 14, 7, 10, 10);
    EXPECT_EQ(w->m_width, 280);
    EXPECT_EQ(w->m_height, 74);
    ChatLayoutStore::SetCanDrag(false);
    w->SendMsg(nullptr, 14, 7, 400, 200);
    EXPECT_EQ(w->m_width, 280);
}

TEST_F(UISubChatHisWndTest, ClosingRenumbersWindowsAndRecords)
{
    UISubChatHisWnd* first = Float("First");
    UISubChatHisWnd* second = Float("Second");
    UISubChatHisWnd* third = Float("Third");
    // Locked, the close button does nothing visible, and is parked away.
    ChatLayoutStore::SetCanDrag(false);
    first->UpdateTabButtons();
    ChatLayoutStore::SetCanDrag(true);

    first->SendMsg(nullptr, 6, UISubChatHisWnd::kClose);
    ASSERT_EQ(UISubChatHisWnd::OpenWindows().size(), 2u);
    EXPECT_EQ(UISubChatHisWnd::OpenWindows().at(0), second);
    EXPECT_EQ(UISubChatHisWnd::OpenWindows().at(1), third);
    EXPECT_EQ(second->Index(), 0);
    EXPECT_EQ(third->Index(), 1);
    ASSERT_EQ(ChatLayoutStore::Floats().size(), 2u);
    EXPECT_EQ(ChatLayoutStore::Floats().at(0).name, "Second");
    EXPECT_EQ(ChatLayoutStore::Floats().at(1).name, "Third");
    // The layout file lists the two that are left, after the tabs.
    const std::string text = ChatLayoutStore::WriteText();
    EXPECT_NE(text.find("ChatSubWnd_2 = {"), std::string::npos);
    EXPECT_EQ(text.find("ChatSubWnd_3 = {"), std::string::npos);
}

TEST_F(UISubChatHisWndTest, RenameTakesANameThatFits)
{
    UISubChatHisWnd* w = Float("Old");
    w->OnLBtnDblClk(5, 5);
    EXPECT_EQ(w->RenameField()->m_x, 5);
    w->RenameField()->SetText("Market");
    w->SendMsg(w->RenameField(), 0);
    EXPECT_EQ(w->Name(), "Market");
    EXPECT_EQ(ChatLayoutStore::Floats().at(0).name, "Market");
    EXPECT_EQ(w->RenameField()->m_x, -100);
    // Too wide for the window: refused with a box, the old name stays.
    w->OnLBtnDblClk(5, 5);
    w->RenameField()->SetText(std::string(60, 'w').c_str());
    w->SendMsg(w->RenameField(), 0);
    EXPECT_EQ(w->Name(), "Market");
    ASSERT_EQ(mode.boxes.size(), 1u);
    EXPECT_EQ(mode.boxes[0], MsgStr(1577));
}

// The two floating windows of the manager's table (130, 131) take their saved rectangle,
// or, when it has no size or lies off the screen, the manager's reset one.
TEST_F(UISubChatHisWndTest, TheTableWindowsResetASavedRectangleOffTheScreen)
{
    const struct
    {
        UIRectInfo saved;
        int x, y, width, height;
    } cases[] = {
        {{40, 300, 320, 110}, 40, 300, 320, 110},
        {{40, 2000, 320, 110}, 0, 600 - 119, 300, 95},
        {{40, 300, 0, 0}, 0, 600 - 119, 300, 95},
    };
    for (const auto& c : cases)
    {
        UIRectInfo& record = g_windowMgr.Layout(LAYOUT_SUB_CHAT_ST);
        record.x = c.saved.x, record.y = c.saved.y, record.width = c.saved.width, record.height = c.saved.height;
        UIWindow* w = g_windowMgr.MakeWindow(WID_SUB_CHAT_HIS1);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ((std::array<int, 4>{w->m_x, w->m_y, w->m_width, w->m_height}),
                  (std::array<int, 4>{c.x, c.y, c.width, c.height}))
            << c.saved.y << " " << c.saved.width;
        g_windowMgr.DeleteWindow(WID_SUB_CHAT_HIS1);
        g_windowMgr.OnProcess();
        g_windowMgr.ProcessInput();
    }
}

TEST_F(UISubChatHisWndTest, TheToggleWindowFollowsTheChatWindowsCorner)
{
    UIWindow* toggle = g_windowMgr.MakeWindow(WID_SUB_CHAT_MINI);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->m_width, 64);
    UINewChatWnd* chat = OpenChat({{"General", {0}}});
    ASSERT_NE(chat, nullptr);
    chat->Move(20, 400);
    EXPECT_EQ(toggle->m_x, 20 + chat->m_width);
    EXPECT_EQ(toggle->m_y, 400 + chat->m_height - 32);
    toggle->OnLBtnDown(5, 5);
    EXPECT_EQ(g_windowMgr.m_switches.onStSubChat, 1);
    toggle->OnLBtnDown(40, 5);
    EXPECT_EQ(g_windowMgr.m_switches.onBtSubChat, 1);
}

TEST_F(UISubChatHisWndTest, ChatLogsAreNumberedAndNamesCleaned)
{
    UINewChatWnd* chat = OpenChat({{"General", {0}}, {"General", {0}}});
    ASSERT_NE(chat, nullptr);
    Line("first line", 0xFFFFFF, 0);
    g_windowMgr.SendMsg(6); // what "/savechat" asks
    g_windowMgr.SendMsg(6);
    EXPECT_EQ(ReadFile("Chat/Chat_General.txt"), "first line\n");
    for (const char* name :
         {"Chat/Chat_General_001.txt", "Chat/Chat_General_002.txt", "Chat/Chat_General_003.txt"})
        EXPECT_TRUE(folder.Exists(name)) << name;
    // Each file written is told in the chat.
    const std::string told = chat->TabBoxes()[0]->m_rawTexts.back();
    EXPECT_NE(told.find("Chat_General_003.txt is Saved."), std::string::npos) << told;
    {
        // Where the game drive has no hard links the logs are written all the same...
        RefusedFileSteps noLinks(EPERM, EINVAL);
        g_windowMgr.SendMsg(6);
        EXPECT_EQ(ReadFile("Chat/Chat_General_004.txt").rfind("first line\n", 0), 0u);
    }
    {
        // ...and one that cannot be written is told, in place of nothing.
        RefusedFileSteps broken(EIO, 0);
        g_windowMgr.SendMsg(6);
        EXPECT_FALSE(folder.Exists("Chat/Chat_General_006.txt"));
        EXPECT_EQ(chat->TabBoxes()[0]->m_rawTexts.back(), "The chat log of General could not be saved.");
    }

    struct Case
    {
        const char* name;
        const char* clean;
    };
    const Case cases[] = {
        {"General", "General"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b:c*d", "a_b_c_d"},
        {"..", "_"},
        {"", ""},
        {"tab\x01name", "tab_name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatLogFiles::CleanName(c.name), c.clean) << c.name;
    EXPECT_LE(ChatLogFiles::CleanName(std::string(300, 'n')).size(), 64u);
    // A name with nothing left is not written at all.
    ChatLogFiles logs(folder.Path());
    EXPECT_EQ(logs.WriteNew("Chat_", "", "text"), "");
}

// A tab or floating window without a name has no log: it is passed over without a word,
// and the others are written and told.
TEST_F(UISubChatHisWndTest, ChatLogsPassOverTabsAndWindowsWithoutAName)
{
    UINewChatWnd* chat = OpenChat({{"", {0}}, {"General", {0}}});
    ASSERT_NE(chat, nullptr);
    SubChatWndRecord unnamed;
    ChatLayoutStore::Append(false, unnamed);
    ASSERT_NE(UISubChatHisWnd::Make(0, -1, -1, 0, 0), nullptr);
    Line("first line", 0xFFFFFF, 0);
    g_windowMgr.SendMsg(6); // what "/savechat" asks
    EXPECT_EQ(ReadFile("Chat/Chat_General.txt"), "first line\n");
    std::vector<std::string> told;
    for (const std::string& line : chat->TabBoxes()[1]->m_rawTexts)
        if (line != "first line")
            told.push_back(line);
    ASSERT_EQ(told.size(), 1u) << (told.empty() ? "" : told.back());
    EXPECT_NE(told[0].find("Chat_General.txt is Saved."), std::string::npos) << told[0];
}

// A chat log holds whispers: only its owner reads it. A write that fails (here the file
// size limit) leaves no cut log under the name.
TEST_F(UISubChatHisWndTest, ChatLogsAreOwnerOnlyAndNeverLeftCut)
{
    ChatLogFiles logs(folder.Path());
    const std::string path = logs.WriteNew("Chat_", "Whispers", "a secret\n");
    ASSERT_FALSE(path.empty());
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    struct rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string cut = logs.WriteNew("Chat_", "Long", std::string(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(cut, "");
    EXPECT_FALSE(folder.Exists("Chat/Chat_Long.txt"));
}

} // namespace
