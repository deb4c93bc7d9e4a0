#include "actor/CActorNameCardHolder.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct NameCardEntry
{
    int id;
    CActorNameCard card;
};

CActorNameCard NameCardFilled(std::string name, std::string party, std::string guild, std::string position,
                              std::string title, std::string sixth, int number)
{
    CActorNameCard card;
    card.name = std::move(name);
    card.partyName = std::move(party);
    card.guildName = std::move(guild);
    card.guildPosition = std::move(position);
    card.title = std::move(title);
    card.sixthText = std::move(sixth);
    card.number = number;
    card.filled = 1;
    return card;
}

CActorNameCard NameCardNameOnly(std::string name)
{
    CActorNameCard card;
    card.name = std::move(name);
    return card;
}

void NameCardFill(CActorNameCardHolder& holder, const std::vector<NameCardEntry>& cards)
{
    for (const NameCardEntry& c : cards)
    {
        if (c.card.filled)
            holder.SetNameInfo(c.id, c.card.name, c.card.partyName, c.card.guildName, c.card.guildPosition,
                               c.card.title, c.card.sixthText, c.card.number);
        else
            holder.SetName(c.id, c.card.name);
    }
}

void NameCardExpectSame(const CActorNameCard& a, const CActorNameCard& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.partyName, b.partyName);
    EXPECT_EQ(a.guildName, b.guildName);
    EXPECT_EQ(a.guildPosition, b.guildPosition);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.sixthText, b.sixthText);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.filled, b.filled);
}

// A block put together by hand, for inputs the holder never writes itself.
struct NameCardBlock
{
    std::vector<uint8_t> bytes;

    NameCardBlock& U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    NameCardBlock& U8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    NameCardBlock& Text(const std::string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // A card with empty texts but its name.
    NameCardBlock& Card(uint32_t id, const std::string& name)
    {
        U32(id).U8(1).U32(0).Text(name);
        for (int i = 0; i < 5; ++i)
            Text("");
        return *this;
    }
};

TEST(ActorNameCardHolder, GetCardAsksForAnUnknownIdOnceUntilTheRequestTimesOut)
{
    testsupport::ManualClock clock(5000);
    CActorNameCardHolder holder;
    std::vector<int> sent;
    holder.SetRequestSender([&sent](int id) { sent.push_back(id); });

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(holder.GetCard(77).filled, 0);
    EXPECT_EQ(sent, std::vector<int>{77});
    EXPECT_TRUE(holder.IsRequestPending(77));

    // A card with only a name is not filled: its id is asked for too, once.
    holder.SetName(78, "Orrin");
    EXPECT_TRUE(holder.GetCard(78).name.empty());
    holder.GetCard(78);
    EXPECT_EQ(sent, (std::vector<int>{77, 78}));

    clock.Advance(CActorNameCardHolder::kRequestTimeoutMs - 1);
    holder.DropStaleRequests();
    EXPECT_EQ(holder.PendingRequestCount(), 2u);
    clock.Advance(1);
    holder.DropStaleRequests();
    EXPECT_EQ(holder.PendingRequestCount(), 0u);

    // Once dropped, the next question asks again.
    holder.GetCard(77);
    EXPECT_EQ(sent, (std::vector<int>{77, 78, 77}));
}

TEST(ActorNameCardHolder, FilledCardsAnswerTheirRequestsAndAreHandedOut)
{
    testsupport::ManualClock clock;
    CActorNameCardHolder holder;
    holder.GetCard(5);
    holder.SetNameInfo(5, "Velna", "Ashfall", "Copper Hand", "Warden", "Elder", "second line", 3);
    EXPECT_FALSE(holder.IsRequestPending(5));
    const CActorNameCard& card = holder.GetCard(5);
    NameCardExpectSame(
        card, NameCardFilled("Velna", "Ashfall", "Copper Hand", "Warden", "Elder", "second line", 3));
    EXPECT_EQ(card.GetDisplayName(), "[Elder] Velna");
    EXPECT_EQ(holder.PendingRequestCount(), 0u);

    // The guild position and title setters find the card or make one.
    holder.SetGuildTitle(5, "Keeper");
    holder.SetTitleText(5, "");
    EXPECT_EQ(holder.GetCard(5).guildPosition, "Keeper");
    EXPECT_EQ(holder.GetCard(5).GetDisplayName(), "Velna");
    holder.SetTitleText(9, "Sage");
    EXPECT_TRUE(holder.HasCard(9));
    EXPECT_EQ(holder.GetCard(9).filled, 0);
}

TEST(ActorNameCardHolder, NamesAreFoundAndRemovedById)
{
    testsupport::ManualClock clock;
    CActorNameCardHolder holder;
    holder.SetName(30, "Tamsin");
    holder.SetName(12, "Tamsin");
    holder.SetName(40, "Bram");
    EXPECT_EQ(holder.FindActorIdByName("Tamsin"), 12);
    EXPECT_EQ(holder.FindActorIdByName("Bram"), 40);
    EXPECT_EQ(holder.FindActorIdByName("Nobody"), 0);

    std::string name = "left over";
    holder.GetName(name, 40);
    EXPECT_EQ(name, "Bram");
    holder.GetName(name, 41);
    EXPECT_EQ(name, "");

    holder.RemoveCard(12);
    EXPECT_FALSE(holder.HasCard(12));
    EXPECT_EQ(holder.FindActorIdByName("Tamsin"), 30);
    holder.RemoveCard(12); // none left: nothing happens
    holder.SetName(12, "Renamed");
    holder.RemoveCard(12);
    EXPECT_FALSE(holder.HasCard(12));
    EXPECT_EQ(holder.CardCount(), 2u);

    holder.GetCard(99);
    holder.Clear();
    EXPECT_EQ(holder.CardCount(), 0u);
    EXPECT_EQ(holder.PendingRequestCount(), 0u);
}

TEST(ActorNameCardHolder, SerializeThenDeserializeKeepsEveryCard)
{
    const std::string title60(60, 'T');
    // Code-page bytes (two-byte characters), and a NUL inside a text.
    const std::string codePage = "\xB0\xA1\xB3\xAA\xB4\xD9";
    const std::string withNul("a\0b", 3);
    std::vector<NameCardEntry> many;
    for (int i = 0; i < 300; ++i)
        many.push_back({1000 + i * 7, NameCardFilled("n" + std::to_string(i), "", "g", "", "", "", i)});

    const std::vector<std::vector<NameCardEntry>> tables = {
        {{1, NameCardFilled("", "", "", "", "", "", 0)}},
        {{2, NameCardFilled("Isolde", "Party", "Guild", "Pos", title60, "line", -5)}},
        {{3, NameCardFilled(codePage, codePage, codePage, codePage, codePage, codePage, 1)},
         {-4, NameCardFilled(withNul, "", "", "", "", withNul, 0x7FFFFFFF)}},
        {{6, NameCardNameOnly("only a name")}},
        many,
    };
    testsupport::ManualClock clock;
    for (const auto& table : tables)
    {
        CActorNameCardHolder source;
        NameCardFill(source, table);
        std::vector<uint8_t> block = {0xEE};
        const int written = source.Serialize(block);
        ASSERT_EQ(written, static_cast<int>(block.size()));

        CActorNameCardHolder copy;
        copy.SetName(555, "replaced");
        ASSERT_EQ(copy.Deserialize(block), written) << copy.LastError();
        EXPECT_FALSE(copy.HasCard(555));
        ASSERT_EQ(copy.CardCount(), table.size());
        for (const NameCardEntry& c : table)
        {
            ASSERT_TRUE(copy.HasCard(c.id));
            std::string name;
            copy.GetName(name, c.id);
            EXPECT_EQ(name, c.card.name);
            if (c.card.filled)
                NameCardExpectSame(copy.GetCard(c.id), c.card);
        }
        std::vector<uint8_t> again;
        copy.Serialize(again);
        EXPECT_EQ(again, block);
    }
}

TEST(ActorNameCardHolder, AnEmptyHolderWritesNothingAndReadsNothing)
{
    CActorNameCardHolder holder;
    std::vector<uint8_t> block = {1, 2, 3};
    EXPECT_EQ(holder.Serialize(block), 0);
    EXPECT_TRUE(block.empty());
    holder.SetName(4, "x");
    EXPECT_EQ(holder.Deserialize(block), 0);
    EXPECT_EQ(holder.CardCount(), 0u);
}

TEST(ActorNameCardHolder, EveryCutOfABlockIsRefusedAndLeavesNoCard)
{
    CActorNameCardHolder source;
    source.SetNameInfo(8, "Hale", "P", "G", "Pos", "Title", "Sixth", 2);
    source.SetName(9, "Wren");
    std::vector<uint8_t> block;
    const int size = source.Serialize(block);
    for (int cut = 1; cut < size; ++cut)
    {
        CActorNameCardHolder holder;
        holder.SetName(1, "kept before");
        EXPECT_EQ(holder.Deserialize(block.data(), static_cast<size_t>(cut)), -1) << cut;
        EXPECT_EQ(holder.CardCount(), 0u) << cut;
        EXPECT_FALSE(holder.LastError().empty()) << cut;
    }
}

TEST(ActorNameCardHolder, BloatedBlocksAreRefused)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"count past the block", NameCardBlock().U32(2).Card(1, "a").bytes},
        {"huge count", NameCardBlock().U32(0xFFFFFFFF).Card(1, "a").bytes},
        {"zero count with bytes", NameCardBlock().U32(0).Card(1, "a").bytes},
        {"text length past the block", NameCardBlock().U32(1).U32(1).U8(1).U32(0).U32(0x7FFFFFFF).bytes},
        {"text length wraps",
         NameCardBlock().U32(1).U32(1).U8(1).U32(0).U32(0xFFFFFFFF).U32(0).U32(0).U32(0).U32(0).U32(0).bytes},
        {"bytes after the cards", NameCardBlock().U32(1).Card(1, "a").U8(0).bytes},
        {"an id twice", NameCardBlock().U32(2).Card(1, "a").Card(1, "b").bytes},
        {"three bytes", {1, 0, 0}},
    };
    for (const Case& c : cases)
    {
        CActorNameCardHolder holder;
        holder.SetName(3, "kept before");
        EXPECT_EQ(holder.Deserialize(c.bytes), -1) << c.what;
        EXPECT_EQ(holder.CardCount(), 0u) << c.what;
        EXPECT_FALSE(holder.LastError().empty()) << c.what;
    }
    // The hand-made block without its flaws is read.
    CActorNameCardHolder holder;
    EXPECT_GT(holder.Deserialize(NameCardBlock().U32(2).Card(1, "a").Card(2, "b").bytes), 0);
    EXPECT_EQ(holder.FindActorIdByName("b"), 2);
}

} // namespace
