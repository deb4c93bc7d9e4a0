#include "tests/game/ContentPacketsFixture.h"

#include "game/handlers/ContentPacketHooks.h"
#include "tests/support/ScopedRestore.h"
#include "ui/UIWindowId.h"

#include <string>
#include <vector>

namespace
{

class MailPackets : public ContentPacketsFixture
{
protected:
    MailPackets()
        : ContentPacketsFixture({WID_RODEX_INBOX, WID_RODEX_COMPOSE, WID_RODEX_CONTENTS, WID_MENU_ICON})
    {
    }

    // A list record of 0x0AC2: box kind, id, read flag, type flags, sender, seconds left,
    // title (its length as given, or the title's own).
    static void ListRecord(PacketWriter& w, int box, uint64_t id, int read, const std::string& title,
                           int titleLength = -1)
    {
        w.U8(static_cast<uint32_t>(box)).U64(id).U8(static_cast<uint32_t>(read)).U8(0).Text("Tessaly", 24).U32(600);
        w.U16(static_cast<uint32_t>(titleLength < 0 ? static_cast<int>(title.size()) : titleLength));
        w.Text(title, title.size());
    }
    // A list record of 0x09F0 / 0x0A7D.
    static void BoxRecord(PacketWriter& w, uint64_t id, const std::string& title)
    {
        w.U64(id).U8(0).U8(0).Text("Orwen", 24).Zero(4).U32(60).U16(static_cast<uint32_t>(title.size()));
        w.Text(title, title.size());
    }
    // One 60-byte item record of a letter.
    static void LetterItem(PacketWriter& w, int amount, int itemId)
    {
        w.U16(static_cast<uint32_t>(amount)).U32(static_cast<uint32_t>(itemId)).U8(1).U8(0).Zero(16).U32(0x10);
        w.U8(4).U16(7).U16(0).U16(3).U16(12).U8(1).Zero(20).U8(5).U8(2);
    }
    static std::vector<int64_t> Ids(int box)
    {
        std::vector<int64_t> ids;
        for (const auto& [id, entry] : *g_rodexMailStore->GetBox(box))
            ids.push_back(id);
        return ids;
    }
    void Letter(int box, int64_t id, int read)
    {
        CRodexMailStore::MailEntry e;
        e.mailId = id;
        e.read = static_cast<uint8_t>(read);
        e.typeFlags = CRodexMailStore::kItemsAttached | CRodexMailStore::kVodoAttached;
        (*g_rodexMailStore->GetBox(box))[id] = e;
    }
};

} // namespace

TEST_F(MailPackets, InboxListsOrderBySignedHighWordAndCountEachUnreadLetterOnce)
{
    PacketWriter first(0x0AC2);
    first.LengthField().U8(0);
    ListRecord(first, 0, 0x0000000080000000ULL, 0, "low word high");
    ListRecord(first, 0, 0xFFFFFFFF00000005ULL, 0, "negative");
    ListRecord(first, 0, 0x0000000100000000ULL, 1, "read");
    ListRecord(first, 5, 0x77, 0, "no such box");
    Run(first.Done());
    EXPECT_EQ(Ids(0), (std::vector<int64_t>{static_cast<int64_t>(0xFFFFFFFF00000005ULL), 0x80000000LL, 0x100000000LL}));
    EXPECT_EQ(g_rodexMailStore->m_unreadCount, 2);
    EXPECT_EQ(g_rodexMailStore->Find(0, 0x80000000LL)->title, "low word high");
    EXPECT_EQ(g_rodexMailStore->Find(0, 0x80000000LL)->sender, "Tessaly");
    EXPECT_EQ(g_rodexMailStore->m_listComplete, 0);

    // The last page repeats a known letter: it neither counts again nor replaces the entry.
    g_windowMgr.MakeWindow(WID_RODEX_INBOX);
    PacketWriter last(0x0AC2);
    last.LengthField().U8(1);
    ListRecord(last, 0, 0x0000000080000000ULL, 0, "changed");
    ListRecord(last, 1, 0x42, 0, "sent box");
    Run(last.Done());
    EXPECT_EQ(g_rodexMailStore->m_unreadCount, 3);
    EXPECT_EQ(g_rodexMailStore->Find(0, 0x80000000LL)->title, "low word high");
    EXPECT_EQ(g_rodexMailStore->Find(1, 0x42)->knownSender, 1);
    EXPECT_EQ(g_rodexMailStore->m_listComplete, 1);
    EXPECT_EQ(Of(WID_RODEX_INBOX), (std::vector<std::string>{"23(0,0)"}));
}

TEST_F(MailPackets, ListRecordsReachingPastThePacketAreNotRead)
{
    // A title longer than what is left, and a record cut inside its fixed part.
    for (const int cut : {0, 1})
    {
        g_rodexMailStore->Clear();
        PacketWriter w(0x0AC2);
        w.LengthField().U8(1);
        ListRecord(w, 0, 1, 0, "whole");
        if (cut == 0)
            ListRecord(w, 0, 2, 0, "short", 400);
        else
            w.U8(0).U64(3).U8(0);
        Run(w.Done());
        EXPECT_EQ(Ids(0), (std::vector<int64_t>{1})) << cut;
        EXPECT_EQ(g_rodexMailStore->m_unreadCount, 1) << cut;
    }

    // A count byte above the records carried reads only the whole records.
    PacketWriter box(0x09F0);
    box.LengthField().U8(2).U8(200).U8(1);
    BoxRecord(box, 9, "one");
    Run(box.Done());
    EXPECT_EQ(Ids(2), (std::vector<int64_t>{9}));
}

TEST_F(MailPackets, ABoxRefreshEmptiesOnlyItsOwnBoxAndLeavesTheUnreadCount)
{
    Letter(0, 1, 0);
    Letter(1, 2, 0);
    g_rodexMailStore->m_unreadCount = 1;
    PacketWriter w(0x0A7D);
    w.LengthField().U8(1).U8(2).U8(1);
    BoxRecord(w, 20, "a");
    BoxRecord(w, 10, "b");
    Run(w.Done());
    EXPECT_EQ(Ids(0), (std::vector<int64_t>{1}));
    EXPECT_EQ(Ids(1), (std::vector<int64_t>{10, 20}));
    EXPECT_EQ(g_rodexMailStore->Find(1, 10)->knownSender, 1) << "a notice's sender is trusted";
    EXPECT_EQ(g_rodexMailStore->m_currentBox, 1);
    EXPECT_EQ(g_rodexMailStore->m_listComplete, 1);
    EXPECT_EQ(g_rodexMailStore->m_unreadCount, 1);
}

TEST_F(MailPackets, ContentsKeepTheBodyInsideThePacketAtMostFiveItemsAndReplaceABodyReadAgain)
{
    Letter(0, 7, 0);
    g_rodexMailStore->m_unreadCount = 1;
    g_windowMgr.MakeWindow(WID_MENU_ICON);
    // The body length says more than the packet holds; nine items are announced, six whole
    // records and a part follow.
    const auto contents = [](const std::string& body, int items) {
        PacketWriter w(0x0B63);
        w.LengthField().U8(0).U64(7).U16(static_cast<uint32_t>(body.size())).U64(300).U8(9).Text(body, body.size());
        for (int i = 0; i < items; ++i)
            LetterItem(w, 2 + i, 501 + i);
        return w;
    };
    Run(contents("dear friend", 6).Zero(30).Done());
    const CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(0, 7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->body, "dear friend");
    EXPECT_EQ(e->itemCount, 5);
    EXPECT_EQ(e->read, 1);
    EXPECT_EQ(e->vodo, 300);
    EXPECT_EQ(g_rodexMailStore->m_unreadCount, 0);
    EXPECT_EQ(Of(WID_MENU_ICON), (std::vector<std::string>{"6(281,471)"}));
    EXPECT_EQ(Of(WID_RODEX_CONTENTS), (std::vector<std::string>{"23(0,0)"}));
    const ITEM_RECORD first = g_sessionMgr.GetMailAttachItem(0);
    EXPECT_EQ(first.count, 2);
    EXPECT_EQ(first.GetItemId(), 501);
    EXPECT_EQ(first.locationBits, 0x10);
    EXPECT_EQ(first.typeCode, 4);
    EXPECT_EQ(first.viewId, 7);
    EXPECT_EQ(first.randomOptionCount, 1);
    EXPECT_EQ(first.refineLevel, 5);
    EXPECT_EQ(first.grade, 2);
    EXPECT_EQ(g_sessionMgr.GetMailAttachItem(4).GetItemId(), 505);

    // Read again while the reading window is open: the body is the packet's, not twice;
    // the window closes.
    Run(contents("dear friend", 1).Done());
    EXPECT_EQ(g_rodexMailStore->Find(0, 7)->body, "dear friend");
    EXPECT_EQ(g_rodexMailStore->Find(0, 7)->itemCount, 1);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_RODEX_CONTENTS), nullptr);

    // A body length past the packet's end is cut at the end.
    PacketWriter cut(0x0B63);
    cut.LengthField().U8(0).U64(7).U16(500).U64(0).U8(0).Text("short", 5);
    Run(cut.Done());
    EXPECT_EQ(g_rodexMailStore->Find(0, 7)->body, "short");
    EXPECT_EQ(g_rodexMailStore->m_unreadCount, 0);
}

TEST_F(MailPackets, ContentsOfALetterNotInTheStoreOnlyClearTheMailItems)
{
    ITEM_RECORD held;
    held.count = 3;
    g_sessionMgr.PutMailAttachItem(held);
    PacketWriter w(0x0B63);
    w.LengthField().U8(0).U64(99).U16(4).U64(0).U8(0).Text("body", 4);
    Run(w.Done());
    EXPECT_EQ(g_sessionMgr.GetMailAttachItem(0).count, 0);
    EXPECT_EQ(g_rodexMailStore->m_currentMailId, 99);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_RODEX_CONTENTS), nullptr);
}

TEST_F(MailPackets, ReadAndDeleteAnswersLowerTheUnreadCountNeverBelowNone)
{
    Letter(0, -16, 0);
    Letter(0, 5, 0);
    g_rodexMailStore->m_unreadCount = 1;
    g_windowMgr.MakeWindow(WID_MENU_ICON);
    UIWindow* inbox = g_windowMgr.MakeWindow(WID_RODEX_INBOX);
    ScopedRestore<ContentPacketHooks> hooks{g_contentPacketHooks};
    std::vector<int64_t> dropped;
    g_contentPacketHooks.dropInboxLetter = [&](UIWindow* w, int64_t id) {
        if (w == inbox)
            dropped.push_back(id);
    };

    // The 4-byte id of a deletion is taken with its sign; the inbox drops the letter from
    // its list without starting over.
    Run(PacketWriter(0x0B99).U32(0xFFFFFFF0u).U32(0).Done());
    EXPECT_EQ(Ids(0), (std::vector<int64_t>{5}));
    EXPECT_EQ(g_rodexMailStore->m_unreadCount, 0);
    EXPECT_EQ(Of(WID_MENU_ICON), (std::vector<std::string>{"6(281,471)"}));
    EXPECT_EQ(dropped, (std::vector<int64_t>{-16}));
    EXPECT_TRUE(Of(WID_RODEX_INBOX).empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m3865"}));

    // A letter listed without being counted, confirmed as read: the count stays at none
    // and the notice is not sent again.
    Run(PacketWriter(0x09F6).U8(0).U64(5).Done());
    EXPECT_EQ(g_rodexMailStore->Find(0, 5)->confirmed, 1);
    EXPECT_EQ(g_rodexMailStore->m_unreadCount, 0);
    EXPECT_EQ(Of(WID_MENU_ICON).size(), 1u);

    Run(PacketWriter(0x0B99).U32(5).U32(3).Done());
    EXPECT_EQ(Ids(0), (std::vector<int64_t>{5}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m3866"}));
}

TEST_F(MailPackets, AttachmentsAddUpByIndexAndResultsPrintTheirLines)
{
    const auto add = [](int result, int index, int amount, int weight) {
        return PacketWriter(0x0A05).U8(static_cast<uint32_t>(result)).U16(static_cast<uint32_t>(index))
            .U16(static_cast<uint32_t>(amount)).U32(1201).U8(4).U8(1).U8(0).U8(3).Zero(16).U16(7).U16(9).U8(1)
            .Zero(20).U16(static_cast<uint32_t>(weight)).U8(1).U32(2).Done();
    };
    Run(add(0, 12, 2, 40));
    Run(add(0, 12, 3, 90));
    const ITEM_RECORD item = g_sessionMgr.GetMailAttachItem(0);
    EXPECT_EQ(item.count, 5);
    EXPECT_EQ(item.index, 12);
    EXPECT_EQ(item.refineLevel, 3);
    EXPECT_EQ(item.randomOptionCount, 1);
    EXPECT_EQ(item.randomOptions[0].value, 9);
    EXPECT_EQ(item.tabFlag, 1);
    EXPECT_EQ(item.locationBits, 2);
    EXPECT_EQ(g_sessionMgr.GetMailAttachItem(1).count, 0);
    EXPECT_EQ(g_sessionMgr.m_mailAttachedAmount, 90);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2594", "m2594"}));

    for (int result = 1; result <= 5; ++result)
        Run(add(result, 13, 1, 0));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2630", "m2629", "m2697", "m2699"}));
    EXPECT_EQ(g_sessionMgr.GetMailAttachItem(1).count, 0);

    // The newer form carries the refine level and the grade at its end.
    Run(PacketWriter(0x0B3F).U8(0).U16(14).U16(1).U32(1202).U8(4).U8(1).U8(0).Zero(16).Zero(25).U16(95).U8(0)
            .U32(2).U8(8).U8(3).Done());
    EXPECT_EQ(g_sessionMgr.GetMailAttachItem(1).refineLevel, 8);
    EXPECT_EQ(g_sessionMgr.GetMailAttachItem(1).grade, 3);
    EXPECT_EQ(g_sessionMgr.m_mailAttachedAmount, 95);
}

TEST_F(MailPackets, ARemovedAttachmentGoesBackToTheInventoryNeverMoreThanItHeld)
{
    ScopedRestore<CSessionMgr::ItemList> inventory{g_sessionMgr.m_inventory, {}};
    ScopedRestore<int> weight{g_sessionMgr.m_mailAttachedAmount, 0};
    ITEM_RECORD held;
    held.index = 12;
    held.hasIndex = 1;
    held.SetItemId(1201);
    held.typeCode = 3;
    held.count = 10;
    held.identified = true;
    g_sessionMgr.AddInventoryItem(held, false);
    Run(PacketWriter(0x0A05).U8(0).U16(12).U16(5).U32(1201).U8(3).U8(1).U8(0).U8(0).Zero(16).Zero(25).U16(40).U8(0)
            .U32(0).Done());
    ASSERT_EQ(g_sessionMgr.GetMailAttachItem(0).count, 5);
    ASSERT_EQ(g_sessionMgr.GetInventoryItem(12).count, 5);
    Lines();
    const struct
    {
        int result, index, amount, weight;
        int attached, inInventory, weightAfter;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 12, 2, 70, 5, 5, 40, {"m2602"}}, // refused: nothing moves
        {2, 12, 2, 70, 5, 5, 40, {"m2602"}},
        {1, 12, 2, 30, 3, 7, 30, {}},        // two of five go back
        {1, 99, 1, 25, 3, 7, 25, {}},        // an index not attached moves nothing
        {1, 12, 9, 0, 0, 10, 0, {}},         // more than attached: only the three held
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.result << " " << c.index << " " << c.amount);
        Run(PacketWriter(0x0A07).U8(static_cast<uint32_t>(c.result)).U16(static_cast<uint32_t>(c.index))
                .U16(static_cast<uint32_t>(c.amount)).U16(static_cast<uint32_t>(c.weight)).Done());
        EXPECT_EQ(g_sessionMgr.GetMailAttachItem(0).count, c.attached);
        EXPECT_EQ(g_sessionMgr.GetInventoryItem(12).count, c.inInventory);
        EXPECT_EQ(g_sessionMgr.m_mailAttachedAmount, c.weightAfter);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(MailPackets, TakingItemsClearsOnlyTheItemsBitAndRefreshesWithoutTheLetter)
{
    Letter(0, 7, 1);
    g_rodexMailStore->Find(0, 7)->typeFlags = CRodexMailStore::kItemsAttached | CRodexMailStore::kKnownSender;
    ITEM_RECORD held;
    held.count = 3;
    g_sessionMgr.PutMailAttachItem(held);
    g_windowMgr.MakeWindow(WID_RODEX_INBOX);
    g_windowMgr.MakeWindow(WID_RODEX_CONTENTS);

    // Taking the vodo of a letter without vodo leaves its flags as they are.
    Run(PacketWriter(0x09F2).U64(7).U8(0).U8(0).Done());
    EXPECT_EQ(g_rodexMailStore->Find(0, 7)->typeFlags, CRodexMailStore::kItemsAttached | CRodexMailStore::kKnownSender);
    Run(PacketWriter(0x09F4).U64(7).U8(0).U8(0).Done());
    EXPECT_EQ(g_rodexMailStore->Find(0, 7)->typeFlags, CRodexMailStore::kKnownSender);
    EXPECT_EQ(g_sessionMgr.GetMailAttachItem(0).count, 0);
    // A letter no longer in the store still clears the items and refreshes the windows.
    g_sessionMgr.PutMailAttachItem(held);
    ClearMessages();
    Run(PacketWriter(0x09F4).U64(8).U8(0).U8(0).Done());
    EXPECT_EQ(g_sessionMgr.GetMailAttachItem(0).count, 0);
    // The reading window hears the answer first (items, result 0), then refills its slots.
    EXPECT_EQ(Of(WID_RODEX_CONTENTS), (std::vector<std::string>{"107(1,0)", "23(0,0)"}));
    EXPECT_EQ(Of(WID_RODEX_INBOX), (std::vector<std::string>{"60(0,0)"}));
    Run(PacketWriter(0x09F4).U64(8).U8(0).U8(2).Done());
    Run(PacketWriter(0x09F2).U64(8).U8(0).U8(1).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2591", "m2588", "m2588", "m2590", "m2592"}));
}

TEST_F(MailPackets, SendingResultsPrintTheirLinesAndAlwaysRefreshTheInbox)
{
    g_windowMgr.MakeWindow(WID_RODEX_INBOX);
    for (int result : {0, 1, 2, 3, 4, 5})
        Run(PacketWriter(0x09ED).U8(static_cast<uint32_t>(result)).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2587", "m2597", "m2603", "m2598", "m2599"}));
    EXPECT_EQ(Of(WID_RODEX_INBOX).size(), 6u);
}

TEST_F(MailPackets, ComposeAnswersOpenTheComposerOnceAndTakeTheReceiver)
{
    Run(PacketWriter(0x0A12).Text("Orwen", 24).U8(1).Done());
    ASSERT_NE(g_windowMgr.GetWindow(WID_RODEX_COMPOSE), nullptr);
    EXPECT_EQ(g_rodexMailStore->m_receiverName, "Orwen");
    // While the composer is open another answer leaves it as it is.
    Run(PacketWriter(0x0A12).Text("Tessaly", 24).U8(1).Done());
    EXPECT_EQ(g_rodexMailStore->m_receiverName, "Orwen");
    Run(PacketWriter(0x0A51).U32(150).U16(4020).U16(99).Text("Orwen", 24).Done());
    EXPECT_EQ(g_rodexMailStore->m_receiverId, 150);
    EXPECT_EQ(g_rodexMailStore->m_receiverJob, 4020);
    EXPECT_EQ(g_rodexMailStore->m_receiverLevel, 99);
    Run(PacketWriter(0x0A51).U32(0).U16(0).U16(0).Text("", 24).Done());
    Run(PacketWriter(0x0A12).Text("Orwen", 24).U8(0).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2615", "m2604"}));
}
