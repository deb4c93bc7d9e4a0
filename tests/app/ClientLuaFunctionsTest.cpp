#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/ClientLuaFunctions.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "../support/ScopeExit.h"
#include "../support/ScopedRestore.h"
#include "../support/ScopedTempFolder.h"
#include "../support/ScopedWorkingFolder.h"
#include "tests/support/MessageBoxAccess.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/fs/Path.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/CModeMgrAccess.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

class ClientLuaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        L = luaL_newstate();
        RegisterClientLuaFunctions(L);
        GetSubChatWndLists() = SubChatWndLists{};
        g_shellHooks = CShellHooks{};
    }
    void TearDown() override
    {
        lua_close(L);
        g_shellHooks = CShellHooks{};
        GetSubChatWndLists() = SubChatWndLists{};
    }
    // Runs a chunk returning one value; the value as text ("error: ..." on failure).
    std::string Eval(const std::string& code)
    {
        if (luaL_loadstring(L, ("return " + code).c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0)
        {
            std::string e = std::string("error: ") + lua_tostring(L, -1);
            lua_pop(L, 1);
            return e;
        }
        std::string v = lua_isnil(L, -1) ? "nil" : (lua_tostring(L, -1) ? lua_tostring(L, -1) : "?");
        lua_pop(L, 1);
        return v;
    }
    lua_State* L = nullptr;
};

// A mode that records what it is sent and runs one action as its whole run.
class RecordingMode : public CMode
{
public:
    explicit RecordingMode(std::function<void()> run) : m_run(std::move(run)) {}
    int OnRun() override
    {
        m_run();
        return 0;
    }
    int SendMsg(int msg, intptr_t a, intptr_t, intptr_t, intptr_t) override
    {
        sent.emplace_back(msg, static_cast<int>(a));
        return 0;
    }
    static inline std::vector<std::pair<int, int>> sent;

private:
    std::function<void()> m_run;
};

} // namespace

TEST_F(ClientLuaTest, RgbAndMessageStrings)
{
    EXPECT_EQ(Eval("RGB(255, 128, 1)"), "98559");
    EXPECT_EQ(Eval("RGB(256, 0, 0)"), "0");
    EXPECT_EQ(Eval("c_GetMsgString(-5)"), "");
    EXPECT_NE(Eval("c_GetMsgString(4103)").find("4103"), std::string::npos);
    EXPECT_EQ(Eval("RGB('x', 0, 0)").rfind("error: ", 0), 0u);
    EXPECT_EQ(Eval("RGB()").rfind("error: ", 0), 0u);
}

TEST_F(ClientLuaTest, TraceValueShowsTheScriptsTextInItsCodePage)
{
    // The data scripts' texts are code-page bytes, as the message table's: "\xC7\xD1\xB1\xDB"
    // is the Korean word for Korean in page 949.
    ScopedRestore page(g_codePage, 949);
    std::vector<platform::MessageBox::Shown> boxes;
    auto previous = TestAccess<platform::MessageBox>::SetHook([&](const platform::MessageBox::Shown& box) {
        boxes.push_back(box);
        return 1;
    });
    ScopeExit restore([&] { TestAccess<platform::MessageBox>::SetHook(previous); });
    EXPECT_EQ(Eval("TraceValue('\xC7\xD1\xB1\xDB 7')"), "\xC7\xD1\xB1\xDB 7");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "\xED\x95\x9C\xEA\xB8\x80 7");
    EXPECT_EQ(boxes[0].title, "Lua error");
}

TEST_F(ClientLuaTest, NumbersOutsideTheIntRangeAreHeldAtItsEnds)
{
    // NaN reads as 0, beyond the range as its ends; the fraction is dropped.
    const struct
    {
        const char* code;
        const char* expected;
    } cases[] = {
        {"c_ReqEmotion(0/0)", "0"},
        {"c_ReqEmotion(1e10)", "2147483647"},
        {"c_ReqEmotion(1/0)", "2147483647"},
        {"c_ReqEmotion(-1e10)", "-2147483648"},
        {"c_ReqEmotion(80.9)", "80"},
        {"RGB(1e10, -1e10, 0/0)", "255"},
        {"c_GetMsgString(-1e300)", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(c.code), c.expected) << c.code;
}

TEST_F(ClientLuaTest, EmotionsGoToTheCurrentMode)
{
    // Without a current mode nothing is sent and the number still comes back.
    EXPECT_EQ(Eval("c_ReqEmotion(80)"), "80");
    RecordingMode::sent.clear();
    int low = 0;
    ScopeExit forgetMode([] {
        g_modeMgr.SetFactory(1, nullptr);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
    });
    g_modeMgr.SetFactory(1, [&]() -> CMode* {
        return new RecordingMode([&] {
            low = std::stoi(Eval("c_ReqEmotion(58)"));
            EXPECT_EQ(Eval("c_ReqEmotion(80)"), "80");
            EXPECT_EQ(Eval("c_ReqEmotion(-1)"), "-1");
            g_modeMgr.Quit();
        });
    });
    g_modeMgr.Run(1, "x.rsw");
    EXPECT_GE(low, 58);
    EXPECT_LE(low, 63);
    const std::vector<std::pair<int, int>> expected = {{31, low}, {31, 80}};
    EXPECT_EQ(RecordingMode::sent, expected);
}

TEST_F(ClientLuaTest, SubChatWindowListsHoldTenRecords)
{
    EXPECT_EQ(Eval("SetSubChatWndList('On', 'first', 1, 2, 3, 4)"), "0");
    EXPECT_EQ(Eval("SetSubChatWndList('on', 'other', 1, 2, 3, 4)"), "0"); // not exactly "On"
    EXPECT_EQ(Eval("SetSubChatWndList('On', 'second', 1, 2, 3, 4)"), "1");
    for (int i = 3; i < 10; ++i)
        Eval("SetSubChatWndList('x', 'more', 0, 0, 0, 0)");
    EXPECT_EQ(Eval("SetSubChatWndList('On', 'eleventh', 1, 2, 3, 77)"), "77");
    const SubChatWndLists& lists = GetSubChatWndLists();
    EXPECT_EQ(lists.on.size() + lists.other.size(), 10u);
    EXPECT_EQ(lists.on.at(1).name, "second");
    EXPECT_EQ(lists.on.at(0).values[3], 4);

    Eval("SetSubChatWndOption('On', 0, 16, 1)");
    Eval("SetSubChatWndOption('On', 0, 22, 1)"); // the kinds above 16 have filters too
    Eval("SetSubChatWndOption('On', 0, 25, 1)"); // no such flag: ignored
    Eval("SetSubChatWndOption('On', 0, 0, 1)");
    Eval("SetSubChatWndOption('On', 9, 1, 1)");   // no such record
    EXPECT_TRUE(lists.on.at(0).options[15]);
    EXPECT_TRUE(lists.on.at(0).options[21]);
    int set = 0;
    for (bool b : lists.on.at(0).options)
        set += b;
    EXPECT_EQ(set, 2);
}

TEST_F(ClientLuaTest, ScriptsFeedTheGameSubsystems)
{
    std::vector<std::string> seen;
    g_shellHooks.scripts.getCmdOnOff = [](const std::string& name) { return name == "/bgm" ? 1 : -1; };
    g_shellHooks.scripts.addTreeSkill = [&](int tab, int id, const std::string& name, int, int, int) {
        seen.push_back("skill " + std::to_string(tab) + " " + std::to_string(id) + " " + name);
    };
    g_shellHooks.scripts.setEffectInfo = [&](int effect, int key, int prop, const std::vector<double>& v,
                                             const std::string&) {
        seen.push_back("effect " + std::to_string(effect) + " " + std::to_string(key) + " " + std::to_string(prop) +
                       " n" + std::to_string(v.size()));
    };
    g_shellHooks.scripts.addToWindow = [&](int id, const std::vector<std::string>& t, const std::vector<int>& n) {
        seen.push_back("window " + std::to_string(id) + " t" + std::to_string(t.size()) + " n" +
                       std::to_string(n.size()));
    };
    EXPECT_EQ(Eval("c_GetCmdOnOffValue('/bgm')"), "1");
    EXPECT_EQ(Eval("c_GetCmdOnOffValue('/none')"), "-1");
    EXPECT_EQ(Eval("c_AddSkillList(1, 5, 'SM_BASH', 1, 2, 3)"), "3");
    Eval("c_AddSkillList(1, 6, '', 1, 2, 3)");
    Eval("c_AddSkillList(1, 7, 'X', -1, 2, 3)");
    g_shellHooks.scripts.setEffectWord = [&](int effect, int index, int command, double value) {
        seen.push_back("word " + std::to_string(effect) + " " + std::to_string(index) + " " +
                       std::to_string(command) + " " + std::to_string(value));
    };
    Eval("SetOtherEffectInfo(500, 7, 20, 1.5)");
    Eval("SetOtherEffectInfo(500, 7, 2, 1.5)"); // no word command
    Eval("SetWindEffectInfo(3, 4, 1, 2, 3)");
    Eval("add_checkAttendance_banner('a', 'b', 1, 2)");
    Eval("add_ingredient(501, 3)");
    const std::vector<std::string> expected = {"skill 1 5 SM_BASH", "word 500 7 20 1.500000", "effect 2343 3 4 n3",
                                               "window 328 t2 n2", "window 290 t0 n2"};
    EXPECT_EQ(seen, expected);
}

TEST_F(ClientLuaTest, EffectSettersReadExactlyTheValuesOfTheirCommand)
{
    std::string seen;
    g_shellHooks.scripts.setEffectInfo = [&](int effect, int key, int prop, const std::vector<double>& v,
                                             const std::string& text) {
        seen = std::to_string(effect) + " " + std::to_string(key) + " " + std::to_string(prop) + " [";
        for (double d : v)
            seen += std::to_string(static_cast<int>(d)) + " ";
        seen += "] '" + text + "'";
    };
    struct Case
    {
        const char* call;
        const char* seen;   // empty: nothing is set
        bool refused;       // a Lua argument error
    };
    const Case cases[] = {
        {"SetWindEffectInfo(0, 10, 'effect\\\\leaf.tga')", "2343 0 10 [] 'effect\\leaf.tga'", false},
        {"SetEZ2STRInfo(2, 47, 'glow.str')", "1412 2 47 [] 'glow.str'", false},
        // A number written as text stays a number.
        {"SetWindEffectInfo(1, 6, 150, '20', 0, 255)", "2343 1 6 [150 20 0 255 ] ''", false},
        // Values past those of the command are not read.
        {"SetWindEffectInfo(0, 10, 'a.tga', 'b.tga')", "2343 0 10 [] 'a.tga'", false},
        {"SetEmitterInfo(0, 7, 1, 2, 3)", "974 0 7 [1 2 ] ''", false},
        {"SetEmitterInfo(0, 0)", "974 0 0 [] ''", false},
        {"SetMagicFloorInfo(1, 42, 9)", "1025 1 42 [9 ] ''", false},
        // A command the setter does not know reads nothing and sets nothing.
        {"SetEZ2STRInfo(0, 99)", "", false},
        {"SetEZ2STRInfo(0, 0)", "", false},
        {"SetAnimatedEmitterInfo(0, 45, 1)", "", false},
        {"SetMagicFloorInfo(0, 15, 1)", "", false},
        // A missing value or one of the wrong kind: refused before anything is set.
        {"SetWindEffectInfo(1, 6, 150, 0, 255)", "", true},
        {"SetEmitterInfo(0, 6, 1, 2, 'x', 4)", "", true},
        {"SetEZ2STRInfo(0, 50)", "", true},
        {"SetWindEffectInfo(0, 10)", "", true},
        {"SetWindEffectInfo(0, 10, {})", "", true},
        {"SetEmitterInfo('a', 1, 1, 2, 3)", "", true},
    };
    for (const Case& c : cases)
    {
        seen.clear();
        const std::string result = Eval(c.call);
        EXPECT_EQ(seen, c.seen) << c.call;
        EXPECT_EQ(result.rfind("error:", 0) == 0, c.refused) << c.call << " gave " << result;
    }
}

TEST_F(ClientLuaTest, DataFoldersMoveOnlyBelowTheProgramFolder)
{
    ScopedTempFolder folder;
    ScopeExit forgetFolders([] { platform::Path::ForgetAll(); });
    ScopedWorkingFolder inFolder(folder.Path());
    ASSERT_TRUE(inFolder.Entered());
    platform::Path::ForgetAll();
    ASSERT_TRUE(folder.Write("old/data.txt", std::string("d")));
    ASSERT_TRUE(folder.Write("old/kept.txt", std::string("k")));
    ASSERT_TRUE(folder.Write("dest/kept.txt", std::string("already")));
    Eval("c_ChangeDirectoryOfDatas('data.txt', 'old', 'new\\\\deep')");
    Eval("c_ChangeDirectoryOfDatas('kept.txt', 'old', 'dest')");
    Eval("c_ChangeDirectoryOfDatas('kept.txt', 'old', '..\\\\escape')");
    Eval("c_ChangeDirectoryOfDatas('kept.txt', 'old', '/tmp')");
    EXPECT_TRUE(folder.Exists("new/deep/data.txt"));
    EXPECT_FALSE(folder.Exists("old/data.txt"));
    EXPECT_TRUE(folder.Exists("old/kept.txt")); // the target existed: nothing moved
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path() / "escape"));
}
