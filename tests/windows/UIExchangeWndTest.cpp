// The trade window: its place, the Vodo field's check and thousands separators, the
// amount the lock puts in (never above what is held), each button acting once, the
// exchange button standing only while both sides are locked, drops while locked, and its
// replay state.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/support/ScopeExit.h"
#include "tests/windows/EquipSideWindowFixture.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIEditCtrl.h"
#include "windows/trading/UIExchangeWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

class Exchange : public EquipSideWindowFixture
{
protected:
    UIExchangeWnd* Open()
    {
        auto* w = dynamic_cast<UIExchangeWnd*>(g_windowMgr.MakeWindow(WID_EXCHANGE));
        if (w)
            w->SendMsg(nullptr, UIExchangeWnd::kMsgPartner, reinterpret_cast<intptr_t>("Rowan"), 0, 12);
        return w;
    }
    static void Type(UIExchangeWnd* w, const char* text)
    {
        w->VodoField()->SetText(text);
        w->OnProcess();
    }
    std::vector<int> Sent() const
    {
        std::vector<int> out;
        for (const auto& s : mode.Requests())
            out.push_back(s.msg);
        return out;
    }
    static bool Shown(UIExchangeWnd* w, int i) { return w->Button(i)->m_y == w->m_height - 23; }

    ScopedRestore<int> money{g_playerParams.money, 5000};
    ScopedRestore<int> exchangeMoney{g_sessionMgr.m_exchangeMoney, 0};
};

TEST(ExchangeVodo, TheLockPutsInTheSumInSixtyFourBitsAndNeverMoreThanHeld)
{
    struct Case
    {
        int64_t typed, alreadyIn, held, sent;
    } cases[] = {
        {1500, 0, 5000, 1500},           {9000, 0, 5000, 5000},
        {1500, 400, 5000, 1900},         {4000000000, 0, 2147483647, 2147483647},
        {2147483647, 2147483647, 2147483647, 2147483647},
        {-5, 0, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIExchangeWnd::VodoToSend(c.typed, c.alreadyIn, c.held), c.sent) << c.typed << " " << c.alreadyIn;
}

TEST_F(Exchange, TypedVodoGetsItsSeparatorsAndTheLockSendsItThenLocks)
{
    UIExchangeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 180);
    EXPECT_EQ(w->m_y, 125);
    EXPECT_EQ(w->m_width, 560);
    EXPECT_EQ(w->m_height, 377);
    ASSERT_NE(w->VodoField(), nullptr);

    Type(w, "1500");
    EXPECT_EQ(w->VodoField()->GetText(), "1,500");
    Type(w, "1,5000");
    EXPECT_EQ(w->VodoField()->GetText(), "15,000");
    EXPECT_EQ(w->LastAcceptedText(), "15,000");

    // Not numeric: the box, then the last accepted text comes back.
    mode.modalAnswer = 179;
    Type(w, "12a");
    EXPECT_EQ(w->VodoField()->GetText(), "15,000");
    // Above a thousand million: asked, and a yes gives the most the field takes.
    mode.modalAnswer = 182;
    Type(w, "2000000000");
    EXPECT_EQ(w->VodoField()->GetText(), "1,000,000,000");
    mode.modalAnswer = 180;
    Type(w, "3000000000");
    EXPECT_EQ(w->VodoField()->GetText(), "15,000") << "any other answer keeps the last accepted text";

    Type(w, "1500");
    mode.sent.clear();
    w->SendMsg(nullptr, 6, UIExchangeWnd::kOkId);
    w->SendMsg(nullptr, 6, UIExchangeWnd::kOkId);
    ASSERT_EQ(Sent(), (std::vector<int>{UIExchangeWnd::kModeAddItem, UIExchangeWnd::kModeLock})) << "once";
    EXPECT_EQ(mode.Requests()[0].a, 0);
    EXPECT_EQ(mode.Requests()[0].b, 1500);
    EXPECT_EQ(w->VodoField(), nullptr) << "the field is gone with the lock";
}

TEST_F(Exchange, TheExchangeButtonStandsWhileBothSidesAreLockedAndCommitsOnce)
{
    UIExchangeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w, 0));
    EXPECT_FALSE(Shown(w, 1));
    EXPECT_TRUE(Shown(w, 2));
    w->SendMsg(nullptr, UIExchangeWnd::kMsgOwnLock);
    EXPECT_FALSE(Shown(w, 0));
    EXPECT_FALSE(Shown(w, 1));
    w->SendMsg(nullptr, UIExchangeWnd::kMsgPartnerLock);
    EXPECT_TRUE(Shown(w, 1));

    mode.sent.clear();
    w->SendMsg(nullptr, 6, UIExchangeWnd::kExchangeId);
    w->SendMsg(nullptr, 6, UIExchangeWnd::kExchangeId);
    w->SendMsg(nullptr, 6, UIExchangeWnd::kCancelId);
    w->SendMsg(nullptr, 6, UIExchangeWnd::kCancelId);
    EXPECT_EQ(Sent(), (std::vector<int>{UIExchangeWnd::kModeCommit, UIExchangeWnd::kModeCancel}));
    EXPECT_FALSE(Shown(w, 1)) << "hidden again once pressed";

    // Enter presses nothing.
    mode.sent.clear();
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Exchange, DropsWhileLockedOnlyEndTheDragAndOffersShowOnBothSides)
{
    Hold(4, 501, 0, 3);
    UIExchangeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    mode.m_drag.sourceKind = 1;
    mode.m_drag.itemNumber = 4;
    mode.m_drag.count = 1;
    mode.sent.clear();
    w->OnDrop(30, 40, nullptr);
    EXPECT_EQ(Sent(), (std::vector<int>{UIExchangeWnd::kModeAddItem}));
    EXPECT_EQ(mode.Requests()[0].a, 4);
    EXPECT_EQ(mode.Requests()[0].b, 1);

    w->SendMsg(nullptr, UIExchangeWnd::kMsgOwnLock);
    mode.m_drag.sourceKind = 1;
    mode.sent.clear();
    w->OnDrop(30, 40, nullptr);
    EXPECT_TRUE(Sent().empty());
    ASSERT_FALSE(mode.sent.empty());
    EXPECT_EQ(mode.sent.back().msg, UIExchangeWnd::kModeCancelDrag);

    ITEM_RECORD mine = HeldItemRecord(4, 501, 0, 2);
    ITEM_RECORD theirs = HeldItemRecord(-1, 1201, 4, 1);
    g_sessionMgr.AddOwnExchangeItem(mine);
    g_sessionMgr.AddExchangeItem(theirs);
    w->SendMsg(nullptr, UIExchangeWnd::kMsgRefill);
    ASSERT_EQ(w->OwnItems().size(), 1u);
    ASSERT_EQ(w->PartnerItems().size(), 1u);
    ASSERT_NE(w->ItemUnder(100, 25), nullptr);
    EXPECT_EQ(w->ItemUnder(100, 25)->GetItemId(), 501);
    EXPECT_EQ(w->ItemUnder(300, 25)->GetItemId(), 1201);
    EXPECT_EQ(w->ItemUnder(300, 60), nullptr);
    EXPECT_EQ(w->ItemUnder(2, 25), nullptr);
    w->OnDraw();
    g_sessionMgr.ClearExchangeItems();
    g_sessionMgr.ClearExchangeOtherItems();
}

TEST_F(Exchange, TheReplayStateComesBackAndBrokenStatesChangeNothing)
{
    UIExchangeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIExchangeWnd::kMsgPartner, reinterpret_cast<intptr_t>("Rowan"), 4321, 33);
    w->SendMsg(nullptr, UIExchangeWnd::kMsgOwnLock);
    const std::vector<uint8_t> state = w->GetReplayState();
    g_windowMgr.DeleteWindow(WID_EXCHANGE);

    auto* back = dynamic_cast<UIExchangeWnd*>(g_windowMgr.MakeWindow(WID_EXCHANGE));
    ASSERT_NE(back, nullptr);
    std::vector<uint8_t> cut(state.begin(), state.end() - 2);
    EXPECT_FALSE(back->RestoreReplayState(cut.data(), cut.size()));
    EXPECT_EQ(back->PartnerName(), "");
    EXPECT_FALSE(back->OwnLocked());
    back->SendMsg(nullptr, UIExchangeWnd::kMsgRestore, reinterpret_cast<intptr_t>(state.data()),
                  static_cast<intptr_t>(state.size()));
    EXPECT_EQ(back->PartnerName(), "Rowan");
    EXPECT_EQ(back->PartnerNumber(), 4321);
    EXPECT_EQ(back->PartnerLevel(), 33);
    EXPECT_TRUE(back->OwnLocked());
    EXPECT_FALSE(back->PartnerLocked());
    EXPECT_EQ(back->VodoField(), nullptr);
}

} // namespace

// The server's request names the partner; once the player's answer is taken, the trade
// window that opens is headed with that name.
TEST_F(Exchange, TheOpenedTradeIsHeadedWithTheRequestersName)
{
    const int noTrade = CCmdSwitchTable::Instance().Get(134);
    ScopeExit restoreNoTrade([noTrade] { CCmdSwitchTable::Instance().Set(134, noTrade); });
    CCmdSwitchTable::Instance().Set(134, 0);
    const auto arrive = [this](const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(bytes)));
    };
    const auto trade = [] { return dynamic_cast<UIExchangeWnd*>(g_windowMgr.GetWindow(WID_EXCHANGE)); };
    arrive(PacketWriter(0x00E5).Text("Tamsin", 24).Done());
    arrive(PacketWriter(0x00E7).U8(3).Done());
    ASSERT_NE(trade(), nullptr);
    EXPECT_EQ(trade()->PartnerName(), "Tamsin");

    arrive(PacketWriter(0x01F4).Text("Orrin", 24).U32(4321).U16(33).Done());
    arrive(PacketWriter(0x01F5).U8(3).U32(4321).U16(33).Done());
    ASSERT_NE(trade(), nullptr);
    EXPECT_EQ(trade()->PartnerName(), "Orrin");
    EXPECT_EQ((std::array<int, 2>{trade()->PartnerNumber(), trade()->PartnerLevel()}), (std::array<int, 2>{4321, 33}));
}
