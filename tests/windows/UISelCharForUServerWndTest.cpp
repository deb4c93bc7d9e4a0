#include "windows/login/UISelCharForUServerWnd.h"

#include "app/login/CHARACTER_INFO2.h"
#include "app/login/CLoginSession.h"
#include "controls/buttons/UICheckBox.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "tests/windows/UISelCharForUServerWndAccess.h"
#include "windows/common/UICharInfoBalloonText.h"
#include "windows/login/UINewSelectCharWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace
{

class UISelCharForUServerWndTest : public LoginWindowsFixture
{
protected:
    UISelCharForUServerWndTest()
    {
        savedSession = g_loginSession;
        UINewSelectCharWnd::s_findRecord = [this](int slot) -> CHARACTER_INFO2* {
            auto it = records.find(slot);
            return it == records.end() ? nullptr : &it->second;
        };
        UINewSelectCharWnd::s_drawFigure = [this](UIWindow*, const UICharFigure& f) { figures.push_back(f); };
    }
    ~UISelCharForUServerWndTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UINewSelectCharWnd::s_findRecord = {};
        UINewSelectCharWnd::s_drawFigure = {};
        g_loginSession = savedSession;
        mapclient::Close();
    }
    // The list of the server: n characters in slots 0 to n - 1.
    UISelCharForUServerWnd* Open(int n)
    {
        for (int s = 0; s < n; ++s)
        {
            CHARACTER_INFO2& c = records[s];
            c.charId = 7000u + static_cast<uint32_t>(s);
            c.slot = static_cast<uint8_t>(s);
            std::snprintf(c.name, sizeof c.name, "Hero%d", s);
            c.baseLevel = static_cast<int16_t>(10 + s);
        }
        g_loginSession.userServerCharCount = n;
        return dynamic_cast<UISelCharForUServerWnd*>(g_windowMgr.MakeWindow(WID_SEL_CHAR_FOR_U_SERVER));
    }
    std::map<int, CHARACTER_INFO2> records;
    std::vector<UICharFigure> figures;
    CLoginSession savedSession;
};

} // namespace

TEST_F(UISelCharForUServerWndTest, TwelveCharactersStandSixToARowThirteenNine)
{
    UISelCharForUServerWnd* w = Open(12);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 540);
    EXPECT_EQ(w->m_height, 400);
    EXPECT_EQ(w->m_x, (800 - 540) / 2);
    EXPECT_EQ(w->PerRow(), 6);
    EXPECT_EQ(TestAccess<UISelCharForUServerWnd>::CheckBox(w, 7)->m_x, 1 * 81 + 63);
    EXPECT_EQ(TestAccess<UISelCharForUServerWnd>::CheckBox(w, 7)->m_y, 1 * 149 + 77);
    w->DoDraw(1);
    ASSERT_EQ(figures.size(), 12u);
    EXPECT_EQ(figures[7].x, 1 * 81 + 68);
    EXPECT_EQ(figures[7].y, 1 * 149 + 191);

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    w = Open(13);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 783);
    EXPECT_EQ(w->PerRow(), 9);
    EXPECT_EQ(TestAccess<UISelCharForUServerWnd>::CheckBox(w, 10)->m_x, 1 * 81 + 63);
}

TEST_F(UISelCharForUServerWndTest, FirstAdvancedJobsWithoutACostumeWearAtLeastPalette1)
{
    const struct
    {
        int job, costume, palette, drawn;
    } cases[] = {
        {4001, 0, 0, 1}, {4007, -1, 0, 1}, {4004, 0, 3, 3}, {4001, 2, 0, 0}, {4000, 0, 0, 0}, {4008, 0, 0, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        CHARACTER_INFO2& c = records[static_cast<int>(i)];
        c.job = static_cast<int16_t>(cases[i].job);
        c.bodyStyle = static_cast<int16_t>(cases[i].costume);
        c.clothesColor = static_cast<int16_t>(cases[i].palette);
    }
    g_loginSession.userServerCharCount = static_cast<int>(std::size(cases));
    auto* w = dynamic_cast<UISelCharForUServerWnd*>(g_windowMgr.MakeWindow(WID_SEL_CHAR_FOR_U_SERVER));
    ASSERT_NE(w, nullptr);
    w->DoDraw(1);
    ASSERT_EQ(figures.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(figures[i].clothesColor, cases[i].drawn) << cases[i].job << " " << cases[i].costume;
}

TEST_F(UISelCharForUServerWndTest, TwoMiddleHeadgearsSitSevenPixelsHigher)
{
    const int middle[] = {181, 197, 180, 0};
    for (size_t i = 0; i < std::size(middle); ++i)
    {
        CHARACTER_INFO2& c = records[static_cast<int>(i)];
        c.headMid = static_cast<int16_t>(middle[i]);
        c.headTop = 181; // the other headgears leave the figure as it is
        c.headBottom = 197;
    }
    g_loginSession.userServerCharCount = static_cast<int>(std::size(middle));
    auto* w = dynamic_cast<UISelCharForUServerWnd*>(g_windowMgr.MakeWindow(WID_SEL_CHAR_FOR_U_SERVER));
    ASSERT_NE(w, nullptr);
    w->DoDraw(1);
    ASSERT_EQ(figures.size(), std::size(middle));
    const int raised[] = {7, 7, 0, 0};
    for (size_t i = 0; i < std::size(middle); ++i)
        EXPECT_EQ(figures[i].midHeadgearRaise, raised[i]) << middle[i];
}

TEST_F(UISelCharForUServerWndTest, ATenthTickIsRefusedAndTheTickedIdsGoOutInSlotOrder)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    g_loginSession.accountId = 0x01020304;

    UISelCharForUServerWnd* w = Open(12);
    ASSERT_NE(w, nullptr);
    AnswerBoxes(182);
    for (int s = 0; s < 10; ++s)
        TestAccess<UISelCharForUServerWnd>::CheckBox(w, s)->SetCheck(1);
    EXPECT_EQ(asked, std::vector<std::string>{MsgStr(1212)});
    EXPECT_EQ(w->CheckedCount(), 9);
    EXPECT_EQ(TestAccess<UISelCharForUServerWnd>::CheckBox(w, 9)->GetCheck(), 0) << "the tenth tick is undone";

    // Nothing ticked: refused with its message, nothing sent.
    for (int s = 0; s < 9; ++s)
        TestAccess<UISelCharForUServerWnd>::CheckBox(w, s)->SetCheck(0);
    EXPECT_EQ(w->CheckedCount(), 0);
    asked.clear();
    w->SendMsg(nullptr, 6, UISelCharForUServerWnd::kOk);
    EXPECT_EQ(asked, (std::vector<std::string>{MsgStr(1211), MsgStr(1217)}));

    // A Cancel keeps the window and sends nothing.
    for (int s : {8, 2, 5})
        TestAccess<UISelCharForUServerWnd>::CheckBox(w, s)->SetCheck(1);
    AnswerBoxes(183);
    w->SendMsg(nullptr, 6, UISelCharForUServerWnd::kOk);
    EXPECT_FALSE(Closed(WID_SEL_CHAR_FOR_U_SERVER));

    AnswerBoxes(182);
    w->SendMsg(nullptr, 6, UISelCharForUServerWnd::kOk);
    EXPECT_TRUE(Closed(WID_SEL_CHAR_FOR_U_SERVER));
    LoopbackServer::Packet packet;
    ASSERT_TRUE(mapclient::PumpUntil([&] { return server.WaitForPacket(0x028C, 1, &packet); }));
    std::vector<uint8_t> expected = {0x8C, 0x02, 4, 3, 2, 1, 3, 0, 0, 0};
    for (uint32_t id : {7002u, 7005u, 7008u})
        for (int k = 0; k < 4; ++k)
            expected.push_back(static_cast<uint8_t>(id >> (8 * k)));
    expected.resize(46, 0);
    EXPECT_EQ(packet.bytes, expected);
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(UISelCharForUServerWndTest, TheBalloonShowsTheCharacterUnderTheMouseOnly)
{
    UISelCharForUServerWnd* w = Open(12);
    ASSERT_NE(w, nullptr);
    w->ShowCharInfo(27 + 81 * 2 + 5, 100, 0xFFFFFF); // slot 2
    ASSERT_NE(w->Balloon(), nullptr);
    ASSERT_EQ(w->Balloon()->m_lines.size(), 24u) << "twelve labels, each with its value";
    EXPECT_EQ(w->Balloon()->m_lines[0], "Name");
    EXPECT_EQ(w->Balloon()->m_lines[1], "Hero2");
    EXPECT_EQ(w->Balloon()->m_lines[4], "Lv. ");
    EXPECT_EQ(w->Balloon()->m_lines[5], "12");
    EXPECT_EQ(w->Balloon()->m_lines[22], "LUK");

    // Labels in the left column, values beside them, one row per pair.
    text.draws.clear();
    w->Balloon()->OnDraw();
    std::vector<TextDraw> shown;
    for (const TextDraw& d : text.draws)
        if (d.colour == 0xFFFFFF)
            shown.push_back(d);
    ASSERT_EQ(shown.size(), 24u);
    EXPECT_EQ(shown[0].y, 6);
    EXPECT_EQ(shown[2].y, 6 + 12 + 4) << "the next row: the value's height and 4";
    for (size_t i = 0; i < shown.size(); i += 2)
    {
        EXPECT_EQ(shown[i].x, 6) << "label " << shown[i].text;
        EXPECT_EQ(shown[i + 1].x, 50) << "value of " << shown[i].text;
        EXPECT_EQ(shown[i + 1].y, shown[i].y) << "value of " << shown[i].text;
        if (i > 0)
        {
            EXPECT_GT(shown[i].y, shown[i - 2].y) << "row of " << shown[i].text;
        }
    }

    w->ShowCharInfo(27 + 81 + 5, 250, 0xFFFFFF); // second band: slot 6 + 1
    ASSERT_NE(w->Balloon(), nullptr);
    EXPECT_EQ(w->Balloon()->m_lines[1], "Hero7");
    w->ShowCharInfo(100, 220, 0xFFFFFF);
    EXPECT_EQ(w->Balloon(), nullptr) << "between the bands";
}
