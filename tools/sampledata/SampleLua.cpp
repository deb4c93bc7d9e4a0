#include "tools/sampledata/SampleLua.h"

#include "tools/sampledata/SamplePackages.h"

#include <string>
#include <utility>

namespace
{

struct SampleLuaScript
{
    const char* name; // below "data\LuaFiles514\Lua Files\", without ".lua"
    const char* source;
};

// The status icons' pictures: the sample names none of its own, so the client's built-in
// table decides for every status and group.
constexpr const char* kSampleLuaStateIconImages = R"(-- Status icon pictures by status and group.
function GetEFSTImgFileName(statusId, group)
  return ""
end
)";

// Table lookups the client makes by table and key name, answering -1 / "" / false / 0
// for what the tables lack.
constexpr const char* kSampleLuaCommon = R"(-- Lookups the client makes into the data tables.
function GetTableIntValueForC(tableName, key)
  local t = _G[tableName]
  if type(t) ~= "table" or type(t[key]) ~= "number" then
    return -1
  end
  return t[key]
end

function GetTableStringValueForC(tableName, key)
  local t = _G[tableName]
  if type(t) ~= "table" or type(t[key]) ~= "string" then
    return ""
  end
  return t[key]
end

function GetTableBoolValueForC(tableName, key)
  local t = _G[tableName]
  return type(t) == "table" and t[key] == true
end

function GetTableSizeForC(tableName)
  local t = _G[tableName]
  local n = 0
  if type(t) == "table" then
    for _ in pairs(t) do
      n = n + 1
    end
  end
  return n
end

-- Effects drawn even while the player has switched effects off: none here.
function IsForceRenderEffect(effectId)
  return false
end
)";

constexpr const char* kSampleLuaSettings = R"(-- Level caps and auras of the sample servers.
MaxLevelTable = {
  BaseLevel = 99, BaseLevel2nd = 99, BaseLevel3rd = 175, BaseLevelExtend2 = 175,
  BaseLevelUpperJob = 99, BaseLevelHomun = 150, JobLevelNovice = 10, JobLevelSuperNovice = 99,
  JobLevelBase = 50, JobLevel2nd = 50, JobLevel3rd = 60, JobLevelExtend2 = 60,
  JobLevelUpperJob = 70, BaseLevelDoram = 175, JobLevelDoram = 60,
  BaseLevel4th = 200, JobLevel4th = 50,
}
Level99AuraTable = {
  Default99LvAura = 0, Default99LvAura_sub = 0, Baby99LvAura = 0, Baby99LvAura_sub = 0,
  SecondHigh99LvAura = 0, SecondHigh99LvAura_sub = 0, Homun99LvAura = 0, Homun99LvAura_sub = 0,
  Boss99LvAura_sub = 0,
}
MaxLevelAuraTable = {
  Default150LvAura = 0, Default150LvAura_sub = 0, Default160LvAura = 0, Default160LvAura_sub = 0,
  HomunMaxLvAura = 0, HomunMaxLvAura_sub = 0, Default185LvAura = 0, Default185LvAura_sub = 0,
  UpperJobMaxLvAura = 0, UpperJobMaxLvAura_sub = 0, MaxLevelEffect4th = 0, MaxLevelEffect4th_sub = 0,
}
MakeableRace = { Doram = false }
)";

constexpr const char* kSampleLuaOptions = R"(-- The option store. The saved file (SaveData\OptionInfo.lua) runs after this one: it
-- sets the chat-command switches kept in CmdOnOffValues and the client's own lines
-- OptionInfoList["key"] = value. What it lacks keeps the client's default (-1).
OptionInfoList = {}
CmdOnOffValues = {}

-- The chat-command switches kept between runs; words the client does not know as a
-- switch answer -1 and are not saved.
CmdOnOffWords = {
  "/bgm", "/sound", "/effect", "/mineffect", "/skip", "/snap", "/skillsnap", "/itemsnap",
  "/notrade", "/shopping", "/showname", "/noctrl", "/noshift", "/window", "/camera", "/fog",
  "/lightmap", "/quickspell", "/loginout", "/monsterhp", "/notalkmsg",
}

-- The defaults this data gives in place of the client's own: the sample has no opening
-- video, so the client starts without it (a saved OptionInfoList["bShowVideo"] = 1 asks
-- for it); the client's own newer interface look is on until the player chooses the
-- classic one.
OptionDefaults = { bShowVideo = 0 }

function l_GetDefaultOptionValue(key)
  local v = OptionDefaults[key]
  if v == nil then
    return -1
  end
  return v
end

function l_GetOptionValue(key)
  local v = OptionInfoList[key]
  if v == nil then
    return l_GetDefaultOptionValue(key)
  end
  return v
end

-- At start-up: every switch of the list, in its order, with its saved value or, before
-- anything is saved, the client's own; the switches set here are the ones the command
-- list's switch tab shows.
function SetCmdOnOffList()
  for _, word in ipairs(CmdOnOffWords) do
    local v = CmdOnOffValues[word]
    if v == nil then
      v = c_GetCmdOnOffValue(word)
    end
    if v ~= -1 then
      c_SetCmdOnOffList(word, v)
    end
  end
end

-- At exit: the text of the switches part of the saved file.
function SaveToFileCmdOnOffValueEx(kind)
  local lines = { "CmdOnOffValues = {" }
  for _, word in ipairs(CmdOnOffWords) do
    local v = c_GetCmdOnOffValue(word)
    if v ~= -1 then
      lines[#lines + 1] = string.format("  [%q] = %d,", word, v)
    end
  end
  lines[#lines + 1] = "}"
  return table.concat(lines, "\r\n") .. "\r\n"
end
)";

constexpr const char* kSampleLuaHotKey = R"lua(-- The hot-key lists. Tab 1 and tab 4 are the two key sets of the shortcut bar, tab 2
-- the interface keys, tab 3 the chat macros. Each entry: key (virtual-key code),
-- modifier (0 none, 9 Tab, 16 Shift, 17 Ctrl, 18 Alt), key name, description and the
-- behaviour the client runs for it.
local function Slots()
  local list = {}
  for i = 0, 8 do
    list[#list + 1] = { 112 + i, 0, "F" .. (i + 1), "Shortcut slot " .. (i + 1), i }
  end
  return list
end

-- The interface keys stand at the index of their behaviour less 100: the hotkey guide
-- and the replay bar ask for an entry by that index (Status at 47, Mail at 51). The
-- indexes between them are functions the sample leaves without a key.
local function InterfaceKeys()
  local bound = {
    { 192, 17, "Ctrl+`", "World map", 108 },
    { 76, 18, "Alt+L", "Emotion list", 111 },
    { 77, 18, "Alt+M", "Command list", 115 },
    { 74, 18, "Alt+J", "Pet information", 123 },
    { 72, 18, "Alt+H", "Friend settings", 128 },
    { 9, 17, "Ctrl+Tab", "Minimap zoom", 113 },
    { 121, 0, "F10", "Chat window", 119 },
    { 122, 0, "F11", "Hide the interface", 116 },
    { 81, 18, "Alt+Q", "Equipment", 101 },
    { 65, 18, "Alt+A", "Status", 147 },
    { 86, 18, "Alt+V", "Achievements", 149 },
    { 84, 18, "Alt+T", "Tips", 154 },
    { 13, 0, "Enter", "Chat line", 131 },
    { 90, 18, "Alt+Z", "Pause letter shortcuts", 135 },
    { 83, 18, "Alt+S", "Skill list", 102 },
    { 69, 18, "Alt+E", "Items", 109 },
    { 75, 18, "Alt+K", "Emotion shortcuts", 114 },
    { 67, 18, "Alt+C", "Cash shop", 137 },
    { 78, 18, "Alt+N", "Minimap", 150 },
    { 85, 18, "Alt+U", "Quests", 103 },
    { 71, 18, "Alt+G", "Guild", 110 },
    { 71, 17, "Ctrl+G", "Clan", 144 },
    { 87, 18, "Alt+W", "Social posting", 153 },
    { 45, 0, "Insert", "Sit or stand", 112 },
    -- The hotkey guide's functions have keys too, but mail, so that the guide shows
    -- how a function without a key reads.
    { 80, 18, "Alt+P", "Party", 105 },
    { 82, 18, "Alt+R", "Chat room", 106 },
    { 123, 0, "F12", "Shortcut list", 117 },
    { 88, 18, "Alt+X", "Replay", 138 },
    { 66, 18, "Alt+B", "Navigation", 142 },
    { 89, 18, "Alt+Y", "Bank", 146 },
  }
  -- The functions without a key, named by what they do; the indexes whose behaviour
  -- the client does nothing for read "Not in use".
  local unbound = {
    [0] = "Fold status panel", [4] = "Party list",
    [7] = "Cart", [18] = "Show or hide the chat", [20] = "Gauge under the player",
    [21] = "Screenshot", [22] = "Memorial dungeon", [24] = "Homunculus information",
    [25] = "Mercenary information", [26] = "Homunculus reset", [27] = "Mercenary reset",
    [29] = "Party settings", [32] = "Fold the menu bar",
    [39] = "Replay play or pause", [40] = "Replay faster", [41] = "Replay slower",
    [48] = "Switch the shortcut set", [51] = "Mail", [52] = "Swap equipment",
  }
  local list = {}
  for _, e in ipairs(bound) do
    list[e[5] - 100 + 1] = e
  end
  for index = 0, 54 do
    if not list[index + 1] then
      list[index + 1] = { 0, 0, "", unbound[index] or "Not in use", 100 + index }
    end
  end
  return list
end

HotKeyLists = {
  [1] = Slots(),
  [2] = InterfaceKeys(),
  [3] = {},
  [4] = Slots(),
}
for i = 0, 9 do
  HotKeyLists[3][#HotKeyLists[3] + 1] = { 48 + (i + 1) % 10, 18, "Alt+" .. (i + 1) % 10, "Chat macro " .. (i + 1), 200 + i }
end
UserHotKeys = {}
HotKeys = {}

local function Entry(tab, index)
  local list = HotKeyLists[tab]
  return list and list[index + 1]
end

-- The user key file the client wrote (read back as data only) becomes the user's keys
-- the first time a key is asked for.
local function TakeSavedKeys()
  if type(UserKeys) ~= "table" then
    return
  end
  local saved = UserKeys
  UserKeys = nil
  for _, k in ipairs(saved) do
    if type(k) == "table" and type(k.tab) == "number" and type(k.index) == "number" then
      ChangeUserHotKey(k.tab + 1, k.index, tostring(k.desc), k.key1, k.key2)
    end
  end
end

local function Bound(tab, index)
  TakeSavedKeys()
  local user = UserHotKeys[tab] and UserHotKeys[tab][index]
  local e = Entry(tab, index)
  if user then
    return user.key, user.modifier, user.name, e and e[4] or ""
  end
  if e then
    return e[1], e[2], e[3], e[4]
  end
  return 0, 0, "", ""
end

function GetOriginalHotKeyListSize(tab)
  local list = HotKeyLists[tab]
  return list and #list or 0
end

function GetHotKey(tab, index)
  return Bound(tab, index)
end

-- A key the user reassigned, its text as its description; nothing for a key left as it was.
function GetUserHotKeyInfo(tab, index)
  TakeSavedKeys()
  local user = UserHotKeys[tab] and UserHotKeys[tab][index]
  if user then
    return user.key, user.modifier, user.name, user.name
  end
  return 0, 0, "", ""
end

function GetOriginalHotKeyInfo(tab, index)
  local e = Entry(tab, index)
  if e then
    return e[1], e[2], e[3], e[4]
  end
  return 0, 0, "", ""
end

GetOriginalHotKeyInfo_OldVer = GetOriginalHotKeyInfo

-- The behaviour of a key: the shortcut keys of the set the bar shows (barTab 0: tab 1,
-- else tab 4), then the interface keys and the chat macros; -1 for a key bound to none.
function GetBehaviorOfHotKey2(barTab, key, modifier)
  local tabs = { barTab == 0 and 1 or 4, 2, 3 }
  for _, tab in ipairs(tabs) do
    for index, e in ipairs(HotKeyLists[tab]) do
      local k, m = Bound(tab, index - 1)
      if k == key and m == modifier and k ~= 0 then
        return e[5]
      end
    end
  end
  return -1
end

-- Whether the behaviour opens or closes a window.
function IsBeHaviorOfWindow(behaviour)
  return behaviour >= 100 and behaviour < 200 and behaviour ~= 113 and behaviour ~= 116 and behaviour ~= 135
end

local ModifierNames = { [9] = "Tab+", [16] = "Shift+", [17] = "Ctrl+", [18] = "Alt+" }

function GetKeyDes(key, modifier)
  local name
  if key >= 112 and key <= 123 then
    name = "F" .. (key - 111)
  elseif (key >= 48 and key <= 57) or (key >= 65 and key <= 90) then
    name = string.char(key)
  elseif key == 192 then
    name = "`"
  elseif key == 13 then
    name = "Enter"
  else
    name = "#" .. key
  end
  return (ModifierNames[modifier] or "") .. name
end

function ChangeUserHotKey(tab, index, name, key, modifier)
  UserHotKeys[tab] = UserHotKeys[tab] or {}
  UserHotKeys[tab][index] = { key = key, modifier = modifier, name = name }
end

-- The user's keys go into the session's key store; the file itself is the client's.
function SaveUserHotKeys2(fileName)
  return true
end

function ClearUserHotKeys(fileName)
  UserHotKeys = {}
  return true
end

function ResetTheHotKey(kind, key, modifier, target)
  HotKeys[#HotKeys + 1] = { kind, key, modifier, target }
end

-- The tooltip of a window's close button: the window's name and its key.
WindowKeyNames = { [140] = "World map (Ctrl+`)", [87] = "Emotion list (Alt+L)", [88] = "Pet information (Alt+J)" }

function GetBeHaviorOfWindow(windowId)
  return WindowKeyNames[windowId] or ""
end

-- The emotion commands typed in the chat line: the word, as the chat line has it in
-- lower case, and the emotion it shows.
EmotionWords = { ["/!"] = 0, ["/?"] = 1, ["/..."] = 10, ["/ok"] = 28, ["/hi"] = 29 }

-- The picture of each emotion over the head: its action in the emotion sprite.
EmotionActions = { [0] = 8, [1] = 9, [10] = 10, [28] = 11, [29] = 12 }

function GetEmotionAction(emotion)
  return EmotionActions[emotion] or -1
end

-- A known word is asked of the server through the client's c_ReqEmotion, which answers
-- the number it sent; any other word is no emotion.
function ReqEmotionByMsgStr(word)
  local emotion = EmotionWords[word]
  if emotion == nil then
    return -1
  end
  return c_ReqEmotion(emotion)
end

-- The emotion list window: the five emotions in this order, their icons and chat words.
EmotionOrder = { 0, 1, 10, 28, 29 }
EmotionOrderWords = { [0] = "/!", [1] = "/?", [10] = "/...", [28] = "/ok", [29] = "/hi" }

function GetEmotionOrderListSize()
  return #EmotionOrder
end

function GetEmotionActionByWndIdx(index)
  return EmotionActions[EmotionOrder[index + 1]] or -1
end

function GetEmotionMsg(index)
  return EmotionOrderWords[EmotionOrder[index + 1]] or ""
end

function ReqEmotionByIndex(index)
  local emotion = EmotionOrder[index + 1]
  if emotion ~= nil then
    c_ReqEmotion(emotion)
  end
end
)lua";

constexpr const char* kSampleLuaTransparent = R"(-- No item is drawn see-through.
function querytransparentiteminfo(index)
  return 0, 0, 0, 0
end
)";

constexpr const char* kSampleLuaDamageSkin = R"(-- Five damage skins to choose from in the equipment window; the first is the client's
-- own numbers, the others draw damage with number pictures of their own colour.
local skins = { "Plain", "Ember", "Frost", "Leaf", "Dusk" }
local numbers = { "", "damageskin\\ember", "damageskin\\frost", "damageskin\\leaf", "damageskin\\dusk" }

function GetDamageSkinSize()
  return #skins
end

function GetDamageSkinName(skin)
  return skins[skin + 1], "showdamage\\skin_icon_" .. skin
end

function GetDamageResourceName(skin)
  return numbers[skin + 1] or "", "", ""
end

function GetDamageMillionUnit(skin)
  return 0
end
)";

constexpr const char* kSampleLuaTitles = R"(-- The titles a character may earn, by title id.
local titles = { [1] = "Pond Walker", [2] = "Reed Weaver" }

function GetTitleString(id)
  return titles[id] or ""
end
)";

constexpr const char* kSampleLuaHatEffects = R"(-- No headgear has an effect, so each can be tried on in the equipment preview.
hatEffectTable = {}
function IsEffectHatItem(itemId)
    return hatEffectTable[itemId] ~= nil
end
)";

constexpr const char* kSampleLuaNewLayers = R"(-- The layer tables of the new sprite sets: the sample sprites need none.
New2DLayerTable = {}

-- Headgear goes over the head and the body in every direction, in layer order.
function GetLayerPriority(direction, layer, item)
  return 100 + layer
end
)";

constexpr const char* kSampleLuaTowns = R"(-- The sample map's one facility: a stall in the meadow's north-east.
TownInfo = {
    sampleton = {
        { name = "Meadow Stall", X = 18, Y = 18, TYPE = 1, icon = "shop.bmp" },
    },
}
)";

constexpr const char* kSampleLuaJobNames = R"(-- The sprite names of the non-player jobs the sample map shows.
JobNames = {
  [55] = "SAMPLE_GUIDE",
  [1002] = "SAMPLE_PUFFLING",
}

function ReqJobName(job)
  return JobNames[job]
end

-- The names of the player jobs the sample's characters have, as character select and the
-- status panels show them.
PCJobNames = {
  [0] = "Wayfarer",
}

function ReqPCJobName(job)
  return PCJobNames[job]
end
)";

constexpr const char* kSampleLuaSkillTree = R"(-- The first sample job's line is the job itself; its tree has two tabs.
JobInheritTable = { [1] = 0 }
JOB_INHERIT_LIST2 = { [0] = -1 }

function GetInheritJob(job)
  if job == 0 then
    return 1
  end
  return -1
end

-- tab, skill, id name, cell, highest level, learnable; then the prerequisites.
function InitSkillTreeView(job, kind)
  if job ~= 0 then
    return
  end
  c_AddSkillList(0, 1, "SAMPLE_FIRST_STEP", 0, 9, 1)
  c_AddSkillList(0, 2, "SAMPLE_QUICK_HANDS", 1, 5, 1)
  c_AddSkillList(0, 28, "Mending Light", 2, 10, 1)
  c_AddSkillList(0, 3, "SAMPLE_STONE_SKIN", 7, 10, 1)
  c_AddSkillList(0, 4, "SAMPLE_OLD_LORE", 9, 1, 0)
  c_AddSkillList(0, 5, "SAMPLE_SPARK", 16, 10, 1)
  c_AddSkillList(1, 60, "SAMPLE_CANDLE", 0, 5, 1)
  c_AddSkillList(1, 61, "SAMPLE_LANTERN", 1, 5, 1)
  c_AddSkillList(1, 62, "SAMPLE_EMBER_RING", 8, 3, 1)
  c_AddNeedSkillList(2, 1, 3)
  c_AddNeedSkillList(28, 2, 2)
  c_AddNeedSkillList(3, 1, 1)
  c_AddNeedSkillList(5, 4, 1)
  c_AddNeedSkillList(5, 3, 2)
  c_AddNeedSkillList(61, 60, 2)
  c_AddNeedSkillList(61, 1, 5)
  c_AddNeedSkillList(62, 61, 1)
end

TabNames = { [0] = { "Basics", "Crafts", "", "" } }

function JobSkillTab_GetTabName(job)
  local names = TabNames[job] or TabNames[0]
  return names[1], names[2], names[3], names[4]
end

SkillIdNames = {
  [1] = "SAMPLE_FIRST_STEP", [2] = "SAMPLE_QUICK_HANDS", [3] = "SAMPLE_STONE_SKIN", [4] = "SAMPLE_OLD_LORE",
  [5] = "SAMPLE_SPARK", [28] = "Mending Light", [60] = "SAMPLE_CANDLE", [61] = "SAMPLE_LANTERN",
  [62] = "SAMPLE_EMBER_RING",
  [10000] = "SAMPLE_GUILD_BANNER", [10001] = "SAMPLE_GUILD_HEARTH", [10004] = "SAMPLE_GUILD_WATCH",
  [10010] = "SAMPLE_GUILD_RALLY",
}

function GetSkillIdName(skill)
  return SkillIdNames[skill] or "Zero Skill"
end

-- Each level of a skill costs two SP more than the one before; no skill costs AP.
function GetLevelUseSpAmount(skill, level)
  return 4 + 2 * level
end

function GetLevelUseApAmount(skill, level)
  return 0
end

-- Every skill is used at the level the player chooses.
function IsLevelUseSkill(skill)
  return true
end

-- The names the chat and the skill windows show for the skills.
SkillNames = {
  [1] = "First Step", [2] = "Quick Hands", [3] = "Stone Skin", [4] = "Old Lore", [5] = "Spark",
  [28] = "Mending Light", [60] = "Candle", [61] = "Lantern", [62] = "Flare",
  [8001] = "Soft Paw", [8002] = "Burrow", [8003] = "Pounce",
  [10000] = "Guild Banner", [10001] = "Guild Hearth", [10004] = "Night Watch", [10010] = "Rally Call",
}

function GetSkillName(skill)
  return SkillNames[skill] or ("Skill " .. skill)
end

-- No skill shows effects of its own from the effect tables.
function HaveSkillEffectInfo(skill)
  return false
end
)";

constexpr const char* kSampleLuaWindows = R"(-- Size and place of the windows the second factory makes, on a design screen of
-- 1024 x 768 (the client scales the place to its screen, not the size): the dialogs in
-- the middle, the quick slot bar under the shortcut bars, the classic look's button bar in
-- the bottom-right corner, right of the chat; the bars clear of every dialog.
WindowInfo = {
  [156] = { 500, 460, 262, 154 },  -- hotkey settings: two columns of eighteen keys
  [157] = { 280, 360, 372, 180 },  -- the battle-field queues
  [159] = { 70, 36, 0, 139 },      -- the quick slot bar, as wide as its picture
  [181] = { 440, 400, 292, 184 },  -- the shop search: four columns and ten rows
  [182] = { 280, 72, 744, 690 },   -- the classic look's button bar
  [209] = { 280, 120, 372, 324 },  -- waiting in a battle-field queue
}

function GetWindowInfo(id)
  local info = WindowInfo[id]
  if info == nil then
    return 280, 200, 372, 284
  end
  return info[1], info[2], info[3], info[4]
end

-- The Voriza boxes: the box takes a portion of two reed cards and one of a moth card,
-- one portion a stack; the upgrade box takes the knife, the hat or a meadow scroll.
tblVorizaDdukddakBox = {
  set_resource_item_list = function(box)
    add_ingredient(4002, 2)
    add_ingredient(4001, 1)
  end,
  get_min_need_refine = function(box) return 0 end,
  get_max_need_refine = function(box) return 10 end,
  get_need_item_count = function(box) return 2 end,
  get_need_source_string = function(box) return "Reed and moth cards" end,
}
tblVorizaUpgradeBox = {
  set_resource_item_list = function(box)
    add_ingredient_voriza_upgrade_box(1201)
    add_ingredient_voriza_upgrade_box(2201)
    add_ingredient_voriza_upgrade_box(12002)
  end,
  get_min_need_refine = function(box) return 0 end,
  get_max_need_refine = function(box) return 10 end,
  get_min_need_option_num = function(box) return 0 end,
  get_need_source_string = function(box) return "A knife, a hat or a scroll" end,
}

-- The cash shop's banner strip: two made-up banners and the page each one opens.
function set_cashshop_banner()
  add_cashshop_banner("img_banner_meadow.bmp", "https://example.com/velkaris/meadow")
  add_cashshop_banner("img_banner_lantern.bmp", "https://example.com/velkaris/lantern")
end

-- The attendance window's banner strip: a made-up page, and the cash shop on its second tab.
function set_checkAttendance_banner()
  add_checkAttendance_banner("ad_lanterns.bmp", "https://example.com/velkaris/lanterns", 0, 0)
  add_checkAttendance_banner("ad_meadow.bmp", "", 318, 2)
end
)";

constexpr const char* kSampleLuaDressRoom = R"(-- The dress room's lists: hair colours, hair styles and clothes colours for either sex,
-- clothes styles by job. Each answers the i-th entry's name and id, and nil past the end.
-- Each entry is { name, id }.
DressHairColours = { { "Natural", 0 }, { "Chestnut", 2 }, { "Ash", 3 }, { "Wheat", 4 } }
DressHairStyles = { { "Plain", 1 }, { "Wide crop", 3 }, { "Tied high", 6 } }
DressClothesColours = { { "Everyday", 0 }, { "Meadow green", 2 }, { "Dusk blue", 3 } }
DressClothes = { [0] = { { "Traveller", 0 }, { "Festival coat", 1 } } }

local function Entry(list, i)
  if list == nil or list[i] == nil then
    return nil
  end
  return list[i][1], list[i][2]
end

function _get_DressHeadPaletteList(sex, i)
  return Entry(DressHairColours, i)
end

function _get_Headstylelist(sex, i)
  return Entry(DressHairStyles, i)
end

function _get_DressBodyPaletteList(sex, i)
  return Entry(DressClothesColours, i)
end

function _get_dresslist(sex, job, i)
  return Entry(DressClothes[job], i)
end
)";

// The styling shop's catalogue: only looks the sample's sprites and palettes draw (the
// hair styles of heads 2, 7 and 3, the hair colours 1 to 4, the cloth colours the novice
// and the swordsman have, the festival coat, three headgear with sprites of their own).
// Each function answers as the shop asks: sizes, goods by entry, entries by goods, the
// Doram and dye tests, and the price (vodo, coupon item, coupon box).
constexpr const char* kSampleLuaStylingTables = R"(-- The styling shop's tables.
StylingShopTables = {
  HeadPalette = { 1, 2, 3, 4 },
  HeadStyle = { 1, 3, 6 },
  BodyPalette = { 0, 2, 3 },
  TopAccessory = { 2203, 2204 },
  MidAccessory = { 2205 },
  BottomAccessory = {},
  BodyStyle = { 1 },
}
StylingShopPrices = {
  HeadPalette = { 300, 0, 0 },
  HeadStyle = { 800, 0, 0 },
  BodyPalette = { 500, 0, 0 },
  BodyStyle = { 2000, 0, 0 },
  [2203] = { 1200, 0, 0 },
  [2204] = { 0, 501, 0 },
  [2205] = { 900, 0, 0 },
}
)";

constexpr const char* kSampleLuaStylingFunctions = R"(-- The styling shop's catalogue functions over its tables.
local function Table(name)
  return StylingShopTables and StylingShopTables[name] or {}
end

function StylingShop_GetSizeInTable(name)
  return #Table(name)
end

function StylingShop_GetGoods(name, n)
  return Table(name)[n] or 0
end

function StylingShop_GetSeqnumber_by_goods(name, goods)
  for i, v in ipairs(Table(name)) do
    if v == goods then return i end
  end
  return 0
end

function StylingShop_GetIsDoram_by_goods(name, goods)
  return true
end

function StylingShop_GetIsColoring_by_goods(style)
  return true
end

function StylingShop_GetPayment_by_goods(name, goods)
  if name == "HeadPalette" and goods == 0 then return 0, 0, 0 end
  local price = StylingShopPrices[goods] or StylingShopPrices[name] or { 0, 0, 0 }
  return price[1], price[2], price[3]
end
)";

// The sprite names of the styling shop's headgear view ids; every other id keeps the
// default headgear name.
constexpr const char* kSampleLuaAccessoryNames = R"(-- Headgear sprite names by view id.
local names = { [41] = "_reedcrown", [42] = "_mossband", [51] = "_owlmask" }
function ReqAccName(id)
  return names[id]
end
)";

// The quests the sample servers may hand out (the map entry hands out 7003); the rest of
// the answer is left plain.
constexpr const char* kSampleLuaQuests = R"(-- The quest descriptions of the sample data.
QuestDescriptions = {
  [7001] = { title = "Lanterns for the Mill", icon = "ico_ep.bmp", summary = "Bring three lanterns to the mill keeper.",
             lines = { "The mill keeper waits by the wheel.", "Three lanterns light the way home." },
             rewards = { { 501, 3 } } },
  [7002] = { title = "Thistle Count", icon = "ico_dq.bmp", summary = "Clear the thistle beasts from the lower field.",
             lines = { "The lower field is overgrown." }, rewards = {} },
  [7003] = { title = "Puffling Census", icon = "ico_ep.bmp", summary = "Count the pufflings nearby.",
             lines = { "The guide wants to know how many pufflings live on the meadow." },
             rewards = { { 501, 2 } }, exp = "300", jobExp = "120" },
}

-- The quests the game suggests.
RecommendedQuests = {
  { id = 7101, title = "Reed Gathering", icon = "ico_gq.bmp", summary = "Gather reeds by the pond.",
    extra = "news_reeds.bmp", lines = { "Reeds grow at the pond's edge." } },
}

-- The saved lists may be missing: no quest is then off the display, none inactive.
local function Listed(list, id)
  if type(list) ~= "table" then
    return false
  end
  for _, v in ipairs(list) do
    if v == id then
      return true
    end
  end
  return false
end

function GetOngoingQuestInfoByID(id)
  local q = QuestDescriptions[id]
  if q == nil then
    return true
  end
  return not Listed(OngoingSimpleViewList, id), q.title, q.icon, q.summary, "", "", q.exp or "", q.jobExp or "",
    0, 0, 0
end

function GetOngoingDescription(id)
  local q = QuestDescriptions[id]
  if q ~= nil then
    for _, line in ipairs(q.lines) do
      AddOngoingDescription(id, line)
    end
  end
  return true
end

function GetOngoingRewardInfo(id)
  local q = QuestDescriptions[id]
  if q ~= nil then
    for _, r in ipairs(q.rewards) do
      AddOngoingRewardInfo(id, r[1], r[2])
    end
  end
  return true
end

function RecommendedQuestInfoLoad()
  for _, q in ipairs(RecommendedQuests) do
    InsertRecommededQuestInfo(q.id, q.title, q.icon, q.summary, q.extra, "", "", 0, 0)
    for _, line in ipairs(q.lines) do
      AddRecommendedQuestInfo(q.id, 0, line)
    end
  end
  return true
end

function RecommendedQuestActiveLoad()
  if type(RecommendedActiveList) == "table" then
    for _, id in ipairs(RecommendedActiveList) do
      SetRecommendedQuestActive(id)
    end
  end
  return true
end
)";

// The chat layout of a first start: two tabs, the layout unlocked.
constexpr const char* kSampleLuaChatLayout = R"(CanDragWnd = 1

ChatSubWnd_1 = {
  XPos = 0,
  YPos = 0,
  Width = 0,
  Height = 0,
  TabState = "On",
  TabName = [[General]],
  option1 = 1,
  option2 = 1,
  option3 = 1,
  option4 = 1,
  option5 = 1,
  option6 = 1,
  option7 = 1,
  option8 = 1,
  option9 = 1,
  option10 = 1,
  option11 = 1,
  option12 = 1,
  option13 = 1,
  option14 = 1,
  option15 = 1,
  option16 = 1,
  option17 = 1,
  option18 = 1,
  option19 = 1,
  option20 = 1,
  option21 = 1,
  option22 = 1,
}

ChatSubWnd_2 = {
  XPos = 0,
  YPos = 0,
  Width = 0,
  Height = 0,
  TabState = "On",
  TabName = [[Party]],
  option1 = 1,
  option2 = 0,
  option3 = 1,
  option4 = 1,
  option5 = 1,
  option6 = 0,
  option7 = 0,
  option8 = 0,
  option9 = 0,
  option10 = 0,
  option11 = 0,
  option12 = 0,
  option13 = 0,
  option14 = 0,
  option15 = 0,
  option16 = 0,
  option17 = 0,
  option18 = 0,
  option19 = 0,
  option20 = 0,
  option21 = 0,
  option22 = 0,
}
)";

// The data script that turns the tables ChatSubWnd_1, ChatSubWnd_2, ... of the layout file
// back into the chat layout's records; a table refused beyond the limit gets no filters.
constexpr const char* kSampleLuaChatLayoutReader = R"(local counts = { On = 0, Off = 0 }
local n = 1
while type(_G["ChatSubWnd_" .. n]) == "table" do
  local t = _G["ChatSubWnd_" .. n]
  local state = tostring(t.TabState)
  local list = state == "On" and "On" or "Off"
  local index = SetSubChatWndList(state, tostring(t.TabName or ""), tonumber(t.XPos) or 0,
    tonumber(t.YPos) or 0, tonumber(t.Width) or 0, tonumber(t.Height) or 0)
  if index == counts[list] then
    counts[list] = counts[list] + 1
    for k = 1, 22 do
      SetSubChatWndOption(state, index, k, tonumber(t["option" .. k]) or 0)
    end
  end
  n = n + 1
end
)";

// The airship and minimap service lists the world map reads: the sample world has none.
constexpr const char* kSampleLuaMoveMapServices = R"(-- No map of the sample world has a move service.
DavivMoveMapServiceList = {}
DavivMiniMapPosList = {}
)";

constexpr const char* kSampleLuaMoveMapServiceReaders = R"(-- Walks the service lists for the world map.
function ReadDavivMoveMapServiceInfo()
  for _ in pairs(DavivMoveMapServiceList) do
  end
end

function ReadDavivMiniMapPosInfo()
  for _ in pairs(DavivMiniMapPosList) do
  end
end
)";

// Two made-up battle-field queues for the entry-queue list.
const char* const kSampleLuaEntryQueues = R"(
function ReadEntryQueueList()
  AddEntryQueue(1, "ashfield", "Ashfield Clash", 10, 10, 0, 0, 0, 0, 1, 40, 0,
                "ten against ten", "hold the banner", "", "a short field battle", "bf_ashfield.bmp")
  AddEntryQueue(2, "mirecross", "Mirecross Skirmish", 5, 5, 0, 0, 0, 0, 3, 20, 60,
                "a crest of moss", "a sprig of reed", "", "carry the lantern across the ford", "bf_mirecross.bmp")
end
)";

// The navigation data of the route guide: the sample map and a made-up field east of it
// joined by a warp, the guide NPC, the puffling, and a scroll back to the meadow.
constexpr const char* kSampleLuaNaviQueries = R"(
local function row(t, i) local r = t[i]; if r == nil then return nil end; return unpack(r) end
function queryNavi_MapInfo(i) return row(Navi_Map, i) end
function queryNavi_NpcInfo(i) return row(Navi_Npc, i) end
function queryNavi_MobInfo(i) return row(Navi_Mob, i) end
function queryNavi_LinkInfo(i) return row(Navi_Link, i) end
function queryNavi_PickNpc(i) return row(Navi_PickNpc, i) end
function queryNavi_Distance_Map(n)
  local m = Navi_LinkDistance[n]; if m == nil then return nil end
  return m.map, #m.links
end
function queryNavi_Distance_Link(n, c) return Navi_LinkDistance[n].links[c].serial end
function queryNavi_Distance_Pass(n, c, p)
  local r = Navi_LinkDistance[n].links[c].passes[p]
  if r == nil then return "NULL", -1, 0 end
  return unpack(r)
end
function queryNavi_NpcDistance_Map(n)
  local m = Navi_NpcDistance[n]; if m == nil then return nil end
  return m.map, #m.npcs
end
function queryNavi_NpcDistance_Link(n, c) return Navi_NpcDistance[n].npcs[c].serial end
function queryNavi_NpcDistance_Pass(n, c, p)
  local r = Navi_NpcDistance[n].npcs[c].passes[p]
  if r == nil then return "", 0, 0 end
  return unpack(r)
end
function queryNavi_Scroll(s)
  local r = Navi_Scroll[s]
  if r == nil then return "NULL", 0, 0, "NULL", 0, 0 end
  return r.name, r.serial, r.id, r.map, r.x, r.y
end
function queryNavi_Scroll_Pass(s, p)
  local r = Navi_Scroll[s].passes[p]
  if r == nil then return 0, 0 end
  return unpack(r)
end
)";

constexpr const char* kSampleLuaNaviMaps = R"(
Navi_Map = {
  { "sampleton", "Meadow", 5001, 48, 48 },
  { "sampleton_east", "East Field", 5001, 48, 48 },
}
)";

constexpr const char* kSampleLuaNaviNpcs = R"(
Navi_Npc = {
  { "sampleton", 1, 100, 55, "Guide", "Guide", 27, 21 },
}
)";

constexpr const char* kSampleLuaNaviMobs = R"(
Navi_Mob = {
  { "sampleton", 1, 300, 1002, "Puffling", "Puffling", 5, 0 },
}
)";

constexpr const char* kSampleLuaNaviLinks = R"(
Navi_Link = {
  { "sampleton", 1, 200, 0, "sampleton_east", "Warp", 38, 24, "sampleton_east", 8, 24 },
  { "sampleton_east", 2, 200, 0, "sampleton_west", "Warp", 7, 24, "sampleton", 37, 24 },
}
)";

constexpr const char* kSampleLuaNaviLinkDistances = R"(
Navi_LinkDistance = {
  [1] = { map = "sampleton", links = { { serial = 1, passes = { { "E", 2, 2 } } } } },
  [4] = { map = "sampleton_east", links = { { serial = 2, passes = { { "E", 1, 2 } } } } },
}
)";

constexpr const char* kSampleLuaNaviNpcDistances = R"(
Navi_NpcDistance = {
  [1] = { map = "sampleton", npcs = { { serial = 1, passes = { { "sampleton_east", 2, 11 }, { "", 1, 4 } } } } },
}
)";

constexpr const char* kSampleLuaNaviScrolls = R"(
Navi_Scroll = {
  { name = "Meadow Scroll", serial = 1, id = 602, map = "sampleton", x = 24, y = 24, passes = { { 1, 14 } } },
}
)";

// The guide wears a composed look (job, sex, cloth colour, hair style, hair colour, three
// accessories, robe): the swordsman in cloth colour 2 with hair style 3 in colour 2 and the
// reed crown.
constexpr const char* kSampleLuaNaviPicks = R"(
Navi_PickNpc = {
  { "sampleton", 27, 21, 1, 1, 2, 3, 2, 41, 0, 0, 0 },
}
)";

// The party board's regions and their maps: the first entry stands for any region, the
// others name the sample's maps. Each query answers a nil name past the last entry.
constexpr const char* kSampleLuaBookingConfig = R"(
map_list = {
  { name = "Any region", maps = {} },
  { name = "Sampleton", maps = { "Sampleton meadow", "Sampleton east" } },
}
)";

constexpr const char* kSampleLuaBookingFunctions = R"(
function queryRegionInfo(region)
  local r = map_list[region]
  if r == nil then
    return 0, nil
  end
  return region, r.name
end

function queryMapInfo(region, index)
  local r = map_list[region]
  if r == nil or r.maps[index] == nil then
    return 0, 0, nil, 0, 0, 0
  end
  return region, index, r.maps[index], 0, 0, 0
end

function GetPartyBookingHelp(page)
  return "Post your party on the board with Post a party: choose its map and up to six jobs you want. " ..
         "To find a party, choose a region, a map and a job, then press Find. " ..
         "Whisper to a party's leader to ask to join."
end
)";

// The pets of the sample: none hatches from an egg yet, so every egg answers no pet.
constexpr const char* kSampleLuaPets = R"(
function GetPetJTID_by_PetEggITID(egg)
  return -1
end
)";

// The garments of the sample: none is drawn over the body's other layers, and none has a
// sprite of its own.
constexpr const char* kSampleLuaRobes = R"(
function IsTopLayer(robe)
  return false
end

function ReqRobSprName(robe)
  return ""
end
)";

const SampleLuaScript kSampleLuaScripts[] = {
    {"Navigation\\Navi_f_krZiv", kSampleLuaNaviQueries},
    {"Navigation\\Navi_Map_krZiv", kSampleLuaNaviMaps},
    {"Navigation\\Navi_Npc_krZiv", kSampleLuaNaviNpcs},
    {"Navigation\\Navi_Mob_krZiv", kSampleLuaNaviMobs},
    {"Navigation\\Navi_Link_krZiv", kSampleLuaNaviLinks},
    {"Navigation\\Navi_LinkDistance_krZiv", kSampleLuaNaviLinkDistances},
    {"Navigation\\Navi_NpcDistance_krZiv", kSampleLuaNaviNpcDistances},
    {"Navigation\\Navi_Scroll_krZiv", kSampleLuaNaviScrolls},
    {"Navigation\\navi_picknpc_krZiv", kSampleLuaNaviPicks},
    {"SkillInfoz\\SkillInfo_F", kSampleLuaSkillTree},
    {"wndInfo", kSampleLuaWindows},
    {"DataInfo\\jobName_F", kSampleLuaJobNames},
    {"DataInfo\\QuestInfo_f", kSampleLuaQuests},
    {"DataInfo\\DavivMoveMapServiceList", kSampleLuaMoveMapServices},
    {"DataInfo\\DavivMoveMapServiceList_F", kSampleLuaMoveMapServiceReaders},
    {"TownInfo\\TownInfo", kSampleLuaTowns},
    {"Common", kSampleLuaCommon},
    {"StateIcon\\StateIconImgInfo", kSampleLuaStateIconImages},
    {"service_usa\\ExternalSettings_usa", kSampleLuaSettings},
    {"OptionInfo\\OptionInfo_F", kSampleLuaOptions},
    {"HotKey", kSampleLuaHotKey},
    {"transparentItem\\transparentItem_f", kSampleLuaTransparent},
    {"DamageSkin\\DamageSkinInfo_F", kSampleLuaDamageSkin},
    {"DataInfo\\TitleTable", kSampleLuaTitles},
    {"DressRoom\\Dress_f", kSampleLuaDressRoom},
    {"StylingShop\\StylingShopInfo_F", kSampleLuaStylingFunctions},
    {"StylingShop\\StylingShopInfo", kSampleLuaStylingTables},
    {"DataInfo\\accName_F", kSampleLuaAccessoryNames},
    {"HatEffectInfo\\HatEffectInfo", kSampleLuaHatEffects},
    {"SprEditInfo\\_New_2DLayerDir_F", kSampleLuaNewLayers},
    {"ChatWndInfo\\ChatWndInfo", kSampleLuaChatLayout},
    {"EntryQueue\\EntryQueueList", kSampleLuaEntryQueues},
    {"ChatWndInfo\\ChatWndInfo_F", kSampleLuaChatLayoutReader},
    {"SeekParty\\party_booking_config", kSampleLuaBookingConfig},
    {"SeekParty\\party_booking_function", kSampleLuaBookingFunctions},
    {"DataInfo\\PetInfo", kSampleLuaPets},
    {"DataInfo\\SpriteRobeName_F", kSampleLuaRobes},
};

} // namespace

const char* SampleLua::ChatLayoutReader()
{
    return kSampleLuaChatLayoutReader;
}

std::vector<SampleData::File> SampleLua::Files()
{
    std::vector<SampleData::File> files;
    for (const SampleLuaScript& script : kSampleLuaScripts)
    {
        const std::string source = script.source;
        files.push_back({std::string("data\\LuaFiles514\\Lua Files\\") + script.name + ".lua",
                         std::vector<uint8_t>(source.begin(), source.end())});
    }
    files.push_back(SamplePackages::Script());
    return files;
}

SampleData::File SampleLua::SettingsWithWebService(const std::string& baseAddress)
{
    const std::string source =
        std::string(kSampleLuaSettings) + "\n-- The web service of the local servers.\nAssistAddr = \"" + baseAddress + "\"\n";
    return {"data/LuaFiles514/Lua Files/service_usa/ExternalSettings_usa.lub",
            std::vector<uint8_t>(source.begin(), source.end())};
}
