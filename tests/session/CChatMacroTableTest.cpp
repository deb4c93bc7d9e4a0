#include "session/CChatMacroTable.h"

#include "foundation/file/CRegistryKey.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/Registry.h"
#include "tests/support/RegistryAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr const char* kClientKey = "Software\\Velkaris\\Macros";

class ChatMacros : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        // The defaults are the built-in messages, whatever table an earlier test loaded.
        LoadMsgStringTable();
    }
    void TearDown() override { TestAccess<platform::Registry>::Reset(platform::Registry::Instance()); }

    static void Store(const char* name, const std::string& text, uint32_t type = platform::kRegSz)
    {
        CRegistryKey key;
        std::string path = kClientKey;
        path += "\\ShortCutList";
        ASSERT_TRUE(key.Create(platform::kHiveLocalMachine, path.c_str()));
        ASSERT_TRUE(key.SetValue(name, type, text.c_str(), static_cast<uint32_t>(text.size() + 1)));
    }

    static std::vector<std::string> Defaults()
    {
        std::vector<std::string> texts;
        for (int id : {544, 545, 546, 547, 549, 550, 551, 552, 553, 554})
            texts.push_back(MsgStr(id));
        return texts;
    }
};

TEST_F(ChatMacros, WithoutStoredLinesTheMessagesStand)
{
    CChatMacroTable table;
    table.LoadChatMacros(kClientKey);
    EXPECT_EQ(table.Texts(), Defaults());
    EXPECT_EQ(table.Texts()[0], "/!");
}

TEST_F(ChatMacros, StoredLinesReplaceTheirDigitsOnly)
{
    Store("0", "hello there");
    Store("3", "");                       // empty: the default stays
    Store("5", std::string(51, 'x'));     // too long: the default stays
    Store("7", std::string(50, 'y'));
    Store("2", "12345678", platform::kRegDword + 100);
    CChatMacroTable table;
    table.LoadChatMacros(kClientKey);
    std::vector<std::string> expected = Defaults();
    expected[0] = "hello there";
    expected[7] = std::string(50, 'y');
    EXPECT_EQ(table.Texts(), expected);
}

TEST_F(ChatMacros, ChangedWhenTheSavedCopyIsEmptyOrDiffers)
{
    CChatMacroTable table;
    table.LoadChatMacros(kClientKey);
    std::vector<std::string> saved = Defaults();
    EXPECT_FALSE(table.HaveChatMacrosChanged(saved));
    EXPECT_TRUE(table.HaveChatMacrosChanged({}));
    saved[9] += " ";
    EXPECT_TRUE(table.HaveChatMacrosChanged(saved));
    saved = Defaults();
    saved.push_back("an eleventh line is not compared");
    EXPECT_FALSE(table.HaveChatMacrosChanged(saved));
    saved.resize(3);
    EXPECT_TRUE(table.HaveChatMacrosChanged(saved));
}

} // namespace
