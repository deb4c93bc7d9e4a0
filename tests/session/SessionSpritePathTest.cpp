#include "RecordingSessionHost.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CUIResourceMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionSpriteNameTables.h"
#include "session/ISpritePathBuilder.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// Answers every request with a text naming the request and its values, and corrects
// head styles above 20 to 13 as the client's builder corrects out-of-range heads.
class SpyBuilder : public ISpritePathBuilder
{
public:
    static std::string Join(const char* what, std::initializer_list<int> values)
    {
        std::string text = what;
        for (int v : values)
            text += " " + std::to_string(v);
        return text;
    }
    std::string BodyName(int kind, int job, int sex, int costumeFlag, int mode) override
    {
        return Join("body", {kind, job, sex, costumeFlag, mode});
    }
    std::string BodyPaletteName(int job, int sex, int palette, int costumeFlag, int mode) override
    {
        return Join("bodypal", {job, sex, palette, costumeFlag, mode});
    }
    std::string HeadName(int kind, int job, int sex, int& headStyle) override
    {
        if (headStyle > 20)
            headStyle = 13;
        return Join("head", {kind, job, sex, headStyle});
    }
    std::string HeadPaletteName(int headStyle, int job, int sex, int palette) override
    {
        return Join("headpal", {headStyle, job, sex, palette});
    }
    std::string AccessoryName(int kind, int job, int sex, int accessoryId) override
    {
        return Join("acc", {kind, job, sex, accessoryId});
    }
    std::string ShieldName(int kind, int job, int sex, int shieldItemId) override
    {
        return Join("shield", {kind, job, sex, shieldItemId});
    }
    std::string RobeName(int kind, int job, int sex, int robeId, bool useMount) override
    {
        return Join("robe", {kind, job, sex, robeId, useMount ? 1 : 0});
    }
    std::string ImfName(int job, int sex) override { return Join("imf", {job, sex}); }
};

class SessionSpritePaths : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        session->SetSpritePathBuilder(&builder);
    }
    void UseLua(const std::string& script)
    {
        auto* lua = new CLuaBridge();
        lua->Open();
        ASSERT_TRUE(lua->RunBuffer(script.c_str(), static_cast<int>(script.size())));
        session->m_sessionLua = lua;
    }

    SpyBuilder builder;
};

TEST_F(SessionSpritePaths, CallerLookGoesToTheBuilderWithTheFileKind)
{
    CSessionMgr& s = *session;
    std::string out;
    int head = 25;
    EXPECT_EQ(s.GetBodyActName(&out, 7, 1, 2, 3), &out);
    EXPECT_EQ(out, "body 0 7 1 2 3");
    EXPECT_EQ(*s.GetBodySprName(&out, 7, 1, 2, 3), "body 1 7 1 2 3");
    EXPECT_EQ(*s.GetBodyPaletteName(&out, 7, 0, 4, 2, 3), "bodypal 7 0 4 2 3");
    EXPECT_EQ(*s.GetHeadActName(&out, 4008, 0, &head), "head 0 4008 0 13");
    // The builder's correction reaches the caller.
    EXPECT_EQ(head, 13);
    EXPECT_EQ(*s.GetHeadSprName(&out, 4008, 0, &head), "head 1 4008 0 13");
    EXPECT_EQ(*s.GetHeadPaletteName(&out, 5, 4008, 0, 2), "headpal 5 4008 0 2");
    EXPECT_EQ(*s.GetAccessoryActName(&out, 1, 1, 17), "acc 0 1 1 17");
    EXPECT_EQ(*s.GetAccessorySprName(&out, 1, 1, 17), "acc 1 1 1 17");
    EXPECT_EQ(*s.GetShieldActName(&out, 1, 0, 2101), "shield 0 1 0 2101");
    EXPECT_EQ(*s.GetShieldSprName(&out, 1, 0, 2101), "shield 1 1 0 2101");
    EXPECT_EQ(*s.GetRobeActName(&out, 9, 4054, 1, false), "robe 0 4054 1 9 0");
    EXPECT_EQ(*s.GetRobeSprName(&out, 9, 4054, 1, true), "robe 1 4054 1 9 1");
    EXPECT_EQ(*s.GetImfName(&out, 4054, 1, 3), "imf 4054 1");
}

TEST_F(SessionSpritePaths, PlayerLookUsesMountedJobSexAndHeadStyle)
{
    CSessionMgr& s = *session;
    s.m_jobId = 4258;
    s.m_playerOption = 1u << 5; // riding: the mounted job is 4281
    s.SetSex(1);
    s.m_headStyle = 30;
    s.m_headPalette = 4;
    std::string out;
    EXPECT_EQ(*s.GetPlayerHeadActName(&out), "head 0 4281 1 13");
    EXPECT_EQ(*s.GetPlayerHeadSprName(&out), "head 1 4281 1 13");
    // A name query leaves the player's own head style alone.
    EXPECT_EQ(s.m_headStyle, 30);
    EXPECT_EQ(*s.GetPlayerHeadPaletteName(&out), "headpal 30 4258 1 4");
    EXPECT_EQ(*s.GetPlayerImfName(&out), "imf 4258 1");
}

TEST_F(SessionSpritePaths, DefaultPaletteKindChangesOnlyAnUnsetKind)
{
    struct Case
    {
        int kind, type, expected;
    };
    const Case cases[] = {{0, 1, 2}, {0, 6, 7}, {0, 7, 1}, {0, 0, 1}, {0, -3, 1}, {3, 5, 3}};
    for (const Case& c : cases)
    {
        int kind = c.kind;
        CSessionMgr::DefaultPaletteKind(&kind, c.type);
        EXPECT_EQ(kind, c.expected) << c.kind << " " << c.type;
    }
}

TEST_F(SessionSpritePaths, GarmentDrawOrderAsksTheMatchingLuaFunction)
{
    UseLua("calls = {}\n"
           "function DrawOnTop(robe, sex, job, a, b) calls[#calls + 1] = 'old ' .. robe .. ' ' .. sex .. ' ' .. job"
           " .. ' ' .. a .. ' ' .. b; return job == 4054 end\n"
           "function _New_DrawOnTop(robe, sex, job, a, b) calls[#calls + 1] = 'new ' .. job; return job ~= 4054, 7 end\n"
           "function Last() return calls[#calls] end\n");
    CSessionMgr& s = *session;
    s.m_jobId = 4054;
    s.m_robeId = 9;
    s.SetSex(1);
    const char* last = nullptr;

    // Without the new layer tables the mounted flag changes nothing.
    for (bool mounted : {false, true})
    {
        EXPECT_TRUE(s.IsGarmentDrawnOnTop(2, 3, mounted));
        ASSERT_TRUE(s.m_sessionLua->CallFunc("Last", ">s", &last));
        EXPECT_STREQ(last, "old 9 1 4054 2 3");
    }

    s.m_hasNewLayerTables = 1;
    EXPECT_FALSE(s.IsGarmentDrawnOnTop(0, 0, false));
    ASSERT_TRUE(s.m_sessionLua->CallFunc("Last", ">s", &last));
    EXPECT_STREQ(last, "new 4054");
    s.IsGarmentDrawnOnTop(0, 0, true);
    ASSERT_TRUE(s.m_sessionLua->CallFunc("Last", ">s", &last));
    EXPECT_EQ(std::string(last), "new " + std::to_string(CSessionMgr::GetAllJobMountId(4054)));
}

TEST_F(SessionSpritePaths, FailedLuaCallsGiveTheirFallBacks)
{
    CSessionMgr& s = *session;
    EXPECT_TRUE(s.IsGarmentDrawnOnTop(0, 0, false));
    EXPECT_FALSE(s.IsTopLayer());
    UseLua("function IsTopLayer(id) return id == 9 end\n");
    EXPECT_TRUE(s.IsGarmentDrawnOnTop(0, 0, false));
    s.m_robeId = 9;
    EXPECT_TRUE(s.IsTopLayer());
    EXPECT_FALSE(s.IsTopLayer(8));
}

// Knows only the files it is given.
class FileHost : public RecordingSessionHost
{
public:
    std::set<std::string> files;
    bool ResourceExists(const std::string& name) override { return files.count(name) > 0; }
};

TEST_F(SessionSpritePaths, MonsterNamesNeedAJobNameAndAKnownFile)
{
    CLuaBridge lua;
    lua.Open();
    const std::string script = "function ReqJobName(id) if id == 1002 then return 'WOBBIN' end return '' end\n";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    session->m_jobLooks.BuildJobNames(lua);
    FileHost files;
    files.files.insert(platform::AcpLiteral("몬스터\\") + "WOBBIN.spr");
    session->SetHost(&files);

    std::string out = "stale";
    EXPECT_EQ(*session->GetMonsterSprName(&out, 1002), platform::AcpLiteral("몬스터\\") + "WOBBIN.spr");
    // The action file is not known to the resource manager.
    EXPECT_EQ(*session->GetMonsterActName(&out, 1002), "");
    for (int job : {1003, -1, 32003, 1 << 30})
        EXPECT_EQ(*session->GetMonsterSprName(&out, job), "") << job;
}

// The weapon a character holds is named by the weapon class the data maps its look value
// to: a weapon sprite file for a view value past the class table is still found.
TEST_F(SessionSpritePaths, WeaponFilesTakeTheClassTheDataMapsTheLookValueTo)
{
    UseLua("function ReqWeaponName(c) if c == 2 then return '_sword' end if c == 3 then return '_axe' end end\n"
           "function GetRealWeaponId(w) if w == 1101 then return 2 end return w end\n");
    session->m_jobLooks.BuildJobSpriteNames(*session->m_sessionLua);
    session->m_jobLooks.BuildJobWeaponFolders();
    const CSessionSpriteNameTables tables(*session);
    CUIResourceMgr paths;
    paths.SetTables(&tables);
    const std::string folder = platform::AcpLiteral("인간족\\검사\\검사_") + platform::AcpLiteral("남");
    EXPECT_EQ(paths.GetWeaponName(1, 1, 1, 1101, -1), folder + "_sword.spr");
    EXPECT_EQ(paths.GetWeaponName(0, 1, 1, 3, -1), folder + "_axe.act") << "a class maps to itself";
    EXPECT_EQ(paths.GetWeaponName(1, 1, 1, 1102, -1), folder + ".spr") << "no class: no weapon word";
}

// The weapon folders are kept by job table index like the other look tables: a job past
// 3950 finds its own folder, not the novice's at the same number.
TEST_F(SessionSpritePaths, WeaponFilesOfAnAdvancedJobComeFromItsOwnFolder)
{
    UseLua("function ReqWeaponName(c) if c == 2 then return '_sword' end end\n"
           "function GetRealWeaponId(w) return w end\n");
    session->m_jobLooks.BuildJobSpriteNames(*session->m_sessionLua);
    session->m_jobLooks.BuildJobWeaponFolders();
    const CSessionSpriteNameTables tables(*session);
    CUIResourceMgr paths;
    paths.SetTables(&tables);
    const std::string male = platform::AcpLiteral("남");
    struct Case
    {
        int job;
        const char* folder;
    };
    for (const Case& c : {Case{4054, "인간족\\룬나이트\\룬나이트_"}, Case{4008, "인간족\\기사\\기사_"},
                          Case{4047, "인간족\\권성\\권성_"}, Case{7, "인간족\\기사\\기사_"}})
        EXPECT_EQ(paths.GetWeaponName(1, c.job, 1, 2, -1), platform::AcpLiteral(c.folder) + male + "_sword.spr")
            << c.job;
}

TEST_F(SessionSpritePaths, EmotionCommandsAreTheWordsLuaKnows)
{
    CSessionMgr& s = *session;
    EXPECT_FALSE(s.IsEmotionCommand("/lv"));
    UseLua("function ReqEmotionByMsgStr(word) if word == '/lv' then return 3 end"
           " if word == '/x' then return 0 end return -1 end\n");
    struct Case
    {
        const char* line;
        bool emotion;
    };
    const Case cases[] = {{"/lv", true}, {"  /LV  and more", true}, {"/x", true}, {"/sit", false},
                          {"", false},   {"   ", false},           {nullptr, false}};
    for (const Case& c : cases)
        EXPECT_EQ(s.IsEmotionCommand(c.line), c.emotion) << (c.line ? c.line : "null");
}

// An action whose motions each carry one clip at x = the motion's number.
std::unique_ptr<CActRes> MakeAct(int motions, float delay)
{
    fixtures::ActWriter writer;
    writer.actions.resize(1);
    for (int i = 0; i < motions; ++i)
    {
        fixtures::ActWriter::Motion m;
        fixtures::ActWriter::Clip clip;
        clip.x = i;
        m.clips.push_back(clip);
        writer.actions[0].push_back(m);
    }
    writer.delays = {delay};
    const std::vector<uint8_t> bytes = writer.Bytes();
    auto act = std::make_unique<CActRes>();
    EXPECT_TRUE(act->LoadFromMemory("data\\sprite\\layer.act", bytes.data(), bytes.size()));
    return act;
}

TEST_F(SessionSpritePaths, LayerFrameFollowsTheBodyFrameAndTheClock)
{
    testsupport::ManualClock clock(10000);
    const auto body = MakeAct(2, 4.0f);
    const auto layer = MakeAct(6, 2.0f);
    const auto zeroDelay = MakeAct(6, 0.0f);
    int frame = -1;

    // 3 layer motions per body motion; each step lasts 24 x 2 ms.
    clock.Set(10000 + 48 * 4);
    const CMotion* motion = CSessionMgr::GetLayerFrame(body.get(), layer.get(), 0, 1, 10000, &frame);
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(frame, 4 % 3 + 3);
    EXPECT_EQ(motion, &layer->GetMotion(0, frame));

    // A delay of 0 counts as 4.
    clock.Set(10000 + 96 * 2);
    ASSERT_NE(CSessionMgr::GetLayerFrame(body.get(), zeroDelay.get(), 0, 0, 10000, &frame), nullptr);
    EXPECT_EQ(frame, 2);

    const auto five = MakeAct(5, 2.0f);
    EXPECT_EQ(CSessionMgr::GetLayerFrame(body.get(), five.get(), 0, 0, 10000, &frame), nullptr);
    EXPECT_EQ(CSessionMgr::GetLayerFrame(layer.get(), body.get(), 0, 0, 10000, &frame), nullptr);
    EXPECT_EQ(CSessionMgr::GetLayerFrame(body.get(), body.get(), 0, 0, 10000, &frame), nullptr);
    EXPECT_EQ(CSessionMgr::GetLayerFrame(nullptr, layer.get(), 0, 0, 10000, &frame), nullptr);
    EXPECT_EQ(CSessionMgr::GetLayerFrame(body.get(), layer.get(), 3, 0, 10000, &frame), nullptr);
}

} // namespace
