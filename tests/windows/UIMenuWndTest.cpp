#include "windows/hud/UIMenuWnd.h"

#include "app/CMouse.h"
#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UITestWindows.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "ui/IUIMiniPartyWindow.h"
#include "ui/UIWindowFactory.h"
#include "windows/login/UINewSelectCharWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class UIMenuWndTest : public LoginWindowsFixture
{
protected:
    UIMenuWndTest()
    {
        UIWindowFactory::Register(WID_MENU, [](const UIWindowIdRow&) -> UIWindow* { return new UIMenuWnd; });
    }
    ~UIMenuWndTest() override { TestAccess<UIWindowFactory>::Remove(WID_MENU); }

    // A menu of the items with "-" standing for a separator, fitted, owned by the id.
    UIMenuWnd* Menu(const std::vector<std::string>& items, int owner = UIMenuWnd::kOwnerMode, int key = 0)
    {
        auto* menu = dynamic_cast<UIMenuWnd*>(g_windowMgr.MakeWindow(WID_MENU));
        EXPECT_NE(menu, nullptr);
        for (const std::string& item : items)
            if (item == "-")
                menu->SendMsg(nullptr, 72);
            else
                menu->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(item.c_str()));
        menu->SendMsg(nullptr, 83, owner, key);
        menu->SendMsg(nullptr, 30);
        return menu;
    }
};

} // namespace

TEST_F(UIMenuWndTest, ItemsTakeTwoHalfRowsAndAReleaseChoosesTheItemNotCountingSeparators)
{
    ProbeWindow* owner = Open(60);
    UIMenuWnd* menu = Menu({"Ask", "-", "Bid"}, 60);
    EXPECT_EQ(menu->Entries(), (std::vector<std::string>{"Ask", "Ask", "-", "Bid", "Bid"}));
    EXPECT_EQ(menu->m_height, 35);
    EXPECT_GE(menu->m_width, 26);

    struct Case
    {
        int y;
        int entry;
    };
    for (const Case& c : {Case{0, 0}, Case{13, 1}, Case{14, 2}, Case{20, 2}, Case{21, 3}, Case{34, 4}, Case{35, -1}})
        EXPECT_EQ(menu->GetEntryAt(5, c.y), c.entry) << "y " << c.y;
    EXPECT_EQ(menu->GetEntryAt(-1, 5), -1);
    EXPECT_EQ(menu->GetEntryAt(menu->m_width, 5), -1);

    // The separator keeps the menu open and tells nobody.
    menu->OnLBtnUp(5, 16);
    EXPECT_TRUE(owner->messages.empty());
    EXPECT_FALSE(Closed(WID_MENU));

    menu->OnLBtnUp(5, 25);
    ASSERT_EQ(owner->messages.size(), 1u);
    EXPECT_EQ(owner->messages[0].msg, 48);
    EXPECT_EQ(owner->messages[0].a, 1);
    EXPECT_TRUE(Closed(WID_MENU));
    EXPECT_TRUE(mode.sent.empty());
}

TEST_F(UIMenuWndTest, TheModeHearsTheChoiceOnlyWhenItOwnsTheMenu)
{
    UIMenuWnd* menu = Menu({"Ask", "Bid"});
    menu->OnLBtnUp(5, 20);
    ASSERT_EQ(mode.sent.size(), 1u);
    EXPECT_EQ(mode.sent[0].msg, 24);
    EXPECT_EQ(mode.sent[0].a, 1);

    // An owner that is not open closes the menu without delivering anything.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    mode.sent.clear();
    menu = Menu({"Ask"}, 60);
    menu->OnLBtnUp(5, 5);
    EXPECT_TRUE(mode.sent.empty());
    EXPECT_TRUE(Closed(WID_MENU));

    // An empty menu fits to its least width and no height; nothing can be chosen.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    menu = Menu({});
    EXPECT_EQ(menu->m_width, 26);
    EXPECT_EQ(menu->m_height, 0);
    menu->OnLBtnUp(0, 0);
    EXPECT_TRUE(mode.sent.empty());
}

TEST_F(UIMenuWndTest, ItOpensLeftOfOrAboveThePointWhenItWouldNotFit)
{
    UIMenuWnd* menu = Menu({"Ask", "Bid"});
    const int w = menu->m_width, h = menu->m_height;
    menu->Move(100, 100);
    EXPECT_EQ(menu->m_x, 100);
    EXPECT_EQ(menu->m_y, 100);
    menu->Move(800 - w + 1, 600 - h + 1);
    EXPECT_EQ(menu->m_x, 800 - w + 1 - (w + 2));
    EXPECT_EQ(menu->m_y, 600 - h + 1 - (h + 2));
}

// The character menu of the login mode in the running program's windows: the entries
// the mode adds, the menu at the mouse, and a chosen entry reaching the selection window.
TEST_F(UIMenuWndTest, TheLoginModesCharacterMenuReachesTheSelectionWindow)
{
    UILoginWindows windows;
    ScopedRestore<ILoginWindows*> restore(g_loginServices.windows, &windows);
    ProbeWindow* selection = Open(WID_NEW_SELECT_CHAR);
    g_mouse.SetX(795);
    g_mouse.SetY(40);
    CLoginMode login;
    EXPECT_TRUE(login.ShowCharacterMenu(UINewSelectCharWnd::kMenuMarkMoveSource, false));
    EXPECT_TRUE(login.ShowCharacterMenu(UINewSelectCharWnd::kMenuRename, true));
    auto* menu = dynamic_cast<UIMenuWnd*>(g_windowMgr.GetWindow(WID_MENU));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Entries().size(), 4u);
    EXPECT_EQ(menu->m_x, 800 - menu->m_width) << "kept on the screen";
    EXPECT_EQ(menu->m_y, 41);

    g_modeMgr.SetCurMode(&login, CModeMgr::MODE_LOGIN);
    menu->OnLBtnUp(5, 20);
    g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
    ASSERT_FALSE(selection->messages.empty());
    EXPECT_EQ(selection->messages.back().msg, 6);
    EXPECT_EQ(selection->messages.back().a, UINewSelectCharWnd::kRename);
}

namespace
{

// A party member's small window in a slot of the mini-party grid.
class SlotCard : public ProbeWindow, public IUIMiniPartyWindow
{
public:
    SlotCard(int aid, int slot) : aid(aid), slot(slot) {}
    int MemberAccountId() const override { return aid; }
    int Slot() const override { return slot; }
    void SetSlot(int s) override { slot = s; }
    int aid, slot;
};

} // namespace

TEST_F(UIMenuWndTest, AMenuOfAMiniPartyWindowAnswersTheWindowInItsSlot)
{
    // The menu names its owner by slot: member 7 sits in slot 3, member 3 in slot 7.
    auto* inSlot3 = new SlotCard(7, 3);
    auto* inSlot7 = new SlotCard(3, 7);
    g_windowMgr.AddMiniPartyWnd(inSlot3);
    g_windowMgr.AddMiniPartyWnd(inSlot7);
    UIMenuWnd* menu = Menu({"Whisper", "Leave"}, UIMenuWnd::kOwnerKeyed, 3);
    EXPECT_EQ(menu->MenuOwnerId(), UIMenuWnd::kOwnerKeyed);
    EXPECT_EQ(menu->MenuOwnerKey(), 3);
    menu->OnLBtnUp(5, 20);
    ASSERT_EQ(inSlot3->messages.size(), 1u);
    EXPECT_EQ(inSlot3->messages[0].msg, 48);
    EXPECT_EQ(inSlot3->messages[0].a, 1);
    EXPECT_TRUE(inSlot7->messages.empty());
    g_windowMgr.RemoveAllMiniPartyWnds();
}
