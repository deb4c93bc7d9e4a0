#include "foundation/file/CDPakTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

DPakEntry Fields(uint32_t n)
{
    DPakEntry e;
    e.alignedSize = n * 16;
    e.compressedSize = n * 10;
    e.realSize = n * 30;
    e.offset = n * 1000;
    e.flags = static_cast<uint8_t>(n & 7);
    return e;
}

// Names with upper-case letters, bytes of the code page above 127 (which the hash
// takes as negative), shared prefixes, and one name at the longest a table holds.
std::vector<std::string> Names()
{
    std::vector<std::string> names = {"data\\Texture\\Ground.BMP", "data\\texture\\ground.bmp2", "a", "b",
                                      "data\\\xC0\xAF\xC0\xFA\\\xB8\xF6.spr", "data\\\xC0\xAF.act",
                                      std::string(251, 'x'), "ab", "ba", "DATA\\MAP.RSW"};
    for (int i = 0; i < 300; ++i)
        names.push_back("data\\sprite\\" + std::to_string(i * 7919 % 1000) + ".spr");
    return names;
}

} // namespace

TEST(CDPakTable, KeepsTheOrderOfTheNameKeysAndFindsEveryEntryByItsName)
{
    CDPakTable table;
    const std::vector<std::string> names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        table.Add(names[i], Fields(static_cast<uint32_t>(i + 1)));
    table.Sort();
    ASSERT_EQ(table.Size(), names.size());
    for (size_t i = 1; i < table.Size(); ++i)
        EXPECT_TRUE(table.At(i - 1).key < table.At(i).key) << table.NameAt(i - 1) << " / " << table.NameAt(i);
    for (size_t i = 0; i < names.size(); ++i)
    {
        DPakEntry found;
        ASSERT_TRUE(table.Find(CHashName(names[i].c_str()), &found)) << names[i];
        const DPakEntry want = Fields(static_cast<uint32_t>(i + 1));
        EXPECT_EQ(found.key, CHashName(names[i].c_str()));
        EXPECT_EQ(found.alignedSize, want.alignedSize);
        EXPECT_EQ(found.compressedSize, want.compressedSize);
        EXPECT_EQ(found.realSize, want.realSize);
        EXPECT_EQ(found.offset, want.offset);
        EXPECT_EQ(found.flags, want.flags);
    }
    // Names are kept lower-cased, and case does not matter to the lookup.
    EXPECT_TRUE(table.Find(CHashName("data\\map.rsw"), nullptr));
    EXPECT_TRUE(table.Find(CHashName("Data\\Texture\\GROUND.bmp"), nullptr));
    EXPECT_FALSE(table.Find(CHashName("data\\texture\\ground"), nullptr));
    EXPECT_FALSE(table.Find(CHashName(""), nullptr));
}

TEST(CDPakTable, ReplacesAndRemovesEntriesByName)
{
    CDPakTable table;
    for (const char* name : {"one.txt", "two.txt", "three.txt"})
        table.Add(name, Fields(1));
    table.Sort();

    DPakEntry changed = Fields(9);
    changed.key.Set("TWO.txt");
    ASSERT_TRUE(table.Put(changed));
    DPakEntry found;
    ASSERT_TRUE(table.Find(CHashName("two.txt"), &found));
    EXPECT_EQ(found.offset, 9000u);
    changed.key.Set("four.txt");
    EXPECT_FALSE(table.Put(changed));

    EXPECT_TRUE(table.Remove(CHashName("One.TXT")));
    EXPECT_FALSE(table.Remove(CHashName("one.txt")));
    EXPECT_EQ(table.Size(), 2u);
    EXPECT_FALSE(table.Find(CHashName("one.txt"), nullptr));
    EXPECT_TRUE(table.Find(CHashName("three.txt"), nullptr));

    table.Clear();
    EXPECT_TRUE(table.Empty());
    EXPECT_FALSE(table.Find(CHashName("two.txt"), nullptr));
}
