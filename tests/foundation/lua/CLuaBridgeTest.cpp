#include "foundation/lua/CLuaBridge.h"

#include "tests/support/LuaChunkWriter.h"
#include "tests/support/MemoryScriptSource.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstring>

using testsupport::CompileLuaChunk;
using testsupport::MemoryScriptSource;
using testsupport::MessageBoxRecorder;

namespace
{

const char kQueries[] = R"(
calls = 0
function add(a, b) calls = calls + 1; return a + b end
function same(x) calls = calls + 1; return x end
function nothing() calls = calls + 1; return nil end
function twelve() return 12 end
function greet(name) return "hi " .. name end
function negate(flag) return not flag end
function half(x) return x / 2 end
function job(id, sex) return id * 10, sex, "Novice", id + 1, -1, 0 end
function sum3(a, b, c) return a + b + c end
function fail() error("boom") end
Items = { count = 3, name = "Potion", ratio = 1.5, [7] = 70, sub = { depth = 2 }, weight = "25", rate = "0.5" }
function Items.price(id) return id * 100 end
)";

// The same query script, served as source from the disk or compiled from the archives.
enum class Form
{
    SourceOnDisk,
    CompiledInArchive,
};

class LuaCalls : public ::testing::TestWithParam<Form>
{
protected:
    void SetUp() override
    {
        if (GetParam() == Form::SourceOnDisk)
        {
            files.AddDiskFile("LuaFiles514\\queries.lua", kQueries);
        }
        else
        {
            std::string chunk = CompileLuaChunk(kQueries);
            ASSERT_FALSE(chunk.empty());
            ASSERT_EQ(chunk[0], '\x1b');
            files.AddArchiveFile("LuaFiles514\\queries.lub", chunk);
        }
        bridge.Open();
        ASSERT_TRUE(bridge.LoadScript("queries", true, false));
        ASSERT_TRUE(boxes.Boxes().empty());
    }

    int Calls() { return bridge.GetGlobalNumber("calls"); }

    MessageBoxRecorder boxes;
    MemoryScriptSource files;
    CLuaBridge bridge;
};

TEST_P(LuaCalls, EverySignatureKindStoresItsResults)
{
    int sum = 0;
    EXPECT_TRUE(bridge.CallFunc("add", "dd>d", 2, 3, &sum));
    EXPECT_EQ(sum, 5);

    struct Truncation
    {
        double value;
        int expected;
    } truncations[] = {{2.9, 2}, {-2.9, -2}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
    for (const Truncation& t : truncations)
    {
        int out = 99;
        EXPECT_TRUE(bridge.CallFunc("same", "l>d", t.value, &out));
        EXPECT_EQ(out, t.expected) << t.value;
    }

    const char* text = "unset";
    EXPECT_TRUE(bridge.CallFunc("nothing", "d>s", 1, &text));
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(bridge.CallFunc("twelve", ">s", &text));
    EXPECT_STREQ(text, "12");
    EXPECT_TRUE(bridge.CallFunc("greet", "s>s", "Velka", &text));
    EXPECT_STREQ(text, "hi Velka");

    bool flag = false;
    EXPECT_TRUE(bridge.CallFunc("negate", "b>b", 0x100, &flag)); // low byte 0: false
    EXPECT_TRUE(flag);
    EXPECT_TRUE(bridge.CallFunc("negate", "b>b", 1, &flag));
    EXPECT_FALSE(flag);

    double half = 0;
    EXPECT_TRUE(bridge.CallFunc("half", "l>l", 5.0, &half));
    EXPECT_DOUBLE_EQ(half, 2.5);

    int a = 0, b = 0, d = 0, e = 0, f = 0;
    const char* name = nullptr;
    EXPECT_TRUE(bridge.CallFunc("job", "dd>ddsddd", 4, 1, &a, &b, &name, &d, &e, &f));
    EXPECT_EQ(a, 40);
    EXPECT_EQ(b, 1);
    EXPECT_STREQ(name, "Novice");
    EXPECT_EQ(d, 5);
    EXPECT_EQ(e, -1);
    EXPECT_EQ(f, 0);

    int total = 0;
    EXPECT_TRUE(bridge.CallFunc("sum3", "ddd>d", 1, 2, 3, &total));
    EXPECT_EQ(total, 6);

    int price = 0;
    EXPECT_TRUE(bridge.CallTableFunc("Items", "price", "d>d", 7, &price));
    EXPECT_EQ(price, 700);

    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(lua_gettop(bridge.GetState()), 0);
}

TEST_P(LuaCalls, ResultOfTheWrongTypeGivesZeroOrNull)
{
    int number = 7;
    const char* text = "x";
    double real = 3;
    EXPECT_TRUE(bridge.CallFunc("greet", "s>d", "x", &number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(bridge.CallFunc("negate", "b>s", 1, &text));
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(bridge.CallFunc("greet", "s>l", "x", &real));
    EXPECT_EQ(real, 0.0);
}

TEST_P(LuaCalls, TextResultOutlivesACollectionUntilTheNextCall)
{
    const char* text = nullptr;
    ASSERT_TRUE(bridge.CallFunc("greet", "s>s", "collector", &text));
    lua_gc(bridge.GetState(), LUA_GCCOLLECT, 0);
    EXPECT_STREQ(text, "hi collector");
}

TEST_P(LuaCalls, MissingOrFailingFunctionShowsOneBoxAndLeavesTheStackEmpty)
{
    struct Case
    {
        const char* function;
        const char* message;
    } cases[] = {{"absent", "attempt to call a nil value"}, {"fail", "boom"}, {"Items", "attempt to call a table value"}};
    for (const Case& c : cases)
    {
        boxes.Clear();
        int out = 0;
        EXPECT_FALSE(bridge.CallFunc(c.function, "d>d", 1, &out));
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.function;
        EXPECT_EQ(boxes.Boxes()[0].title, c.function);
        EXPECT_NE(boxes.Boxes()[0].text.find(c.message), std::string::npos) << boxes.Boxes()[0].text;
        EXPECT_EQ(boxes.Boxes()[0].text.back(), '\n');
        EXPECT_EQ(lua_gettop(bridge.GetState()), 0);
    }
}

TEST_P(LuaCalls, TableCallOnAValueThatIsNoTableFailsQuietlyForTheProcess)
{
    int out = 0;
    EXPECT_FALSE(bridge.CallTableFunc("calls", "price", "d>d", 1, &out));
    EXPECT_FALSE(bridge.CallTableFunc("NoSuchTable", "price", "d>d", 1, &out));
    EXPECT_FALSE(bridge.CallTableFunc("Items", "count", "d>d", 1, &out));
    EXPECT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(lua_gettop(bridge.GetState()), 0);
}

TEST_P(LuaCalls, SignatureThatDoesNotFitIsRefusedBeforeTheFunctionRuns)
{
    int out = 0;
    double real = 0;
    struct Case
    {
        const char* signature;
        const char* text;
    } cases[] = {
        {"dx>d", "invalid option (x)"},
        {"d>>d", "invalid option (>)"},
        {"d>dq", "invalid option (q)"},
    };
    for (const Case& c : cases)
    {
        boxes.Clear();
        EXPECT_FALSE(bridge.CallFunc("same", c.signature, 1, &out, &out));
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.signature;
        EXPECT_EQ(boxes.Boxes()[0].text, c.text);
        EXPECT_EQ(boxes.Boxes()[0].title, "same");
    }
    // Values that do not match the letters: too few, too many, or the wrong kind.
    EXPECT_FALSE(bridge.CallFunc("same", "d>d", 1));
    EXPECT_FALSE(bridge.CallFunc("same", "d>d", 1, &out, &out));
    EXPECT_FALSE(bridge.CallFunc("same", "d>d", 1, &real));
    EXPECT_FALSE(bridge.CallFunc("same", "s>d", 1, &out));
    EXPECT_FALSE(bridge.CallFunc("same", "d>d", "one", &out));
    EXPECT_EQ(Calls(), 0);
    EXPECT_EQ(lua_gettop(bridge.GetState()), 0);
}

TEST_P(LuaCalls, GlobalsAndTableFieldsReadWithTheirDefaults)
{
    const char* globals = "text = 'abc'; numtext = '12'; real = 7.8; neg = -7.8";
    ASSERT_TRUE(bridge.RunBuffer(globals, static_cast<int>(std::strlen(globals))));
    struct Case
    {
        const char* name;
        int number;
        const char* text;
    } cases[] = {
        {"text", -1, "abc"}, {"numtext", 12, "12"}, {"real", 7, "7.8"},
        {"neg", -7, "-7.8"}, {"missing", -1, ""},  {"Items", -1, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(bridge.GetGlobalNumber(c.name), c.number) << c.name;
        std::string text = "old";
        bridge.GetGlobalString(&text, c.name);
        EXPECT_EQ(text, c.text) << c.name;
    }

    EXPECT_EQ(bridge.GetTableInt("Items", "count"), 3);
    EXPECT_EQ(bridge.GetTableInt("Items", 7), 70);
    EXPECT_EQ(bridge.GetTableInt("Items", "name"), -1);
    EXPECT_EQ(bridge.GetTableInt("Items", "weight"), 25); // a text holding a number is one
    EXPECT_EQ(bridge.GetTableInt("Items", 7.0), -1); // a double key is not looked up
    EXPECT_EQ(bridge.GetTableInt("text", "count"), -1);
    EXPECT_EQ(bridge.GetTableString("Items", "name"), "Potion");
    EXPECT_EQ(bridge.GetTableInt("Items", 1, "count"), 3);
    EXPECT_EQ(bridge.GetTableInt("Items", 0, 7), 70);
    EXPECT_EQ(bridge.GetTableInt("Items", 0, "count"), -1);
    EXPECT_EQ(bridge.GetTableString("Items", 1, "name"), "Potion");
    EXPECT_EQ(bridge.GetTableString("Items", "count"), "3");
    EXPECT_EQ(lua_gettop(bridge.GetState()), 0);
}

TEST_P(LuaCalls, FieldReadsWalkNestedTablesAndKeepTheTableOnTop)
{
    ASSERT_TRUE(bridge.GetGlobalTable("Items"));
    int count = 0;
    const char* name = nullptr;
    double ratio = 0;
    int untouched = 42;
    EXPECT_TRUE(bridge.GetTableField("sd", "count", &count));
    EXPECT_TRUE(bridge.GetTableField("ss", "name", &name));
    EXPECT_TRUE(bridge.GetTableField("sl", "ratio", &ratio));
    EXPECT_TRUE(bridge.GetTableField("sd", "name", &untouched)); // a text does not fit 'd'
    int weight = 0;
    double rate = 0;
    EXPECT_TRUE(bridge.GetTableField("sd", "weight", &weight)); // unless it holds a number
    EXPECT_TRUE(bridge.GetTableField("sl", "rate", &rate));
    EXPECT_EQ(weight, 25);
    EXPECT_DOUBLE_EQ(rate, 0.5);
    EXPECT_TRUE(bridge.GetTableField("dd", 7, &count));
    EXPECT_EQ(count, 70);
    EXPECT_STREQ(name, "Potion");
    EXPECT_DOUBLE_EQ(ratio, 1.5);
    EXPECT_EQ(untouched, 42);
    EXPECT_EQ(lua_gettop(bridge.GetState()), 1);

    EXPECT_TRUE(bridge.PushSubTable("sub"));
    int depth = 0;
    EXPECT_TRUE(bridge.GetTableField("sd", "depth", &depth));
    EXPECT_EQ(depth, 2);
    EXPECT_FALSE(bridge.PushSubTable("count"));
    EXPECT_FALSE(bridge.PushSubTable("anything")); // the number on top is no table
    bridge.ClearStack();
    EXPECT_EQ(lua_gettop(bridge.GetState()), 0);

    // With no key the value on top is read itself, and popped only when it fits.
    lua_pushnumber(bridge.GetState(), 9);
    int top = 0;
    EXPECT_TRUE(bridge.GetTableField("xd", &top));
    EXPECT_EQ(top, 9);
    EXPECT_EQ(lua_gettop(bridge.GetState()), 0);
    EXPECT_TRUE(bridge.GetTableField("sd", "count", &top)); // empty stack: nothing happens
    EXPECT_FALSE(bridge.GetGlobalTable("text"));
    EXPECT_TRUE(bridge.GetTableField("sd", "count", &top)); // a text on top is not indexed
    EXPECT_EQ(top, 9);
}

INSTANTIATE_TEST_SUITE_P(BothForms, LuaCalls, ::testing::Values(Form::SourceOnDisk, Form::CompiledInArchive),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             return info.param == Form::SourceOnDisk ? std::string("SourceOnDisk")
                                                                     : std::string("CompiledInArchive");
                         });

TEST(LuaBridge, ClosedBridgeAnswersItsDefaultsWithoutABox)
{
    MessageBoxRecorder boxes;
    CLuaBridge bridge;
    int out = 5;
    std::string text = "x";
    EXPECT_FALSE(bridge.CallFunc("f", "d>d", 1, &out));
    EXPECT_FALSE(bridge.LoadScript("x", true, false));
    EXPECT_FALSE(bridge.RunBuffer("x = 1", 5));
    EXPECT_EQ(bridge.GetGlobalNumber("x"), 0);
    bridge.GetGlobalString(&text, "x");
    EXPECT_EQ(text, "");
    EXPECT_EQ(bridge.GetTableInt("t", 1), 0);
    EXPECT_FALSE(bridge.GetGlobalTable("t"));
    EXPECT_EQ(out, 5);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(LuaBridge, CompiledScriptIsPreferredAndTakenOnlyFromTheArchives)
{
    MessageBoxRecorder boxes;
    MemoryScriptSource files;
    files.AddArchiveFile("LuaFiles514\\both.lub", CompileLuaChunk("which = 'compiled'"));
    files.AddArchiveFile("LuaFiles514\\both.lua", "which = 'source'");
    files.AddDiskFile("LuaFiles514\\loose.lub", CompileLuaChunk("which = 'loose compiled'"));
    files.AddDiskFile("LuaFiles514\\loose.lua", "which = 'loose source'");
    files.AddDiskFile("LuaFiles514\\lonely.lub", CompileLuaChunk("which = 'lonely'"));
    // Compiled bytes under a source name are refused just the same.
    files.AddDiskFile("SaveData\\Trap.lua", CompileLuaChunk("which = 'trap'"));

    CLuaBridge bridge;
    bridge.Open();
    std::string which;

    EXPECT_TRUE(bridge.LoadScript("both", true, false));
    bridge.GetGlobalString(&which, "which");
    EXPECT_EQ(which, "compiled");

    EXPECT_TRUE(bridge.LoadScript("loose", true, false));
    bridge.GetGlobalString(&which, "which");
    EXPECT_EQ(which, "loose source");
    EXPECT_TRUE(boxes.Boxes().empty());

    EXPECT_FALSE(bridge.LoadScript("lonely", true, false));
    EXPECT_FALSE(bridge.LoadScript("SaveData\\Trap", false, true));
    bridge.GetGlobalString(&which, "which");
    EXPECT_EQ(which, "loose source");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].title, "lonely");
    EXPECT_EQ(boxes.Boxes()[1].title, "SaveData\\Trap");
}

TEST(LuaBridge, DiskOnlyNameIsUsedWithoutTheFolderAndNeverReachesTheArchives)
{
    MemoryScriptSource files;
    files.AddArchiveFile("SaveData\\ChatWndInfo_U.lub", CompileLuaChunk("from = 'archive'"));
    files.AddDiskFile("SaveData\\ChatWndInfo_U.lua", "from = 'disk'");
    CLuaBridge bridge;
    bridge.Open();
    EXPECT_TRUE(bridge.LoadScript("SaveData\\ChatWndInfo_U", false, true));
    std::string from;
    bridge.GetGlobalString(&from, "from");
    EXPECT_EQ(from, "disk");
    ASSERT_EQ(files.queries.size(), 2u);
    EXPECT_EQ(files.queries[0].name, "SaveData\\ChatWndInfo_U.lub");
    EXPECT_EQ(files.queries[1].name, "SaveData\\ChatWndInfo_U.lua");
    EXPECT_TRUE(files.queries[0].diskOnly);
    EXPECT_FALSE(files.queries[0].inDataFolder);
}

TEST(LuaBridge, MissingScriptFailsSilentlyAndBrokenScriptShowsItsError)
{
    MessageBoxRecorder boxes;
    MemoryScriptSource files;
    files.AddDiskFile("LuaFiles514\\broken.lua", "x = = 1");
    files.AddDiskFile("LuaFiles514\\throws.lua", "error('bad data')");
    CLuaBridge bridge;
    bridge.Open();
    EXPECT_FALSE(bridge.LoadScript("nowhere", true, false));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(bridge.LoadScript("broken", true, false));
    EXPECT_FALSE(bridge.LoadScript("throws", true, false));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].title, "broken");
    EXPECT_NE(boxes.Boxes()[0].text.find("[string \"buf\"]:1:"), std::string::npos);
    EXPECT_NE(boxes.Boxes()[1].text.find("bad data"), std::string::npos);
    EXPECT_EQ(lua_gettop(bridge.GetState()), 0);
}

TEST(LuaBridge, DataScriptsCannotReachFilesProgramsOrNativeCode)
{
    CLuaBridge bridge;
    bridge.Open();
    const char* probe = R"(
        reach = {}
        for _, name in ipairs({"os", "io", "package", "debug", "dofile", "loadfile", "loadlib", "require", "module"}) do
            if _G[name] ~= nil then reach[#reach + 1] = name end
        end
        reached = table.concat(reach, ",")
        local f, err = loadstring(string.dump(function() return 1 end))
        dumpRefused = (f == nil) and err or ""
        local pieces = { string.dump(function() return 1 end) }
        local g = load(function() return table.remove(pieces, 1) end)
        readerRefused = (g == nil)
        sourceWorks = loadstring("return 40 + 2")()
        libs = (string.format("%d", 3) == "3") and (math.floor(2.5) == 2) and (table.concat({1, 2}) == "12")
    )";
    ASSERT_TRUE(bridge.RunBuffer(probe, static_cast<int>(std::strlen(probe))));
    std::string reached, refused;
    bridge.GetGlobalString(&reached, "reached");
    bridge.GetGlobalString(&refused, "dumpRefused");
    EXPECT_EQ(reached, "");
    EXPECT_NE(refused, "");
    EXPECT_EQ(bridge.GetGlobalNumber("sourceWorks"), 42);
    ASSERT_TRUE(bridge.RunBuffer("ok = (readerRefused and libs) and 1 or 0", 40));
    EXPECT_EQ(bridge.GetGlobalNumber("ok"), 1);
}

TEST(LuaBridge, RunBufferTakesSourceOnlyAndShowsNoBox)
{
    MessageBoxRecorder boxes;
    CLuaBridge bridge;
    bridge.Open();
    std::string chunk = CompileLuaChunk("x = 1");
    EXPECT_FALSE(bridge.RunBuffer(chunk.data(), static_cast<int>(chunk.size())));
    EXPECT_FALSE(bridge.RunBuffer("x = = 1", 7));
    EXPECT_FALSE(bridge.RunBuffer("x = 1", -1));
    EXPECT_TRUE(bridge.RunBuffer("x = 1", 5));
    EXPECT_EQ(bridge.GetGlobalNumber("x"), 1);
    EXPECT_TRUE(boxes.Boxes().empty());
}

int RegisterAnswer(lua_State* L)
{
    lua_pushnumber(L, 42);
    lua_setglobal(L, "answer");
    return 0;
}

TEST(LuaBridge, OpenRunsTheRegistrationHooksOnEveryNewState)
{
    CLuaBridge::AddOpenHook(RegisterAnswer);
    CLuaBridge bridge;
    bridge.Open();
    EXPECT_EQ(bridge.GetGlobalNumber("answer"), 42);
    ASSERT_TRUE(bridge.RunBuffer("answer = 1", 10));
    bridge.Open(); // a fresh state again
    EXPECT_EQ(bridge.GetGlobalNumber("answer"), 42);
    bridge.Close();
    EXPECT_FALSE(bridge.IsOpen());
}

TEST(LuaBridge, ThreadsAreAnchoredInTheRegistry)
{
    CLuaBridge bridge;
    bridge.Open();
    int ref = -1;
    lua_State* thread = bridge.NewThread(&ref);
    ASSERT_NE(thread, nullptr);
    EXPECT_GT(ref, 0);
    lua_gc(bridge.GetState(), LUA_GCCOLLECT, 0);
    lua_rawgeti(bridge.GetState(), LUA_REGISTRYINDEX, ref);
    EXPECT_EQ(lua_tothread(bridge.GetState(), -1), thread);
}

} // namespace

#include "foundation/file/CFileMgr.h"
#include "foundation/file/DPakFormat.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedDataFolder.h"

namespace
{

TEST(LuaBridgeFiles, CompiledChunksComeOnlyFromThePackedArchives)
{
    MessageBoxRecorder boxes;
    ScopedDataFolder data;
    DPakFixture pak;
    pak.Add("data\\LuaFiles514\\packed.lub", CompileLuaChunk("which = 'packed compiled'"), dpak::kFlagCompressed);
    ASSERT_TRUE(pak.WriteTo(data.Folder() / "data.dpk"));
    ASSERT_TRUE(g_fileMgr.AddPak("data.dpk"));
    ASSERT_TRUE(data.Write("data\\LuaFiles514\\loose.lub", CompileLuaChunk("which = 'loose compiled'")));
    ASSERT_TRUE(data.Write("data\\LuaFiles514\\plain.lua", "which = 'plain source'"));
    ASSERT_TRUE(data.Write("SaveData\\Options.lua", "which = 'saved source'"));
    ASSERT_TRUE(data.Write("SaveData\\Evil.lua", CompileLuaChunk("which = 'evil'")));

    CLuaBridge bridge;
    bridge.Open();
    std::string which;
    struct Case
    {
        const char* name;
        bool inDataFolder;
        bool diskOnly;
        bool loads;
        const char* which;
    } cases[] = {
        {"packed", true, false, true, "packed compiled"},
        {"plain", true, false, true, "plain source"},
        {"loose", true, false, false, "plain source"},
        {"packed", true, true, false, "plain source"},
        {"SaveData\\Options", false, true, true, "saved source"},
        {"SaveData\\Evil", false, true, false, "saved source"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(bridge.LoadScript(c.name, c.inDataFolder, c.diskOnly), c.loads) << c.name;
        bridge.GetGlobalString(&which, "which");
        EXPECT_EQ(which, c.which) << c.name;
    }
    // Only the refused compiled files show a box; missing files show none.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

} // namespace

namespace
{

TEST(LuaBridgeFiles, TruncatedCompiledChunkIsAnErrorNotACrash)
{
    MessageBoxRecorder boxes;
    MemoryScriptSource files;
    const std::string chunk = CompileLuaChunk("value = 1 + 2");
    for (size_t cut : {size_t{1}, size_t{5}, size_t{12}, chunk.size() / 2, chunk.size() - 1})
        files.AddArchiveFile("LuaFiles514\\cut" + std::to_string(cut) + ".lub", chunk.substr(0, cut));
    CLuaBridge bridge;
    bridge.Open();
    for (size_t cut : {size_t{1}, size_t{5}, size_t{12}, chunk.size() / 2, chunk.size() - 1})
        EXPECT_FALSE(bridge.LoadScript(("cut" + std::to_string(cut)).c_str(), true, false)) << cut;
    EXPECT_EQ(boxes.Boxes().size(), 5u);
    EXPECT_EQ(bridge.GetGlobalNumber("value"), -1);
}

} // namespace
