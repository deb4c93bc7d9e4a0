#include "foundation/lua/CLuaInstance.h"
#include "foundation/lua/NLuaState.h"
#include "foundation/lua/NLuaThread.h"

#include "tests/support/LuaChunkWriter.h"
#include "tests/support/MemoryScriptSource.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <lua.hpp>

namespace
{

using testsupport::CompileLuaChunk;
using testsupport::MemoryScriptSource;
using testsupport::MessageBoxRecorder;

int Twice(lua_State* L)
{
    lua_pushnumber(L, luaL_checknumber(L, 1) * 2);
    return 1;
}

TEST(LuaInstance, RunsDataFilesWithItsGlobalsAndShowsScriptMessages)
{
    MessageBoxRecorder boxes;
    MemoryScriptSource files;
    files.AddDiskFile("data.lua", "if debugMode and level == 3 then result = Twice(21) end MessageBox('a', 'last')");
    files.AddArchiveFile("packed.lub", CompileLuaChunk("packed = true"));
    files.AddDiskFile("loose.lub", CompileLuaChunk("loose = true"));
    files.AddDiskFile("broken.lua", "error('broken table')");

    CLuaInstance lua;
    ASSERT_TRUE(lua.IsValid());
    lua.SetGlobalBool("debugMode", true);
    lua.SetGlobalNumber("level", 3);
    lua.RegisterFunction("Twice", Twice);
    EXPECT_TRUE(lua.RunFile("data.lua"));
    lua_getglobal(lua.GetState(), "result");
    EXPECT_EQ(lua_tonumber(lua.GetState(), -1), 42);
    lua_pop(lua.GetState(), 1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "CLuaInstance");
    EXPECT_EQ(boxes.Boxes()[0].text, "last");

    EXPECT_TRUE(lua.RunFile("packed.lub"));
    EXPECT_FALSE(lua.RunFile("loose.lub"));
    EXPECT_FALSE(lua.RunFile("missing.lua"));
    EXPECT_FALSE(lua.RunFile("broken.lua"));
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[1].title, "loose.lub");
    EXPECT_EQ(boxes.Boxes()[2].title, "broken.lua");

    EXPECT_FALSE(lua.CallGlobal("nothing"));
    EXPECT_EQ(boxes.Boxes().back().title, "Lua Error");
    EXPECT_EQ(lua_gettop(lua.GetState()), 0);
}

TEST(LuaInstance, TextRunsQuietlyAsSourceOnly)
{
    MessageBoxRecorder boxes;
    CLuaInstance lua;
    EXPECT_TRUE(lua.RunText("given = 7", "given"));
    EXPECT_FALSE(lua.RunText(CompileLuaChunk("compiled = true"), "compiled")) << "bytes in memory are not vouched for";
    EXPECT_FALSE(lua.RunText("error('stop')", "stops"));
    EXPECT_FALSE(lua.RunText("x = ", "cut"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(lua_gettop(lua.GetState()), 0);
    lua_getglobal(lua.GetState(), "given");
    EXPECT_EQ(lua_tonumber(lua.GetState(), -1), 7);
    lua_getglobal(lua.GetState(), "compiled");
    EXPECT_TRUE(lua_isnil(lua.GetState(), -1));
}

TEST(LuaInstance, BareStateAndCoroutine)
{
    NLuaState state;
    ASSERT_TRUE(state.IsOk());
    lua_getglobal(state.GetState(), "io");
    EXPECT_TRUE(lua_isnil(state.GetState(), -1));
    lua_pop(state.GetState(), 1);
    NLuaThread thread(state);
    EXPECT_TRUE(thread.IsOk());
    EXPECT_NE(thread.GetThread(), state.GetState());
}

} // namespace
