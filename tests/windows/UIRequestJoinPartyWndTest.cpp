// The party join requests as the leader answers them: one at a time in the window, the
// answers on the wire as 11-byte 0x0AF8 requests, and the block list checked when a
// request arrives and again when a queued one comes up.
#include "windows/party/UIRequestJoinPartyWnd.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIRequestJoinPartyMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/MessengerWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class JoinRequestTest : public UIManagerFixture
{
protected:
    JoinRequestTest() : UIManagerFixture(800, 600)
    {
        MessengerWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_requestJoinPartyMgr.Clear();
    }
    ~JoinRequestTest() override
    {
        g_requestJoinPartyMgr.Clear();
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UnregisterWindowClasses(MessengerWindows::RegisterWindowClasses);
    }
    static UIRequestJoinPartyWnd* Shown()
    {
        UIWindow* w = g_windowMgr.GetWindow(WID_REQUEST_JOIN_PARTY);
        const auto& queue = g_windowMgr.m_deleteQueue;
        if (!w || std::find(queue.begin(), queue.end(), w) != queue.end())
            return nullptr;
        return dynamic_cast<UIRequestJoinPartyWnd*>(w);
    }
    // The 0x0AF8 answer: first id, second id, accept flag.
    static std::vector<uint8_t> Answer(uint32_t first, uint32_t second, uint8_t accept)
    {
        std::vector<uint8_t> bytes{0xF8, 0x0A};
        for (uint32_t v : {first, second})
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        bytes.push_back(accept);
        return bytes;
    }

    static std::string ViewerText(const UITextViewer* viewer)
    {
        std::string text;
        for (int i = 0; i < viewer->LineCount(); ++i)
            text += viewer->m_lines[static_cast<size_t>(i)];
        return text;
    }

    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data, {{3378, " [%s]"}}};
    RequestCapture requests;
};

} // namespace

TEST_F(JoinRequestTest, RequestsComeOneAtATimeAndABlockedApplicantIsDroppedFromTheQueue)
{
    ASSERT_TRUE(requests.connected);
    g_requestJoinPartyMgr.AddRequest(11, 501, "Corvin", 44, 7);
    g_requestJoinPartyMgr.AddRequest(12, 502, "Hesper", 52, 9);
    g_requestJoinPartyMgr.AddRequest(11, 503, "Corvin", 44, 7);
    UIRequestJoinPartyWnd* w = Shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 220);
    EXPECT_EQ(w->m_height, 160);
    EXPECT_EQ(w->m_x, 400 - 110) << "centred";
    EXPECT_EQ(w->RequestText(), "m3378 [Corvin]");
    EXPECT_EQ(ViewerText(w->RequestViewer()), "m3378 [Corvin]") << "the request stands in its viewer";
    EXPECT_EQ(w->RequestViewer()->m_x, 43);
    EXPECT_EQ(w->RequestViewer()->m_y, 30) << "one line sits lower";
    // The note on blocking: its own viewer on the window's colour, 15 pixels a line.
    const UITextViewer* note = w->NoteViewer();
    EXPECT_EQ(ViewerText(note), MsgStr(3518));
    EXPECT_EQ(note->m_x, 31);
    EXPECT_EQ(note->m_y, 81);
    EXPECT_EQ(note->m_width, 182);
    EXPECT_EQ(note->m_height, 47);
    EXPECT_EQ(note->m_bgColor, 0xFFD7C6BCu);
    EXPECT_EQ(note->m_lineHeight, 15);
    EXPECT_EQ(g_requestJoinPartyMgr.Queue().size(), 2u) << "the others wait";

    // Refused with the box ticked: Corvin is blocked, Hesper comes up.
    w->BlockBox()->SetCheckNoNotify(1);
    w->SendMsg(nullptr, 6, UIRequestJoinPartyWnd::kRefuse);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{Answer(501, 11, 0)});
    ASSERT_EQ(Shown(), w);
    EXPECT_EQ(w->RequestText(), "m3378 [Hesper]");
    EXPECT_EQ(ViewerText(w->RequestViewer()), "m3378 [Hesper]") << "the viewer holds only the request shown";
    EXPECT_EQ(w->BlockBox()->GetCheck(), 0) << "the box starts unticked for the next";

    // Accepted: Corvin's second request is skipped, nothing is left, the window goes.
    w->SendMsg(nullptr, 0); // Enter presses accept
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{Answer(502, 12, 1)});
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(g_requestJoinPartyMgr.Queue().empty());

    // A blocked applicant never opens the window again.
    g_windowMgr.ProcessInput();
    g_requestJoinPartyMgr.AddRequest(11, 504, "Corvin", 44, 7);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(JoinRequestTest, ClosingTheWindowRefusesAndShowsTheNext)
{
    ASSERT_TRUE(requests.connected);
    g_requestJoinPartyMgr.AddRequest(21, 601, "Tallis", 30, 4);
    g_requestJoinPartyMgr.AddRequest(22, 602, "Averil-of-the-far-marches", 31, 5);
    UIRequestJoinPartyWnd* w = Shown();
    ASSERT_NE(w, nullptr);
    const int oneLineY = w->RequestTextY();
    w->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{Answer(601, 21, 0)});
    ASSERT_EQ(Shown(), w);
    EXPECT_EQ(w->RequestText(), "m3378 [Averil-of-the-far-march]") << "names are cut to 23 bytes";
    EXPECT_GE(oneLineY, w->RequestTextY()) << "a short request sits no higher than a longer one";
    w->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{Answer(602, 22, 0)});
    EXPECT_EQ(Shown(), nullptr);
}
