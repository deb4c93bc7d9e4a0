#include "app/CCommandLine.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CCommandLine, ReadsLauncherDataFields)
{
    CCommandLine cl;
    cl.Parse("1vel1 -t:TOKEN123 player7 Y edition word");
    EXPECT_TRUE(cl.HasRunToken());
    EXPECT_TRUE(cl.HasLauncherData());
    EXPECT_EQ(cl.Token(), "TOKEN123");
    EXPECT_EQ(cl.UserId(), "player7");
    EXPECT_EQ(cl.FlagChar(), 'Y');
    EXPECT_EQ(cl.Edition(), "edition word");
    EXPECT_EQ(cl.ClientInfoFile(), "sclientinfo.xml");
    EXPECT_EQ(cl.Text().find("TOKEN123"), std::string::npos);
}

TEST(CCommandLine, SwitchTable)
{
    struct Case
    {
        const char* line;
        bool replay, launcher, runToken, pc;
        const char* edition;
    } cases[] = {
        {"Replay 1vel1 -t:tok id c Ed", true, false, true, false, ""},
        {"1qm1 1ziv1", false, false, true, false, "QmZivrak"},
        {"1qm1 1vel1", false, false, true, false, "Dev"},
        {"1qm1 1ziv1 -t:tok id c LauncherEd", false, true, true, false, "LauncherEd"},
        {"pc", false, false, false, false, ""},
        {"1pk1 pc", false, false, true, true, ""},
        // Tests never match inside the token.
        {"-t:1vel1pcReplay id c E", false, true, false, false, "E"},
        {"", false, false, false, false, ""},
    };
    for (const Case& c : cases)
    {
        CCommandLine cl;
        cl.Parse(c.line);
        EXPECT_EQ(cl.IsReplay(), c.replay) << c.line;
        EXPECT_EQ(cl.HasLauncherData(), c.launcher) << c.line;
        EXPECT_EQ(cl.HasRunToken(), c.runToken) << c.line;
        EXPECT_EQ(cl.IsPc(), c.pc) << c.line;
        EXPECT_EQ(cl.Edition(), c.edition) << c.line;
        if (c.replay)
        {
            EXPECT_TRUE(cl.Token().empty());
            EXPECT_TRUE(cl.UserId().empty());
        }
    }
}

TEST(CCommandLine, LauncherDataWithoutItsBlanksStopsAtTheEnd)
{
    struct Case
    {
        const char* line;
        const char* token;
        const char* user;
        char flag;
        const char* edition;
    } cases[] = {
        {"1vel1 -t:", "", "", 0, ""},
        {"1vel1 -t:abc", "abc", "", 0, ""},
        {"1vel1 -t:abc ", "abc", "", 0, ""},
        {"1vel1 -t:abc user", "abc", "user", 0, ""},
        {"1vel1 -t:abc user ", "abc", "user", 0, ""},
        {"1vel1 -t:abc user F", "abc", "user", 'F', ""},
        {"1vel1 -t:abc user F_", "abc", "user", 'F', ""},
    };
    for (const Case& c : cases)
    {
        CCommandLine cl;
        cl.Parse(c.line);
        EXPECT_EQ(cl.Token(), c.token) << c.line;
        EXPECT_EQ(cl.UserId(), c.user) << c.line;
        EXPECT_EQ(cl.FlagChar(), c.flag) << c.line;
        EXPECT_EQ(cl.Edition(), c.edition) << c.line;
    }
}

TEST(CCommandLine, LongFieldsAreCutToTheirBuffers)
{
    CCommandLine cl;
    const std::string token(700, 'T'), user(40, 'u'), edition(40, 'e');
    cl.Parse("1vel1 -t:" + token + " " + user + " X " + edition + " /account:" + std::string(100, 'f'));
    EXPECT_EQ(cl.Token().size(), 499u);
    EXPECT_EQ(cl.UserId().size(), 23u);
    EXPECT_EQ(cl.Edition().size(), 23u);
    EXPECT_TRUE(cl.AccountFileGiven());
    EXPECT_EQ(cl.ClientInfoFile().size(), 63u);
}

TEST(CCommandLine, AccountFileEndsAtABlankOrTab)
{
    CCommandLine cl;
    cl.Parse("1vel1 /account:other.xml\tmore");
    EXPECT_EQ(cl.ClientInfoFile(), "other.xml");
    cl.Parse("/account:mine.xml 1vel1");
    EXPECT_EQ(cl.ClientInfoFile(), "mine.xml");
}

TEST(CCommandLine, TokenIsOverwrittenInTheArguments)
{
    char a0[] = "velkaris", a1[] = "1vel1", a2[] = "-t:SECRET", a3[] = "me", a4[] = "F", a5[] = "Ed";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    CCommandLine cl;
    cl.ParseArgs(6, argv);
    EXPECT_EQ(cl.Token(), "SECRET");
    EXPECT_EQ(cl.Edition(), "Ed"); // the flag "F" and edition come as separate arguments
    EXPECT_EQ(std::strstr(argv[2], "SECRET"), nullptr);
    cl.ClearToken();
    EXPECT_TRUE(cl.Token().empty());
}
