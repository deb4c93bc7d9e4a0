#include "foundation/language/CLanguage.h"

#include "foundation/file/CCommonObject.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class LocalizedPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedServiceType = g_serviceType;
        savedLanguage = g_language;
        lang.SetLanguageFolder("english\\");
        ASSERT_TRUE(data.Write("data\\english\\tips.txt", "english tips#"));
        ASSERT_TRUE(data.Write("data\\tips.txt", "plain tips#"));
        ASSERT_TRUE(data.Write("data\\english\\logo.bmp", "bm"));
    }
    void TearDown() override
    {
        g_serviceType = savedServiceType;
        g_language = savedLanguage;
        CLanguage::SetResourceExistsTest(nullptr);
    }

    int savedServiceType = 0;
    CLanguage* savedLanguage = nullptr;
    ScopedDataFolder data;
    CLanguage lang;
};

TEST_F(LocalizedPath, LanguageFolderCopyIsUsedWhenItExists)
{
    struct Case
    {
        int serviceType;
        const char* path;
        const char* localized;
    } cases[] = {
        {0, "tips.txt", "tips.txt"},
        {2, "tips.txt", "tips.txt"},
        {20, "tips.txt", "tips.txt"},
        {1, "tips.txt", "english\\tips.txt"},
        {1, "missing.txt", "missing.txt"},
        {1, "logo.bmp", "english\\logo.bmp"},
        {1, "other.bmp", "other.bmp"},
    };
    for (const Case& c : cases)
    {
        g_serviceType = c.serviceType;
        EXPECT_STREQ(lang.GetLocalizedPath(c.path), c.localized) << c.serviceType << " " << c.path;
    }
}

TEST_F(LocalizedPath, ResourceTestAnswersForNamesThatAreNoTextFiles)
{
    g_serviceType = 1;
    CLanguage::SetResourceExistsTest([](const char* name) { return std::string(name) == "english\\sprite.spr"; });
    EXPECT_STREQ(lang.GetLocalizedPath("sprite.spr"), "english\\sprite.spr");
    EXPECT_STREQ(lang.GetLocalizedPath("logo.bmp"), "logo.bmp");
    EXPECT_STREQ(lang.GetLocalizedPath("tips.txt"), "english\\tips.txt");
}

TEST_F(LocalizedPath, TextTablesAreReadFromTheLanguageFolder)
{
    g_serviceType = 1;
    g_language = &lang;
    CCommonObject reader;
    std::vector<char*> fields;
    ASSERT_TRUE(reader.ReadTextTable(fields, "tips.txt", 0));
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_STREQ(fields[0], "english tips");
}

} // namespace
