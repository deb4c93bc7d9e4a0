// The item text tables read from a data folder: descriptions, cards, books, metal-process
// lists, move restrictions and the search by name.
#include "data/item/ItemTables.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"
#include "tests/support/CodePageAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

Lines Texts(const std::vector<const char*>& lines)
{
    Lines out;
    for (const char* line : lines)
        out.push_back(line ? line : "(null)");
    return out;
}

std::string Text(const char* text)
{
    return text ? text : "(null)";
}

// A data folder of its own; service type 1 keeps the description texts unscrambled.
class ItemTables : public ::testing::Test
{
protected:
    ItemTables() : m_service(g_serviceType)
    {
        g_serviceType = 1;
        data.Write("data\\ItemMoveInfoV5.txt", "// none\r\n");
    }
    ~ItemTables() override
    {
        ClearItemTables();
        g_serviceType = m_service;
    }

    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;

private:
    int m_service;
};

TEST_F(ItemTables, ItemFilesGiveNamesAndLinesAndLeaveTheEventTablesUnread)
{
    data.Write("data\\item.txt", "501#\r\nRed_Herb#\r\nA bitter herb.\r\nHeals a little.#\r\n"
                                 "idenitfied equal unidentified#\r\n"
                                 "1201#\r\nSword#\r\nSharp.#\r\nBlade#\r\nSomething long.#\r\n");
    data.Write("data\\eventItem.txt", "501#\r\nBig_Herb#\r\nMore.#\r\nLeaf#\r\nGreen.#\r\n");
    data.Write("data\\EventIdNum2ItemDisplayNameTable.txt", "501#Not read#\r\n777#Not read either#\r\n");
    data.Write("data\\EventIdNum2ItemResNameTable.txt", "501#red_herb#\r\n");
    data.Write("data\\itemSlotTable.txt", "1201#2#\r\n");
    data.Write("data\\itemParamTable.txt", "1201#10#20#\r\n1201#30#40#\r\n1202#5#");
    LoadItemTables();
    EXPECT_TRUE(boxes.Boxes().empty());

    const ITEM_DESC* herb = GetItemDesc(501);
    EXPECT_EQ(Text(herb->identifiedDisplayName), "Big Herb") << "the later record's name, underscores as blanks";
    EXPECT_EQ(Texts(herb->identifiedDescription), (Lines{"A bitter herb.", "Heals a little.", "More."}));
    EXPECT_EQ(Text(herb->unidentifiedDisplayName), "Leaf");
    EXPECT_EQ(Texts(herb->unidentifiedDescription), (Lines{"A bitter herb.", "Heals a little.", "Green."}))
        << "the first file's copy of the identified lines, then the second file's lines";
    EXPECT_EQ(Text(herb->identifiedResourceName), "red_herb");
    EXPECT_EQ(herb->slotCount, 0);
    EXPECT_EQ(herb->viewNumber, 0);

    const ITEM_DESC* sword = GetItemDesc(1201);
    EXPECT_EQ(Text(sword->unidentifiedDisplayName), "Blade");
    EXPECT_EQ(Texts(sword->unidentifiedDescription), Lines{"Something long."});
    EXPECT_EQ(sword->equipLocation, 2);
    EXPECT_EQ(sword->params, (std::vector<int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(GetItemDesc(1202)->params.size(), 0u) << "a trailing incomplete triple is ignored";
    EXPECT_EQ(FindItemDesc(777), nullptr) << "no Event table is read beside item.txt";
}

TEST_F(ItemTables, UnderscoresBecomeBlanksButTrailBytesStay)
{
    // In code page 932 the second byte of a double-byte character may be '_' (0x5F).
    const uint32_t page = TestAccess<platform::CodePage>::SystemAnsi();
    ASSERT_TRUE(TestAccess<platform::CodePage>::SetSystemAnsi(932));
    data.Write("data\\item.txt", "501#\r\nBig_\x81\x5F_Herb#\r\nLine.#\r\nidenitfied equal unidentified#\r\n");
    LoadItemTables();
    const std::string name = Text(GetItemDesc(501)->identifiedDisplayName);
    TestAccess<platform::CodePage>::SetSystemAnsi(page);
    EXPECT_EQ(name, "Big \x81\x5F Herb");
}

TEST_F(ItemTables, UnknownIdsGetTheFallbackEvenAfterAReload)
{
    LoadItemTables();
    LoadItemTables();
    const ITEM_DESC* unknown = GetItemDesc(123456);
    EXPECT_EQ(Text(unknown->identifiedDisplayName), "Unknown Item");
    EXPECT_EQ(Text(unknown->unidentifiedDisplayName), "Unknown Item");
    EXPECT_EQ(Text(unknown->identifiedResourceName), platform::AcpLiteral("사과"));
    EXPECT_EQ(Texts(unknown->identifiedDescription), Lines{"Unknown Item"}) << "a second load keeps one line";
    EXPECT_EQ(Texts(unknown->unidentifiedDescription), Lines{"Unknown Item"});
    EXPECT_EQ(unknown->slotCount, 0);
    const CARD_TEXTS* card = GetCardTexts(4001);
    EXPECT_EQ(Text(card->illustName), "sorry");
    EXPECT_EQ(Text(card->prefix), "");
    EXPECT_EQ(Text(card->postfix), "");
    EXPECT_FALSE(IsCardItem(4001));
    EXPECT_EQ(GetItemMoveInfo(501)->itemId, 0);
}

TEST_F(ItemTables, ARecordRunningPastTheEndShowsTheBoxAndKeepsWhatWasRead)
{
    data.Write("data\\item.txt", "501#\r\nHerb#\r\nGreen.#\r\nidenitfied equal unidentified#\r\n"
                                 "502#\r\nCut#\r\n");
    LoadItemTables();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "item.txt 스크립트를 확인해주세요.");
    EXPECT_EQ(Text(GetItemDesc(501)->unidentifiedDisplayName), "Herb");
}

TEST_F(ItemTables, EventTablesGiveNamesLinesAndCardTexts)
{
    data.Write("data\\EventIdNum2ItemDisplayNameTable.txt", "501#Red_Herb#\r\n4001#Quill_Card#\r\n");
    data.Write("data\\EventNum2ItemDisplayNameTable.txt", "501#Plant#\r\n");
    data.Write("data\\EventIdNum2itemDescTable.txt", "501#\r\nA bitter herb.\r\nHeals.\r\n#\r\n4001#\r\nA card.\r\n#\r\n");
    data.Write("data\\EventNum2itemDescTable.txt", "501#\r\nSome plant.\r\n#\r\n");
    data.Write("data\\CardItemNameTable.txt", "4001#4002#\r\n4003#\r\n");
    data.Write("data\\Num2CardIllustNameTable.txt", "4001#quill#\r\n");
    data.Write("data\\CardPrefixNameTable.txt", "4001#Swift#\r\n4002#of Quills#\r\n");
    data.Write("data\\CardPostfixNameTable.txt", "4002#\r\n4003#\r\n");
    data.Write("data\\BookItemNameTable.txt", "7001 First page#7001 Second page#\r\n");
    data.Write("data\\MetalProcessItemList.txt", "984\r\nfirst step\r\nsecond step\r\n985\r\nother\r\n");
    LoadItemTables();

    const ITEM_DESC* herb = GetItemDesc(501);
    EXPECT_EQ(Text(herb->identifiedDisplayName), "Red Herb");
    EXPECT_EQ(Text(herb->unidentifiedDisplayName), "Plant");
    EXPECT_EQ(Texts(herb->identifiedDescription), (Lines{"A bitter herb.", "Heals."}));
    EXPECT_EQ(Texts(herb->unidentifiedDescription), Lines{"Some plant."});
    EXPECT_EQ(Texts(GetItemDesc(4001)->identifiedDescription), Lines{"A card."});

    EXPECT_TRUE(IsCardItem(4003));
    EXPECT_EQ(Text(GetCardTexts(4001)->illustName), "quill");
    EXPECT_EQ(Text(GetCardTexts(4001)->prefix), "Swift");
    EXPECT_EQ(Text(GetCardTexts(4002)->prefix), "") << "a postfix card's text moves after the name";
    EXPECT_EQ(Text(GetCardTexts(4002)->postfix), "of Quills");
    EXPECT_EQ(Text(GetCardTexts(4003)->postfix), "(null)") << "a postfix card without a prefix line";
    EXPECT_EQ(Text(GetCardTexts(4003)->prefix), "");
    EXPECT_EQ(*GetCardIllustName(4002), nullptr);

    EXPECT_TRUE(IsBookItem(7001));
    EXPECT_FALSE(IsBookItem(7002));
    EXPECT_EQ(Texts(GetMetalProcessList(984)), (Lines{"first step", "second step"}));
    EXPECT_EQ(Texts(GetMetalProcessList(985)), Lines{"other"});
    EXPECT_TRUE(GetMetalProcessList(986).empty());
}

TEST_F(ItemTables, MoveRestrictionsTakeEveryNumberAndTheFirstRecordOfAnId)
{
    // The second line's last flag ends its line: it still counts, so the third record
    // is read in its place.
    data.Write("data\\ItemMoveInfoV5.txt", "// id drop trade ...\r\n"
                                           "501\t1\t0\t0\t0\t0\t0\t0\t1\t// a comment\r\n"
                                           "502\t0\t1\t0\t0\t0\t0\t0\t1\r\n"
                                           "503 0 0 1 0 0 0 0 0\r\n"
                                           "501 0 0 0 0 0 0 0 0\r\n"
                                           "504 1 1\r\n");
    LoadItemTables();
    EXPECT_TRUE(boxes.Boxes().empty());
    const ITEM_MOVE_INFO* first = GetItemMoveInfo(501);
    EXPECT_EQ(first->itemId, 501);
    EXPECT_TRUE(first->flags[0]);
    EXPECT_TRUE(first->flags[7]) << "the first record of an id wins";
    EXPECT_TRUE(GetItemMoveInfo(502)->flags[7]) << "a number that ends its line is read";
    EXPECT_TRUE(GetItemMoveInfo(503)->flags[2]);
    EXPECT_EQ(GetItemMoveInfo(504)->itemId, 0) << "a trailing incomplete record is ignored";

    std::vector<int> numbers;
    data.Write("data\\numbers.txt", "1 2\r\n3\n4//5\r\n6");
    ASSERT_TRUE(ReadIntegerTable(numbers, "numbers.txt"));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST_F(ItemTables, AMissingMoveTableShowsItsBoxAndKeepsTheTable)
{
    data.Write("data\\ItemMoveInfoV5.txt", "501 1 0 0 0 0 0 0 0 \r\n");
    LoadItemTables();
    ASSERT_TRUE(boxes.Boxes().empty());
    ScopedDataFolder other;
    LoadItemTables();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can't open file");
    EXPECT_EQ(boxes.Boxes()[0].title, "ErrorMessage");
    EXPECT_TRUE(GetItemMoveInfo(501)->flags[0]) << "the move table only gains entries";
}

TEST_F(ItemTables, SearchFindsByNameCardTextsAndCardsOnly)
{
    data.Write("data\\EventIdNum2ItemDisplayNameTable.txt",
               "9#Blue_Stone#\r\n3#Stone#\r\n7#Stone_Card#\r\n8#Wing_Card#\r\n701#Salted_Kelp#\r\n703##\r\n");
    data.Write("data\\CardItemNameTable.txt", "7#8#4103#\r\n");
    data.Write("data\\CardPrefixNameTable.txt", "7#Heavy#\r\n8#Stony#\r\n4103#Nameless#\r\n");
    data.Write("data\\CardPostfixNameTable.txt", "8#\r\n");
    LoadItemTables();
    EXPECT_EQ(SearchItemsByName("Stone", false, true), (std::vector<int>{3, 7, 9}));
    EXPECT_EQ(SearchItemsByName("Stone", false, false), (std::vector<int>{3}));
    EXPECT_EQ(SearchItemsByName("Ston", true, true), (std::vector<int>{7, 8})) << "cards only, by prefix and postfix";
    EXPECT_EQ(SearchItemsByName("Stony", true, false), (std::vector<int>{8})) << "the postfix, matched whole";
    EXPECT_EQ(SearchItemsByName("Salted Kelp", false, false), (std::vector<int>{701}));
    EXPECT_TRUE(SearchItemsByName("Nameless", true, true).empty()) << "a card without a name is not looked at";
    EXPECT_EQ(SearchItemsByName("", false, true), (std::vector<int>{3, 7, 8, 9, 701}))
        << "an empty text is inside every name; an empty name is skipped";
    EXPECT_EQ(SearchItemsByName("", false, false), (std::vector<int>{8}))
        << "only the emptied prefix of the postfix card equals an empty text";
}

} // namespace
