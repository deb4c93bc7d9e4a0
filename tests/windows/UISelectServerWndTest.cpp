#include "windows/login/UISelectServerWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIServerListBox.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/registry/RegKey.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"

#include <gtest/gtest.h>

namespace
{

class UISelectServerWndTest : public LoginWindowsFixture
{
protected:
    // The window as the login mode sets it up for its server list.
    UISelectServerWnd* OpenList(int count)
    {
        windows.MakeWindow(WID_SELECT_SERVER);
        windows.SendWindowMsg(WID_SELECT_SERVER, 80, 10003, reinterpret_cast<intptr_t>("NUMSERVER"));
        for (int i = 0; i < count; ++i)
            windows.AddListItem(WID_SELECT_SERVER, "server " + std::to_string(i), i == 1 ? "busy" : "");
        windows.SendWindowMsg(WID_SELECT_SERVER, 40);
        return dynamic_cast<UISelectServerWnd*>(g_windowMgr.GetWindow(WID_SELECT_SERVER));
    }
    static void Remember(uint32_t value)
    {
        platform::RegKey key;
        ASSERT_EQ(key.Create(platform::kHiveLocalMachine, kClientKey), platform::kRegSuccess);
        key.SetDword("NUMSERVER", value);
    }
    static uint32_t Remembered()
    {
        platform::RegKey key;
        uint32_t value = 999;
        if (key.Open(platform::kHiveLocalMachine, kClientKey) == platform::kRegSuccess)
            key.QueryDword("NUMSERVER", value);
        return value;
    }
    UILoginWindows windows;
};

} // namespace

TEST_F(UISelectServerWndTest, TheRememberedEntryIsPreselectedAndEnterChoosesIt)
{
    struct Case
    {
        int stored; // -1: nothing stored
        int selected;
    } cases[] = {{2, 2}, {-1, 0}, {9, 3}};
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        mode.sent.clear();
        if (c.stored >= 0)
            Remember(static_cast<uint32_t>(c.stored));
        UISelectServerWnd* list = OpenList(4);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->m_width, 280);
        EXPECT_EQ(list->Selected(), c.selected) << "stored " << c.stored;
        list->SendMsg(nullptr, 0); // Enter
        ASSERT_EQ(mode.Messages(), (std::vector<int>{10003})) << "stored " << c.stored;
        EXPECT_EQ(mode.sent[0].a, c.selected);
        EXPECT_EQ(Remembered(), static_cast<uint32_t>(c.selected));
        EXPECT_TRUE(Closed(WID_SELECT_SERVER)) << "it closed itself";
    }
}

TEST_F(UISelectServerWndTest, ADoubleClickActsAsOkAndTheArrowsMoveTheSelection)
{
    UISelectServerWnd* list = OpenList(3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->List()->m_tooltips[1], "busy");
    list->SendMsg(nullptr, 19);
    list->SendMsg(nullptr, 19);
    list->SendMsg(nullptr, 19);
    EXPECT_EQ(list->Selected(), 2) << "clamped at the last entry";
    list->SendMsg(nullptr, 18);
    // The list's double click reports its own id, the OK button's.
    list->SendMsg(list->List(), 6, UISelectServerWnd::kOk, 1);
    ASSERT_EQ(mode.Messages(), (std::vector<int>{10003}));
    EXPECT_EQ(mode.sent[0].a, 1);
}

TEST_F(UISelectServerWndTest, NothingSelectedIsIgnoredCancelGoesBackAndExitAsksFirst)
{
    windows.MakeWindow(WID_SELECT_SERVER);
    windows.SendWindowMsg(WID_SELECT_SERVER, 80, 10019, reinterpret_cast<intptr_t>("NUMACCOUNT"));
    auto* empty = dynamic_cast<UISelectServerWnd*>(g_windowMgr.GetWindow(WID_SELECT_SERVER));
    ASSERT_NE(empty, nullptr);
    empty->SendMsg(nullptr, 0);
    EXPECT_TRUE(mode.sent.empty());
    empty->SendMsg(nullptr, 89);
    EXPECT_EQ(empty->ExitButton()->m_x, 234) << "Exit covers Cancel";
    for (int answer : {183, 182})
    {
        mode.step = [this, answer](int) { Box()->SendMsg(nullptr, 6, answer); };
        empty->SendMsg(nullptr, 6, UISelectServerWnd::kExit);
    }
    EXPECT_EQ(mode.Messages(), (std::vector<int>{2}));
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    mode.sent.clear();
    UISelectServerWnd* list = OpenList(2);
    list->SendMsg(nullptr, 6, UISelectServerWnd::kCancel);
    EXPECT_EQ(mode.Messages(), (std::vector<int>{10006}));
}
