// The cart choice (95) and the pet taming slot machine (91) end to end: the map server's
// cart list and taming answer go through the game mode's dispatch into the real windows,
// and a press on a cart or the reel reaches the server as the bytes the client sends.
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/SocialDialogWindows.h"
#include "windows/companions/UIPetTamingDeceiveWnd.h"
#include "windows/items/UISelectCartWnd.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

using Requests = RequestCapture::Bytes;

class CartAndTamingTraffic : public UIManagerFixture
{
protected:
    CartAndTamingTraffic() : UIManagerFixture(800, 600)
    {
        SocialDialogWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    }
    ~CartAndTamingTraffic() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(SocialDialogWindows::RegisterWindowClasses);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
    }

    void Arrive(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    // A press and release in the middle of the window's child of that id, as the player's
    // click.
    static bool Press(UIWindow* w, int id)
    {
        for (UIWindow* child : w->m_children)
            if (child->m_id == id)
            {
                child->OnLBtnDown(child->m_width / 2, child->m_height / 2);
                child->OnLBtnUp(child->m_width / 2, child->m_height / 2);
                return true;
            }
        return false;
    }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }

    ScopedRestore<int> level{g_sessionMgr.m_baseLevel, 50};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    RequestCapture requests;
};

TEST_F(CartAndTamingTraffic, TheServersCartListOpensTheChoiceAndAPressAsksForThatCartOfTheOffer)
{
    ASSERT_TRUE(requests.connected);
    // Offer 0x01020304 with the carts numbered 3 and 12.
    Arrive(PacketWriter(0x097F).LengthField().U32(0x01020304).U8(3).U8(12).Done());
    auto* w = dynamic_cast<UISelectCartWnd*>(g_windowMgr.GetWindow(WID_SELECT_CART));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ButtonCount(), 2);
    // The twelfth cart lies past the two the level allows: the offer still takes it.
    ASSERT_TRUE(Press(w, UISelectCartWnd::kFirstCartId + 11));
    EXPECT_EQ(requests.Sent(map.mode), (Requests{{0x80, 0x09, 0x04, 0x03, 0x02, 0x01, 12}}));
    g_windowMgr.OnProcess();
    EXPECT_FALSE(Open(WID_SELECT_CART));
}

TEST_F(CartAndTamingTraffic, TheCartsOfTheLevelAskForTheCartByItsNumberAlone)
{
    ASSERT_TRUE(requests.connected);
    auto* w = dynamic_cast<UISelectCartWnd*>(g_windowMgr.MakeWindow(WID_SELECT_CART));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CartCount(), 2);
    EXPECT_FALSE(Press(w, UISelectCartWnd::kFirstCartId + 2)) << "a third cart is not offered at level 50";
    ASSERT_TRUE(Press(w, UISelectCartWnd::kFirstCartId + 1));
    EXPECT_EQ(requests.Sent(map.mode), (Requests{{0xAF, 0x01, 2, 0}}));
    // The close button asks for nothing.
    w = dynamic_cast<UISelectCartWnd*>(g_windowMgr.MakeWindow(WID_SELECT_CART));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Press(w, 196));
    EXPECT_EQ(requests.Sent(map.mode), Requests{});
}

TEST_F(CartAndTamingTraffic, TheReelsClickAsksToTameTheMonsterAndTheAnswerPicksItsRestingPicture)
{
    ASSERT_TRUE(requests.connected);
    ScopedRestore<int> pet{g_sessionMgr.m_petId, 0};
    // The taming item used on monster 3302.
    map.mode.SendMsg(69, 10000, 3302, 1, 0);
    auto* w = dynamic_cast<UIPetTamingDeceiveWnd*>(g_windowMgr.GetWindow(WID_PET_TAMING_DECEIVE));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(requests.Sent(map.mode), Requests{});
    w->OnLBtnDown(90, 120);
    w->OnLBtnDown(90, 120); // a second click sends nothing
    EXPECT_EQ(requests.Sent(map.mode), (Requests{{0x9F, 0x01, 0xE6, 0x0C, 0, 0}}));
    EXPECT_EQ(w->Reel().Target(), 7);
    // The server's answer: failure rests on picture 3, success on picture 7.
    Arrive({0xA0, 0x01, 0});
    EXPECT_EQ(w->Reel().Target(), 3);
    Arrive({0xA0, 0x01, 1});
    EXPECT_EQ(w->Reel().Target(), 7);
}

} // namespace
