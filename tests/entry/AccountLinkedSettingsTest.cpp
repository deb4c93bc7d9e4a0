// The account's web-kept hotkeys as the client holds them: a load hands the account's set
// to the hotkey scripts, and what the next save uploads follows from it.
#include "entry/CAccountLinkedSettings.h"

#include "contents/SAsyncWorkResult.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataSaveAsyncWork.h"
#include "data/hotkey/CUserHotkeyMgr.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CSessionMgr.h"

#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UserHotkeyScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace
{

using json = nlohmann::json;

class AccountLinkedSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.Write("SaveData\\placeholder", ""));
        g_sessionMgr.m_sessionLua = &script.Lua();
        ASSERT_TRUE(CUserHotkeyMgr::CreateInstance());
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CAccountLinkedUserDataMgr::RegisterWorkClasses();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
        ASSERT_TRUE(CAccountLinkedUserDataMgr::CreateInstance());
        account = CAccountLinkedUserDataMgr::GetInstance();
        account->SetSettings(&settings);
        account->Reset("http://127.0.0.1:9");
    }
    void TearDown() override
    {
        CAccountLinkedUserDataMgr::DestroyInstance();
        CAsyncWorkMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CUserHotkeyMgr::DestroyInstance();
    }
    void Run(const std::string& chunk) { ASSERT_TRUE(script.Run(chunk)); }
    std::string Log() { return script.TakeLog(); }
    // The "data" of every save queued, in order.
    std::vector<json> QueuedSaves()
    {
        std::vector<json> saves;
        while (NAsyncWorkPtr work = g_asyncWorkMgr->GetRequestQueue()->Pop())
        {
            g_asyncWorkMgr->GetRequestQueue()->Done(work->GetKey1(), work->GetKey2());
            if (auto* save = dynamic_cast<CAccountLinkedUserDataSaveAsyncWork*>(work.Get()))
                saves.push_back(json::parse(save->GetData())["data"]);
        }
        return saves;
    }

    ScopedRestore<CLuaBridge*> savedLua{g_sessionMgr.m_sessionLua};
    ScopedRestore<CChatMacroTable> savedMacros{g_sessionMgr.m_chatMacros};
    ScopedDataFolder data;
    testsupport::UserHotkeyScript script;
    CAccountLinkedSettings settings;
    CAccountLinkedUserDataMgr* account = nullptr;
};

} // namespace

// The account's set replaces the keys this computer had reassigned, also when it binds no
// key at all (the player set every key back elsewhere): the local keys go back to their
// originals and are not uploaded over the account's set. An account without a set keeps
// the local keys, and the next save uploads them.
TEST_F(AccountLinkedSettingsTest, TheAccountsHotkeySetReplacesTheLocalKeysEvenWhenItBindsNone)
{
    const json tenTexts = std::vector<std::string>(10, "Hail");
    const json nullTabs = {{"SkillBar_1Tab", nullptr}, {"SkillBar_2Tab", nullptr}, {"InterfaceTab", nullptr},
                           {"EmotionTab", nullptr}};
    const struct
    {
        const char* what;
        json data;
        const char* scripts;
        bool localKeyUploaded;
    } cases[] = {
        {"a set of null tabs", {{"EmotionHotkey", tenTexts}, {"UserHotkey_V2", nullTabs}, {"UserHotkey", nullptr}},
         "clear;save SaveData\\UserKeys_s.lua;", false},
        {"a set of empty tabs", {{"EmotionHotkey", tenTexts}, {"UserHotkey_V2", {{"EmotionTab", json::array()}}}},
         "clear;save SaveData\\UserKeys_s.lua;", false},
        {"a set with one key",
         {{"EmotionHotkey", tenTexts},
          {"UserHotkey_V2", {{"EmotionTab", {{{"index", 2}, {"key1", 66}, {"key2", 0}, {"desc", "B"}}}}}}},
         "clear;3,2,B,66,0;save SaveData\\UserKeys_s.lua;", false},
        {"no set", {{"EmotionHotkey", tenTexts}, {"UserHotkey_V2", json::object()}}, "", true},
        {"no member", {{"EmotionHotkey", tenTexts}}, "", true},
    };
    for (const auto& c : cases)
    {
        account->Reset("");
        Run("for t = 1, 4 do user[t] = {} end; user[1][1] = { 65, 18, 'Alt+A' }");
        Log();
        account->OnLoadComplete(SAsyncWorkResult::Good(), 2000001, "Orvanne", json({{"Type", 1}, {"data", c.data}}).dump());
        ASSERT_TRUE(account->IsLoaded()) << c.what;
        EXPECT_EQ(Log(), c.scripts) << c.what;

        account->Save();
        const std::vector<json> saves = QueuedSaves();
        if (!c.localKeyUploaded)
        {
            EXPECT_TRUE(saves.empty()) << c.what << ": " << (saves.empty() ? "" : saves[0].dump());
            continue;
        }
        ASSERT_EQ(saves.size(), 1u) << c.what;
        EXPECT_EQ(saves[0]["UserHotkey_V2"]["SkillBar_1Tab"],
                  json::array({{{"desc", "Alt+A"}, {"index", 1}, {"key1", 65}, {"key2", 18}}}))
            << c.what;
    }
}
