#include "contents/CCURLMgr.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataLoadAsyncWork.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataMgr.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataSaveAsyncWork.h"
#include "contents/characterlinkeduserdata/ICharacterLinkedSettings.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CWebSignIn.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{

using json = nlohmann::json;

class FakeCharacterSettings : public ICharacterLinkedSettings
{
public:
    std::map<int, int> player; // in skill list order by id
    std::map<int, int> homun;
    std::set<int> marks;
    int imports = 0;

    void SetUseSkillLevel(int id, int level) override
    {
        if (id >= 1 && id <= 6500)
            player[id] = level;
    }
    void SetHomunSkillUseLevel(int id, int level) override
    {
        if (id >= 8000 && id <= 8060)
            homun[id] = level;
    }
    std::vector<std::pair<int, int>> PlayerUseLevels() const override { return NonZero(player); }
    std::vector<std::pair<int, int>> HomunUseLevels() const override { return NonZero(homun); }
    bool IsMarked(int key) const override { return marks.count(key) != 0; }
    void Mark(int key) override { marks.insert(key); }
    void ImportStoredUseLevels() override
    {
        ++imports;
        player[28] = 2;
    }

private:
    static std::vector<std::pair<int, int>> NonZero(const std::map<int, int>& levels)
    {
        std::vector<std::pair<int, int>> out;
        for (const auto& [id, level] : levels)
            if (level != 0)
                out.emplace_back(id, level);
        return out;
    }
};

class CCharacterLinkedUserDataMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CCharacterLinkedUserDataMgr::RegisterWorkClasses();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
        ASSERT_TRUE(CCharacterLinkedUserDataMgr::CreateInstance());
        mgr = CCharacterLinkedUserDataMgr::GetInstance();
        mgr->SetSettings(&settings);
        mgr->Reset("http://127.0.0.1:9/");
        const unsigned char token[16] = {'c', 'h', 'a', 'r', '-', 't', 'o', 'k', 'e', 'n', '-', '0', '1', '2', '3', '4'};
        g_webSignIn.Set(token, sizeof token, false);
    }
    void TearDown() override
    {
        CCharacterLinkedUserDataMgr::DestroyInstance();
        CAsyncWorkMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        g_webSignIn.Clear();
    }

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

    FakeCharacterSettings settings;
    CCharacterLinkedUserDataMgr* mgr = nullptr;
};

TEST_F(CCharacterLinkedUserDataMgrTest, LoadsOnlyForAKnownCharacterAtTheBaseAddressPlainlyJoined)
{
    EXPECT_EQ(mgr->GetLoadUrl(), "http://127.0.0.1:9//charconfig/load");
    mgr->RequestLoad(0, 150001, "Orvanne");
    mgr->RequestLoad(2000001, 0, "Orvanne");
    EXPECT_TRUE(TakeQueued().empty());
    mgr->RequestLoad(2000001, 150001, "Orvanne");
    EXPECT_EQ(TakeQueued().size(), 1u);
}

TEST_F(CCharacterLinkedUserDataMgrTest, RepliesSetTheUseLevelsOrImportTheStoredOnesOrAreRefused)
{
    const struct
    {
        const char* what;
        std::string reply;
        bool loaded;
        std::map<int, int> player;
        std::map<int, int> homun;
        std::set<int> marks;
        bool takesCharacter;
    } cases[] = {
        {"a record", R"({"Type": 1, "data": {"UseSkillInfo": [{"SKID": 5, "SKLv": 3}, {"SKID": 9000, "SKLv": 1}, "x", {"SKID": 7}],
            "HomunSkillInfo": [{"HomunSKID": 8001, "HomunSKLv": 2}, {"HomunSKID": 5, "HomunSKLv": 9}]}})",
         true, {{5, 3}, {7, 0}}, {{8001, 2}}, {}, true},
        {"no record yet", R"({"Type": 4})", true, {{28, 2}}, {}, {7, 8}, true},
        {"another type", R"({"Type": 2})", false, {}, {}, {}, true},
        // A record that cannot be read whole is refused like one that does not parse.
        {"a level as a text", R"({"Type": 1, "data": {"UseSkillInfo": [{"SKID": 5, "SKLv": "3"}]}})", false, {}, {}, {},
         false},
        {"a section not a list", R"({"Type": 1, "data": {"HomunSkillInfo": {"HomunSKID": 8001}}})", false, {}, {}, {},
         false},
        {"not JSON", "{", false, {}, {}, {}, false},
    };
    for (const auto& c : cases)
    {
        settings = FakeCharacterSettings();
        mgr->Reset("");
        mgr->OnLoadComplete(SAsyncWorkResult::Good(), 2000001, 150001, "Orvanne", c.reply);
        EXPECT_EQ(mgr->IsLoaded(), c.loaded) << c.what;
        EXPECT_EQ(settings.player, c.player) << c.what;
        EXPECT_EQ(settings.homun, c.homun) << c.what;
        EXPECT_EQ(settings.marks, c.marks) << c.what;
        EXPECT_EQ(mgr->GetCharId(), c.takesCharacter ? 150001u : 0u) << c.what;
    }
    mgr->Reset("");
    mgr->OnLoadComplete(SAsyncWorkResult::Unknown(), 2000001, 150001, "Orvanne", R"({"Type": 4})");
    EXPECT_FALSE(mgr->IsLoaded());
}

TEST_F(CCharacterLinkedUserDataMgrTest, SaveWritesTheMarkedSectionsForTheLoadedCharacter)
{
    mgr->Save(); // nothing loaded: a record is never overwritten unread
    EXPECT_TRUE(TakeQueued().empty());
    mgr->OnLoadComplete(SAsyncWorkResult::Good(), 2000001, 150001, "Orvanne", R"({"Type": 1, "data": {}})");
    settings.player = {{5, 3}, {6, 0}};
    settings.homun = {{8002, 1}};
    mgr->Save(); // nothing marked
    EXPECT_TRUE(TakeQueued().empty());

    const struct
    {
        std::set<int> marks;
        json data;
    } cases[] = {
        {{7}, {{"UseSkillInfo", {{{"SKID", 5}, {"SKLv", 3}}}}}},
        {{8}, {{"HomunSkillInfo", {{{"HomunSKID", 8002}, {"HomunSKLv", 1}}}}}},
    };
    for (const auto& c : cases)
    {
        settings.marks = c.marks;
        mgr->Save();
        std::vector<NAsyncWorkPtr> works = TakeQueued();
        ASSERT_EQ(works.size(), 1u);
        auto* save = dynamic_cast<CCharacterLinkedUserDataSaveAsyncWork*>(works[0].Get());
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(json::parse(save->GetData()), json({{"data", c.data}}));
    }
    settings.marks = {7, 8};
    settings.player.clear();
    settings.homun.clear();
    mgr->Save();
    std::vector<NAsyncWorkPtr> works = TakeQueued();
    ASSERT_EQ(works.size(), 1u);
    auto* save = dynamic_cast<CCharacterLinkedUserDataSaveAsyncWork*>(works[0].Get());
    EXPECT_EQ(json::parse(save->GetData()), json({{"data", {{"UseSkillInfo", nullptr}, {"HomunSkillInfo", nullptr}}}}));
    EXPECT_EQ(mgr->GetPendingSaves(), 3);
}

// Back at character selection the player picks another character, whose load fails:
// leaving then saves nothing, so the first character's record keeps its own levels. The
// same character entering again stays loaded while its new load is on its way.
TEST_F(CCharacterLinkedUserDataMgrTest, AnotherCharactersFailedLoadSavesNothingOverTheFirstOnesRecord)
{
    const struct
    {
        const char* what;
        uint32_t accountId;
        uint32_t charId;
        const char* world;
        size_t saves;
    } cases[] = {
        {"another character", 2000001, 150002, "Orvanne", 0},
        {"another account", 2000002, 150001, "Orvanne", 0},
        {"another world", 2000001, 150001, "Tessaly", 0},
        {"the same character", 2000001, 150001, "Orvanne", 1},
    };
    for (const auto& c : cases)
    {
        mgr->Reset("");
        mgr->OnLoadComplete(SAsyncWorkResult::Good(), 2000001, 150001, "Orvanne", R"({"Type": 1, "data": {}})");
        ASSERT_TRUE(mgr->IsLoaded());
        mgr->RequestLoad(c.accountId, c.charId, c.world);
        mgr->OnLoadComplete(SAsyncWorkResult::Unknown(), c.accountId, c.charId, c.world, "");
        TakeQueued();
        settings.player = {{5, 3}};
        settings.marks = {7};
        mgr->Save();
        std::vector<NAsyncWorkPtr> works = TakeQueued();
        ASSERT_EQ(works.size(), c.saves) << c.what;
        if (c.saves == 0)
            continue;
        auto* save = dynamic_cast<CCharacterLinkedUserDataSaveAsyncWork*>(works[0].Get());
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(json::parse(save->GetData()), json({{"data", {{"UseSkillInfo", {{{"SKID", 5}, {"SKLv", 3}}}}}}}));
    }
}

using CCharacterLinkedUserDataThreads = CCharacterLinkedUserDataMgrTest;

TEST_F(CCharacterLinkedUserDataThreads, TheRecordRoundTripsThroughTheService)
{
    FakeWebService service(json::array({
        FakeWebService::Reply("/charconfig/load", {{"Type", 1}, {"data", {{"UseSkillInfo", {{{"SKID", 28}, {"SKLv", 4}}}}}}}),
        FakeWebService::Reply("/charconfig/save", {{"Type", 1}}),
    }));
    ASSERT_TRUE(service.IsRunning());
    ASSERT_TRUE(CCURLMgr::CreateInstance());
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    mgr->Reset(service.BaseAddress());
    mgr->RequestLoad(2000001, 150001, "Orvanne");
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return mgr->IsLoaded();
    }));
    EXPECT_EQ(settings.player, (std::map<int, int>{{28, 4}}));
    settings.player[28] = 5;
    settings.Mark(ICharacterLinkedSettings::kPlayerUseLevelsChanged);
    mgr->Save();
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return mgr->GetPendingSaves() == 0;
    }));
    g_asyncWorkMgr->Stop();
    CCURLMgr::DestroyInstance();

    ASSERT_TRUE(service.WaitForRequests(2));
    const std::vector<FakeWebService::Request> seen = service.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].FieldNames(), (std::vector<std::string>{"AID", "GID", "AuthToken", "WorldName"}));
    EXPECT_EQ(seen[0].Field("GID"), "150001");
    EXPECT_EQ(seen[0].Field("AuthToken"), "char-token-01234");
    EXPECT_EQ(seen[1].path, "/charconfig/save");
    EXPECT_EQ(seen[1].FieldNames(), (std::vector<std::string>{"AID", "GID", "AuthToken", "WorldName", "data"}));
    EXPECT_EQ(json::parse(seen[1].Field("data")), json({{"data", {{"UseSkillInfo", {{{"SKID", 28}, {"SKLv", 5}}}}}}}));
}

} // namespace
