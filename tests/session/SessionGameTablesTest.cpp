// The session's answers over its hit-sound table, the map information grid and the
// monster talk documents.
#include "RecordingSessionHost.h"
#include "app/CClientConfig.h"
#include "foundation/shell/AppGlobals.h"
#include "app/ManagerSingletons.h"
#include "entry/BuiltManagers.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "maps/CMapPropertyMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace
{

class TablesHost : public RecordingSessionHost
{
public:
    int worldMapFlag = 0;
    int battlefieldFlag = 0;
    int GetWorldMapFlag() override { return worldMapFlag; }
    int GetWorldBattlefieldFlag() override { return battlefieldFlag; }
    int GetItemWeaponClass(int itemId) override { return itemId == 1101 ? 2 : 0; }
};

const char* const kGameTablesScripts = R"lua(
realWeapon = -1
function GetRealWeaponId(w) if w == -1 then return realWeapon end return w end
function ReqWeaponHitWaveName(t) if t == 0 then return "_hit_bare_mount.wav" end if t == 2 then return "_hit_sword.wav" end end
function ReqshadowFactor(job) if job == 1002 then return 0.8 end return -1 end
function ReqWeaponNameByClassNum(c) if c == 2 then return "_sword" end end
function GetNpcLocationRadius(job) if job == 4114 then return 2 end return 0 end
)lua";

class SessionGameTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = std::make_unique<CSessionMgr>();
        session->SetHost(&host);
        savedServiceType = g_serviceType;
    }
    void TearDown() override
    {
        g_serviceType = savedServiceType;
        CMapPropertyMgr::DestroyInstance();
    }
    void LoadScripts()
    {
        session->m_sessionLua = new CLuaBridge;
        session->m_sessionLua->Open();
        ASSERT_TRUE(session->m_sessionLua->RunBuffer(kGameTablesScripts,
                                                     static_cast<int>(std::strlen(kGameTablesScripts))));
        session->m_hitSounds.BuildBodySoundTable();
        session->m_hitSounds.LoadWeaponHitWaveNames(session->m_sessionLua);
        session->m_hitSounds.LoadShadowFactors(session->m_sessionLua);
    }
    void SetRealWeapon(int w)
    {
        const std::string chunk = "realWeapon = " + std::to_string(w);
        ASSERT_TRUE(session->m_sessionLua->RunBuffer(chunk.c_str(), static_cast<int>(chunk.size())));
    }

    testsupport::MessageBoxRecorder boxes;
    TablesHost host;
    std::unique_ptr<CSessionMgr> session;
    int savedServiceType = 0;
};

std::set<std::string> GameTablesDraws(const std::function<const char*()>& draw)
{
    std::srand(3);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
    {
        const char* name = draw();
        seen.insert(name ? name : "<null>");
    }
    return seen;
}

} // namespace

TEST_F(SessionGameTables, HitSoundsOfPlayersAndMonsters)
{
    LoadScripts();
    CSessionMgr& s = *session;
    EXPECT_STREQ(s.GetHitWaveName(4002), "player_metal.wav");
    EXPECT_STREQ(s.GetHitWaveName(4000), "player_clothes.wav");
    EXPECT_STREQ(s.GetHitWaveName(40000), "player_clothes.wav");

    // A monster hit sounds like the player's weapon.
    SetRealWeapon(2);
    EXPECT_STREQ(s.GetHitWaveName(3951), "_hit_sword.wav");
    SetRealWeapon(105);
    EXPECT_EQ(s.GetHitWaveName(1002), nullptr);
    SetRealWeapon(-1);
    EXPECT_EQ(GameTablesDraws([&] { return s.GetHitWaveName(1002); }),
              (std::set<std::string>{"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav",
                                     "_enemy_hit_normal3.wav", "_enemy_hit_normal4.wav"}));

    // Bare hands: a fist, unless the player is shown on the mount with its own sound.
    SetRealWeapon(0);
    s.m_jobId = 4008;
    EXPECT_EQ(
        GameTablesDraws([&] { return s.GetHitWaveName(1002); }),
        (std::set<std::string>{"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"}));
    s.m_jobId = 4046;
    EXPECT_STREQ(s.GetHitWaveName(1002), "_hit_bare_mount.wav");

    EXPECT_STREQ(s.GetWeaponHitWaveName(2), "_hit_sword.wav");
    EXPECT_EQ(s.GetWeaponHitWaveName(300), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SessionGameTables, WeaponNamesAndNpcRadius)
{
    LoadScripts();
    CSessionMgr& s = *session;
    EXPECT_STREQ(s.GetWeaponNameByClass(1101), "_sword");
    EXPECT_STREQ(s.GetWeaponNameByClass(501), "");
    EXPECT_FLOAT_EQ(s.GetNpcLocationRadius(25, true), 5.0f); // 25 rides as 4114
    EXPECT_FLOAT_EQ(s.GetNpcLocationRadius(25, false), 1.0f);
    EXPECT_FLOAT_EQ(s.GetNpcLocationRadius(1002, false), 0.8f);
}

TEST_F(SessionGameTables, QueriesWithoutALuaInstanceFallBack)
{
    CSessionMgr& s = *session;
    s.m_hitSounds.BuildBodySoundTable();
    s.m_hitSounds.LoadWeaponHitWaveNames(nullptr);
    EXPECT_EQ(s.GetRealWeaponId(7), 7);
    EXPECT_STREQ(s.GetWeaponNameByClass(1101), "");
    EXPECT_FLOAT_EQ(s.GetNpcLocationRadius(1002, false), 1.0f);
    EXPECT_STREQ(s.GetWeaponHitWaveName(5), "_hit_mace.wav");
}

TEST_F(SessionGameTables, MapPropertiesOfTheCurrentType)
{
    ScopedDataFolder data;
    std::string text;
    for (int i = 0; i < 27; ++i)
        text += "0 "; // type 0: nothing set
    for (int i = 0; i < 27; ++i)
        text += (i == 7 || i == 9 || i == 15 || i == 16 || i == 19) ? "1 " : "0 ";
    for (int i = 0; i < 27; ++i)
        text += (i == 8 || i == 17 || i == 18) ? "3 " : "0 ";
    text += "\r\n";
    ASSERT_TRUE(data.Write("data\\MapInfoTable.scp", text));

    CSessionMgr& s = *session;
    s.LoadMapInfoTable(); // no manager yet: nothing to fill
    ASSERT_NE(CMapPropertyMgr::CreateInstance(), nullptr);
    s.LoadMapInfoTable();

    const struct
    {
        int type;
        int p7, p8, p9, p15, p16, p17, p18, p19;
    } cases[] = {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 1, 0, 0, 1}, {2, 0, 3, 0, 0, 0, 3, 3, 0},
                 {9, 0, 0, 0, 0, 0, 0, 0, 0}};
    for (const auto& c : cases)
    {
        s.m_mapPropertyType = c.type;
        EXPECT_EQ(s.HasMapProperty7(), c.p7) << c.type;
        EXPECT_EQ(s.HasMapProperty8(), c.p8) << c.type;
        EXPECT_EQ(s.HasMapProperty9(), c.p9) << c.type;
        EXPECT_EQ(s.HasMapProperty15(), c.p15) << c.type;
        EXPECT_EQ(s.HasMapProperty16(), c.p16) << c.type;
        EXPECT_EQ(s.HasMapProperty17(), c.p17) << c.type;
        EXPECT_EQ(s.HasMapProperty18(), c.p18) << c.type;
        EXPECT_EQ(s.HasMapProperty19(), c.p19) << c.type;
    }

    // The map-property packet's session side.
    s.SetMapPropertyType(1);
    EXPECT_EQ(s.m_isMinEffect, 1);
    EXPECT_EQ(s.m_minEffectOption, 0);
    EXPECT_EQ(s.m_mapPartyOpponents, 1);
    EXPECT_EQ(s.m_mapRankDisplay, 0);
    s.SetMapPropertyType(2);
    EXPECT_EQ(s.m_isMinEffect, 0);
    EXPECT_EQ(s.m_mapPartyOpponents, 0);
    EXPECT_EQ(s.m_mapRankDisplay, 1);
    EXPECT_EQ(s.m_mapRefusesPartyRequests, 1);

    // The chat command flips both values.
    EXPECT_EQ(s.ToggleMinEffect(), 1);
    EXPECT_EQ(s.m_minEffectOption, 1);
    s.SetMapPropertyType(0);
    EXPECT_EQ(s.m_isMinEffect, 1);
    EXPECT_EQ(s.ToggleMinEffect(), 0);
    EXPECT_EQ(s.m_minEffectOption, 0);

    s.Reset();
    EXPECT_EQ(s.m_mapPropertyType, 0);
}

TEST_F(SessionGameTables, WorldFlagsComeFromTheCurrentWorld)
{
    EXPECT_EQ(session->IsBattlefieldMap(), 0);
    EXPECT_EQ(session->GetWorldMapFlag(), 0);
    host.battlefieldFlag = 1;
    host.worldMapFlag = 1;
    EXPECT_EQ(session->IsBattlefieldMap(), 1);
    EXPECT_EQ(session->GetWorldMapFlag(), 1);
}

TEST_F(SessionGameTables, ManagerFactoryLoadsTheMapInformationTable)
{
    ScopedDataFolder data;
    ASSERT_TRUE(data.Write("data\\MapInfoTable.scp", "4 5 6\r\n"));
    WireBuiltManagers();
    ManagerStep* step = FindManagerStep("CSessionMgr::LoadMapInfoTables");
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->create);
    ASSERT_NE(CMapPropertyMgr::CreateInstance(), nullptr);
    EXPECT_TRUE(step->create());
    EXPECT_EQ(CMapPropertyMgr::GetInstance()->Get(0, 2), 6);
}

TEST_F(SessionGameTables, IncompleteMonsterMotionTellsPrivilegedAccountsOnly)
{
    g_serviceType = 0;
    const auto stored = [](std::string name) {
        ScrambleText(name.data());
        return name;
    };
    const auto element = [&](const std::string& name, const std::string& inner) {
        return "<" + stored(name) + ">" + inner + "</" + stored(name) + ">";
    };
    CSessionMgr& s = *session;
    const std::string table = element(
        "Monster_Action_Table",
        element("wobbin", element("_84", element("action", stored("5"))) +
                              element("_85", element("action", stored("7")) + element("loopType", stored("1")))));
    ASSERT_TRUE(s.m_talkTables.MonsterSkill().Parse(table.data(), table.data() + table.size()));
    s.m_accountId = 2000001;
    // Kind 1 belongs to the last of the deployment's privileged accounts.
    ScopedRestore<std::vector<int>> privileged{g_clientConfig.privilegeAids, {11, 12, 13, 2000001}};

    int action = 9;
    int loopType = 9;
    s.GetMonsterSkillInfo("WOBBIN", 85, &action, &loopType);
    EXPECT_EQ(action, 7);
    EXPECT_EQ(loopType, 1);
    EXPECT_TRUE(host.Take().empty());

    s.GetMonsterSkillInfo("wobbin", 84, &action, &loopType);
    EXPECT_EQ(action, 0);
    EXPECT_EQ(loopType, 0);
    const std::string title = platform::AcpLiteral("메시지");
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{
                  "box [" + platform::AcpLiteral("에러발생. 클라이언트 담당자 에게 에러 사실을 통보 하세요. 위치 - "
                                                 "CPlayer :: GetMonsterSkillInfo") +
                      "] [" + title + "] 280x120",
                  "box [" + platform::AcpLiteral("action 또는 loopType 이 존재하지 않음.") + "] [" + title +
                      "] 280x120"}));

    s.m_accountId = 5;
    s.GetMonsterSkillInfo("wobbin", 84, &action, &loopType);
    EXPECT_EQ(action, 0);
    EXPECT_TRUE(host.Take().empty());
}

TEST_F(SessionGameTables, MonsterTalkLinesAreSpokenByTheMonstersNameCard)
{
    g_serviceType = 1;
    CSessionMgr& s = *session;
    s.m_sessionLua = new CLuaBridge;
    s.m_sessionLua->Open();
    const char* const names = "function ReqJobName(id) if id == 1002 then return 'WOBBIN' end return nil end";
    ASSERT_TRUE(s.m_sessionLua->RunBuffer(names, static_cast<int>(std::strlen(names))));
    s.m_jobLooks.BuildJobNames(*s.m_sessionLua);
    const std::string table = "<enemy_monster_talk_table><wobbin>"
                              "<attack>one</attack><attack>two</attack><hp25>ouch</hp25><attack>three</attack>"
                              "<useskill><84>take this</84></useskill>"
                              "</wobbin></enemy_monster_talk_table>";
    ASSERT_TRUE(s.m_talkTables.MonsterTalk().Parse(table.data(), table.data() + table.size()));
    CSessionHost::ActorInfo wobbin;
    wobbin.found = true;
    wobbin.nameCardName = "Wobbin";
    host.actorInfo[500] = wobbin;

    std::srand(11);
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(s.GetMonsterTalk(1002, 0, 0, 500));
    EXPECT_EQ(seen, (std::set<std::string>{"Wobbin : one", "Wobbin : two", "Wobbin : three"}));
    EXPECT_EQ(s.GetMonsterTalk(1002, 2, 84, 500), "Wobbin : take this");
    EXPECT_EQ(s.GetMonsterTalk(1002, 5, 0, 500), "Wobbin : ouch");
    EXPECT_EQ(s.GetMonsterTalk(1002, 1, 84, 500), "");
    // A monster that left the view has no name card to speak with.
    EXPECT_EQ(s.GetMonsterTalk(1002, 5, 0, 501), "");
    EXPECT_EQ(s.GetMonsterTalk(1003, 5, 0, 500), "");
    EXPECT_EQ(s.GetMonsterTalk(-1, 5, 0, 500), "");
    EXPECT_EQ(s.GetMonsterTalk(40000, 5, 0, 500), "");
}

TEST_F(SessionGameTables, PetTalkTextOfThePetsClass)
{
    g_serviceType = 1;
    CSessionMgr& s = *session;
    const std::string table = "<monster_talk_table><FARMILIAR><full><feeding>yum</feeding><feeding>more</feeding>"
                              "</full></FARMILIAR></monster_talk_table>";
    ASSERT_TRUE(s.m_talkTables.PetTalk().Parse(table.data(), table.data() + table.size()));
    std::srand(5);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(s.GetPetTalkText(1005, 3, 0));
    EXPECT_EQ(seen, (std::set<std::string>{"yum", "more"}));
    EXPECT_EQ(s.GetPetTalkText(1005, 3, 1), "");
    EXPECT_EQ(s.GetPetTalkText(1010, 3, 0), "");
}

TEST_F(SessionGameTables, InitBuildsTheSoundAndTalkTablesFromTheDataFolder)
{
    g_serviceType = 1;
    ScopedDataFolder data;
    ASSERT_TRUE(data.Write("data\\LuaFiles514\\Lua Files\\Common.lua",
                           "function ReqWeaponHitWaveName(t) if t == 2 then return '_hit_sword.wav' end end\n"
                           "function ReqshadowFactor(job) if job == 1002 then return 0.8 end return -1 end\n"
                           "function ReqJobName(id) if id == 1002 then return 'WOBBIN' end end\n"
                           "function GetRealWeaponId(w) return 2 end\n"));
    ASSERT_TRUE(data.Write("data\\MonsterTalkTable.xml",
                           "<enemy_monster_talk_table><wobbin><dead>bye</dead></wobbin></enemy_monster_talk_table>"));
    ASSERT_TRUE(data.Write("data\\MonsterSkillInfo.xml",
                           "<Monster_Action_Table><wobbin><_84><action>5</action><loopType>1</loopType></_84>"
                           "</wobbin></Monster_Action_Table>"));
    ASSERT_TRUE(data.Write("data\\PetTalkTable.xml",
                           "<monster_talk_table><FARMILIAR><full><feeding>yum</feeding></full></FARMILIAR>"
                           "</monster_talk_table>"));
    CSessionHost::ActorInfo wobbin;
    wobbin.nameCardName = "Wobbin";
    host.actorInfo[500] = wobbin;

    CSessionMgr& s = *session;
    s.m_workingFolder = data.Folder().Path();
    s.Init();
    EXPECT_STREQ(s.GetHitWaveName(4002), "player_metal.wav");
    EXPECT_STREQ(s.GetHitWaveName(1002), "_hit_sword.wav");
    EXPECT_EQ(s.m_hitSounds.WeaponHitWaveNames()[5], "_hit_mace.wav");
    EXPECT_FLOAT_EQ(s.GetNpcLocationRadius(1002, false), 0.8f);
    EXPECT_EQ(s.GetMonsterTalk(1002, 6, 0, 500), "Wobbin : bye");
    int action = 0;
    int loopType = 0;
    s.GetMonsterSkillInfo("WOBBIN", 84, &action, &loopType);
    EXPECT_EQ(action, 5);
    EXPECT_EQ(loopType, 1);
    EXPECT_EQ(s.GetPetTalkText(1005, 3, 0), "yum");
}
