#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "contents/CCURLMgr.h"
#include "contents/WebJsonReader.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataLoadAsyncWork.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataSaveAsyncWork.h"
#include "contents/accountlinkeduserdata/IAccountLinkedSettings.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/SaveFailures.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CChatMacroTable.h"
#include "platform/text/CodePage.h"
#include "session/CWebSignIn.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

using json = nlohmann::json;
using UserHotkey = IAccountLinkedSettings::UserHotkey;

// The client's settings as plain values, with the whisper list's change counting.
class FakeAccountSettings : public IAccountLinkedSettings
{
public:
    std::vector<std::string> blocks;
    bool tracking = false;
    uint64_t changes = 0;
    std::vector<std::string> emotions = std::vector<std::string>(10, "local");
    std::vector<UserHotkey> applied;
    bool appliedGiven = false;
    int applyCalls = 0;
    bool hasUserHotkeys = false;
    std::vector<UserHotkey> reloaded;
    int clears = 0;

    void Block(const std::string& name)
    {
        blocks.push_back(name);
        if (tracking)
            ++changes;
    }

    void ResetWhisperBlocks() override
    {
        blocks.clear();
        tracking = false;
        changes = 0;
    }
    void AddWhisperBlock(const std::string& name) override { Block(name); }
    void SetWhisperTracking(bool on) override { tracking = on; }
    uint64_t WhisperChangeCount() const override { return changes; }
    std::vector<std::string> WhisperBlocks() const override { return blocks; }
    std::vector<std::string> EmotionTexts() const override { return emotions; }
    void SetEmotionText(int index, const std::string& text) override { emotions.at(size_t(index)) = text; }
    // The session's macro table decides, as in the client.
    bool HaveEmotionTextsChanged(const std::vector<std::string>& received) const override
    {
        CChatMacroTable macros;
        for (size_t i = 0; i < emotions.size(); ++i)
            macros.SetText(static_cast<int>(i), emotions[i]);
        return macros.HaveChatMacrosChanged(received);
    }
    void ResetUserHotkeys() override { hasUserHotkeys = false; }
    void ApplyUserHotkeys(bool given, const std::vector<UserHotkey>& keys) override
    {
        ++applyCalls;
        appliedGiven = given;
        applied = keys;
    }
    bool HasUserHotkeys() const override { return hasUserHotkeys; }
    std::vector<UserHotkey> ReloadUserHotkeys() override { return reloaded; }
    void ClearUserHotkeys() override { ++clears; }
};

SAsyncWorkResult Good() { return SAsyncWorkResult::Good(); }

class CAccountLinkedUserDataMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedCodePage = g_codePage;
        g_codePage = 949;
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CAccountLinkedUserDataMgr::RegisterWorkClasses();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
        ASSERT_TRUE(CAccountLinkedUserDataMgr::CreateInstance());
        mgr = CAccountLinkedUserDataMgr::GetInstance();
        mgr->SetSettings(&settings);
        mgr->Reset("http://127.0.0.1:9");
        const unsigned char token[16] = {'t', 'o', 'k', 'e', 'n', '-', 'a', 'b', 'c', 'd', 'e', 'f', '0', '1', '2', '3'};
        g_webSignIn.Set(token, sizeof token, false);
    }
    void TearDown() override
    {
        CAccountLinkedUserDataMgr::DestroyInstance();
        CAsyncWorkMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        g_webSignIn.Clear();
        g_codePage = m_savedCodePage;
    }

    // The works queued and not yet run, taken out of the queue.
    std::vector<NAsyncWorkPtr> TakeQueued()
    {
        std::vector<NAsyncWorkPtr> works;
        while (NAsyncWorkPtr work = g_asyncWorkMgr->GetRequestQueue()->Pop())
        {
            g_asyncWorkMgr->GetRequestQueue()->Done(work->GetKey1(), work->GetKey2());
            works.push_back(std::move(work));
        }
        return works;
    }

    void Load(const json& reply)
    {
        mgr->OnLoadComplete(Good(), 2000001, "Orvanne", reply.dump());
    }

    FakeAccountSettings settings;
    CAccountLinkedUserDataMgr* mgr = nullptr;
    int m_savedCodePage = 0;
};

TEST_F(CAccountLinkedUserDataMgrTest, AddressesFollowTheBaseAddressAndAnEmptyOneKeepsThem)
{
    EXPECT_EQ(mgr->GetLoadUrl(), "http://127.0.0.1:9/userconfig/load");
    EXPECT_EQ(mgr->GetSaveUrl(), "http://127.0.0.1:9/userconfig/save");
    mgr->Reset("");
    EXPECT_EQ(mgr->GetLoadUrl(), "http://127.0.0.1:9/userconfig/load");
    EXPECT_EQ(mgr->GetAccountId(), 0u);
    EXPECT_EQ(mgr->GetWorldName(), "unknown");
}

TEST_F(CAccountLinkedUserDataMgrTest, RepliesThatCannotBeTakenLeaveTheSettingsNotLoadedAndUntouched)
{
    const struct
    {
        const char* what;
        bool succeeded;
        std::string reply;
    } cases[] = {
        {"failed post", false, R"({"Type": 1, "data": {}})"},
        {"not JSON", true, "<html>busy</html>"},
        {"root not an object", true, "[1, 2]"},
        {"unknown type", true, R"({"Type": 3})"},
        {"type as a text", true, R"({"Type": "1", "data": {}})"},
        {"names not texts", true, R"({"Type": 1, "data": {"WhisperBlockList": ["ok", 5]}})"},
        {"emotions not a list", true, R"({"Type": 1, "data": {"EmotionHotkey": "smile"}})"},
        {"hotkey index a text", true, R"({"Type": 1, "data": {"UserHotkey_V2": {"EmotionTab": [{"index": "2"}]}}})"},
        {"hotkey key beyond 32 bits", true, R"({"Type": 1, "data": {"UserHotkey_V2": {"EmotionTab": [{"key1": 4294967296}]}}})"},
        {"data not an object", true, R"({"Type": 1, "data": [1]})"},
    };
    for (const auto& c : cases)
    {
        mgr->OnLoadComplete(c.succeeded ? Good() : SAsyncWorkResult::Unknown(), 2000001, "Orvanne", c.reply);
        EXPECT_FALSE(mgr->IsLoaded()) << c.what;
        EXPECT_EQ(mgr->GetAccountId(), 0u) << c.what;
        EXPECT_TRUE(settings.blocks.empty()) << c.what;
        EXPECT_EQ(settings.emotions, std::vector<std::string>(10, "local")) << c.what;
        EXPECT_EQ(settings.applyCalls, 0) << c.what;
        EXPECT_FALSE(settings.tracking) << c.what;
    }
}

TEST_F(CAccountLinkedUserDataMgrTest, ATypeOneReplyAppliesTheBlockListTheEmotionTextsAndTheHotkeysInPageOrder)
{
    json emotions = json::array();
    for (int i = 0; i < 12; ++i)
        emotions.push_back("e" + std::to_string(i));
    Load({{"Type", 1},
          {"data",
           {{"WhisperBlockList", {"Bramble", "별빛"}},
            {"EmotionHotkey", emotions},
            {"UserHotkey_V2",
             {{"InterfaceTab", {{{"index", -1}, {"desc", "skipped"}}, {{"key1", 5}}, 7}},
              {"SkillBar_2Tab", {{{"index", 2}, {"key1", 66}, {"key2", 1}, {"desc", "두번째"}}}},
              {"SkillBar_1Tab", {{{"index", 1}, {"key1", 65}, {"key2", 0}, {"desc", "first"}}}}}}}}});

    EXPECT_TRUE(mgr->IsLoaded());
    EXPECT_EQ(mgr->GetAccountId(), 2000001u);
    EXPECT_EQ(mgr->GetWorldName(), "Orvanne");
    // Names arrive in the client's code page, and are not counted as changes.
    EXPECT_EQ(settings.blocks, (std::vector<std::string>{"Bramble", platform::CodePage::FromUtf8("별빛", 949)}));
    EXPECT_TRUE(settings.tracking);
    EXPECT_EQ(settings.changes, 0u);
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back("e" + std::to_string(i));
    EXPECT_EQ(settings.emotions, ten);
    EXPECT_EQ(mgr->GetReceivedEmotionTexts(), ten);
    EXPECT_EQ(settings.applyCalls, 1);
    EXPECT_TRUE(settings.appliedGiven);
    EXPECT_EQ(settings.applied, (std::vector<UserHotkey>{{0, 1, 65, 0, "first"},
                                                         {3, 2, 66, 1, platform::CodePage::FromUtf8("두번째", 949)},
                                                         {1, -1, 5, -1, ""}}));

    // Taken once: the same account and world are not asked again, a later reply is ignored.
    mgr->RequestLoad(2000001, "Orvanne");
    EXPECT_TRUE(TakeQueued().empty());
    Load({{"Type", 1}, {"data", {{"WhisperBlockList", {"Late"}}}}});
    EXPECT_EQ(settings.blocks.size(), 2u);
    mgr->Reset("");
    EXPECT_TRUE(settings.blocks.empty());
    mgr->RequestLoad(2000001, "Orvanne");
    EXPECT_EQ(TakeQueued().size(), 1u);
}

TEST_F(CAccountLinkedUserDataMgrTest, ShortEmotionListsKeepTheRestAndTypeTwoLoadsWithoutApplying)
{
    Load({{"Type", 1}, {"data", {{"EmotionHotkey", {"a", "b", "c"}}, {"UserHotkey_V2", json::object()}}}});
    EXPECT_EQ(settings.emotions[2], "c");
    EXPECT_EQ(settings.emotions[3], "local");
    EXPECT_EQ(settings.applyCalls, 1);
    EXPECT_FALSE(settings.appliedGiven); // an empty set only clears the service flag
    EXPECT_TRUE(settings.applied.empty());

    mgr->Reset("");
    settings.applyCalls = 0;
    Load({{"Type", 2}});
    EXPECT_TRUE(mgr->IsLoaded());
    EXPECT_EQ(settings.applyCalls, 0);
    EXPECT_TRUE(settings.tracking);
}

// A taken reply's emotion texts are what a save compares with: ten empty texts when the
// reply has none, so ten empty current texts are no change while any other text is.
TEST_F(CAccountLinkedUserDataMgrTest, AReplyWithoutEmotionTextsCountsAsTenEmptyOnes)
{
    const struct
    {
        const char* what;
        std::vector<std::string> current;
        bool sent;
    } cases[] = {
        {"ten empty texts", std::vector<std::string>(10), false},
        {"one text", {"", "", "", "wave", "", "", "", "", "", ""}, true},
    };
    for (const auto& c : cases)
    {
        mgr->Reset("");
        settings.emotions = c.current;
        Load({{"Type", 1}, {"data", json::object()}});
        ASSERT_TRUE(mgr->IsLoaded()) << c.what;
        EXPECT_EQ(mgr->GetReceivedEmotionTexts(), std::vector<std::string>(10)) << c.what;
        mgr->Save();
        std::vector<NAsyncWorkPtr> works = TakeQueued();
        ASSERT_EQ(works.size(), c.sent ? 1u : 0u) << c.what;
        if (!c.sent)
            continue;
        auto* save = dynamic_cast<CAccountLinkedUserDataSaveAsyncWork*>(works[0].Get());
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(json::parse(save->GetData()), json({{"data", {{"EmotionHotkey", c.current}}}})) << c.what;
    }
}

TEST_F(CAccountLinkedUserDataMgrTest, SaveSendsOnlyTheSectionsThatChanged)
{
    mgr->Save(); // not loaded: nothing
    EXPECT_TRUE(TakeQueued().empty());

    json emotions = json::array();
    for (int i = 0; i < 10; ++i)
        emotions.push_back("local");
    Load({{"Type", 1}, {"data", {{"EmotionHotkey", emotions}, {"WhisperBlockList", {"Bramble"}}}}});
    mgr->Save(); // nothing changed
    EXPECT_TRUE(TakeQueued().empty());
    EXPECT_EQ(mgr->GetPendingSaves(), 0);

    const struct
    {
        const char* what;
        std::function<void()> change;
        json expected;
    } cases[] = {
        {"a blocked name", [&] { settings.Block("Thorn"); },
         {{"WhisperBlockList", {"Bramble", "Thorn"}}}},
        {"every name removed", [&] {
             settings.blocks.clear();
             ++settings.changes;
         },
         {{"WhisperBlockList", nullptr}}},
        {"an emotion text", [&] { settings.emotions[4] = "wave"; },
         {{"EmotionHotkey", {"local", "local", "local", "local", "wave", "local", "local", "local", "local", "local"}}}},
        {"user hotkeys", [&] {
             settings.hasUserHotkeys = true;
             settings.reloaded = {{2, 3, 70, 0, "smile"}, {0, 1, 65, 0, "first"}, {7, 1, 1, 1, "stray"}};
         },
         {{"UserHotkey_V2",
           {{"SkillBar_1Tab", {{{"index", 1}, {"key1", 65}, {"key2", 0}, {"desc", "first"}}}},
            {"SkillBar_2Tab", nullptr},
            {"InterfaceTab", nullptr},
            {"EmotionTab", {{{"index", 3}, {"key1", 70}, {"key2", 0}, {"desc", "smile"}}}}}},
          {"UserHotkey", nullptr}}},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a save of nothing: the earlier changes are undone.
        settings.changes = 0;
        settings.emotions = std::vector<std::string>(10, "local");
        settings.hasUserHotkeys = false;
        settings.blocks = {"Bramble"};
        c.change();
        mgr->Save();
        std::vector<NAsyncWorkPtr> works = TakeQueued();
        ASSERT_EQ(works.size(), 1u) << c.what;
        auto* save = dynamic_cast<CAccountLinkedUserDataSaveAsyncWork*>(works[0].Get());
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(json::parse(save->GetData()), json({{"data", c.expected}})) << c.what;
    }
    EXPECT_EQ(mgr->GetPendingSaves(), static_cast<int>(std::size(cases)));
}

// The same manager with started workers against the scripted web service: the load at
// the character server's entry and the save on leaving, as the service sees them.
using CAccountLinkedUserDataThreads = CAccountLinkedUserDataMgrTest;

TEST_F(CAccountLinkedUserDataThreads, ALoginLoadsTheSettingsAndLeavingSavesTheChangedSectionsOnce)
{
    FakeWebService service(json::array({
        FakeWebService::Reply("/userconfig/load",
                              {{"Type", 1}, {"data", {{"WhisperBlockList", {"Bramble"}}, {"EmotionHotkey", {"hi"}}}}}),
        FakeWebService::Reply("/userconfig/save", {{"Type", 1}}),
    }));
    ASSERT_TRUE(service.IsRunning());
    ASSERT_TRUE(CCURLMgr::CreateInstance());
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    mgr->Reset(service.BaseAddress());
    const std::string world = platform::CodePage::FromUtf8("별빛", 949);
    mgr->RequestLoad(0xFFFFFFFFu, world);
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return mgr->IsLoaded();
    }));
    EXPECT_EQ(settings.blocks, std::vector<std::string>{"Bramble"});
    EXPECT_EQ(settings.emotions[0], "hi");

    settings.Block("Thorn");
    mgr->Save();
    EXPECT_EQ(mgr->GetPendingSaves(), 1);
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return mgr->GetPendingSaves() == 0;
    }));
    g_asyncWorkMgr->Stop();
    CCURLMgr::DestroyInstance();

    ASSERT_TRUE(service.WaitForRequests(2));
    const std::vector<FakeWebService::Request> seen = service.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/userconfig/load");
    EXPECT_EQ(seen[0].fields, (std::vector<std::pair<std::string, std::string>>{
                                  {"AID", "4294967295"}, {"AuthToken", "token-abcdef0123"}, {"WorldName", "별빛"}}));
    EXPECT_EQ(seen[1].path, "/userconfig/save");
    EXPECT_EQ(seen[1].FieldNames(), (std::vector<std::string>{"AID", "AuthToken", "WorldName", "data"}));
    EXPECT_EQ(seen[1].Field("AID"), "4294967295");
    EXPECT_EQ(seen[1].Field("AuthToken"), "token-abcdef0123");
    EXPECT_EQ(seen[1].Field("WorldName"), "별빛");
    // The block list changed; the emotion texts differ from the ten received (only one
    // came, the rest are empty), so they go too.
    const json data = json::parse(seen[1].Field("data"))["data"];
    EXPECT_EQ(data["WhisperBlockList"], json({"Bramble", "Thorn"}));
    EXPECT_EQ(data["EmotionHotkey"].size(), 10u);
    EXPECT_FALSE(data.contains("UserHotkey_V2"));
}

// A save counts only when the service says it stored it: status 200 and "Type" 1. Any
// other answer keeps the text, tells the player once per failure, and the text goes again
// with the next save (here with nothing new to send: the user hotkeys are sent only once
// by the settings) until one is stored; the exit names it while it is unsaved.
TEST_F(CAccountLinkedUserDataThreads, ASaveTheServiceDidNotStoreIsKeptToldAndSentAgain)
{
    json failing =
        json::array({FakeWebService::Reply("/userconfig/load", {{"Type", 1}, {"data", json::object()}})});
    const json answers[] = {FakeWebService::Reply("/userconfig/save", {{"Type", 1}}, 0, 500),
                            FakeWebService::Reply("/userconfig/save", {{"Type", 1}}, 0, 401),
                            FakeWebService::Reply("/userconfig/save", "saved"),
                            FakeWebService::Reply("/userconfig/save", {{"Type", 0}}),
                            FakeWebService::Reply("/userconfig/save", {{"Type", 1}})};
    for (json answer : answers)
    {
        answer["times"] = 1;
        failing.push_back(answer);
    }
    FakeWebService service(failing);
    ASSERT_TRUE(service.IsRunning());
    ASSERT_TRUE(CCURLMgr::CreateInstance());
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    SaveFailures::Take();
    std::vector<std::string> told;
    mgr->SetChatLine([&](const std::string& line, uint32_t) { told.push_back(line); });
    mgr->Reset(service.BaseAddress());
    mgr->RequestLoad(2000001, "Orvanne");
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            g_asyncWorkMgr->ProcessResponses(1000);
            return mgr->IsLoaded();
        }));
    const auto saveOnce = [&]
    {
        mgr->Save();
        return WaitUntil(
            [&]
            {
                g_asyncWorkMgr->ProcessResponses(1000);
                return mgr->GetPendingSaves() == 0;
            });
    };
    settings.hasUserHotkeys = true;
    settings.reloaded = {{0, 1, 65, 0, "first"}};
    ASSERT_TRUE(saveOnce());
    settings.hasUserHotkeys = false; // handed over once, as the client's settings do
    for (size_t failed = 1; failed < std::size(answers); ++failed)
    {
        EXPECT_FALSE(mgr->GetUnsavedText().empty()) << failed;
        EXPECT_EQ(told.size(), failed);
        const std::vector<SaveFailures::Failure> named = SaveFailures::Take();
        ASSERT_EQ(named.size(), 1u) << failed;
        EXPECT_NE(named[0].file.find("web service"), std::string::npos);
        ASSERT_TRUE(saveOnce()) << failed;
    }
    EXPECT_TRUE(mgr->GetUnsavedText().empty());
    EXPECT_TRUE(SaveFailures::Take().empty());
    EXPECT_EQ(told.size(), std::size(answers) - 1);
    EXPECT_NE(told[0].find("status 500"), std::string::npos) << told[0];
    g_asyncWorkMgr->Stop();
    CCURLMgr::DestroyInstance();

    ASSERT_TRUE(service.WaitForRequests(1 + std::size(answers)));
    const std::vector<FakeWebService::Request> seen = service.Requests();
    ASSERT_EQ(seen.size(), 1 + std::size(answers));
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(json::parse(seen[i].Field("data"))["data"]["UserHotkey_V2"]["SkillBar_1Tab"][0]["desc"],
                  "first")
            << i;
}

// Sections of a save that was not stored go with the next one; the newer of a section wins.
TEST(WebSaveSections, TheSectionsOfAnUnstoredSaveJoinTheNextOne)
{
    const std::string kept =
        json{{"data", {{"WhisperBlockList", {"Thorn"}}, {"EmotionHotkey", {"old"}}}}}.dump();
    const std::string fresh = json{{"data", {{"EmotionHotkey", {"new"}}}}}.dump();
    EXPECT_EQ(json::parse(WebJsonReader::JoinedSaveSections(kept, fresh)),
              json({{"data", {{"WhisperBlockList", {"Thorn"}}, {"EmotionHotkey", {"new"}}}}}));
    EXPECT_EQ(WebJsonReader::JoinedSaveSections("", fresh), fresh);
    EXPECT_EQ(WebJsonReader::JoinedSaveSections(kept, ""), kept);
    EXPECT_EQ(WebJsonReader::JoinedSaveSections("not json", fresh), fresh);
}

} // namespace
