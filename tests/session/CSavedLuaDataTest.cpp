#include "session/CSavedLuaData.h"

#include "foundation/lua/CLuaBridge.h"
#include "tests/support/LuaChunkWriter.h"
#include "tests/support/MemoryScriptSource.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct Fixture
{
    Fixture()
    {
        lua.Open();
        const std::string shipped = R"(
OptionInfoList = { Kept = 1 }
function l_GetOptionValue(key) return OptionInfoList[key] or -1 end
AssistAddr = "http://shipped/"
)";
        EXPECT_TRUE(lua.RunBuffer(shipped.c_str(), static_cast<int>(shipped.size())));
    }
    bool Run(const std::string& chunk) { return data.Run(lua, chunk, "saved"); }

    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    CSavedLuaData data{{"OptionInfoList", "ChatSubWnd_*", "CanDragWnd"}};
};

} // namespace

TEST(CSavedLuaData, CopiesOnlyTheAllowedPlainValues)
{
    Fixture f;
    ASSERT_TRUE(f.Run(R"(
OptionInfoList["WIDTH"] = 1024
OptionInfoList["Skin"] = "a\"b\n"
ChatSubWnd_1 = { TabName = "t", inner = { 1, 2, { deep = true } }, f = function() end }
ChatSubWndX = 5
CanDragWnd = 1
AssistAddr = "http://planted/"
l_GetOptionValue = 3
function ChatSubWnd_2() return 1 end
)"));
    CLuaBridge& lua = f.lua;
    EXPECT_EQ(lua.GetTableInt("OptionInfoList", "WIDTH"), 1024);
    EXPECT_EQ(lua.GetTableInt("OptionInfoList", "Kept"), 1) << "entries set elsewhere stay";
    EXPECT_EQ(lua.GetTableString("OptionInfoList", "Skin"), "a\"b\n");
    EXPECT_EQ(lua.GetTableString("ChatSubWnd_1", "TabName"), "t");
    EXPECT_EQ(lua.GetGlobalNumber("ChatSubWndX"), -1) << "not one of the allowed names";
    EXPECT_EQ(lua.GetGlobalNumber("CanDragWnd"), 1);
    std::string address;
    lua.GetGlobalString(&address, "AssistAddr");
    EXPECT_EQ(address, "http://shipped/");
    int value = 0;
    ASSERT_TRUE(lua.CallFunc("l_GetOptionValue", "s>d", "WIDTH", &value));
    EXPECT_EQ(value, 1024);
    EXPECT_FALSE(lua.GetGlobalTable("ChatSubWnd_2"));
    lua.ClearStack();
    const std::string check = "assert(ChatSubWnd_1.inner[3].deep == true) assert(ChatSubWnd_1.f == nil)";
    EXPECT_TRUE(lua.RunBuffer(check.c_str(), static_cast<int>(check.size())));
}

TEST(CSavedLuaData, FilesGetNoLibraryAtAll)
{
    const char* const attempts[] = {
        "os.execute('true')",      "io.open('x', 'w')",     "require('x')",          "dofile('x')",
        "loadstring('return 1')",  "load(function() end)",  "print('x')",            "setmetatable({}, {})",
        "string.rep('x', 10)",     "debug.getinfo(1)",      "package.loadlib('a', 'b')",
    };
    for (const char* attempt : attempts)
    {
        Fixture f;
        EXPECT_FALSE(f.Run(attempt)) << attempt;
        EXPECT_EQ(f.boxes.Boxes().size(), 1u) << attempt;
    }
}

TEST(CSavedLuaData, EndlessOrHugeFilesAreStopped)
{
    const char* const attempts[] = {
        "while true do end",
        "CanDragWnd = {} local t = CanDragWnd for i = 1, 1e9 do t[i] = 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' .. i end",
        "local s = 'x' while true do s = s .. s end",
        // Few instructions, each copying or comparing half a megabyte: stopped by the clock.
        "local s = 'xxxxxxxx' for i = 1, 16 do s = s .. s end for i = 1, 1e9 do local t = s .. i end",
        ("local s = 'xxxxxxxx' for i = 1, 16 do s = s .. s end local u = s .. 'y' local v = s .. 'z' "
         "for i = 1, 1e9 do local t = u < v end"),
    };
    for (const char* attempt : attempts)
    {
        Fixture f;
        f.data.SetTimeLimit(300);
        EXPECT_FALSE(f.Run(attempt)) << attempt;
        EXPECT_EQ(f.lua.GetGlobalNumber("CanDragWnd"), -1) << "a failed file changes nothing";
    }
}

TEST(CSavedLuaData, ReadsSourceFromTheDiskOnlyAndNeverPrecompiledChunks)
{
    testsupport::MemoryScriptSource scripts;
    scripts.AddArchiveFile("SaveData\\OptionInfo.lua", "CanDragWnd = 9");
    scripts.AddDiskFile("SaveData\\OptionInfo.lub", testsupport::CompileLuaChunk("CanDragWnd = 7"));
    scripts.AddDiskFile("SaveData\\OptionInfo.lua", "CanDragWnd = 1");
    Fixture f;
    EXPECT_TRUE(f.data.Load(f.lua, "SaveData\\OptionInfo"));
    EXPECT_EQ(f.lua.GetGlobalNumber("CanDragWnd"), 1);
    for (const auto& query : scripts.queries)
        EXPECT_TRUE(query.diskOnly) << query.name;
    EXPECT_FALSE(f.data.Load(f.lua, "SaveData\\Missing"));
    EXPECT_TRUE(f.boxes.Boxes().empty());
}
