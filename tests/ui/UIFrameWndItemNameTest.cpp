// Item names composed into coloured pieces within their bounded text, and drawn on one
// or two lines.
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/ItemNameSegments.h"
#include "ui/UIFrameWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace
{

// Item 1201 is a sword (identified "Sword", unidentified "Blade") with three card slots,
// 501 a potion; card 4001 has the prefix "Swift", 4002 the postfix "of Quills".
// Character 70000 is "Maker", character 70001 has a name far longer than a name may be.
class ItemNameTest : public UIManagerFixture
{
protected:
    ItemNameTest() : m_saved(g_itemRecordHooks), m_service(g_serviceType)
    {
        g_itemRecordHooks.itemName = [](int id, bool identified) -> const char* {
            static const std::map<int, std::pair<const char*, const char*>> names = {
                {1201, {"Sword", "Blade"}}, {501, {"Potion", "Liquid"}}};
            auto it = names.find(id);
            if (it == names.end())
                return nullptr;
            return identified ? it->second.first : it->second.second;
        };
        g_itemRecordHooks.slotCount = [](int id) { return id == 1201 ? 3 : 0; };
        g_itemRecordHooks.cardTexts = [](int id, const char** prefix, const char** postfix) {
            if (id == 4001)
                *prefix = "Swift";
            else if (id == 4002)
                *postfix = "of Quills";
            else
                return false;
            return true;
        };
        g_itemRecordHooks.playerName = [](int charId) {
            if (charId == 70000)
                return std::string("Maker");
            return charId == 70001 ? std::string(300, 'M') : std::string();
        };
        frame.Create(200, 60);
    }
    ~ItemNameTest() override
    {
        g_itemRecordHooks = m_saved;
        g_serviceType = m_service;
    }

    static ITEM_RECORD Item(int id, int type, bool identified, std::array<int, 4> cards = {}, int refine = 0)
    {
        ITEM_RECORD r;
        r.SetItemId(id);
        r.typeCode = type;
        r.identified = identified;
        r.cards = cards;
        r.refineLevel = refine;
        return r;
    }

    static std::vector<std::string> Pieces(const ItemNameSegments& s)
    {
        std::vector<std::string> pieces;
        for (size_t i = 0; i < s.ends.size(); ++i)
            pieces.push_back(s.text.substr(s.SegmentStart(i), s.ends[i] - s.SegmentStart(i)));
        return pieces;
    }

    UIFrameWnd frame;

private:
    ItemRecordHooks m_saved;
    int m_service;
};

std::string Msg(int id)
{
    return MsgStr(id);
}

constexpr int kMakerLow = 70000 & 0xFFFF;
constexpr int kMakerHigh = 70000 >> 16;

} // namespace

TEST_F(ItemNameTest, PiecesFollowTheItemKindAndTheServiceTypesWordOrder)
{
    const auto madeCards = [](int second, int charId) {
        return std::array<int, 4>{254, second, charId & 0xFFFF, charId >> 16};
    };
    const std::string doubleSwift = Msg(446) + " Swift ";
    struct Case
    {
        const char* what;
        ITEM_RECORD item;
        int service;
        bool emptyAfterCreator;
        bool withSlots;
        std::vector<std::string> pieces;
        int creatorPiece; // index of the maker piece, -1 for none
        uint32_t creatorColour;
    } cases[] = {
        {"unidentified", Item(1201, 5, false, {4001, 4001, 0, 0}, 7), 0, false, true, {"Blade"}, -1, 0},
        {"refined with two equal cards", Item(1201, 5, true, {4001, 4001, 0, 0}, 7), 0, false, false,
         {"+7 ", doubleSwift, "Sword", ""}, -1, 0},
        {"cards and slots", Item(1201, 5, true, {4002, 0, 0, 0}), 0, false, true,
         {"", "Sword", " of Quills", " [3]"}, -1, 0},
        {"not equipment", Item(501, 2, true), 0, false, true, {"Potion", ""}, -1, 0},
        {"made without cards", Item(1201, 5, true, madeCards(0, 70000), 2), 0, false, false,
         {"+2 ", "Maker", Msg(450), "Sword"}, 1, 0x4040E0},
        {"made without cards, service 12", Item(1201, 5, true, madeCards(0, 70000)), 12, false, false,
         {"Sword", Msg(450), "Maker"}, 2, 0x4040E0},
        {"named, strength and element", Item(1201, 5, true, {255, 0x0A03, kMakerLow, kMakerHigh}), 0, true, false,
         {Msg(460), "Maker", "", Msg(451), "Sword"}, 1, 0x4040E0},
        {"named, service 14", Item(1201, 5, true, {255, 0x0A03, kMakerLow, kMakerHigh}), 14, true, false,
         {Msg(460), "Sword", Msg(451), "Maker", ""}, 3, 0x4040E0},
        {"named, service 12", Item(1201, 5, true, {255, 0x0501, kMakerLow, kMakerHigh}), 12, false, false,
         {"Sword", Msg(452), Msg(459), "Maker"}, 3, 0x4040E0},
        {"unknown maker", Item(1201, 5, true, madeCards(0, 12345)), 0, false, false,
         {Msg(581), Msg(450), "Sword"}, 0, 0x4040E0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_serviceType = c.service;
        ItemNameSegments s;
        EXPECT_TRUE(frame.BuildItemNameLines(&c.item, &s, c.emptyAfterCreator, c.withSlots));
        EXPECT_EQ(Pieces(s), c.pieces);
        if (c.creatorPiece < 0)
        {
            EXPECT_EQ(s.creatorStart, std::string::npos);
        }
        else
        {
            EXPECT_EQ(s.creatorStart, s.SegmentStart(static_cast<size_t>(c.creatorPiece)));
            EXPECT_EQ(s.creatorColour, c.creatorColour);
        }
    }
}

TEST_F(ItemNameTest, ALongMakerNameIsCutAtTheNamesCapacity)
{
    g_serviceType = 0;
    // A refine text first, then a 300-byte maker name, element word and item name.
    const ITEM_RECORD item = Item(1201, 5, true, {254, 0, 70001 & 0xFFFF, 70001 >> 16}, 9);
    ItemNameSegments s;
    frame.BuildItemNameLines(&item, &s, false, false);
    EXPECT_EQ(s.text.size(), ItemNameSegments::kCapacity);
    ASSERT_EQ(s.ends.size(), 4u) << "every piece still ends its segment";
    for (size_t end : s.ends)
        EXPECT_LE(end, ItemNameSegments::kCapacity);
    EXPECT_EQ(s.text.substr(0, 3), "+9 ");
    EXPECT_EQ(s.ends.back(), ItemNameSegments::kCapacity) << "the pieces that no longer fit are empty";

    // A double-byte character that would straddle the capacity is left out whole.
    ItemNameSegments wide;
    wide.Write(std::string(ItemNameSegments::kCapacity - 1, 'a'));
    wide.WritePiece("\xB0\xA1");
    EXPECT_EQ(wide.text.size(), ItemNameSegments::kCapacity - 1);
}

TEST_F(ItemNameTest, ANameNarrowerThanTheWidthStaysOnOneLineAndAWideOneTakesTwo)
{
    g_serviceType = 0;
    // "+7 Sword": 8 single-byte characters of 6 pixels = 48.
    const ITEM_RECORD item = Item(1201, 5, true, {}, 7);
    struct Case
    {
        int maxWidth;
        int y; // the line the characters stand on
        size_t draws; // texts drawn, each with its shadow
    } cases[] = {{49, 30, 2 * 2}, {48, 30 - 7, 8 * 2}}; // two-line mode: raised by 14 / 2
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.maxWidth);
        text.draws.clear();
        EXPECT_EQ(frame.DrawItemName(10, 30, c.maxWidth, &item, 14), 10);
        ASSERT_EQ(text.draws.size(), c.draws);
        EXPECT_EQ(text.draws.back().y, c.y);
    }
}

TEST_F(ItemNameTest, OneLineDrawingColoursDamagedItemsAndMakers)
{
    g_serviceType = 0;
    ITEM_RECORD damaged = Item(1201, 5, true);
    damaged.damaged = 1;
    text.draws.clear();
    const int width = frame.DrawItemNameWrapped(0, 0, &damaged, 0x0000FF, false);
    EXPECT_EQ(width, FakeText::Width("Sword", 12, false));
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws.back().text, "Sword");
    EXPECT_EQ(text.draws.back().colour & 0xFFFFFF, 0xFF0000u) << "0x0000FF as a COLORREF";

    text.draws.clear();
    const ITEM_RECORD made = Item(1201, 5, true, {254, 0, kMakerLow, kMakerHigh});
    frame.DrawItemNameWrapped(0, 0, &made, 0, false);
    ASSERT_FALSE(text.draws.empty());
    bool makerInColour = false;
    for (const TextDraw& d : text.draws)
        makerInColour = makerInColour || (d.text == "Maker" && (d.colour & 0xFFFFFF) == 0xE04040u);
    EXPECT_TRUE(makerInColour) << "0x4040E0 as a COLORREF";
}
