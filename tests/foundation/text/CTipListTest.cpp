#include "foundation/text/CTipList.h"

#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

namespace
{

using Tips = std::vector<CTipList::Tip>;

TEST(TipList, TipsEndAtHashAndLinesAtLineFeeds)
{
    struct Case
    {
        const char* text;
        Tips tips;
    } cases[] = {
        {"A\nB#C#", {{"A", "B"}, {"C"}}},
        {"A#\nB#", {{"A"}, {"", "B"}}},
        {"no hash at all\n", {}},
        {"A#trailing", {{"A"}}},
        {"A\r\nB#", {{"A\r", "B"}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTipList::Parse(c.text), c.tips) << c.text;
}

class TipFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedServiceType = g_serviceType;
        savedLanguage = g_language;
        language.SetLanguageFolder("english\\");
        g_language = &language;
    }
    void TearDown() override
    {
        g_serviceType = savedServiceType;
        g_language = savedLanguage;
        CTipList::SetArabicInterfaceTest(nullptr);
    }

    int savedServiceType = 0;
    CLanguage* savedLanguage = nullptr;
    CLanguage language;
    ScopedDataFolder data;
};

TEST_F(TipFiles, FileIsChosenByServiceTypeAndReadOnce)
{
    ASSERT_TRUE(data.Write("GuildTip.txt", "disk\r\nguild#"));
    ASSERT_TRUE(data.Write("data\\english\\GuildTip.txt", "localized#"));
    ASSERT_TRUE(data.Write("tipOfTheday.txt", "day one#day two#"));
    ASSERT_TRUE(data.Write("tipoftheday.txt", "arabic#"));
    ASSERT_TRUE(data.Write("tipOfTheday_Eng.txt", "english#"));
    ASSERT_TRUE(data.Write("data\\tipofday.txt", "data tip#"));

    struct Case
    {
        int serviceType;
        CTipList::Kind kind;
        bool arabic;
        Tips tips;
    } cases[] = {
        {0, CTipList::Kind::GuildTips, false, {{"disk", "guild"}}},
        {1, CTipList::Kind::GuildTips, false, {{"localized"}}},
        {0, CTipList::Kind::TipsOfTheDay, false, {{"day one"}, {"day two"}}},
        {19, CTipList::Kind::TipsOfTheDay, true, {{"arabic"}}},
        {19, CTipList::Kind::TipsOfTheDay, false, {{"english"}}},
        {1, CTipList::Kind::TipsOfTheDay, false, {{"data tip"}}},
    };
    for (const Case& c : cases)
    {
        g_serviceType = c.serviceType;
        CTipList::SetArabicInterfaceTest(c.arabic ? +[] { return true; } : +[] { return false; });
        CTipList list(c.kind);
        Tips all;
        list.GetAll(&all);
        EXPECT_EQ(all, c.tips) << c.serviceType;
    }
}

TEST_F(TipFiles, MissingFileGivesAnEmptyListThatIsNotTriedAgain)
{
    g_serviceType = 1;
    CTipList list(CTipList::Kind::TipsOfTheDay);
    EXPECT_FALSE(list.Load());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTip(0), nullptr);
    ASSERT_TRUE(data.Write("data\\tipofday.txt", "late#"));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(TipFiles, TipIndexOutsideTheListGivesTheFirstTip)
{
    g_serviceType = 0;
    ASSERT_TRUE(data.Write("tipOfTheday.txt", "one#two#three#"));
    CTipList list(CTipList::Kind::TipsOfTheDay);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(*list.GetTip(1), CTipList::Tip{"two"});
    EXPECT_EQ(*list.GetTip(-1), CTipList::Tip{"one"});
    EXPECT_EQ(*list.GetTip(3), CTipList::Tip{"one"});
}

} // namespace
