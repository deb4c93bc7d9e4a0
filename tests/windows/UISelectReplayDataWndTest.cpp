// The replay selection window over a "Replay" folder of recorded files: the five header
// lines, unreadable and foreign files, an empty list, the selection moves, and the
// buttons' answers to the login mode.
#include "windows/replay/UISelectReplayDataWnd.h"
#include "controls/lists/UIReplayListBox.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "tests/support/ReplayFileFixture.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIWindowId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

class ReplaySelection : public PlayBarFixture
{
protected:
    ReplaySelection()
    {
        CReplayMgr::GetInstance()->SetStream(CReplayStream::GetInstance());
        CReplayStream::GetInstance()->SetMode(CReplayStream::MODE_PAUSED);
    }
    ~ReplaySelection() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        CReplayStream::GetInstance()->CloseFile();
        CReplayStream::GetInstance()->SetMode(CReplayStream::MODE_IDLE);
    }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(folder.Write("Replay/" + name, bytes));
    }
    static fixtures::ReplaySpec Spec(int serverType)
    {
        fixtures::ReplaySpec spec;
        spec.serverType = serverType;
        spec.durationMs = 3723000; // 1:02:03
        return spec;
    }
    // The window as the login mode opens it: the folder's files listed in the manager's
    // order, then row 0 selected.
    UISelectReplayDataWnd* Open()
    {
        auto* w = dynamic_cast<UISelectReplayDataWnd*>(g_windowMgr.MakeWindow(WID_SELECT_REPLAY_DATA));
        if (!w)
            return nullptr;
        CReplayMgr::GetInstance()->RefreshList();
        for (const CReplayMgr::Entry& e : CReplayMgr::GetInstance()->GetList())
            w->SendMsg(nullptr, UISelectReplayDataWnd::kMsgAddLine, reinterpret_cast<intptr_t>(e.name.c_str()));
        w->SendMsg(nullptr, UISelectReplayDataWnd::kMsgSelect, 0);
        return w;
    }
    // Selects the row that shows the file.
    static void Pick(UISelectReplayDataWnd* w, const std::string& name)
    {
        const auto& list = CReplayMgr::GetInstance()->GetList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].name == name)
                w->SendMsg(nullptr, UISelectReplayDataWnd::kMsgSelect, static_cast<intptr_t>(i));
    }
    static Lines Shown(const UISelectReplayDataWnd* w)
    {
        Lines lines;
        for (int i = 0; i < UISelectReplayDataWnd::kLines; ++i)
            lines.push_back(w->LineText(i));
        return lines;
    }
    // Whether the window is gone once the manager's input pass removed what was queued.
    static bool Closed()
    {
        g_windowMgr.ProcessInput();
        return g_windowMgr.GetWindow(WID_SELECT_REPLAY_DATA) == nullptr;
    }
    static Lines Unreadable() { return {"", MsgStr(1969), "", "", ""}; }
    void AnswerBoxesWith(int answer)
    {
        mode.step = [answer](int) {
            if (g_windowMgr.m_modalWnd)
                g_windowMgr.m_modalWnd->SendMsg(nullptr, 6, answer);
        };
    }

    ScopedTempFolder folder;
    ScopedWorkingFolder inside{folder.Path()};
    ScopedRestore<int> serverType{g_serverType, 0};
};

TEST_F(ReplaySelection, TheSelectedFilesHeaderFillsTheFiveLines)
{
    Write("VelkarisReplay_0001.rrf", fixtures::RecordReplay(Spec(0)));
    UISelectReplayDataWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 280);
    EXPECT_EQ(w->m_height, 311);
    const Lines expected{FormatMsgText(MsgStr(1964), {"Primary"}), FormatMsgText(MsgStr(1965), {"Aldwyn"}),
                         FormatMsgText(MsgStr(1966), {"cells"}),
                         FormatMsgText(MsgStr(1967), {"2026", "12", "14", "15", "7", "42"}),
                         FormatMsgText(MsgStr(1968), {"1", "2", "3"})};
    EXPECT_EQ(Shown(w), expected);
    // The window only looked: no file stays open.
    EXPECT_FALSE(CReplayStream::GetInstance()->IsOpen());
}

TEST_F(ReplaySelection, UnreadableAndUnknownServerFilesShowTheUnreadableLine)
{
    Write("broken.rrf", std::vector<uint8_t>(500, 0x5A));
    Write("foreign.rrf", fixtures::RecordReplay(Spec(9)));
    UISelectReplayDataWnd* w = Open();
    ASSERT_NE(w, nullptr);
    Pick(w, "broken.rrf");
    EXPECT_EQ(Shown(w), Unreadable());
    Pick(w, "foreign.rrf");
    EXPECT_EQ(Shown(w), Unreadable());
    EXPECT_FALSE(w->UpdateFileInfo());
    EXPECT_EQ(UISelectReplayDataWnd::ServerKindName(10005), "PK");
    EXPECT_EQ(UISelectReplayDataWnd::ServerKindName(10006), "");
    EXPECT_EQ(UISelectReplayDataWnd::ServerKindName(9999), "");
}

TEST_F(ReplaySelection, AnEmptyFolderSelectsNothingAndOkDoesNothing)
{
    UISelectReplayDataWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SelectedRow(), -1);
    EXPECT_EQ(Shown(w), Lines(5));
    w->SendMsg(nullptr, 6, UISelectReplayDataWnd::kOk);
    w->SendMsg(nullptr, 19);
    EXPECT_TRUE(mode.sent.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_SELECT_REPLAY_DATA), w);
}

TEST_F(ReplaySelection, ArrowsAndClicksMoveTheSelectionAndRefreshTheLines)
{
    Write("a.rrf", fixtures::RecordReplay(Spec(0)));
    Write("b.rrf", std::vector<uint8_t>(10, 1));
    UISelectReplayDataWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const bool goodFirst = CReplayMgr::GetInstance()->GetList()[0].name == "a.rrf";
    const Lines good = Shown(w);
    EXPECT_EQ(good == Unreadable(), !goodFirst);
    w->SendMsg(nullptr, 18); // already the first row
    EXPECT_EQ(w->SelectedRow(), 0);
    w->SendMsg(nullptr, 19);
    EXPECT_EQ(w->SelectedRow(), 1);
    EXPECT_EQ(Shown(w) == Unreadable(), goodFirst);
    // A press below the last row selects nothing and empties the lines.
    w->List()->OnLBtnDown(5, w->List()->m_height - 2);
    EXPECT_EQ(w->SelectedRow(), -1);
    EXPECT_EQ(Shown(w), Lines(5));
    w->List()->OnLBtnDown(5, 2);
    EXPECT_EQ(w->SelectedRow(), 0);
}

TEST_F(ReplaySelection, OkStartsPlaybackOfAFileThisServerMayPlay)
{
    Write("here.rrf", fixtures::RecordReplay(Spec(0)));
    AnswerBoxesWith(179);
    g_serverType = 3;
    UISelectReplayDataWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UISelectReplayDataWnd::kOk);
    EXPECT_TRUE(mode.sent.empty());
    EXPECT_FALSE(CReplayStream::GetInstance()->IsOpen());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_SELECT_REPLAY_DATA), w);

    // The local server type plays the primary server's files.
    g_serverType = 2;
    w->SendMsg(nullptr, 0); // Enter is OK
    EXPECT_EQ(mode.Messages(), std::vector<int>{UISelectReplayDataWnd::kLoginReplayStart});
    EXPECT_TRUE(CReplayStream::GetInstance()->IsOpen());
    EXPECT_TRUE(Closed());
}

TEST_F(ReplaySelection, CancelLeavesToTheServerChoiceAndExitAsksFirst)
{
    for (const int id : {UISelectReplayDataWnd::kCancel, UISelectReplayDataWnd::kSelectServer})
    {
        mode.sent.clear();
        UISelectReplayDataWnd* w = Open();
        ASSERT_NE(w, nullptr);
        w->SendMsg(nullptr, 6, id);
        EXPECT_EQ(mode.Messages(), std::vector<int>{UISelectReplayDataWnd::kLoginReplayCancel});
        EXPECT_EQ(CReplayStream::GetInstance()->GetMode(), CReplayStream::MODE_IDLE);
        EXPECT_TRUE(Closed());
    }
    for (const int answer : {183, 182})
    {
        mode.sent.clear();
        AnswerBoxesWith(answer);
        UISelectReplayDataWnd* w = Open();
        ASSERT_NE(w, nullptr);
        w->SendMsg(nullptr, 6, UISelectReplayDataWnd::kExit);
        mode.step = nullptr;
        if (answer == 182)
        {
            EXPECT_EQ(mode.Messages(), std::vector<int>{UISelectReplayDataWnd::kMsgQuit});
            EXPECT_TRUE(Closed());
        }
        else
        {
            EXPECT_TRUE(mode.sent.empty());
            EXPECT_FALSE(Closed());
        }
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

} // namespace
