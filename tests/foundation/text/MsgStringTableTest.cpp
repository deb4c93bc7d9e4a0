#include "foundation/text/MsgStringTable.h"

#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/text/CodePage.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Service type, language and multi-language mode as a test sets them; restored after.
class MsgStringTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = {g_serviceType, g_multiLanguage, g_language};
        g_language = &language;
        language.SetLanguageFolder("english\\");
        language.SetFolderLanguageId(9);
    }
    void TearDown() override
    {
        g_serviceType = saved.serviceType;
        g_multiLanguage = saved.multi;
        g_language = saved.language;
        LoadMsgStringTable();
    }

    void LoadFile(const std::string& text, int serviceType = 1)
    {
        ASSERT_TRUE(data.Write("data\\msgStringTable.txt", text));
        g_serviceType = serviceType;
        LoadMsgStringTable();
    }

    struct Saved
    {
        int serviceType;
        bool multi;
        CLanguage* language;
    } saved{};
    ScopedDataFolder data;
    CLanguage language;
};

TEST_F(MsgStringTable, BuiltInSetServesServiceTypeZero)
{
    g_serviceType = 0;
    LoadMsgStringTable();
    EXPECT_EQ(std::string(MsgStr(3886)), platform::CodePage::FromUtf8("- 추가 옵션 -", 949));
    EXPECT_STREQ(MsgStr(0), "NO MSG");
    EXPECT_STREQ(MsgStr(4102), "NO MSG");
}

TEST_F(MsgStringTable, BuiltInSetHoldsTheTextsTheWindowsAskFor)
{
    g_serviceType = 0;
    LoadMsgStringTable();
    const struct
    {
        int id;
        const char* utf8;
    } cases[] = {{17, "종료 하시겠습니까?"},
                 {3432, "로그인 화면으로 돌아가시겠습니까?"},
                 {2797, "캐릭터를 생성해주세요!"},
                 {1578, "더 이상 추가 할 수 없습니다."}};
    for (const auto& c : cases)
        EXPECT_EQ(std::string(MsgStr(c.id)), platform::CodePage::FromUtf8(c.utf8, 949)) << c.id;
}

TEST_F(MsgStringTable, DataTableFillsOnlyWhatTheBuiltInSetLacksUnderServiceTypeZero)
{
    // Field 17 has a built-in text, fields 0 and 8 have none; field 2 is empty.
    std::string fields;
    for (int i = 0; i < 20; ++i)
        fields += i == 2 ? "#" : "data " + std::to_string(i) + "#";
    LoadFile(fields, 0);
    EXPECT_EQ(std::string(MsgStr(17)), platform::CodePage::FromUtf8("종료 하시겠습니까?", 949));
    EXPECT_STREQ(MsgStr(0), "data 0");
    EXPECT_STREQ(MsgStr(8), "data 8");
    EXPECT_STREQ(MsgStr(2), "NO MSG");
    EXPECT_STREQ(MsgStr(20), "NO MSG");
    EXPECT_STREQ(GetMsgStringRaw(17), "data 17");
    // Other service types read the table as it stands.
    LoadFile(fields, 1);
    EXPECT_STREQ(MsgStr(17), "data 17");
    EXPECT_STREQ(MsgStr(2), "");
}

// The ids asked for without a text are named, whether the table had no field for them
// or an empty one; an id with a text (spaces too) is not. The ids are ones no other test
// asks for, as the record lasts the whole run.
TEST_F(MsgStringTable, IdsAskedWithoutTextAreNamedMissingFieldsAndEmptyOnesAlike)
{
    std::string fields;
    for (int i = 0; i < 4090; ++i)
        fields += "t#";
    LoadFile(fields + "ninety##ninety-two#  #");
    const struct
    {
        int id;
        bool missing;
    } cases[] = {{4090, false}, {4091, true}, {4092, false}, {4093, false}, {4094, true}};
    for (const auto& c : cases)
        MsgStr(c.id);
    GetMsgStringUntagged(4095);
    const std::vector<int> asked = MsgStringsAskedWithoutText();
    for (const auto& c : cases)
        EXPECT_EQ(std::find(asked.begin(), asked.end(), c.id) != asked.end(), c.missing) << c.id;
    EXPECT_NE(std::find(asked.begin(), asked.end(), 4095), asked.end());
    EXPECT_EQ(std::find(asked.begin(), asked.end(), 4096), asked.end());
}

TEST_F(MsgStringTable, IdsOutsideTheTableAnswerNoMsgWithTheId)
{
    LoadFile("a#b#");
    struct Case
    {
        int id;
        const char* text;
    } cases[] = {{4103, "NO MSG : 4103"}, {-5, "NO MSG : -5"}, {-2147483647 - 1, "NO MSG : -2147483648"}};
    for (const Case& c : cases)
    {
        EXPECT_STREQ(MsgStr(c.id), c.text);
        EXPECT_STREQ(GetMsgStringUntagged(c.id), c.text);
    }
    // Earlier answers stay readable while a few more are asked.
    const char* first = MsgStr(5000);
    MsgStr(5001);
    EXPECT_STREQ(first, "NO MSG : 5000");
}

TEST_F(MsgStringTable, FileFieldsAreTheTextsAndShortFilesLeaveNoMsg)
{
    LoadFile("zero#one#two#three#four#five#six#seven#eight#nine#\r\n// comment#x#\r\n");
    EXPECT_STREQ(MsgStr(0), "zero");
    EXPECT_STREQ(MsgStr(9), "nine");
    EXPECT_STREQ(MsgStr(10), "NO MSG");
    EXPECT_STREQ(GetMsgStringRaw(3), "three");
    EXPECT_STREQ(GetMsgStringRaw(10), "NO MSG");

    std::string many;
    for (int i = 0; i < 4110; ++i)
        many += "m" + std::to_string(i) + "#";
    LoadFile(many);
    EXPECT_STREQ(MsgStr(4102), "m4102");
    EXPECT_STREQ(GetMsgStringRaw(4105), "m4105");
}

TEST_F(MsgStringTable, LocalizedCopyIsPreferredAndAMissingFileLeavesNoMsg)
{
    ASSERT_TRUE(data.Write("data\\english\\msgStringTable.txt", "english#"));
    LoadFile("plain#");
    EXPECT_STREQ(MsgStr(0), "english");

    ScopedDataFolder empty;
    LoadMsgStringTable();
    EXPECT_STREQ(MsgStr(0), "NO MSG");
}

TEST_F(MsgStringTable, MultiLanguageTextsCarryTheCharsetTag)
{
    std::string longText(300, 'x');
    LoadFile("/sit#hello#" + longText + "#");
    g_multiLanguage = true;
    language.SetFolderLanguageId(0x12); // Korean: charset 129
    EXPECT_STREQ(MsgStr(0), "/sit");
    EXPECT_STREQ(MsgStr(5), "NO MSG");
    EXPECT_STREQ(MsgStr(1), "|81hello");
    EXPECT_STREQ(GetMsgStringUntagged(1), "hello");
    const char* cut = MsgStr(2);
    EXPECT_EQ(std::strlen(cut), 259u);
    EXPECT_EQ(std::string(cut, 3), "|81");

    // The tag of the first lookup stays, except under service type 19.
    language.SetFolderLanguageId(0x1E); // Thai: charset 222
    EXPECT_STREQ(MsgStr(1), "|81hello");
    g_serviceType = 19;
    EXPECT_STREQ(MsgStr(1), "|dehello");

    g_multiLanguage = false;
    EXPECT_STREQ(MsgStr(1), "hello");
}

TEST_F(MsgStringTable, ScrambleAndSpecialAccountsBelongToServiceTypeZero)
{
    g_serviceType = 0;
    char text[] = "Potion \xB0\xA1";
    ScrambleText(text);
    EXPECT_STRNE(text, "Potion \xB0\xA1");
    EXPECT_EQ(std::strlen(text), 9u);
    EXPECT_EQ(std::string(text + 7), "\xB0\xA1");
    ScrambleText(text);
    EXPECT_STREQ(text, "Potion \xB0\xA1");
    // Scrambled names stay usable as element and key names.
    char name[] = "monster_talk_table-2 <a>";
    ScrambleText(name);
    EXPECT_STREQ(name, "zbafgre_gnyx_gnoyr-2 <n>");
    EXPECT_TRUE(IsFixedSpecialAid(1000003));
    EXPECT_FALSE(IsFixedSpecialAid(42));

    g_serviceType = 1;
    ScrambleText(text);
    EXPECT_STREQ(text, "Potion \xB0\xA1");
    EXPECT_FALSE(IsFixedSpecialAid(1000003));
}

} // namespace
