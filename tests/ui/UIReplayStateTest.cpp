// The interface's state in replays: tagged blocks written and read back byte for byte,
// malformed chunks refused, and the window-opened and -closed records.
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowIdTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace
{

// A window with a private state of its own, which it takes back through message 123.
class StateWindow : public UIFrameWnd
{
public:
    std::vector<uint8_t> GetReplayState() override { return state; }
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        if (msg == 123)
        {
            const auto* bytes = reinterpret_cast<const uint8_t*>(a);
            state.assign(bytes, bytes + b);
            ++restores;
            return 0;
        }
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
    std::vector<uint8_t> state;
    int restores = 0;
};

// A block whose length field is the payload's size unless another length is given.
constexpr int32_t kPayloadLength = INT32_MIN;

std::vector<uint8_t> Block(uint16_t tag, std::vector<uint8_t> payload, int32_t length = kPayloadLength)
{
    if (length == kPayloadLength)
        length = static_cast<int32_t>(payload.size());
    std::vector<uint8_t> out{static_cast<uint8_t>(tag), static_cast<uint8_t>(tag >> 8)};
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i)));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class UIReplayStateTest : public UIManagerFixture
{
protected:
    UIReplayStateTest()
    {
        for (int id : {WID_SAY_DIALOG, WID_CHOOSE})
            UIWindowFactory::Register(id, [](const UIWindowIdRow&) { return new StateWindow; });
    }
    ~UIReplayStateTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        for (int id : {WID_SAY_DIALOG, WID_CHOOSE})
            TestAccess<UIWindowFactory>::Remove(id);
    }
    StateWindow* State(int id) { return dynamic_cast<StateWindow*>(g_windowMgr.GetWindow(id)); }
};

} // namespace

TEST_F(UIReplayStateTest, TheSettingsGroupIsTwentyTwoBytesAndReadsBack)
{
    g_windowMgr.m_switches.isDragAll = 7;
    const std::vector<uint8_t> chunk = g_windowMgr.WriteSettingsBlocks();
    EXPECT_EQ(chunk, Join({Block(25000, {}), Block(25010, {7, 0, 0, 0}), Block(25001, {})}));
    g_windowMgr.m_switches.isDragAll = 0;
    EXPECT_EQ(g_windowMgr.ReadSettingsBlocks(chunk), 22);
    EXPECT_EQ(g_windowMgr.m_switches.isDragAll, 7);

    // Without its block the setting stays; a longer payload gives its first four bytes.
    EXPECT_EQ(g_windowMgr.ReadSettingsBlocks(Join({Block(25000, {}), Block(25001, {})})), 12);
    EXPECT_EQ(g_windowMgr.m_switches.isDragAll, 7);
    g_windowMgr.ReadSettingsBlocks(Join({Block(25000, {}), Block(25010, {2, 0, 0, 0, 9, 9}), Block(25001, {})}));
    EXPECT_EQ(g_windowMgr.m_switches.isDragAll, 2);

    const std::vector<uint8_t> reserved = g_windowMgr.WriteReservedBlocks();
    EXPECT_EQ(reserved, Join({Block(26000, {}), Block(26001, {})}));
    EXPECT_EQ(g_windowMgr.SkipReservedBlocks(reserved), 12);
}

TEST_F(UIReplayStateTest, OnlyWindowsThatKeepAStateAreWrittenAndTheyComeBackByteForByte)
{
    g_windowMgr.MakeWindow(WID_ITEM); // flag 7 off: not written
    g_windowMgr.MakeWindow(WID_SAY_DIALOG);
    g_windowMgr.MakeWindow(WID_CHOOSE);
    State(WID_SAY_DIALOG)->state = {1, 2, 3, 0xFF};
    // The choice window keeps nothing: its block is empty.
    const std::vector<uint8_t> chunk = g_windowMgr.WriteWindowStateBlocks();
    EXPECT_EQ(chunk, Join({Block(20000, {}), Block(20100 + WID_SAY_DIALOG, {1, 2, 3, 0xFF}),
                           Block(20100 + WID_CHOOSE, {}), Block(20001, {})}));

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    EXPECT_EQ(g_windowMgr.ReadWindowStateBlocks(chunk), static_cast<int>(chunk.size()));
    ASSERT_NE(State(WID_SAY_DIALOG), nullptr);
    EXPECT_EQ(State(WID_SAY_DIALOG)->state, (std::vector<uint8_t>{1, 2, 3, 0xFF}));
    ASSERT_NE(State(WID_CHOOSE), nullptr) << "a block of length 0 makes the window";
    EXPECT_EQ(State(WID_CHOOSE)->restores, 0) << "and delivers nothing";
    EXPECT_EQ(g_windowMgr.WriteWindowStateBlocks(), chunk);
}

TEST_F(UIReplayStateTest, BlocksOfOtherWindowsAreSkippedAndTheLaterOnesRestored)
{
    const std::vector<uint8_t> chunk =
        Join({Block(20000, {}), Block(20100 + WID_ITEM, {5}), Block(20100 + 399, {5}), Block(12345, {1, 2}),
              Block(20100 + WID_SAY_DIALOG, {4, 4}), Block(20001, {}), Block(7, {})});
    EXPECT_EQ(g_windowMgr.ReadWindowStateBlocks(chunk), static_cast<int>(chunk.size()) - 6);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM), nullptr) << "a replay opens only windows that keep a state";
    ASSERT_NE(State(WID_SAY_DIALOG), nullptr);
    EXPECT_EQ(State(WID_SAY_DIALOG)->state, (std::vector<uint8_t>{4, 4}));
}

TEST_F(UIReplayStateTest, MalformedChunksAreRefusedWhole)
{
    const std::vector<uint8_t> say = Block(20100 + WID_SAY_DIALOG, {1});
    struct Case
    {
        const char* what;
        std::vector<uint8_t> chunk;
    } cases[] = {
        {"empty", {}},
        {"another group", Join({Block(12345, {}), say, Block(20001, {})})},
        {"a length past the end", Join({Block(20000, {}), say, Block(20100 + WID_CHOOSE, {1}, 1000)})},
        {"a negative length", Join({Block(20000, {}), say, Block(20100 + WID_CHOOSE, {}, -6), Block(20001, {})})},
        {"a header cut short", Join({Block(20000, {}), say, {0x21, 0x4E, 0}})},
        {"a start block cut short", {0x20, 0x4E, 0}},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        EXPECT_EQ(g_windowMgr.ReadWindowStateBlocks(c.chunk), -1) << c.what;
        EXPECT_TRUE(g_windowMgr.m_windowList.empty()) << c.what << ": nothing made";
        EXPECT_EQ(g_windowMgr.ReadSettingsBlocks(c.chunk), -1) << c.what;
        EXPECT_EQ(g_windowMgr.SkipReservedBlocks(c.chunk), -1) << c.what;
    }
    // A chunk that runs out before its end block ends where it ran out.
    const std::vector<uint8_t> open = Join({Block(20000, {}), say});
    EXPECT_EQ(g_windowMgr.ReadWindowStateBlocks(open), static_cast<int>(open.size()));
}

TEST_F(UIReplayStateTest, ClosingTheTipBoxWhileRecordingWritesOneRecord)
{
    std::vector<std::vector<uint8_t>> records;
    g_uiReplayHooks.isRecording = [] { return true; };
    g_uiReplayHooks.record = [&records](const std::vector<uint8_t>& r, bool stamped)
    {
        EXPECT_TRUE(stamped);
        records.push_back(r);
    };
    g_windowMgr.DeleteWindow(WID_TIPBOX);
    ASSERT_EQ(records.size(), 1u) << "even with no such window open";
    const std::vector<uint8_t> closed = {0xAE, 0x08, 0x92, 0x03, 10, 0, WID_TIPBOX & 0xFF, WID_TIPBOX >> 8, 0, 0};
    EXPECT_EQ(records[0], closed);
    g_windowMgr.DeleteWindow(316);
    EXPECT_EQ(records.size(), 1u);
    g_windowMgr.MakeWindow(WID_ITEM);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1][2], 909 & 0xFF);
}

TEST_F(UIReplayStateTest, TheFlagTable)
{
    struct Case
    {
        int flag;
        unsigned id;
        bool playing;
        int value;
    } cases[] = {{3, 15, false, 1}, {3, 15, true, 0},  {5, 8, false, 1},     {5, 9, false, 0},
                 {8, 1, false, 0},   {0, 10007, false, 0}, {3, 10007, false, 1}, {3, 10007, true, 0},
                 {6, static_cast<unsigned>(-1), false, 0}, {7, 16, false, 1}, {7, 8, false, 0}};
    for (const Case& c : cases)
    {
        g_uiReplayHooks.isPlaying = [&c] { return c.playing; };
        EXPECT_EQ(g_windowMgr.GetWindowFlag(c.flag, c.id), c.value) << c.flag << " " << c.id << " " << c.playing;
    }
}
