#include "app/ClientLuaFunctions.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/shell/CShellHooks.h"

#include "foundation/language/CodePageMessageBox.h"
#include "foundation/lua/EffectToolCommands.h"
#include "foundation/lua/LuaNumberToInt.h"
#include "foundation/text/FolderUtil.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/RelativeName.h"
#include "platform/fs/FileSystem.h"
#include "platform/text/Random.h"
#include "platform/ui/MessageBox.h"

#include <lua.hpp>

#include <cstring>
#include <string>
#include <vector>

// Every function reads all of its arguments with the checking reads first and only
// then builds C++ objects: a Lua argument error unwinds without running destructors.

namespace
{

constexpr int kMaxSubChatWnds = 10;
constexpr int kMsgSendEmotion = 31;

int LuaToInt(lua_State* L, int index)
{
    return LuaNumberToInt(luaL_checknumber(L, index));
}

int TraceValue(lua_State* L)
{
    const char* text = luaL_checkstring(L, 1);
    // A script's text is in the client's code page, as every other text of the data.
    ShowCodePageMessageBox(text, "Lua error", platform::MB_OK);
    lua_pushstring(L, text);
    return 1;
}

int GetMsgString(lua_State* L)
{
    const int id = LuaToInt(L, 1);
    lua_pushstring(L, id >= 0 ? MsgStr(id) : "");
    return 1;
}

int ReqEmotion(lua_State* L)
{
    int emotion = LuaToInt(L, 1);
    if (emotion >= 0)
    {
        if (emotion == 58)
            emotion += platform::Random::Next() % 6;
        else if (emotion == 81)
            emotion += platform::Random::Next() % 7;
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(kMsgSendEmotion, emotion, 0, 0, 0);
    }
    lua_pushnumber(L, emotion);
    return 1;
}

int SetSubChatWndList(lua_State* L)
{
    const char* list = luaL_checkstring(L, 1);
    const char* name = luaL_checkstring(L, 2);
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = LuaToInt(L, 3 + i);
    SubChatWndLists& lists = GetSubChatWndLists();
    if (static_cast<int>(lists.on.size() + lists.other.size()) >= kMaxSubChatWnds)
        return 1; // the last argument comes back
    auto& chosen = std::strcmp(list, "On") == 0 ? lists.on : lists.other;
    const int index = static_cast<int>(chosen.size());
    SubChatWndRecord& record = chosen[index];
    record = SubChatWndRecord{};
    record.name = name;
    std::memcpy(record.values, values, sizeof values);
    lua_pushnumber(L, index);
    return 1;
}

int SetSubChatWndOption(lua_State* L)
{
    const char* list = luaL_checkstring(L, 1);
    const int index = LuaToInt(L, 2);
    const int option = LuaToInt(L, 3);
    const int value = LuaToInt(L, 4);
    SubChatWndLists& lists = GetSubChatWndLists();
    auto& chosen = std::strcmp(list, "On") == 0 ? lists.on : lists.other;
    auto it = chosen.find(index);
    // Options 1 to 24 are the record's filter bytes; nothing outside them is touched.
    if (it != chosen.end() && option >= 1 && option <= SubChatWndRecord::kFilterCount)
        it->second.options[option - 1] = value != 0;
    return 1;
}

int SetCmdOnOffList(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    const int value = LuaToInt(L, 2);
    if (g_shellHooks.scripts.setCmdOnOff)
        g_shellHooks.scripts.setCmdOnOff(name, value);
    return 0;
}

int GetCmdOnOffValue(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    const int value = g_shellHooks.scripts.getCmdOnOff ? g_shellHooks.scripts.getCmdOnOff(name) : -1;
    lua_pushnumber(L, value);
    return 1;
}

int AddSkillList(lua_State* L)
{
    const int tab = LuaToInt(L, 1);
    const int skillId = LuaToInt(L, 2);
    const char* idName = luaL_checkstring(L, 3);
    const int a = LuaToInt(L, 4), b = LuaToInt(L, 5), c = LuaToInt(L, 6);
    if (*idName && a != -1 && b != -1 && g_shellHooks.scripts.addTreeSkill)
        g_shellHooks.scripts.addTreeSkill(tab, skillId, idName, a, b, c);
    return 1;
}

int AddNeedSkillList(lua_State* L)
{
    const int skillId = LuaToInt(L, 1), needId = LuaToInt(L, 2), needLevel = LuaToInt(L, 3);
    if (skillId != -1 && needId != -1 && needLevel != -1 && g_shellHooks.scripts.addNeedSkill)
        g_shellHooks.scripts.addNeedSkill(skillId, needId, needLevel);
    return 1;
}

int Rgb(lua_State* L)
{
    const int r = LuaToInt(L, 1), g = LuaToInt(L, 2), b = LuaToInt(L, 3);
    lua_pushnumber(L, (r & 0xFF) + (g & 0xFF) * 256 + (b & 0xFF) * 65536);
    return 1;
}

int ChangeDirectoryOfDatas(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    const char* oldFolder = luaL_checkstring(L, 2);
    const char* newFolder = luaL_checkstring(L, 3);
    if (!IsPlainRelativeName(name) || !IsPlainRelativeName(oldFolder) || !IsPlainRelativeName(newFolder))
        return 0;
    const std::string to = std::string(newFolder) + "\\" + name;
    const std::string from = std::string(oldFolder) + "\\" + name;
    if (platform::FileSystem::Exists(to) || !platform::FileSystem::Exists(from))
        return 0;
    if (!CreateDirectories(newFolder))
        return 0;
    platform::FileSystem::Rename(from, to);
    return 0;
}

// Hands a setter's command with the values read to the effects. Called once every
// argument is read: no Lua error can unwind through the objects made here.
void ApplyEffectTool(int effectId, int index, int command, const double* numbers, int count, const char* name,
                     size_t nameLength)
{
    if (g_shellHooks.scripts.setEffectInfo)
        g_shellHooks.scripts.setEffectInfo(effectId, index, command, std::vector<double>(numbers, numbers + count),
                                           name ? std::string(name, nameLength) : std::string());
}

// The setter of a tracked effect: index, command, then exactly the values the command
// takes, all read before anything is written; a command the setter does not know reads
// nothing more and does nothing.
int SetTrackedEffect(lua_State* L, int effectId)
{
    const int index = LuaToInt(L, 1);
    const int command = LuaToInt(L, 2);
    EffectToolArgs args;
    if (!FindEffectToolCommand(effectId, command, args))
        return 0;
    double numbers[kEffectToolMaxNumbers] = {};
    for (int i = 0; i < args.numbers; ++i)
        numbers[i] = luaL_checknumber(L, 3 + i);
    size_t nameLength = 0;
    const char* name = args.name ? luaL_checklstring(L, 3, &nameLength) : nullptr;
    ApplyEffectTool(effectId, index, command, numbers, args.numbers, name, nameLength);
    return 0;
}

int SetEmitterInfo(lua_State* L) { return SetTrackedEffect(L, 974); }
int SetMagicFloorInfo(lua_State* L) { return SetTrackedEffect(L, 1025); }
int SetEvilsPawInfo(lua_State* L) { return SetTrackedEffect(L, 1039); }
int SetAnimatedEmitterInfo(lua_State* L) { return SetTrackedEffect(L, 1073); }
int SetEZ2STRInfo(lua_State* L) { return SetTrackedEffect(L, 1412); }
int SetWindEffectInfo(lua_State* L) { return SetTrackedEffect(L, 2343); }

// A tool parameter word (or the reset) of the tracked effect of any id.
int SetOtherEffectInfo(lua_State* L)
{
    const int effectId = LuaToInt(L, 1);
    const int index = LuaToInt(L, 2);
    const int command = LuaToInt(L, 3);
    EffectToolArgs args;
    if (!FindEffectToolWordCommand(command, args))
        return 0;
    const double value = args.numbers > 0 ? luaL_checknumber(L, 4) : 0.0;
    if (g_shellHooks.scripts.setEffectWord)
        g_shellHooks.scripts.setEffectWord(effectId, index, command, value);
    return 0;
}

int AddDavivServiceMap(lua_State* L)
{
    const char* map = luaL_checkstring(L, 1);
    const char* text = luaL_checkstring(L, 2);
    if (g_shellHooks.scripts.addDavivServiceMap)
        g_shellHooks.scripts.addDavivServiceMap(map, text);
    return 0;
}

int AddMiniMapException(lua_State* L)
{
    const char* map = luaL_checkstring(L, 1);
    const int x = LuaToInt(L, 2), y = LuaToInt(L, 3);
    if (g_shellHooks.scripts.addMiniMapException)
        g_shellHooks.scripts.addMiniMapException(map, x, y);
    return 0;
}

int AddEntryQueue(lua_State* L)
{
    const int id = LuaToInt(L, 1);
    const char* texts[7];
    int numbers[9];
    texts[0] = luaL_checkstring(L, 2);
    texts[1] = luaL_checkstring(L, 3);
    for (int i = 0; i < 9; ++i)
        numbers[i] = LuaToInt(L, 4 + i);
    for (int i = 0; i < 5; ++i)
        texts[2 + i] = luaL_checkstring(L, 13 + i);
    if (g_shellHooks.scripts.addEntryQueue)
        g_shellHooks.scripts.addEntryQueue(id, std::vector<std::string>(texts, texts + 7),
                                           std::vector<int>(numbers, numbers + 9));
    return 0;
}

void AddToWindow(int windowId, const char* const* texts, int textCount, const int* numbers, int numberCount)
{
    if (g_shellHooks.scripts.addToWindow)
        g_shellHooks.scripts.addToWindow(windowId, std::vector<std::string>(texts, texts + textCount),
                                         std::vector<int>(numbers, numbers + numberCount));
}

int AddIngredient(lua_State* L)
{
    const int numbers[2] = {LuaToInt(L, 1), LuaToInt(L, 2)};
    AddToWindow(290, nullptr, 0, numbers, 2);
    return 0;
}

int AddIngredientUpgradeBox(lua_State* L)
{
    const int numbers[1] = {LuaToInt(L, 1)};
    AddToWindow(302, nullptr, 0, numbers, 1);
    return 0;
}

int AddCashShopBanner(lua_State* L)
{
    const char* texts[2] = {luaL_checkstring(L, 1), luaL_checkstring(L, 2)};
    AddToWindow(318, texts, 2, nullptr, 0);
    return 0;
}

int AddCheckAttendanceBanner(lua_State* L)
{
    const char* texts[2] = {luaL_checkstring(L, 1), luaL_checkstring(L, 2)};
    const int numbers[2] = {LuaToInt(L, 3), LuaToInt(L, 4)};
    AddToWindow(328, texts, 2, numbers, 2);
    return 0;
}

} // namespace

SubChatWndLists& GetSubChatWndLists()
{
    static SubChatWndLists lists;
    return lists;
}

int RegisterClientLuaFunctions(lua_State* L)
{
    static const luaL_Reg kFunctions[] = {
        {"TraceValue", TraceValue},
        {"c_GetMsgString", GetMsgString},
        {"c_ReqEmotion", ReqEmotion},
        {"SetSubChatWndList", SetSubChatWndList},
        {"SetSubChatWndOption", SetSubChatWndOption},
        {"c_SetCmdOnOffList", SetCmdOnOffList},
        {"c_GetCmdOnOffValue", GetCmdOnOffValue},
        {"c_AddSkillList", AddSkillList},
        {"c_AddNeedSkillList", AddNeedSkillList},
        {"RGB", Rgb},
        {"c_ChangeDirectoryOfDatas", ChangeDirectoryOfDatas},
        {"SetEmitterInfo", SetEmitterInfo},
        {"SetMagicFloorInfo", SetMagicFloorInfo},
        {"SetEvilsPawInfo", SetEvilsPawInfo},
        {"SetOtherEffectInfo", SetOtherEffectInfo},
        {"SetAnimatedEmitterInfo", SetAnimatedEmitterInfo},
        {"SetEZ2STRInfo", SetEZ2STRInfo},
        {"SetWindEffectInfo", SetWindEffectInfo},
        {"AddItmeTokafraServiceMapList", AddDavivServiceMap},
        {"AddItmeToExceptionMiniMapPosList", AddMiniMapException},
        {"AddEntryQueue", AddEntryQueue},
        {"add_ingredient", AddIngredient},
        {"add_ingredient_voriza_upgrade_box", AddIngredientUpgradeBox},
        {"add_cashshop_banner", AddCashShopBanner},
        {"add_checkAttendance_banner", AddCheckAttendanceBanner},
    };
    for (const luaL_Reg& f : kFunctions)
        lua_register(L, f.name, f.func);
    return 0;
}
