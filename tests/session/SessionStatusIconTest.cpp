#include "RecordingSessionHost.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/SpriteReduction.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"

#include <gtest/gtest.h>

namespace
{

class SessionStatusIcons : public SessionFixture
{
};

TEST_F(SessionStatusIcons, BuiltInTableByGroupAndJob)
{
    CSessionMgr& s = *session;
    EXPECT_STREQ(s.GetEFSTImgFileName(762, 0), "effect\\SWORDCLAN.TGA");
    EXPECT_EQ(s.GetEFSTImgFileName(762, 1), nullptr);
    s.m_jobId = 7;
    EXPECT_EQ(std::string(s.GetEFSTImgFileName(90, 1)), platform::AcpLiteral("effect\\프레임런쳐.tga"));
    s.m_jobId = 4047;
    EXPECT_STREQ(s.GetEFSTImgFileName(90, 1), "effect\\i_p_FIRE.tga");
    for (int status : {12, 41, 42, 289})
        EXPECT_EQ(std::string(s.GetEFSTImgFileName(status, 4)), platform::AcpLiteral("effect\\민첩성증가.tga"));
    EXPECT_EQ(s.GetEFSTImgFileName(0, 5), nullptr);
}

TEST_F(SessionStatusIcons, LuaAnswerComesFirst)
{
    auto* lua = new CLuaBridge();
    lua->Open();
    const std::string script = "function GetEFSTImgFileName(id, group) if id == 762 then return 'lua.tga' end "
                               "return '' end";
    ASSERT_TRUE(lua->RunBuffer(script.c_str(), static_cast<int>(script.size())));
    session->m_sessionLua = lua;
    EXPECT_STREQ(session->GetEFSTImgFileName(762, 5), "lua.tga");
    EXPECT_STREQ(session->GetEFSTImgFileName(763, 0), "effect\\ARCWANDCLAN.TGA");
}

TEST_F(SessionStatusIcons, AirplaneTimeLeft)
{
    testsupport::ManualClock clock(1000);
    std::string text;
    EXPECT_EQ(*session->FormatAirplaneTimeLeft(&text), "00:00:00");
    session->m_playerStatusList.push_back({1140, 1000 + 3723000});
    EXPECT_EQ(*session->FormatAirplaneTimeLeft(&text), "1:2:3");
    EXPECT_TRUE(session->HasPlayerStatus(1140));
    EXPECT_FALSE(session->HasPlayerStatus29());
}

} // namespace

namespace
{

TEST(SessionSkillTree, InitSkillTreeWalksTheInheritedJobsDownward)
{
    RecordingSessionHost host;
    CSessionMgr s;
    s.SetHost(&host);
    auto* lua = new CLuaBridge();
    lua->Open();
    const std::string script = "calls = {}\n"
                               "function GetInheritJob(job) return 2 end\n"
                               "JobInheritTable = { [1] = 11, [2] = 12, [3] = 13 }\n"
                               "JOB_INHERIT_LIST2 = { [11] = 4054, [12] = 4060, [13] = 0 }\n"
                               "function InitSkillTreeView(job, kind) calls[#calls + 1] = job .. ':' .. kind end\n"
                               "function Calls() return table.concat(calls, ',') end";
    ASSERT_TRUE(lua->RunBuffer(script.c_str(), static_cast<int>(script.size())));
    s.m_sessionLua = lua;
    s.m_playerSkills.treeTabs[0].push_back(CSkillInfo());
    CSkillInfo learned;
    learned.skillId = 5;
    s.m_playerSkills.skillList.push_back(learned);
    s.InitSkillTree();
    const char* calls = nullptr;
    ASSERT_TRUE(lua->CallFunc("Calls", ">s", &calls));
    EXPECT_STREQ(calls, "4060:0,4054:2");
    EXPECT_TRUE(s.m_playerSkills.treeTabs.empty());
    EXPECT_EQ(s.m_playerSkills.skillList.size(), 1u);
}

TEST(SessionSkillTree, FailedInheritQueryLeavesTheBundle)
{
    CSessionMgr s;
    s.m_playerSkills.treeTabs[0].push_back(CSkillInfo());
    s.InitSkillTree();
    EXPECT_EQ(s.m_playerSkills.treeTabs.size(), 1u);
}

TEST(SessionSprites, CommonSpritesAreLockedAndMissingOnesSkipped)
{
    struct SpriteHost : RecordingSessionHost
    {
        bool LockResource(const std::string& name) override
        {
            calls.push_back("lock " + name);
            return name != "cursors.spr";
        }
    } host;
    CSessionMgr s;
    s.SetHost(&host);
    s.PreloadCommonSprites();
    const std::vector<std::string> calls = host.Take();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], "lock shadow.act");
    EXPECT_EQ(calls[5], "lock " + platform::AcpLiteral("이팩트\\숫자.spr"));
}

// With the reduction of "SPRITEMODE" 0 in force, the common sheets load halved, but the
// mouse cursor's keep every pixel; the reduction is in force again after.
TEST(SessionSprites, TheCursorSheetsLoadAtFullSizeWhateverTheSpriteMode)
{
    struct LoadingHost : RecordingSessionHost
    {
        bool LockResource(const std::string& name) override
        {
            CRes* res = CResMgr::GetInstance()->GetStr(name);
            if (res)
                res->Lock();
            return res != nullptr;
        }
    } host;
    ScopedDataFolder data;
    fixtures::SprWriter sheet;
    sheet.paletteImages.push_back({8, 6, std::vector<uint8_t>(48, 3), {}});
    const std::vector<uint8_t> bytes = sheet.Bytes();
    for (const char* name : {"data\\sprite\\cursors.spr", "data\\sprite\\shadow.spr"})
        ASSERT_TRUE(data.Write(name, std::string(bytes.begin(), bytes.end())));
    const ScopeExit restore([] {
        SetSpriteReductionMode(2);
        CResMgr::GetInstance()->UnloadAll();
        CResMgr::GetInstance()->GetReporter().Clear();
    });
    testsupport::MessageBoxRecorder boxes; // the action files and digits are missing
    SetSpriteReductionMode(0);
    CSessionMgr s;
    s.SetHost(&host);
    s.PreloadCommonSprites();

    struct Expected
    {
        const char* name;
        int width, height, halved;
    };
    for (const Expected& e : {Expected{"cursors.spr", 8, 6, 0}, Expected{"shadow.spr", 4, 3, 1}})
    {
        const auto* spr = dynamic_cast<const CSprRes*>(CResMgr::GetInstance()->Get(e.name));
        ASSERT_NE(spr, nullptr) << e.name;
        const SprImg* image = spr->GetImage(0, 0);
        ASSERT_NE(image, nullptr) << e.name;
        EXPECT_EQ(image->width, e.width) << e.name;
        EXPECT_EQ(image->height, e.height) << e.name;
        EXPECT_EQ(image->halvedWidth, e.halved) << e.name;
    }
    EXPECT_EQ(g_spriteHalfWidth, 1);
    EXPECT_EQ(g_spriteHalfHeight, 1);
}

} // namespace
