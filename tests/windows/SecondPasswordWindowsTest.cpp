// The second-password keypads (199 enter or change, 200 set): the seeded order, the codes
// sent as slot numbers, the steps and their refusals, the reset that moves buttons but
// not codes, and the place on the screen.
#include "app/CClientConfig.h"
#include "app/login/CLoginSession.h"
#include "app/login/CSecondPwdRandom.h"
#include "app/login/LoginGlobals.h"
#include "controls/buttons/UIBitmapButton.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "windows/login/UISecondPasswordEditWnd.h"
#include "windows/login/UISecondPasswordInputWnd.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// Made-up generator constants, as a connection's "keypad" setting would give them.
constexpr uint32_t kTestMultiplier = 1103515245u;
constexpr uint32_t kTestAddend = 12345u;
constexpr uint32_t kTestSeed = 0x5EED1234u;
constexpr uint32_t kTestAccount = 2000001u;

class SecondPasswordWindowsTest : public LoginWindowsFixture
{
protected:
    SecondPasswordWindowsTest()
        : constants{g_clientConfig.keypadConstants, true}, multiplier{g_clientConfig.keypadMultiplier,
                                                                      kTestMultiplier},
          addend{g_clientConfig.keypadAddend, kTestAddend}, session{g_loginSession, g_loginSession}
    {
        g_loginSession.secondPasswordSeed = kTestSeed;
        g_loginSession.secondPasswordValue = kTestAccount;
        server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
        AnswerBoxes(179);
    }
    ~SecondPasswordWindowsTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        mapclient::Close();
    }
    UISecondPasswordInputWnd* Open(int state)
    {
        g_loginSession.secondPasswordMode = state;
        const int id = state >= 4 ? WID_SECOND_PASSWORD_EDIT : WID_SECOND_PASSWORD_INPUT;
        return dynamic_cast<UISecondPasswordInputWnd*>(g_windowMgr.MakeWindow(id));
    }
    // Presses the digits' buttons (by digit, wherever they stand).
    static void Type(UISecondPasswordInputWnd* w, const std::string& digits)
    {
        for (char c : digits)
            w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kFirstDigit + (c - '0'));
    }
    // The slot characters the server expects for digits typed on the seed's keypad.
    static std::string Slots(const std::string& digits)
    {
        const auto order = CSecondPwdRandom::ShuffleDigits(kTestSeed, kTestMultiplier, kTestAddend);
        std::string out;
        for (char c : digits)
            for (int s = 0; s < 10; ++s)
                if (order[static_cast<size_t>(s)] == c - '0')
                    out += static_cast<char>('0' + s);
        return out;
    }
    static std::vector<uint8_t> Expected(uint16_t id, const std::string& rows)
    {
        std::vector<uint8_t> bytes = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(kTestAccount >> (8 * i)));
        bytes.insert(bytes.end(), rows.begin(), rows.end());
        return bytes;
    }
    std::vector<uint8_t> Wait(uint16_t id)
    {
        LoopbackServer::Packet packet;
        EXPECT_TRUE(mapclient::PumpUntil([&] { return server.WaitForPacket(id, 1, &packet); }));
        return packet.bytes;
    }
    static bool AllDisabled(UISecondPasswordInputWnd* w)
    {
        for (int s = 0; s < 10; ++s)
            if (!w->DigitButton(s)->m_disabled)
                return false;
        return w->LargeButton(UISecondPasswordInputWnd::LARGE_OK)->m_disabled;
    }

    ScopedRestore<bool> constants;
    ScopedRestore<uint32_t> multiplier, addend;
    ScopedRestore<CLoginSession> session;
    LoopbackServer server;
};

TEST(CSecondPwdRandomTest, TheSameSeedGivesTheSameOrderOfAllTenDigits)
{
    const auto a = CSecondPwdRandom::ShuffleDigits(kTestSeed, kTestMultiplier, kTestAddend);
    EXPECT_EQ(a, CSecondPwdRandom::ShuffleDigits(kTestSeed, kTestMultiplier, kTestAddend));
    EXPECT_EQ(std::set<uint8_t>(a.begin(), a.end()).size(), 10u);
    EXPECT_NE(a, CSecondPwdRandom::ShuffleDigits(kTestSeed + 1, kTestMultiplier, kTestAddend));
    // One step by hand: state x multiplier + addend, modulo 2^32.
    CSecondPwdRandom r(1, 3, 4);
    EXPECT_EQ(r.Next(), 7u);
    CSecondPwdRandom wrap(0x80000000u, 2, 1);
    EXPECT_EQ(wrap.Next(), 1u);
}

TEST_F(SecondPasswordWindowsTest, TheKeypadStandsInTheLowerRightOfTheFreeRoomWithTheSeededOrder)
{
    UISecondPasswordInputWnd* w = Open(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 540);
    EXPECT_EQ(w->m_height, 365);
    EXPECT_GE(w->m_x, (800 - 540) / 2);
    EXPECT_GE(w->m_y, (600 - 365) / 2);
    EXPECT_LE(w->m_x + 540, 800);
    EXPECT_LE(w->m_y + 365, 600);
    const auto order = CSecondPwdRandom::ShuffleDigits(kTestSeed, kTestMultiplier, kTestAddend);
    EXPECT_EQ(w->Arrangement(), order);
    for (int s = 0; s < 10; ++s)
    {
        int x = 0, y = 0;
        UISecondPasswordInputWnd::SlotPlace(s, &x, &y);
        EXPECT_EQ(w->DigitButton(s)->m_id,
                  UISecondPasswordInputWnd::kFirstDigit + order[static_cast<size_t>(s)]);
        EXPECT_EQ(w->DigitButton(s)->m_x, x);
        EXPECT_EQ(w->DigitButton(s)->m_y, y);
    }
    // State 2: OK shown, next hidden; the hint of the entry.
    EXPECT_EQ(w->LargeButton(UISecondPasswordInputWnd::LARGE_OK)->m_show, 1);
    EXPECT_EQ(w->LargeButton(UISecondPasswordInputWnd::LARGE_NEXT)->m_show, 0);
    EXPECT_EQ(w->LargeButton(UISecondPasswordInputWnd::LARGE_UNUSED)->m_show, 0);
}

TEST_F(SecondPasswordWindowsTest, FourDigitsAreSentAsSlotsAndAFifthIsRefused)
{
    ASSERT_TRUE(mapclient::Connect(server));
    UISecondPasswordInputWnd* w = Open(2);
    ASSERT_NE(w, nullptr);
    Type(w, "4071");
    EXPECT_EQ(w->RowLength(0), 4);
    Type(w, "9");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], MsgStr(1887));
    EXPECT_EQ(w->RowLength(0), 4);
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kOk);
    EXPECT_EQ(Wait(0x08B8), Expected(0x08B8, Slots("4071")));
    EXPECT_TRUE(AllDisabled(w));
    EXPECT_EQ(w->RowLength(0), 0); // wiped once sent
}

TEST_F(SecondPasswordWindowsTest, ShortCodesAreRefusedAndCleared)
{
    UISecondPasswordInputWnd* w = Open(2);
    ASSERT_NE(w, nullptr);
    Type(w, "12");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kOk);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], MsgStr(1887));
    EXPECT_EQ(w->RowLength(0), 0);
    EXPECT_EQ(w->CurrentStep(), 0);
    EXPECT_EQ(w->LargeButton(UISecondPasswordInputWnd::LARGE_NEXT)->m_show, 1);
}

TEST_F(SecondPasswordWindowsTest, AResetMovesTheButtonsButNotTheCodes)
{
    ASSERT_TRUE(mapclient::Connect(server));
    UISecondPasswordInputWnd* w = Open(2);
    ASSERT_NE(w, nullptr);
    Type(w, "55");
    for (uint32_t t : {1000u, 777777u, 31337u})
    {
        clock.Set(t);
        w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kReset);
    }
    EXPECT_EQ(w->RowLength(0), 0);
    EXPECT_EQ(w->Arrangement(), CSecondPwdRandom::ShuffleDigits(kTestSeed, kTestMultiplier, kTestAddend));
    // The places drawn from the clock's last value.
    const auto places = CSecondPwdRandom::ShuffleDigits(31337u, kTestMultiplier, kTestAddend);
    for (int s = 0; s < 10; ++s)
    {
        int x = 0, y = 0;
        UISecondPasswordInputWnd::SlotPlace(places[static_cast<size_t>(s)], &x, &y);
        EXPECT_EQ(w->DigitButton(s)->m_x, x) << s;
        EXPECT_EQ(w->DigitButton(s)->m_y, y) << s;
    }
    Type(w, "2580");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kOk);
    EXPECT_EQ(Wait(0x08B8), Expected(0x08B8, Slots("2580")));
}

TEST_F(SecondPasswordWindowsTest, AChangeAsksTheCodeThenTheNewOneTwice)
{
    ASSERT_TRUE(mapclient::Connect(server));
    UISecondPasswordInputWnd* w = Open(3);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kChange);
    EXPECT_EQ(w->CurrentStep(), 1);
    EXPECT_TRUE(w->LargeButton(UISecondPasswordInputWnd::LARGE_CHANGE)->m_disabled);
    Type(w, "1111");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kNext);
    EXPECT_EQ(w->CurrentStep(), 2);
    Type(w, "2222");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kNext);
    EXPECT_EQ(w->CurrentStep(), 3);
    // Different repeats go back to the new code with both rows empty.
    Type(w, "2223");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kOk);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], MsgStr(1016));
    EXPECT_EQ(w->CurrentStep(), 2);
    EXPECT_EQ(w->RowLength(1), 0);
    EXPECT_EQ(w->RowLength(2), 0);
    EXPECT_EQ(w->RowLength(0), 4);
    Type(w, "3333");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kNext);
    Type(w, "3333");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kOk);
    EXPECT_EQ(Wait(0x08BE), Expected(0x08BE, Slots("1111") + Slots("3333")));
    EXPECT_TRUE(AllDisabled(w));
}

TEST_F(SecondPasswordWindowsTest, SettingANewCodeRunsTo08BA)
{
    ASSERT_TRUE(mapclient::Connect(server));
    // State 4, as the login mode drives it: change, then OK.
    UISecondPasswordInputWnd* w = Open(4);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(dynamic_cast<UISecondPasswordEditWnd*>(w), nullptr);
    EXPECT_TRUE(w->LargeButton(UISecondPasswordInputWnd::LARGE_CHANGE)->m_disabled);
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kChange);
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kOk, 1);
    EXPECT_EQ(w->CurrentStep(), 2);
    EXPECT_TRUE(asked.empty());
    Type(w, "9876");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kNext);
    Type(w, "9876");
    w->SendMsg(nullptr, 6, UISecondPasswordInputWnd::kOk);
    EXPECT_EQ(Wait(0x08BA), Expected(0x08BA, Slots("9876")));
}

} // namespace
