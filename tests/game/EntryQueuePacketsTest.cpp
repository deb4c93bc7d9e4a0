// The battle-field entry queue's notices through the dispatch: the application accepted
// and refused, the waiting, the cancellation, the ready offer and the queue's end.
#include "tests/game/ContentPacketsFixture.h"

#include "data/queue/CEntryQueueMgr.h"
#include "ui/UIWindowId.h"

#include <string>
#include <vector>

namespace
{

class EntryQueuePackets : public ContentPacketsFixture
{
protected:
    EntryQueuePackets() : ContentPacketsFixture({WID_ENTRY_QUEUE, WID_ENTRY_QUEUE_STAND_BY, WID_ENTRY_QUEUE_REQUEST})
    {
        CEntryQueueMgr::CreateInstance(nullptr);
        const std::vector<int> numbers{5, 5, 0, 0, 0, 0, 1, 10, 0};
        CEntryQueueMgr::AddQueue(4, {"dune_b", "Dune Clash B", "", "", "", "", ""}, numbers);
        CEntryQueueMgr::AddQueue(9, {"dune_a", "Dune Clash A", "", "", "", "", ""}, numbers);
        Lines();
    }
    ~EntryQueuePackets() override { CEntryQueueMgr::DestroyInstance(); }

    static CEntryQueueMgr& Mgr() { return *CEntryQueueMgr::GetInstance(); }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }
    static Bytes Name(uint16_t id, uint8_t result, const std::string& name)
    {
        return PacketWriter(id).U8(result).Text(name, 24).Done();
    }
};

} // namespace

TEST_F(EntryQueuePackets, AnAcceptedApplicationWaitsAndARefusalOnlyShowsItsBox)
{
    Mgr().SetCurrent(9);
    Run(Name(0x08D8, 1, "dune_a"));
    EXPECT_TRUE(Open(WID_ENTRY_QUEUE_STAND_BY));
    EXPECT_TRUE(Mgr().IsWaiting());
    EXPECT_EQ(Mgr().GetServerQueueName(), "dune_a");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Dune Clash A]m2099"}));

    // A second acceptance toggles the standby window away.
    Run(Name(0x08D8, 1, "dune_a"));
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE_STAND_BY));
    EXPECT_EQ(Lines().size(), 1u);

    Mgr().Reset();
    const struct
    {
        uint8_t result;
        std::string box;
    } refusals[] = {{2, "m2100"}, {8, "m2106"}, {9, "m2108"}, {10, "m2107"}, {15, "m2109"}, {11, ""}};
    for (const auto& r : refusals)
    {
        SCOPED_TRACE(static_cast<int>(r.result));
        g_windowMgr.m_msgBoxWnd = nullptr;
        Run(Name(0x08D8, r.result, "dune_a"));
        EXPECT_EQ(BoxText(), r.box);
        EXPECT_FALSE(Mgr().IsWaiting());
        EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(EntryQueuePackets, AStandbyNoticeFindsTheQueueByItsExactNameAndClosesTheMainWindow)
{
    g_windowMgr.MakeWindow(WID_ENTRY_QUEUE);
    Run(PacketWriter(0x08D9).Text("dune_", 24).U32(3).Done());
    EXPECT_TRUE(Mgr().IsWaiting());
    EXPECT_EQ(Mgr().GetCurrent(), nullptr); // no record is named "dune_"
    EXPECT_TRUE(Open(WID_ENTRY_QUEUE_STAND_BY));
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE));

    Run(PacketWriter(0x08D9).Text("dune_a", 24).U32(3).Done());
    ASSERT_NE(Mgr().GetCurrent(), nullptr);
    EXPECT_EQ(Mgr().GetCurrent()->id, 9);
    // A current queue stays.
    Run(PacketWriter(0x08D9).Text("dune_b", 24).U32(3).Done());
    EXPECT_EQ(Mgr().GetCurrent()->id, 9);
}

TEST_F(EntryQueuePackets, EveryCancelResultWritesTheLineAndEndsTheCurrentQueue)
{
    const struct
    {
        uint8_t result;
        std::string box;
        bool waitingAfter;
    } cases[] = {{1, "m2110", false}, {3, "m2111", true}, {11, "m2112", true}, {14, "m2113", false}, {7, "", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.result));
        g_windowMgr.m_msgBoxWnd = nullptr;
        Mgr().SetCurrent(4);
        Mgr().SetWaiting(true);
        g_windowMgr.MakeWindow(WID_ENTRY_QUEUE_STAND_BY);
        Run(Name(0x08DB, c.result, ""));
        EXPECT_EQ(BoxText(), c.box);
        EXPECT_EQ(Mgr().IsWaiting(), c.waitingAfter);
        EXPECT_EQ(Open(WID_ENTRY_QUEUE_STAND_BY), c.waitingAfter);
        EXPECT_EQ(Mgr().GetCurrent(), nullptr);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"[Dune Clash B]m2114"}));
    }
}

TEST_F(EntryQueuePackets, ASecondReadyNoticeTakesTheQuestionAwayButKeepsTheNames)
{
    Mgr().SetCurrent(4);
    Run(PacketWriter(0x08DF).Text("dune_b", 24).Text(std::string(30, 'r'), 24).Done());
    EXPECT_TRUE(Open(WID_ENTRY_QUEUE_REQUEST));
    EXPECT_EQ(Mgr().GetServerQueueName(), "dune_b");
    EXPECT_EQ(Mgr().GetReadyName(), std::string(23, 'r')); // cut to its field
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Dune Clash B]m2115"}));

    Run(PacketWriter(0x08DF).Text("dune_x", 24).Text("second", 24).Done());
    EXPECT_FALSE(Open(WID_ENTRY_QUEUE_REQUEST));
    EXPECT_EQ(Mgr().GetServerQueueName(), "dune_x");
    EXPECT_EQ(Mgr().GetReadyName(), "second");
    EXPECT_TRUE(Lines().empty());

    // The queue's end clears the application; a refused request shows its box.
    Mgr().SetWaiting(true);
    Run(PacketWriter(0x090E).Done());
    EXPECT_FALSE(Mgr().IsWaiting());
    EXPECT_EQ(Mgr().GetCurrent(), nullptr);
    g_windowMgr.m_msgBoxWnd = nullptr;
    Run(Name(0x08DE, 11, ""));
    EXPECT_EQ(BoxText(), "m2112");
}
