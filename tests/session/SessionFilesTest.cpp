#include "RecordingSessionHost.h"
#include "tests/support/ScopedTempFolder.h"
#include "session/CSessionMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

class SessionFiles : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        session->m_workingFolder = temp.Path() + "/data/sub";
        std::filesystem::create_directories(session->m_workingFolder);
        std::filesystem::create_directories(session->m_workingFolder + "/savedata");
        host.gameMode = true;
    }
    void AddActor(int aid, int charId, const std::string& name)
    {
        CSessionHost::ActorInfo info;
        info.found = true;
        info.charId = charId;
        info.nameCardName = name;
        host.actorInfo[aid] = info;
    }
    ScopedTempFolder temp;
};

// Only a whole "data" component of the working folder moves the log above it; a game
// folder under "/data" or "~/database" keeps its log at home, and never at the root.
TEST_F(SessionFiles, ProhibitionLogCutsOnlyAtADataFolder)
{
    CSessionMgr& s = *session;
    const std::string saved = s.m_workingFolder;
    struct Case
    {
        const char* working;
        const char* log;
    } cases[] = {{"/home/u/game/data", "/home/u/game/ProhibitionLog.gd"},
                 {"/home/u/game/data/sub", "/home/u/game/ProhibitionLog.gd"},
                 {"/data/games/vk", "/data/games/vk/ProhibitionLog.gd"},
                 {"/home/u/database/vk", "/home/u/database/vk/ProhibitionLog.gd"},
                 {"/srv/metadata/vk", "/srv/metadata/vk/ProhibitionLog.gd"},
                 {"/srv/data2/vk", "/srv/data2/vk/ProhibitionLog.gd"},
                 {"/data", "/data/ProhibitionLog.gd"}};
    for (const Case& c : cases)
    {
        s.m_workingFolder = c.working;
        EXPECT_EQ(s.GetProhibitionLogPath(), c.log) << c.working;
    }
    s.m_workingFolder = saved;
}

TEST_F(SessionFiles, ProhibitionLogLivesAboveTheDataFolderAndRoundTrips)
{
    CSessionMgr& s = *session;
    EXPECT_EQ(s.GetProhibitionLogPath(), temp.Path() + "/ProhibitionLog.gd");
    s.m_selectedServerName = "Alpha";
    s.AddProhibitionLog(5, 10); // not in view
    EXPECT_FALSE(temp.Exists("ProhibitionLog.gd"));
    AddActor(5, 50, "Noisy");
    s.AddProhibitionLog(5, 10);
    s.AddProhibitionLog(5, 20);
    EXPECT_EQ(s.CountProhibitionsOf(5), 2);
    EXPECT_EQ(s.CountProhibitionsOf(6), -1);

    CSessionMgr other;
    other.m_workingFolder = s.m_workingFolder;
    other.LoadProhibitionLog();
    ASSERT_EQ(other.m_prohibitionLog.size(), 2u);
    EXPECT_STREQ(other.m_prohibitionLog[1].name, "Noisy");
    EXPECT_STREQ(other.m_prohibitionLog[1].serverName, "Alpha");
    EXPECT_EQ(other.m_prohibitionLog[1].minutes, 20);
    EXPECT_EQ(other.m_prohibitionLog[1].charId, 50);
}

TEST_F(SessionFiles, RemovingARecordRewritesTheFile)
{
    CSessionMgr& s = *session;
    AddActor(5, 50, "Noisy");
    s.AddProhibitionLog(5, 10);
    s.AddProhibitionLog(5, 20);
    s.RemoveProhibitionLog(5, 19); // fewer minutes: kept
    EXPECT_EQ(s.m_prohibitionLog.size(), 2u);
    s.RemoveProhibitionLog(5, 20);
    ASSERT_EQ(s.m_prohibitionLog.size(), 1u);
    EXPECT_EQ(s.m_prohibitionLog[0].minutes, 10);
    s.RemoveProhibitionLog(6, 20);
    const std::vector<std::string> boxes = host.Take();
    ASSERT_EQ(boxes.size(), 3u);
    for (const std::string& box : boxes)
        EXPECT_NE(box.find("280x120"), std::string::npos);

    CSessionMgr other;
    other.m_workingFolder = s.m_workingFolder;
    other.LoadProhibitionLog();
    ASSERT_EQ(other.m_prohibitionLog.size(), 1u);
    EXPECT_EQ(other.m_prohibitionLog[0].minutes, 10);
}

TEST_F(SessionFiles, ProhibitionLoaderStopsAtTheEndOfABrokenFile)
{
    auto put32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int i = 0; i < 4; ++i)
            v.push_back(static_cast<uint8_t>(x >> (8 * i)));
    };
    std::vector<uint8_t> bytes;
    put32(bytes, 1000); // far more records than the file holds
    put32(bytes, 40);   // a name longer than the 32-byte field
    for (int i = 0; i < 39; ++i)
        bytes.push_back('n');
    bytes.push_back(0);
    put32(bytes, 2);
    bytes.push_back('S');
    bytes.push_back(0);
    for (uint32_t v : {1u, 2u, 3u, 4u, 5u})
        put32(bytes, v);
    put32(bytes, 0x7FFFFFFF); // a length past the end
    ASSERT_TRUE(temp.Write("ProhibitionLog.gd", bytes));
    session->LoadProhibitionLog();
    ASSERT_EQ(session->m_prohibitionLog.size(), 1u);
    EXPECT_EQ(std::string(session->m_prohibitionLog[0].name), std::string(31, 'n'));
    EXPECT_EQ(session->m_prohibitionLog[0].time, 5);

    ASSERT_TRUE(temp.Write("ProhibitionLog.gd", std::vector<uint8_t>{1, 0}));
    session->LoadProhibitionLog();
    EXPECT_TRUE(session->m_prohibitionLog.empty());
}

TEST_F(SessionFiles, MiniPartyFileMatchesNamesExactlyAndSurvivesOddNames)
{
    for (const char* name : {"Anna", "An,na}{%", "Ann%d"})
    {
        CSessionMgr& s = *session;
        s.ClearMiniPartyInfo();
        s.SetCharName(name);
        s.AddMiniPartyEntry(7, 1);
        s.AddMiniPartyEntry(8, 2);
        ASSERT_TRUE(s.SaveMiniPartyInfo());

        CSessionMgr same;
        same.m_workingFolder = s.m_workingFolder;
        same.SetCharName(name);
        same.LoadMiniPartyInfo();
        ASSERT_EQ(same.m_miniPartyInfo.size(), 2u) << name;
        EXPECT_EQ(same.m_miniPartyInfo.back().accountId, 8);
        EXPECT_EQ(same.m_miniPartyInfo.back().value, 2);

        CSessionMgr shorter;
        shorter.m_workingFolder = s.m_workingFolder;
        shorter.SetCharName("Ann");
        shorter.LoadMiniPartyInfo();
        EXPECT_TRUE(shorter.m_miniPartyInfo.empty()) << name;
    }
    CSessionMgr::MiniPartyEntry out;
    out.flag = 5;
    session->GetMiniPartyInfo(&out, 99);
    EXPECT_EQ(out.flag, 0);
    session->SetMiniPartyValue(7, 4);
    session->GetMiniPartyInfo(&out, 7);
    EXPECT_EQ(out.value, 4);
    session->RemoveMiniPartyEntry(7);
    EXPECT_EQ(session->m_miniPartyInfo.size(), 1u);
}

TEST_F(SessionFiles, MiniPartySaveKeepsEveryOtherCharactersList)
{
    const std::string file = "data/sub/savedata/MiniPartyInfo.lua";
    // A line of a character whose name holds this one's, and a line of no known form.
    ASSERT_TRUE(temp.Write(file, std::string("{Annabel,1,70,7}\r\n{odd line}\r\n")));
    auto save = [&](const char* name, std::initializer_list<std::pair<int, int>> entries) {
        CSessionMgr s;
        s.m_workingFolder = session->m_workingFolder;
        s.SetCharName(name);
        s.LoadMiniPartyInfo();
        s.ClearMiniPartyInfo();
        for (const auto& [accountId, value] : entries)
            s.AddMiniPartyEntry(accountId, value);
        return s.SaveMiniPartyInfo();
    };
    auto load = [&](const char* name) {
        CSessionMgr s;
        s.m_workingFolder = session->m_workingFolder;
        s.SetCharName(name);
        s.LoadMiniPartyInfo();
        std::vector<std::pair<int, int>> got;
        for (const CSessionMgr::MiniPartyEntry& e : s.m_miniPartyInfo)
            got.emplace_back(e.accountId, e.value);
        return got;
    };
    using List = std::vector<std::pair<int, int>>;

    ASSERT_TRUE(save("Anna", {{7, 1}, {8, 2}}));
    ASSERT_TRUE(save("Bo,b", {{9, 3}}));
    EXPECT_EQ(load("Anna"), (List{{7, 1}, {8, 2}}));
    EXPECT_EQ(load("Bo,b"), (List{{9, 3}}));

    // Saving again replaces this character's lines and no one else's.
    ASSERT_TRUE(save("Anna", {{8, 5}}));
    EXPECT_EQ(load("Anna"), (List{{8, 5}}));
    EXPECT_EQ(load("Bo,b"), (List{{9, 3}}));
    EXPECT_EQ(load("Annabel"), (List{{70, 7}}));
    ASSERT_TRUE(save("Bo,b", {}));
    EXPECT_TRUE(load("Bo,b").empty());
    EXPECT_EQ(load("Anna"), (List{{8, 5}}));

    const std::vector<uint8_t> bytes = temp.Read(file);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("{odd line}\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Bo"), std::string::npos);
}

TEST(SessionTextFiles, ServerNamesBecomeSafeFileTokens)
{
    EXPECT_EQ(CSessionMgr::MakeSafeFileToken("../a"), "~2E~2E~2Fa");
    EXPECT_EQ(CSessionMgr::MakeSafeFileToken("A-z_9*"), "A-z~5F9~2A");
    EXPECT_EQ(CSessionMgr::MakeSafeFileToken(""), "~");
}

TEST(SessionTextFiles, ControlCharactersAndUnderscores)
{
    EXPECT_TRUE(CSessionMgr::ContainsControlChar("a\tb"));
    EXPECT_TRUE(CSessionMgr::ContainsControlChar(std::string("a\x7f", 2)));
    EXPECT_FALSE(CSessionMgr::ContainsControlChar("\xB0\x41name"));
    char buf[32];
    EXPECT_STREQ(CSessionMgr::UnderscoreToSpace("a_b_c", buf), "a b c");
}

} // namespace
