#include "session/CJobLookTables.h"

#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

const char* const kJobLookScripts = R"lua(
function ReqAccName(id) if id == 7 then return "_acc7" end return nil end
function ReqWeaponName(c) if c == 2 then return "_sword" end return nil end
function ReqPCJobName(id) if id == 4008 then return "Lord Knight" end return "" end
function ReqPCJobNameMan(id) if id == 4008 then return "Lord Knight (m)" end return "" end
function ReqPCJobNameWoman(id) return "" end
function ReqJobName(id) if id == 1002 then return "WOBBIN" end return nil end
)lua";

struct JobLookBuilt
{
    JobLookBuilt()
    {
        lua.Open();
        EXPECT_TRUE(lua.RunBuffer(kJobLookScripts, static_cast<int>(std::strlen(kJobLookScripts))));
        tables.BuildJobSpriteNames(lua);
        tables.BuildJobNames(lua);
        tables.BuildJobWeaponFolders();
    }
    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    CJobLookTables tables;
};

const JobLookBuilt& JobLookShared()
{
    static JobLookBuilt built;
    return built;
}

std::string Acp(const char* utf8) { return platform::AcpLiteral(utf8); }

} // namespace

TEST(CJobLookTables, TablesHaveTheirSizes)
{
    const CJobLookTables& t = JobLookShared().tables;
    EXPECT_EQ(t.JobSpriteNames().size(), 28053u);
    EXPECT_EQ(t.AccessoryNames().size(), 3000u);
    EXPECT_EQ(t.WeaponNames().size(), 105u);
    EXPECT_EQ(t.JobNames().size(), 32003u);
    EXPECT_EQ(CJobLookTables::JobTableIndex(4001), 51);
    EXPECT_EQ(CJobLookTables::JobTableIndex(3950), 3950);
    EXPECT_EQ(CJobLookTables::JobTableIndex(32002), 28052);
    EXPECT_EQ(CJobLookTables::JobTableIndex(32003), -1);
    EXPECT_EQ(CJobLookTables::JobTableIndex(-5), -1);
}

TEST(CJobLookTables, LookNamesByJob)
{
    const CJobLookTables& t = JobLookShared().tables;
    std::string s;
    EXPECT_EQ(*t.GetJobSpriteName(&s, CJobLookTables::JobTableIndex(4252)), "DRAGON_KNIGHT");
    EXPECT_EQ(*t.GetJobSpriteName(&s, CJobLookTables::JobTableIndex(22)), Acp("결혼"));
    EXPECT_EQ(*t.GetJobSpriteName(&s, CJobLookTables::JobTableIndex(4053)), Acp("초보자"));
    EXPECT_EQ(*t.GetJobSpriteName(&s, CJobLookTables::JobTableIndex(23)), Acp("슈퍼노비스"));
    EXPECT_EQ(*t.GetJobImfName(&s, CJobLookTables::JobTableIndex(23)), Acp("초보자"));
    EXPECT_EQ(*t.GetJobImfName(&s, CJobLookTables::JobTableIndex(1)), Acp("검사"));
    EXPECT_EQ(t.GetJobPaletteName(CJobLookTables::JobTableIndex(14)), Acp("크루"));
    EXPECT_EQ(t.GetJobPaletteName(CJobLookTables::JobTableIndex(15)), Acp("몽크"));
    EXPECT_EQ(t.GetJobShieldFolder(CJobLookTables::JobTableIndex(4316)), "SKY_EMPEROR\\SKY_EMPEROR2");
    EXPECT_EQ(t.GetJobWeaponFolder(CJobLookTables::JobTableIndex(4316)), "SKY_EMPEROR\\SKY_EMPEROR");
    EXPECT_EQ(t.GetJobWeaponFolder(CJobLookTables::JobTableIndex(1)), Acp("검사\\검사"));
    EXPECT_EQ(*t.GetJobSpriteName(&s, 99999), "");
    EXPECT_EQ(*t.GetSexName(&s, 1), Acp("남"));
    EXPECT_EQ(*t.GetShieldName(&s, 4), Acp("_미러쉴드"));
    EXPECT_EQ(*t.GetWeaponName(&s, 2), "_sword");
    EXPECT_EQ(*t.GetWeaponName(&s, 3), "");
    EXPECT_EQ(*t.GetAccessoryName(&s, 0), "");
    EXPECT_EQ(*t.GetAccessoryName(&s, 7), "_acc7");
    EXPECT_EQ(*t.GetAccessoryName(&s, 8), Acp("_병아리모자"));
    EXPECT_EQ(*t.GetAccessoryName(&s, 3000), Acp("_병아리모자"));
    EXPECT_EQ(t.GetHeadNumber(4, 1, false), "5");
    EXPECT_EQ(t.GetHeadNumber(4, 0, false), "1");
    EXPECT_EQ(t.GetHeadNumber(99, 0, false), "13");
    EXPECT_EQ(t.GetHeadNumber(0, 0, true), "10");
}

TEST(CJobLookTables, JobNamesBySexAndId)
{
    const CJobLookTables& t = JobLookShared().tables;
    auto mountToBase = [](int job) { return job == 4014 ? 4008 : job; };
    EXPECT_STREQ(t.GetJobName(4014, 1, 0, mountToBase), "Lord Knight (m)");
    EXPECT_STREQ(t.GetJobName(4014, 0, 0, mountToBase), "Lord Knight");
    EXPECT_STREQ(t.GetJobName(4014, -1, 1, mountToBase), "Lord Knight (m)");
    EXPECT_EQ(std::string(t.GetJobName(6017, -1, 0)), Acp("여\\활용병"));
    EXPECT_STREQ(t.GetJobName(6047, -1, 0), "Ruroze");
    EXPECT_STREQ(t.GetJobName(6052, -1, 0), "MER_ELEANOR");
    EXPECT_STREQ(t.GetJobName(1002, -1, 0), "WOBBIN");
    EXPECT_STREQ(t.GetJobName(32003, -1, 0), "");
    EXPECT_STREQ(t.GetJobName(-1, -1, 0), "");
}
