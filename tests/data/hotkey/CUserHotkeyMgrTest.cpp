// The user hotkey manager over a small Lua hotkey script: the pages' tabs, the list of
// reassigned keys, when the account's copy needs writing, the checked bindings and the
// user key file that reads back as the same data.
#include "data/hotkey/CUserHotkeyMgr.h"

#include "foundation/lua/CLuaBridge.h"
#include "session/CSavedLuaData.h"
#include "session/CSessionMgr.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UserHotkeyScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

class UserHotkeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedLua = g_sessionMgr.m_sessionLua;
        g_sessionMgr.m_sessionLua = &script.Lua();
        ASSERT_TRUE(CUserHotkeyMgr::CreateInstance());
        EXPECT_FALSE(CUserHotkeyMgr::CreateInstance()) << "one at a time";
    }
    void TearDown() override
    {
        CUserHotkeyMgr::DestroyInstance();
        g_sessionMgr.m_sessionLua = savedLua;
    }
    void Run(const std::string& chunk) { ASSERT_TRUE(script.Run(chunk)); }
    std::string Log() { return script.TakeLog(); }

    testsupport::UserHotkeyScript script;
    CLuaBridge* savedLua = nullptr;
};

} // namespace

TEST(UserHotkeyPages, PagesShowTheirTabs)
{
    const int pages[][3] = {{0, 0, 0}, {1, 3, 3}, {2, 1, 1}, {3, 2, 2}, {7, 0, 7}};
    for (const auto& [page, tab, windowTab] : pages)
    {
        EXPECT_EQ(CUserHotkeyMgr::PageToTab(page), tab) << page;
        EXPECT_EQ(CUserHotkeyMgr::GetHotKeyTab(page), windowTab) << page;
    }
}

TEST_F(UserHotkeys, TheListFollowsThePagesAndTheUploadWaitsForAChangeOrAnUnsentKey)
{
    CUserHotkeyMgr& mgr = *g_userHotkeyMgr;
    mgr.BuildUserKeyList();
    EXPECT_TRUE(mgr.UserKeys().empty());
    EXPECT_FALSE(mgr.HasAnyUserHotKey());
    EXPECT_FALSE(mgr.NeedsUpload());
    CUserHotkeyMgr::CountSave();
    EXPECT_TRUE(mgr.NeedsUpload()) << "the window counted a change";
    mgr.Reset();
    EXPECT_FALSE(mgr.NeedsUpload());

    // Lua tab 2 is page 2's tab 1, Lua tab 4 page 1's tab 3: tab 3 comes first. The key
    // of tab 1 has an original without a description.
    Run("user[2][1] = { 65, 18, 'Alt+A' }; user[4][2] = { 66, 0, 'B' }; user[4][0] = { 67, 0, 'C' };"
        "original[2][1] = ''");
    mgr.BuildUserKeyList();
    using Key = CUserHotkeyMgr::lcUserKey;
    EXPECT_EQ(mgr.UserKeys(), (std::vector<Key>{{3, 0, 67, 0, "C"}, {3, 2, 66, 0, "B"}, {1, 1, 65, 18, "Alt+A"}}));
    EXPECT_TRUE(mgr.HasAnyUserHotKey());
    Run("user[4] = {}");
    EXPECT_FALSE(mgr.HasAnyUserHotKey()) << "a key over an original without a description does not count";
    Run("user[4][0] = { 67, 0, 'C' }");

    // Keys not yet on the account's copy need writing until that copy was applied.
    EXPECT_TRUE(mgr.NeedsUpload());
    mgr.m_webDataApplied = true;
    EXPECT_FALSE(mgr.NeedsUpload());
    mgr.m_webDataReceived = true;
    mgr.Reset();
    EXPECT_TRUE(mgr.UserKeys().empty());
    EXPECT_FALSE(mgr.m_webDataReceived);
    EXPECT_FALSE(mgr.m_webDataApplied);
}

TEST_F(UserHotkeys, OnlyCheckedBindingsReachTheScripts)
{
    CUserHotkeyMgr& mgr = *g_userHotkeyMgr;
    EXPECT_TRUE(mgr.ChangeUserHotKey(2, 5, 65, 0, "Alt+A"));
    EXPECT_EQ(Log(), "3,5,Alt+A,65,0;");
    const struct
    {
        CUserHotkeyMgr::lcUserKey key;
        bool valid;
    } cases[] = {
        {{0, 0, 0, 0, ""}, true},
        {{3, 999, 255, 18, std::string(64, 'x')}, true},
        {{1, 1, 65, 17, "\xB0\xA1 key"}, true},
        {{4, 0, 65, 0, "tab"}, false},
        {{-1, 0, 65, 0, "tab"}, false},
        {{0, -1, 65, 0, "index"}, false},
        {{0, 1000, 65, 0, "index"}, false},
        {{0, 0, 256, 0, "key"}, false},
        {{0, 0, -1, 0, "key"}, false},
        {{0, 0, 65, 5, "modifier"}, false},
        {{0, 0, 65, 0, std::string(65, 'x')}, false},
        {{0, 0, 65, 0, "a\nUserKeys = nil"}, false},
        {{0, 0, 65, 0, std::string("a\0b", 3)}, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CUserHotkeyMgr::IsValidUserKey(c.key), c.valid) << c.key.desc;
        EXPECT_EQ(mgr.ChangeUserHotKey(c.key.tab, c.key.index, c.key.key1, c.key.key2, c.key.desc), c.valid)
            << c.key.desc;
    }
    EXPECT_EQ(Log(), "1,0,,0,0;4,999," + std::string(64, 'x') + ",255,18;2,1,\xB0\xA1 key,65,17;");
}

TEST_F(UserHotkeys, TheAccountsCopyIsAppliedCheckedAndSavedAsQuotedData)
{
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    ASSERT_TRUE(data.Write("SaveData\\placeholder", ""));
    CUserHotkeyMgr& mgr = *g_userHotkeyMgr;

    EXPECT_EQ(mgr.ApplyLinkedUserKeys(false, {}), 0);
    EXPECT_TRUE(mgr.m_webDataReceived);
    EXPECT_FALSE(mgr.m_webDataApplied);
    EXPECT_EQ(Log(), "") << "no copy changes nothing";
    // A copy without keys (saved after the player set every key back) clears the local ones.
    EXPECT_EQ(mgr.ApplyLinkedUserKeys(true, {}), 0);
    EXPECT_TRUE(mgr.m_webDataApplied);
    EXPECT_EQ(Log(), "clear;save SaveData\\UserKeys_s.lua;");

    // A description that would end the text and plant code if written unquoted.
    const std::string planted = "\"} os.exit() --[[\\";
    Run("user[1][2] = { 65, 18, " + CUserHotkeyMgr::Quoted(planted) + " }");
    EXPECT_EQ(mgr.ApplyLinkedUserKeys(true, {{0, 2, 65, 18, planted}, {0, 1, 65, 99, "bad"}}), 1);
    EXPECT_TRUE(mgr.m_webDataApplied);
    EXPECT_EQ(Log(), "clear;1,2," + planted + ",65,18;save SaveData\\UserKeys_s.lua;");

    std::ifstream in(data.Folder().Path() + "/SaveData/UserKeys_s.lua", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(file, CUserHotkeyMgr::UserKeyFileText(mgr.UserKeys()));
    ASSERT_EQ(mgr.UserKeys().size(), 1u);

    // Read back as saved data, the file sets its one table and the text comes back whole.
    CLuaBridge reader;
    reader.Open();
    ASSERT_TRUE(CSavedLuaData({"UserKey*"}).Run(reader, file, "UserKeys_s"));
    const std::string check = "got = UserKeys[1].desc .. '|' .. UserKeys[1].key2 .. '|' .. #UserKeys";
    ASSERT_TRUE(reader.RunBuffer(check.c_str(), static_cast<int>(check.size())));
    std::string got;
    reader.GetGlobalString(&got, "got");
    EXPECT_EQ(got, planted + "|18|1");
    EXPECT_TRUE(boxes.Boxes().empty());

    // Every byte a text may hold reads back the same.
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    const std::string chunk = "every = " + CUserHotkeyMgr::Quoted(all) + " .. '1'";
    ASSERT_TRUE(reader.RunBuffer(chunk.c_str(), static_cast<int>(chunk.size())));
    reader.GetGlobalString(&got, "every");
    EXPECT_EQ(got, all + "1");
}
