// The sample server's answers to the item-offer chat lines and their requests: "merge 1"
// gives stacks apart and lists them, a merge keeps the first stack with the whole amount,
// "package 1" gives the package box and a chosen set hands out its items for the box, and
// the account-limited sale tool finds, registers and deletes by its own rules; a product
// made from the manufacture list and a weapon refined are answered, and the guild storage
// log line's log reads whole in the client's handler.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "tools/localserver/GuideShop.h"
#include "tools/localserver/SampleAccountTool.h"
#include "tools/localserver/SampleOffers.h"
#include "tools/sampledata/SamplePackages.h"

#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Packets = std::vector<std::vector<uint8_t>>;

std::vector<uint16_t> OfferIds(const Packets& packets)
{
    std::vector<uint16_t> ids;
    for (const std::vector<uint8_t>& p : packets)
        ids.push_back(static_cast<uint16_t>(PacketReader(p).U16(0)));
    return ids;
}

SampleOffers::LineNumber OfferLine(const std::string& word, int number)
{
    return [word, number](const char* asked) { return word == asked ? number : -1; };
}

int32_t OfferHeld(const GuideShop& shop, uint16_t index)
{
    for (const GuideShop::Held& h : shop.Stacks())
        if (h.index == index)
            return h.amount;
    return 0;
}

int32_t OfferBoxesHeld(const GuideShop& shop)
{
    int32_t boxes = 0;
    for (const GuideShop::Held& h : shop.Stacks())
        boxes += h.item == SamplePackages::kBoxItem ? h.amount : 0;
    return boxes;
}

std::vector<uint8_t> OfferMergeRequest(const std::vector<uint16_t>& indexes)
{
    PacketWriter p(0x096E);
    p.LengthField();
    for (const uint16_t index : indexes)
        p.U16(index);
    return p.Done();
}

} // namespace

TEST(SampleOffers, MergeGivesStacksApartAndMergesThemIntoTheFirst)
{
    GuideShop shop;
    const Packets given = SampleOffers::ChatStock(OfferLine("merge", 1), shop);
    ASSERT_EQ(OfferIds(given), (std::vector<uint16_t>{0x00A0, 0x00A0, 0x096D}));
    const PacketReader list(given[2]);
    ASSERT_EQ(list.U16(2), 8u) << "two stacks listed";
    const uint16_t first = static_cast<uint16_t>(list.U16(4)), second = static_cast<uint16_t>(list.U16(6));
    EXPECT_NE(first, second);
    EXPECT_EQ(OfferHeld(shop, first) + OfferHeld(shop, second), 7);

    const Packets merged = shop.Merge(OfferMergeRequest({first, second, first}));
    ASSERT_EQ(OfferIds(merged), (std::vector<uint16_t>{0x00AF, 0x096F}));
    const PacketReader outcome(merged[1]);
    EXPECT_EQ(outcome.U16(2), first);
    EXPECT_EQ(outcome.U16(4), 7u);
    EXPECT_EQ(outcome.U8(6), 0u);
    EXPECT_EQ(OfferHeld(shop, first), 7);
    EXPECT_EQ(OfferHeld(shop, second), 0);

    // One stack, stacks of different items or an index not held change nothing.
    for (const std::vector<uint16_t>& refused : {std::vector<uint16_t>{first}, std::vector<uint16_t>{first, 3},
                                                 std::vector<uint16_t>{first, 999}, std::vector<uint16_t>{}})
    {
        const Packets answer = shop.Merge(OfferMergeRequest(refused));
        ASSERT_EQ(OfferIds(answer), std::vector<uint16_t>{0x096F});
        EXPECT_EQ(PacketReader(answer[0]).U8(6), 1u);
        EXPECT_EQ(OfferHeld(shop, first), 7);
    }
    EXPECT_TRUE(SampleOffers::ChatStock(OfferLine("merge", 2), shop).empty());
}

TEST(SampleOffers, AChosenPackageSetIsHandedOutForTheBox)
{
    GuideShop shop;
    const Packets box = SampleOffers::ChatStock(OfferLine("package", 1), shop);
    ASSERT_EQ(OfferIds(box), std::vector<uint16_t>{0x00A0});
    const auto index = static_cast<uint16_t>(PacketReader(box[0]).U16(2));
    EXPECT_EQ(PacketReader(box[0]).U32(6), SamplePackages::kBoxItem);

    const auto choose = [&](uint16_t at, uint32_t item, uint32_t set) {
        return SampleOffers::ChoosePackage(PacketWriter(0x0BAF).U16(at).U32(2000001).U32(item).U32(set).Done(), shop);
    };
    // An unknown set keeps the box; the use is answered all the same.
    Packets answer = choose(index, SamplePackages::kBoxItem, 77);
    ASSERT_EQ(OfferIds(answer), std::vector<uint16_t>{0x01C8});
    EXPECT_EQ(PacketReader(answer[0]).I32(8), 2000001);
    EXPECT_EQ(OfferBoxesHeld(shop), 1);

    // The reading set: the box goes, a book and two berries come.
    answer = choose(index, SamplePackages::kBoxItem, 3);
    EXPECT_EQ(OfferIds(answer), (std::vector<uint16_t>{0x01C8, 0x00AF, 0x00A0, 0x00A0}));
    EXPECT_EQ(OfferBoxesHeld(shop), 0);
    EXPECT_EQ(PacketReader(answer[2]).U32(6), 7001u);
    EXPECT_EQ(PacketReader(answer[3]).U32(6), 501u);
    EXPECT_EQ(PacketReader(answer[3]).U16(4), 2u);

    // The box is gone: a second choice gives nothing; a cut request is not read.
    EXPECT_EQ(OfferIds(choose(index, SamplePackages::kBoxItem, 3)), std::vector<uint16_t>{0x01C8});
    EXPECT_TRUE(SampleOffers::ChoosePackage({0xAF, 0x0B, 1, 0}, shop).empty());
}

TEST(SampleOffers, AMadeProductUsesUpItsAdditivesAndARefinedWeaponIsNamed)
{
    GuideShop shop;
    const auto make = [&shop](uint32_t product, uint32_t additive) {
        return SampleOffers::Manufacture(PacketWriter(0x018E).U32(product).U32(additive).U32(0).U32(0).Done(), shop);
    };
    const auto cards = [&shop] { return OfferHeld(shop, GuideShop::kStartStacks[1].index); };
    const int32_t cardsBefore = cards();

    // A listed product: the additive leaves the server's bag without a word (the client
    // took it already), the product comes and the making is told a success.
    Packets answer = make(SampleOffers::kProducts[1], GuideShop::kStartStacks[1].item);
    ASSERT_EQ(OfferIds(answer), (std::vector<uint16_t>{0x00A0, 0x018F}));
    EXPECT_EQ(PacketReader(answer[0]).U32(6), SampleOffers::kProducts[1]);
    EXPECT_EQ(answer[1], PacketWriter(0x018F).U16(0).U32(SampleOffers::kProducts[1]).Done());
    EXPECT_EQ(cards(), cardsBefore - 1);

    // Not on the list: a failure and nothing used; a refusal and a cut request: no answer.
    answer = make(9999, GuideShop::kStartStacks[1].item);
    EXPECT_EQ(answer, Packets{PacketWriter(0x018F).U16(1).U32(9999).Done()});
    EXPECT_EQ(cards(), cardsBefore - 1);
    EXPECT_TRUE(make(0, GuideShop::kStartStacks[1].item).empty());
    EXPECT_TRUE(SampleOffers::Manufacture(PacketWriter(0x018E).U32(501).Done(), shop).empty());

    const auto refine = [&shop](int32_t index) {
        return SampleOffers::RefineWeapon(PacketWriter(0x0222).U32(static_cast<uint32_t>(index)).Done(), shop);
    };
    EXPECT_EQ(refine(GuideShop::kStartKnife.index),
              Packets{PacketWriter(0x0223).U32(0).U32(GuideShop::kStartKnife.item).Done()});
    EXPECT_EQ(refine(GuideShop::kStartWorn[0].index), Packets{PacketWriter(0x0223).U32(2).U32(0).Done()})
        << "a hat is no weapon";
    EXPECT_TRUE(refine(-1).empty()) << "the refusal";
    EXPECT_TRUE(SampleOffers::RefineWeapon({0x22, 0x02, 5}, shop).empty());
}

TEST(SampleOffers, TheGuildStorageLogLineGivesThreePagesTheClientReadsWhole)
{
    GuideShop shop;
    const Packets log = SampleOffers::ChatStock(OfferLine("storagelog", 1), shop);
    ASSERT_EQ(log.size(), 1u);
    ItemSessionValues& s = g_itemSession;
    s.guildLog.clear();
    s.guildLogKind1.clear();
    s.guildLogOther.clear();
    CGameMode mode;
    CPacketDispatch::Instance().Dispatch(mode, PacketReader(log[0]));
    ASSERT_EQ(s.guildLog.size(), static_cast<size_t>(SampleOffers::kGuildLogEntries));
    EXPECT_EQ(s.guildLogKind1.size(), 12u) << "deposits";
    EXPECT_EQ(s.guildLogOther.size(), 11u) << "withdrawals";
    // Newest first, each text whole within its field.
    EXPECT_EQ(s.guildLog.front().text2, "2026-12-16 09:59");
    EXPECT_EQ(s.guildLog.back().text2, "2026-12-16 09:15");
    EXPECT_EQ(s.guildLog.front().text1, "Aldwen");
    EXPECT_EQ(s.guildLog[1].value2, 6u);
    int red = 0;
    for (const GuildStorageLogRow& row : s.guildLog)
        red += row.lastByte == 1 ? 1 : 0;
    EXPECT_EQ(red, 3);
    g_windowMgr.RemoveAllWindows();
    s.guildLog.clear();
    s.guildLogKind1.clear();
    s.guildLogOther.clear();
    EXPECT_TRUE(SampleOffers::ChatStock(OfferLine("storagelog", 2), shop).empty());
}

TEST(SampleAccountTool, SearchRegisterAndDeleteFollowTheSampleRules)
{
    const auto search = [](const std::string& name) {
        std::vector<uint8_t> request = PacketWriter(0x0B53).Zero(50).Done();
        std::memcpy(request.data() + 2, name.data(), std::min<size_t>(name.size(), 50));
        const std::vector<uint8_t> answer = SampleAccountTool::Search(request);
        const PacketReader r(answer);
        return std::pair{static_cast<int>(r.U16(2)), r.U32(4)};
    };
    EXPECT_EQ(search("Tin_Knife"), (std::pair{0, 1201u}));
    EXPECT_EQ(search("Tin"), (std::pair{1, 0u}));
    EXPECT_EQ(search(""), (std::pair{1, 0u}));
    EXPECT_EQ(search(std::string(50, 'D')), (std::pair{1, 0u})) << "a name without its end";

    SampleAccountTool tool;
    const auto reg = [&tool](uint32_t item, int32_t count, int32_t start, int32_t end) {
        return static_cast<int>(
            PacketReader(tool.Register(PacketWriter(0x0BAC).U32(item).U32(static_cast<uint32_t>(count))
                                           .U32(static_cast<uint32_t>(start)).U32(static_cast<uint32_t>(end))
                                           .U32(0).Done()))
                .U16(2));
    };
    const auto del = [&tool](uint32_t item) {
        return static_cast<int>(PacketReader(tool.Delete(PacketWriter(0x0B4A).U32(item).Done())).U16(2));
    };
    EXPECT_EQ(reg(501, 0, 100, 200), 1) << "no count";
    EXPECT_EQ(reg(501, 5, 300, 200), 1) << "ends before it starts";
    EXPECT_EQ(reg(501, 5, 100, 200), 0);
    EXPECT_EQ(reg(501, 9, 100, 200), 2) << "registered already";
    EXPECT_EQ(del(1201), 1);
    EXPECT_EQ(del(501), 0);
    EXPECT_EQ(del(501), 1);
    EXPECT_EQ(reg(501, 5, 100, 200), 0);
    EXPECT_EQ(SampleAccountTool::Open(), (std::vector<uint8_t>{0x50, 0x0B}));
    EXPECT_EQ(SampleAccountTool::Close(), (std::vector<uint8_t>{0x52, 0x0B}));
}
