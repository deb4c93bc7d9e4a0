// The rebirth menu's requests and the slot machine's spin, stop and close on a manual
// clock.
#include "tests/support/ManualClock.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIWindowId.h"
#include "windows/boxes/CUICollectionSystemWnd.h"
#include "windows/system/UIRebirthWnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class GameEvents : public PlayBarFixture
{
protected:
    CUICollectionSystemWnd* SlotMachine(int motions)
    {
        auto* w = dynamic_cast<CUICollectionSystemWnd*>(g_windowMgr.MakeWindow(WID_COLLECTION_SYSTEM));
        if (w)
            w->m_motionCount = motions;
        return w;
    }
    // Frames of the given length until the machine stops or the limit runs out.
    static void RunFrames(CUICollectionSystemWnd* w, testsupport::ManualClock& clock, int frames, uint32_t ms)
    {
        for (int i = 0; i < frames && g_windowMgr.GetWindow(WID_COLLECTION_SYSTEM); ++i)
        {
            clock.Advance(ms);
            w->Advance();
            w->OnProcess();
        }
    }
};

TEST_F(GameEvents, RebirthButtonsSendTheirRequestAndEveryOneCloses)
{
    const struct
    {
        int button;
        std::vector<int> messages;
        intptr_t a;
    } cases[] = {
        {UIRebirthWnd::kRevive, {250}, 0},
        {UIRebirthWnd::kRestart, {25}, 0},
        {UIRebirthWnd::kCharSelect, {25}, 1},
        {UIRebirthWnd::kQuit, {88}, 0},
        {UIRebirthWnd::kClose, {}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        mode.sent.clear();
        UIWindow* menu = g_windowMgr.MakeWindow(WID_REBIRTH);
        ASSERT_NE(dynamic_cast<UIRebirthWnd*>(menu), nullptr);
        menu->SendMsg(nullptr, 6, c.button);
        EXPECT_EQ(mode.Messages(), c.messages);
        if (!mode.sent.empty())
        {
            EXPECT_EQ(mode.sent[0].a, c.a);
        }
        EXPECT_EQ(g_windowMgr.GetWindow(WID_REBIRTH), nullptr);
    }
    // Enter acts as the character selection button.
    mode.sent.clear();
    g_windowMgr.MakeWindow(WID_REBIRTH)->SendMsg(nullptr, 0);
    ASSERT_EQ(mode.Messages(), std::vector<int>{25});
    EXPECT_EQ(mode.sent[0].a, 1);
}

TEST_F(GameEvents, SlotMachinePlaysOnceAndStopsOnTheResultThenCloses)
{
    CUICollectionSystemWnd* machine = SlotMachine(8);
    ASSERT_NE(machine, nullptr);
    machine->SendMsg(nullptr, CUICollectionSystemWnd::kMsgResult, 0, 55);
    machine->OnLBtnDown(10, 10);
    machine->OnLBtnDown(10, 10);
    ASSERT_EQ(mode.Messages(), std::vector<int>{282});
    EXPECT_EQ(mode.sent[0].a, 55);

    machine->SendMsg(nullptr, CUICollectionSystemWnd::kMsgResult, 1, 3);
    RunFrames(machine, clock, 3, 201);
    EXPECT_EQ(machine->Frame(), 3);
    EXPECT_TRUE(machine->Stopped());
    RunFrames(machine, clock, 1, 1000);
    EXPECT_NE(g_windowMgr.GetWindow(WID_COLLECTION_SYSTEM), nullptr);
    RunFrames(machine, clock, 1, 1001);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_COLLECTION_SYSTEM), nullptr);
}

TEST_F(GameEvents, SlotMachineResultBeyondTheAnimationStopsOnItsLastFrame)
{
    for (const int motions : {4, 0})
    {
        SCOPED_TRACE(motions);
        CUICollectionSystemWnd* machine = SlotMachine(motions);
        ASSERT_NE(machine, nullptr);
        machine->SendMsg(nullptr, CUICollectionSystemWnd::kMsgResult, 1, 7);
        EXPECT_EQ(machine->FinalFrame(), motions > 0 ? motions - 1 : 0);
        RunFrames(machine, clock, 20, 201);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_COLLECTION_SYSTEM), nullptr);
    }
}

} // namespace
