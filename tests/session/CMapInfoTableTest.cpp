#include "session/CMapInfoTable.h"

#include "maps/CMapPropertyMgr.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The 891 values 1000 * row + column, written as rows with CR LF.
std::string FullGrid(const std::string& lineEnd = "\r\n")
{
    std::string text;
    for (int row = 0; row < CMapInfoTable::kRows; ++row)
    {
        for (int column = 0; column < CMapInfoTable::kColumns; ++column)
            text += std::to_string(1000 * row + column) + (column + 1 < CMapInfoTable::kColumns ? "\t" : "");
        text += lineEnd;
    }
    return text;
}

std::vector<int> Values(const CMapPropertyMgr& properties, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(properties.Get(i / CMapInfoTable::kColumns, i % CMapInfoTable::kColumns));
    return values;
}

int MapInfoParse(const std::string& text, CMapPropertyMgr& properties)
{
    return CMapInfoTable::Parse(text.data(), text.size(), properties);
}

} // namespace

TEST(CMapInfoTable, FullGridFillsEveryTypeAndProperty)
{
    CMapPropertyMgr properties;
    EXPECT_EQ(MapInfoParse(FullGrid(), properties), 891);
    EXPECT_EQ(properties.Get(0, 0), 0);
    EXPECT_EQ(properties.Get(7, 15), 7015);
    EXPECT_EQ(properties.Get(32, 26), 32026);
    EXPECT_EQ(properties.Find(33, 0), nullptr);
}

TEST(CMapInfoTable, ValuesPastTheLastTypeAreIgnored)
{
    CMapPropertyMgr properties;
    EXPECT_EQ(MapInfoParse(FullGrid() + "77 78 79\r\n", properties), 891);
    EXPECT_EQ(properties.Find(33, 0), nullptr);
    EXPECT_EQ(properties.Get(32, 26), 32026);
}

TEST(CMapInfoTable, LineBreaksDoNotDelimitRows)
{
    std::string oneLine;
    std::string ragged;
    for (int i = 0; i < 891; ++i)
    {
        const std::string value = std::to_string(1000 * (i / 27) + i % 27);
        oneLine += value + " ";
        ragged += value + (i % 5 == 4 ? "\r\n" : "  ");
    }
    CMapPropertyMgr a;
    CMapPropertyMgr b;
    CMapPropertyMgr grid;
    EXPECT_EQ(MapInfoParse(oneLine + "\r\n", a), 891);
    EXPECT_EQ(MapInfoParse(ragged + "\r\n", b), 891);
    EXPECT_EQ(MapInfoParse(FullGrid(), grid), 891);
    EXPECT_EQ(Values(a, 891), Values(grid, 891));
    EXPECT_EQ(Values(b, 891), Values(grid, 891));
}

TEST(CMapInfoTable, TokensCommentsAndLineEnds)
{
    const struct
    {
        const char* name;
        std::string text;
        std::vector<int> values;
    } cases[] = {
        {"line comment", "1 2 // 3 4\n5\r\n", {1, 2, 5}},
        {"block comment", "1 /* 2\r\n 3 */ 4\r\n", {1, 4}},
        {"lone slash", "1 / 2\r\n", {1, 2}},
        {"marker glued to a value is token text", "5//x 6\r\n7\r\n", {5, 6, 7}},
        {"blank before the marker skips the comment", "5 //x 6\r\n7\r\n", {5, 7}},
        {"LF only joins two lines", "1\n2 3\n4\r\n", {1, 3}},
        {"word and trailing letters", "abc 12abc -4 +9\r\n", {0, 12, -4, 9}},
        {"CR takes the next byte with it", "1\r2\r\n", {1}},
        {"long token counts its first 15 characters", "123456789012345678 2\r\n", {INT_MAX, 2}},
        {"long token of small value", "000000000000001999 2\r\n", {1, 2}},
        {"last value without a separator", "1 2 34", {1, 2, 34}},
        {"one-character last value", "1 2 3", {1, 2, 3}},
        {"unterminated block comment ends the scan", "1 /* 2 3", {1}},
        {"line comment on the last line ends the scan", "1 // 2", {1}},
        {"slash as the last byte", "1 /", {1}},
        {"CR as the last byte", "1\r", {1}},
        {"empty", "", {}},
    };
    for (const auto& c : cases)
    {
        CMapPropertyMgr properties;
        EXPECT_EQ(MapInfoParse(c.text, properties), static_cast<int>(c.values.size())) << c.name;
        EXPECT_EQ(Values(properties, static_cast<int>(c.values.size())), c.values) << c.name;
        EXPECT_EQ(properties.Find(0, static_cast<int>(c.values.size())), nullptr) << c.name;
    }
}

TEST(CMapInfoTable, UnsetPropertiesAnswerZero)
{
    CMapPropertyMgr properties;
    MapInfoParse("1 2 3\r\n", properties);
    EXPECT_EQ(properties.Get(0, 20), 0);
    EXPECT_EQ(properties.Get(5, 1), 0);
}

class MapInfoTableFile : public ::testing::Test
{
protected:
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
};

TEST_F(MapInfoTableFile, LoadsFromTheDataFolder)
{
    ASSERT_TRUE(data.Write("data\\MapInfoTable.scp", "// types\r\n0 1 2\r\n"));
    CMapPropertyMgr properties;
    properties.SetProperty(9, 9, 9);
    EXPECT_TRUE(CMapInfoTable::Load(properties, 0));
    EXPECT_EQ(properties.Get(0, 2), 2);
    EXPECT_EQ(properties.Get(9, 9), 9);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MapInfoTableFile, MissingFileIsAnErrorOnlyForTheDefaultService)
{
    CMapPropertyMgr properties;
    properties.SetProperty(3, 7, 1);
    EXPECT_FALSE(CMapInfoTable::Load(properties, 0));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Load MapInfoTable Failed!");
    EXPECT_EQ(properties.Get(3, 7), 1);

    boxes.Clear();
    EXPECT_FALSE(CMapInfoTable::Load(properties, 1));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(properties.Find(3, 7), nullptr);
}
