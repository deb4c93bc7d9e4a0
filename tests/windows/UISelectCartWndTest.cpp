// The cart choice (95): carts by base level in rows of five, the server's list with its
// offer value (numbers outside 1..12 skipped), and a press that asks for the cart.
#include "windows/items/UISelectCartWnd.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/SocialDialogFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class UISelectCartWndTest : public SocialDialogFixture
{
protected:
    UISelectCartWndTest() : level{g_sessionMgr.m_baseLevel} {}
    UISelectCartWnd* Open(int baseLevel)
    {
        g_sessionMgr.m_baseLevel = baseLevel;
        return dynamic_cast<UISelectCartWnd*>(g_windowMgr.MakeWindow(WID_SELECT_CART));
    }
    ScopedRestore<int> level;
};

TEST(UISelectCartWndRules, LevelsGiveCartsAndKindsTheirPlaces)
{
    struct Case
    {
        int level, carts;
    } cases[] = {{0, 0}, {1, 1}, {40, 1}, {41, 2}, {65, 2}, {66, 3}, {91, 5}, {130, 8}, {131, 9}, {999, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(UISelectCartWnd::CartCountForLevel(c.level), c.carts) << c.level;
    int x = 0, y = 0;
    UISelectCartWnd::CartPlace(5, 2, &x, &y); // the sixth starts the second row
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 82 + 28);
    UISelectCartWnd::CartPlace(3, 3, &x, &y);
    EXPECT_EQ(x, 210 + 18);
    EXPECT_EQ(y, 28 - 10);
    EXPECT_TRUE(UISelectCartWnd::GetCartSpriteName(12).empty());
    EXPECT_TRUE(UISelectCartWnd::GetCartSpriteName(-1).empty());
}

TEST_F(UISelectCartWndTest, CartsByLevelInRowsOfFive)
{
    UISelectCartWnd* w = Open(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CartCount(), 0);
    EXPECT_EQ(w->m_height, 98);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    w = Open(131);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CartCount(), 9);
    EXPECT_EQ(w->m_height, 196);
    // A cart beyond the level is not taken; one within is, and the window closes.
    w->SendMsg(nullptr, 6, UISelectCartWnd::kFirstCartId + 9);
    EXPECT_TRUE(social.requests.empty());
    w->SendMsg(nullptr, 6, UISelectCartWnd::kFirstCartId + 4);
    ASSERT_EQ(social.requests.size(), 1u);
    EXPECT_EQ(social.requests[0].msg, 154);
    EXPECT_EQ(social.requests[0].a, 5);
    EXPECT_EQ(social.requests[0].b, 0);
    EXPECT_TRUE(Gone(WID_SELECT_CART));
}

TEST_F(UISelectCartWndTest, TheServersListSkipsUnknownNumbersAndCarriesItsValue)
{
    UISelectCartWnd* w = Open(1);
    ASSERT_NE(w, nullptr);
    const std::vector<uint8_t> numbers = {0, 3, 13, 12, 1, 2, 4, 5, 6};
    w->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(numbers.data()), static_cast<intptr_t>(numbers.size()), 777);
    EXPECT_EQ(w->ButtonCount(), 7);
    EXPECT_EQ(w->m_height, 196);
    EXPECT_EQ(w->OfferValue(), 777);
    // Any listed cart is taken, even past the level's count.
    w->SendMsg(nullptr, 6, UISelectCartWnd::kFirstCartId + 11);
    ASSERT_EQ(social.requests.size(), 1u);
    EXPECT_EQ(social.requests[0].a, 12);
    EXPECT_EQ(social.requests[0].b, 777);
    // The close button asks for nothing.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    w = Open(50);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, 196);
    EXPECT_EQ(social.requests.size(), 1u);
    EXPECT_TRUE(Gone(WID_SELECT_CART));
}

} // namespace
