// The text of the saved-style file: records written with CR LF and read back, the keys
// matched as the reader takes them, records of slots from 4 or without a slot dropped,
// and the other characters' records kept when one character's are merged in.
#include "windows/styling/SavedStyleFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Record = SavedStyleFile::Record;

Record Look(const char* name, int slot, int style)
{
    Record r;
    r.characterName = name;
    r.slotNum = slot;
    r.headPaletteNum = 3;
    r.headStyle = style;
    r.bodyStyle = 1;
    r.bodyPaletteNum = 5;
    r.topAccNum = 41;
    r.midAccNum = -2;
    r.bottomAccNum = 61;
    r.robe = 7;
    return r;
}

} // namespace

TEST(SavedStyleFile, WritesEachKeyOnItsOwnCrLfLineAndReadsItBack)
{
    const Record r = Look("Tamsin", 2, 9);
    EXPECT_EQ(SavedStyleFile::Format(r),
              "characterName:Tamsin\r\nslotNum:2\r\nheadPaletteNum:3\r\nheadStyle:9\r\nbodyStyle:1\r\n"
              "bodyPaletteNum:5\r\ntopAccNum:41\r\nmidAccNum:-2\r\nbottomAccNum:61\r\nRobe:7\r\n*\r\n");
    const std::vector<Record> both = {r, Look("Orrin", 0, 3)};
    EXPECT_EQ(SavedStyleFile::Parse(SavedStyleFile::Format(both[0]) + SavedStyleFile::Format(both[1])), both);
}

TEST(SavedStyleFile, ReadsTheKeysAsTheirTextsMatch)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> expected; // name/slot/style/palette/robe
    };
    const auto describe = [](const std::vector<Record>& records)
    {
        std::vector<std::string> out;
        for (const Record& r : records)
            out.push_back(r.characterName + "/" + std::to_string(r.slotNum) + "/" +
                          std::to_string(r.headStyle) + "/" + std::to_string(r.headPaletteNum) + "/" +
                          std::to_string(r.robe));
        return out;
    };
    const Case cases[] = {
        // Bare LF lines and no line end after the last '*' read the same.
        {"characterName:A\nslotNum:1\nheadStyle:4\n*", {"A/1/4/0/0"}},
        // The slot is needed and must be below 4; the name carries over.
        {"characterName:A\nheadStyle:4\n*\nslotNum:4\n*\nslotNum:3\n*\nslotNum:-1\n*\nslotNum:0\n*\n",
         {"A/3/0/0/0", "A/-1/0/0/0", "A/0/0/0/0"}},
        // A shortened key is taken by the first name containing it: "head" is the palette.
        {"characterName:A\nslotNum:2\nhead:8\nRob:5\n*\n", {"A/2/0/8/5"}},
        // Unknown keys are left alone; values are read as far as they are numbers.
        {"characterName:A\nslotNum:1\ncolour:9\nheadStyle: 12abc\n*\n", {"A/1/12/0/0"}},
        // Values past the int range are held at its ends.
        {"characterName:A\nslotNum:0\nheadStyle:99999999999\nRobe:-99999999999\n*\n",
         {"A/0/2147483647/0/-2147483648"}},
        // Names run to the line end, ':' and '*' included, and are cut to 23 bytes.
        {"characterName:a:b*c\r\nslotNum:1\r\n*\r\n", {"a:b*c/1/0/0/0"}},
        {"characterName:ABCDEFGHIJKLMNOPQRSTUVWXYZ\nslotNum:1\n*\n", {"ABCDEFGHIJKLMNOPQRSTUVW/1/0/0/0"}},
        // A cut file gives the whole records before the cut.
        {"characterName:A\nslotNum:1\n*\ncharacterName:B\nslotNum:2\nheadSt", {"A/1/0/0/0"}},
        {"", {}},
        {"no colon or star at all\r\n\r\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(SavedStyleFile::Parse(c.text)), c.expected) << c.text;
}

TEST(SavedStyleFile, MergingOneCharacterKeepsTheOthersInFileOrder)
{
    const std::string old =
        SavedStyleFile::Format(Look("Orrin", 0, 3)) + SavedStyleFile::Format(Look("Tamsin", 1, 6)) +
        SavedStyleFile::Format(Look("Orrin", 2, 9)) + "characterName:Orrin\nslotNum:7\n*\n" +
        SavedStyleFile::Format(Look("Orrin", 3, 4));
    const std::string merged = SavedStyleFile::Merge(old, "Tamsin", {Look("Tamsin", 0, 12)});
    std::vector<std::string> order;
    for (const Record& r : SavedStyleFile::Parse(merged))
        order.push_back(r.characterName + std::to_string(r.slotNum) + "/" + std::to_string(r.headStyle));
    EXPECT_EQ(order, (std::vector<std::string>{"Orrin0/3", "Orrin2/9", "Orrin3/4", "Tamsin0/12"}));
    EXPECT_EQ(merged.find("slotNum:7"), std::string::npos)
        << "a record outside the slots is not written again";
    EXPECT_EQ(SavedStyleFile::Merge(merged, "Tamsin", {Look("Tamsin", 0, 12)}), merged)
        << "merging again is stable";
}
