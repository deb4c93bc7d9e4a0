// The macro reporter (286) and its user info window (287) over a game mode with actors in
// view: who gets listed, the names cut to the row, the range field, scrolling and the
// info window's place, removing rows, reporting, the list kept between openings, the
// picking hooks of the game mode and the server's list.
#include "windows/events/UIMacroReporterWnd.h"

#include "app/CModeMgr.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/buttons/UITextButton.h"
#include "controls/text/UIEditCtrl.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowPacketHooks.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowId.h"
#include "windows/events/EventWindows.h"
#include "windows/events/UIMacroUserInfoWnd.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/AnsweringMode.h"
#include "tests/windows/UIMacroReporterWndAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr int kPlayerJob = 4;
constexpr int kMonsterJob = 1002;

class MacroReporterWindow : public ::testing::Test
{
protected:
    MacroReporterWindow()
    {
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_windowMgr.SetScreenSize(1024, 768);
        g_windowMgr.SetDefaultWindowInfo();
        EventWindows::InstallHooks();
    }
    ~MacroReporterWindow() override
    {
        // The whole manager: the reporter's list and its saved open flag go with it.
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.m_macroReportEntries.clear();
        TestAccess<CModeMgr>::Reset(g_modeMgr);
    }
    UIMacroReporterWnd* Open()
    {
        return dynamic_cast<UIMacroReporterWnd*>(g_windowMgr.MakeWindow(WID_MACRO_REPORTER));
    }
    void Player(int aid, const std::string& name, int job = kPlayerJob)
    {
        map.mode.GetWorld()->AddActor(new RecordingActor(aid, job));
        map.mode.GetNameCards().SetName(aid, name);
    }
    std::vector<int> Listed(const UIMacroReporterWnd& w) const
    {
        std::vector<int> ids;
        for (const MacroReportEntry& e : w.Entries())
            ids.push_back(e.actorId);
        return ids;
    }
    // The server sends the packet; the game mode reads it from the connection.
    void Arrive(const std::vector<uint8_t>& bytes)
    {
        capture.server.Push(bytes);
        ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(bytes.size())));
        map.mode.PollNetwork();
    }

    // The window classes come before the map: entering it opens again the reporter the
    // test before left open, as the client does at a map change.
    struct RegisteredWindowClasses
    {
        RegisteredWindowClasses() { EventWindows::RegisterWindowClasses(); }
        ~RegisteredWindowClasses() { UnregisterWindowClasses(EventWindows::RegisterWindowClasses); }
    } classes;
    GameModeOnMap map{{"........", "........"}};
    NumberedMsgStrings texts{map.data, {{2876, " %d"}}};
    RequestCapture capture;
    ScopedRestore<WindowPacketHooks> packetHooks{g_windowPacketHooks, WindowPacketHooks()};
    ScopedRestore<GameModeHooks> modeHooks{g_gameModeHooks, GameModeHooks()};
};

} // namespace

TEST(MacroReporterParts, NamesAreCutByWholeCharactersAndTheRangeFieldTakesOneDigit)
{
    // Seven pixels a byte: a Korean character (two bytes) is fourteen.
    const auto width = [](const std::string& text) { return static_cast<int>(text.size()) * 7; };
    const std::string korean = platform::AcpLiteral("가나다라마바사아자차카타파하");
    const struct
    {
        std::string name;
        int maxWidth;
        std::string shown;
    } fits[] = {
        {"Ostrel", 142, "Ostrel"},
        {"Brannoch_the_Patient", 140, "Brannoch_the_Patient"},
        {"Brannoch_the_Patient_", 140, "Brannoch_the_Pati..."},
        // Seventeen bytes would fit, but not half a character.
        {korean, 142, platform::AcpLiteral("가나다라마바사아") + "..."},
        {korean, 130, platform::AcpLiteral("가나다라마바사") + "..."},
        {"Qx", 10, "..."},
    };
    for (const auto& f : fits)
    {
        const std::string shown = UIMacroReporterWnd::FitTextToWidth(f.name, f.maxWidth, width);
        EXPECT_EQ(shown, f.shown) << f.maxWidth;
        EXPECT_TRUE(width(shown) <= f.maxWidth || shown == "...") << shown;
    }

    const struct
    {
        const char* text;
        int range;
    } ranges[] = {{"3", 3}, {"0", 0}, {"5", 5}, {"8", 5}, {"12", -1}, {"x", -1}, {"", -1}, {"-", -1}};
    for (const auto& r : ranges)
        EXPECT_EQ(UIMacroReporterWnd::ParseRange(r.text), r.range) << r.text;

    EXPECT_EQ(UIMacroReporterWnd::ReportPacket(0x01020304), (std::vector<uint8_t>{0x56, 0x0A, 4, 3, 2, 1}));
    EXPECT_EQ(UIMacroReporterWnd::RangePacket(300, 17, 5),
              (std::vector<uint8_t>{0x6C, 0x0A, 0x2C, 1, 17, 0, 5}));
}

TEST_F(MacroReporterWindow, OnlyPlayersInTheWorldAreListedOnceAndTheServersListAddsThemToo)
{
    ASSERT_TRUE(capture.connected);
    Player(501, "Ostrel");
    Player(502, "Wenna");
    Player(503, "Dire Stoat", kMonsterJob);
    // Without the window the server's list is dropped.
    Arrive(PacketWriter(0x0A6D).LengthField().U32(501).Done());

    UIMacroReporterWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 209);
    EXPECT_EQ(w->m_height, 308);
    EXPECT_EQ(w->m_x, g_windowMgr.m_screenWidth - 259);
    EXPECT_EQ(w->m_y, (g_windowMgr.m_screenHeight - 308) / 2);
    EXPECT_TRUE(w->Entries().empty());

    w->AddActor(502);
    w->AddActor(502);
    w->AddActor(503); // a monster
    w->AddActor(999); // not in view
    EXPECT_EQ(Listed(*w), std::vector<int>{502});
    // The server's ids, the monster's and a repeated one among them, in their order.
    Arrive(PacketWriter(0x0A6D).LengthField().U32(503).U32(501).U32(502).Done());
    EXPECT_EQ(Listed(*w), (std::vector<int>{502, 501}));
    ASSERT_EQ(w->RowCount(), 2u);
    EXPECT_EQ(w->Entries()[1].name, "Ostrel");
    EXPECT_EQ(w->Entries()[1].job, kPlayerJob);
    EXPECT_EQ(TestAccess<UIMacroReporterWnd>::NameButton(w, 1)->m_toolTip, "Ostrel");
}

TEST_F(MacroReporterWindow, ScrollingPlacesTheInfoWindowByTheVisibleRowAndAClickAgainClosesIt)
{
    for (int i = 0; i < 12; ++i)
        Player(600 + i, "Suspect" + std::to_string(i));
    UIMacroReporterWnd* w = Open();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 12; ++i)
        w->AddActor(600 + i);
    ASSERT_EQ(w->RowCount(), 12u);
    EXPECT_TRUE(w->IsScrollable());
    w->SendMsg(nullptr, 7, 2);
    EXPECT_EQ(w->FirstShownRow(), 2);
    w->SendMsg(nullptr, 7, 9); // no further than the last page
    EXPECT_EQ(w->FirstShownRow(), 2);
    w->SendMsg(nullptr, 9);
    EXPECT_EQ(w->FirstShownRow(), 0);
    w->OnWheel(-120);
    w->OnWheel(-120);
    EXPECT_EQ(w->FirstShownRow(), 2);
    w->OnDraw();
    EXPECT_FALSE(TestAccess<UIMacroReporterWnd>::NameButton(w, 1)->m_show);
    EXPECT_TRUE(TestAccess<UIMacroReporterWnd>::NameButton(w, 2)->m_show);
    EXPECT_EQ(TestAccess<UIMacroReporterWnd>::NameButton(w, 2)->m_y, 57);
    EXPECT_EQ(TestAccess<UIMacroReporterWnd>::RemoveButton(w, 11)->m_y, 59 + 22 * 9);

    w->SendMsg(TestAccess<UIMacroReporterWnd>::NameButton(w, 2), 98, 602);
    auto* info = dynamic_cast<UIMacroUserInfoWnd*>(g_windowMgr.GetWindow(WID_MACRO_USER_INFO));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_x, w->m_x + 15);
    EXPECT_EQ(info->m_y, w->m_y + 78);
    EXPECT_EQ(info->Name(), "Suspect2");
    EXPECT_EQ(info->m_width, 200);
    EXPECT_EQ(info->m_height, 37);
    w->SendMsg(TestAccess<UIMacroReporterWnd>::NameButton(w, 4), 98, 604);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_MACRO_USER_INFO), nullptr);
    w->SendMsg(TestAccess<UIMacroReporterWnd>::NameButton(w, 4), 98, 604);
    info = dynamic_cast<UIMacroUserInfoWnd*>(g_windowMgr.GetWindow(WID_MACRO_USER_INFO));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_y, w->m_y + 78 + 44);
}

TEST_F(MacroReporterWindow, RemovedRowsGoOnTheNextFrameAndAReportSendsOnePacketPerPlayer)
{
    ASSERT_TRUE(capture.connected);
    for (int aid : {701, 702, 703})
        Player(aid, "P" + std::to_string(aid));
    UIMacroReporterWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnDraw();
    EXPECT_TRUE(w->OkButton()->m_disabled); // nothing to report
    for (int aid : {701, 702, 703})
        w->AddActor(aid);

    UIBitmapButton* remove = TestAccess<UIMacroReporterWnd>::RemoveButton(w, 1);
    w->SendMsg(remove, 6, UIMacroReporterWnd::kRemoveId, 702);
    EXPECT_EQ(Listed(*w), (std::vector<int>{701, 703}));
    EXPECT_EQ(w->RowCount(), 2u);
    EXPECT_EQ(w->QueuedForDeletion(), 2u);
    const size_t children = w->m_children.size();
    w->OnProcess();
    EXPECT_EQ(w->QueuedForDeletion(), 0u);
    EXPECT_EQ(w->m_children.size(), children - 2);

    const auto report = [&](int answer)
    {
        AnsweringMode answering(map.mode);
        answering.answer = answer;
        g_modeMgr.SetCurMode(&answering, CModeMgr::MODE_GAME);
        w->OnDraw();
        w->SendMsg(nullptr, 6, UIMacroReporterWnd::kOkId);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        return answering.asked;
    };
    EXPECT_EQ(report(183), std::vector<std::string>{"m2876 2"});
    EXPECT_TRUE(capture.Sent(map.mode).empty());
    EXPECT_EQ(w->RowCount(), 2u);
    report(182);
    EXPECT_EQ(capture.Sent(map.mode), (RequestCapture::Bytes{UIMacroReporterWnd::ReportPacket(701),
                                                             UIMacroReporterWnd::ReportPacket(703)}));
    EXPECT_TRUE(w->Entries().empty());
    EXPECT_EQ(w->RowCount(), 0u);
    w->OnProcess();
    EXPECT_EQ(w->QueuedForDeletion(), 0u);
}

TEST_F(MacroReporterWindow, TheListPlaceAndActiveFlagOutliveTheWindowButModeAndRangeStartAfresh)
{
    Player(801, "Keeper");
    UIMacroReporterWnd* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(g_gameModeHooks.macroReporterPicking);
    int mode = -1, range = -1;
    EXPECT_FALSE(g_gameModeHooks.macroReporterPicking(mode, range));

    w->ActiveBox()->OnLBtnDown(1, 1);
    EXPECT_TRUE(w->IsActive());
    EXPECT_EQ(w->m_alphaTarget, UIMacroReporterWnd::kActiveAlpha);
    // The character mode lists a player the game mode hands over.
    ASSERT_TRUE(g_gameModeHooks.macroReporterPicking(mode, range));
    EXPECT_EQ(mode, 0);
    g_gameModeHooks.macroReportActor(801);
    EXPECT_EQ(Listed(*w), std::vector<int>{801});

    // Range mode: the field opens; 8 is capped at 5, text puts the range back.
    EXPECT_NE(w->RangeField()->m_readOnly, 0);
    w->RadioButton(1)->OnLBtnDown(1, 1);
    EXPECT_EQ(w->Mode(), 1);
    EXPECT_EQ(w->RadioButton(1)->m_state, 1);
    EXPECT_EQ(w->RadioButton(0)->m_state, 0);
    EXPECT_EQ(w->RangeField()->m_readOnly, 0);
    EXPECT_EQ(w->RangeField()->m_toolTip, "m2891") << "hovering the field tells to press Enter";
    w->RangeField()->SetText("8");
    w->SendMsg(w->RangeField(), 0);
    EXPECT_EQ(w->Range(), 5);
    EXPECT_EQ(w->RangeField()->GetText(), "5");
    w->RangeField()->SetText("q");
    w->SendMsg(w->RangeField(), 0);
    EXPECT_EQ(w->RangeField()->GetText(), "5");
    ASSERT_TRUE(g_gameModeHooks.macroReporterPicking(mode, range));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(range, 5);

    // An active window drags only by its title bar.
    const int x = w->m_x;
    w->OnLBtnDown(50, 100);
    EXPECT_FALSE(w->IsDragging());
    w->OnLBtnDown(50, 5);
    EXPECT_TRUE(w->IsDragging());
    w->OnLBtnUp(50, 5);
    EXPECT_EQ(w->m_alphaTarget, UIMacroReporterWnd::kActiveAlpha);
    w->Move(x - 40, 90);

    g_windowMgr.DeleteWindow(WID_MACRO_REPORTER);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(g_gameModeHooks.macroReporterPicking(mode, range));
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Listed(*w), std::vector<int>{801});
    EXPECT_EQ(w->RowCount(), 1u);
    EXPECT_TRUE(w->IsActive());
    EXPECT_EQ(w->ActiveBox()->GetCheck(), 1);
    EXPECT_EQ(w->m_x, x - 40);
    EXPECT_EQ(w->m_y, 90);
    EXPECT_EQ(w->Mode(), 0);
    EXPECT_EQ(w->Range(), 1);
    // Shown again while open, the list stands as it is.
    Player(802, "Second");
    w->AddActor(802);
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(Listed(*w), (std::vector<int>{801, 802}));
    EXPECT_EQ(w->RowCount(), 2u);
}
