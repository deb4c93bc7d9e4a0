#include "session/CSessionOptions.h"

#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>

namespace
{

// A small option module: the saved file's lines fill OptionInfoList, the getters answer
// from it, and the toggle part of the file is handed back as text.
const char* const kModule = R"(
OptionInfoList = {}
DefaultOptionList = { ["Bgm_Volume"] = 90, ["/snap"] = 1 }
function l_GetOptionValue(key)
  local v = OptionInfoList[key]
  if v == nil then return -1 end
  return v
end
function l_GetDefaultOptionValue(key)
  local v = DefaultOptionList[key]
  if v == nil then return -1 end
  return v
end
function SetCmdOnOffList() end
function SaveToFileCmdOnOffValueEx(x) return "CmdOnOff = { snap = 1 }\r\n" end
)";

struct OptionFixture
{
    explicit OptionFixture(const std::string& saved = "")
    {
        LoadMsgStringTable();
        lua.Open();
        Run(kModule);
        Run(saved);
    }
    void Run(const std::string& chunk) { EXPECT_TRUE(lua.RunBuffer(chunk.c_str(), static_cast<int>(chunk.size()))); }

    testsupport::MessageBoxRecorder boxes;
    CLuaBridge lua;
    CSessionOptions options{lua};
};

} // namespace

TEST(CSessionOptions, FirstStartUsesEveryDefault)
{
    OptionFixture f;
    f.options.SetOsVersion(6, 1);
    f.options.LoadOptions();
    const CSessionOptions& o = f.options;
    EXPECT_EQ(o.display.width, 1600);
    EXPECT_EQ(o.display.height, 900);
    EXPECT_EQ(o.display.bitsPerPixel, 16);
    EXPECT_EQ(o.display.spriteMode, 2);
    EXPECT_EQ(o.spriteHalfWidth, 0);
    EXPECT_EQ(o.spriteHalfHeight, 0);
    EXPECT_EQ(o.textureDetailDivisor, 1);
    EXPECT_FLOAT_EQ(o.indoorViewLatitude, -45.0f);
    EXPECT_FLOAT_EQ(o.outdoorViewLatitude, -45.0f);
    EXPECT_FLOAT_EQ(o.indoorViewDistance, 300.0f);
    EXPECT_FLOAT_EQ(o.outdoorViewDistance, 300.0f);
    EXPECT_EQ(o.skinName, "<Basic Skin>");
    EXPECT_EQ(o.bgmVolume, 100);
    EXPECT_EQ(o.effectVolume, 100);
    EXPECT_EQ(o.noPriceWarning, 1);
}

TEST(CSessionOptions, BitDepthIs32FromVersionSixTwoOn)
{
    struct Case
    {
        int major, minor, bits;
    } cases[] = {{5, 1, 16}, {6, 1, 16}, {6, 2, 32}, {6, 3, 32}, {10, 0, 32}};
    for (const Case& c : cases)
    {
        OptionFixture f;
        f.options.SetOsVersion(c.major, c.minor);
        f.options.LoadOptions();
        EXPECT_EQ(f.options.display.bitsPerPixel, c.bits) << c.major << "." << c.minor;
    }
}

TEST(CSessionOptions, ClampsAndDerivedValues)
{
    struct Case
    {
        const char* saved;
        float outdoorDistance, indoorDistance, outdoorLatitude;
        int width, height, halfW, halfH, divisor;
    } cases[] = {
        {R"(OptionInfoList["Indoor_ViewDistance"] = 500.0)", 300, 300, -45, 1600, 900, 0, 0, 1},
        {R"(OptionInfoList["Outdoor_ViewDistance"] = 450.0 OptionInfoList["/zoom"] = 1)", 450, 300, -45, 1600,
         900, 0, 0, 1},
        {R"(OptionInfoList["Outdoor_ViewDistance"] = 450.0)", 400, 300, -45, 1600, 900, 0, 0, 1},
        {R"(OptionInfoList["Outdoor_ViewLatitude"] = -10.0 OptionInfoList["Indoor_ViewDistance"] = 10)", 300, 230,
         -25, 1600, 900, 0, 0, 1},
        {R"(OptionInfoList["WIDTH"] = 0 OptionInfoList["HEIGHT"] = 768)", 300, 300, -45, 1600, 900, 0, 0, 1},
        {R"(OptionInfoList["WIDTH"] = 1024 OptionInfoList["HEIGHT"] = 768)", 300, 300, -45, 1024, 768, 0, 0, 1},
        {R"(OptionInfoList["SPRITEMODE"] = 1 OptionInfoList["TEXTUREMODE"] = 7)", 300, 300, -45, 1600, 900, 0, 1,
         1},
        {R"(OptionInfoList["SPRITEMODE"] = 0 OptionInfoList["TEXTUREMODE"] = 0)", 300, 300, -45, 1600, 900, 1, 1,
         4},
        {R"(OptionInfoList["TEXTUREMODE"] = 1)", 300, 300, -45, 1600, 900, 0, 0, 2},
    };
    for (const Case& c : cases)
    {
        OptionFixture f(c.saved);
        f.options.LoadOptions();
        const CSessionOptions& o = f.options;
        EXPECT_FLOAT_EQ(o.outdoorViewDistance, c.outdoorDistance) << c.saved;
        EXPECT_FLOAT_EQ(o.indoorViewDistance, c.indoorDistance) << c.saved;
        EXPECT_FLOAT_EQ(o.outdoorViewLatitude, c.outdoorLatitude) << c.saved;
        EXPECT_EQ(o.display.width, c.width) << c.saved;
        EXPECT_EQ(o.display.height, c.height) << c.saved;
        EXPECT_EQ(o.spriteHalfWidth, c.halfW) << c.saved;
        EXPECT_EQ(o.spriteHalfHeight, c.halfH) << c.saved;
        EXPECT_EQ(o.textureDetailDivisor, c.divisor) << c.saved;
    }
}

TEST(CSessionOptions, VolumesAreClampedToTheSoundRange)
{
    OptionFixture f(R"(OptionInfoList["Bgm_Volume"] = 300 OptionInfoList["Effect_Volume"] = -5)");
    f.options.LoadOptions();
    EXPECT_EQ(f.options.bgmVolume, 127);
    EXPECT_EQ(f.options.effectVolume, 0);
}

TEST(CSessionOptions, NegatedFlagsReadAndWriteTheFileValue)
{
    OptionFixture f(R"(OptionInfoList["bWarningPriceCheck"] = 1)");
    f.options.LoadOptions();
    EXPECT_EQ(f.options.noPriceWarning, 0);
    EXPECT_EQ(f.options.muteItemSellSound, 1);
    const std::string lines = f.options.FormatOptionLines();
    EXPECT_NE(lines.find("OptionInfoList[\"bWarningPriceCheck\"] = 1\r\n"), std::string::npos);
    EXPECT_NE(lines.find("OptionInfoList[\"bSoundEffectInItemSellWnd\"] = 0\r\n"), std::string::npos);
}

TEST(CSessionOptions, GuidParsesOnlyWhenEveryFieldIsPresent)
{
    OptionFixture f(R"(OptionInfoList["DX9DEVICEID"] = "{01234567-89AB-CDEF-0123-456789ABCDEF}"
                       OptionInfoList["BAD"] = "{01234567-89AB-CDEF-0123-4567}")");
    GUID def;
    def.Data1 = 7;
    GUID got;
    f.options.GetOptionGuid(&got, "DX9DEVICEID", &def);
    EXPECT_EQ(got.Data1, 0x01234567u);
    EXPECT_EQ(got.Data2, 0x89ABu);
    EXPECT_EQ(got.Data4[7], 0xEFu);
    f.options.GetOptionGuid(&got, "BAD", &def);
    EXPECT_EQ(got.Data1, 7u);
    f.options.GetOptionGuid(&got, "MISSING", &def);
    EXPECT_EQ(got.Data1, 7u);
}

TEST(CSessionOptions, GettersAnswerTheDefaultForTheSentinel)
{
    OptionFixture f(R"(OptionInfoList["A"] = -1 OptionInfoList["S"] = "-1" OptionInfoList["T"] = "x")");
    EXPECT_EQ(f.options.GetOptionInt("A", 5), 5);
    EXPECT_FLOAT_EQ(f.options.GetOptionFloat("A", 2.5f), 2.5f);
    std::string s;
    f.options.GetOptionString(&s, "S", "d");
    EXPECT_EQ(s, "d");
    f.options.GetOptionString(&s, "T", "d");
    EXPECT_EQ(s, "x");
    EXPECT_EQ(f.options.GetDefaultOptionInt("Bgm_Volume", 0), 90);
    EXPECT_EQ(f.options.GetDefaultOptionInt("/bgm", 4), 4);
}

TEST(CSessionOptions, QuotedTextsReadBackByteForByteAndNeverBecomeCode)
{
    const std::string hostile[] = {
        "C:\\skins\\dark",
        "a\" os = nil x = \"",
        "line\nOptionInfoList[\"WIDTH\"] = 1\n",
        std::string("ctl\x01\x7f") + "9\tend",
        "\xb1\xe2\xba\xbb\\", // code-page bytes whose trail byte is a backslash
    };
    for (const std::string& text : hostile)
    {
        std::string chunk;
        CSessionOptions::WriteOptionString(chunk, "K", text.c_str());
        OptionFixture f;
        f.Run("OptionInfoList = {}\n" + chunk);
        std::string back;
        f.options.GetOptionString(&back, "K", "?");
        // The reader stops at a zero byte; everything before it must be intact.
        EXPECT_EQ(back, std::string(text.c_str())) << chunk;
        EXPECT_EQ(f.options.GetOptionInt("WIDTH", 77), 77);
    }
    EXPECT_EQ(CSessionOptions::QuoteLuaString(std::string("\x01" "2", 2)), "\"\\0012\"");
}

TEST(CSessionOptions, EveryKeyRoundTripsThroughTheSavedFile)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("SaveData/OptionInfo.lua", std::string("-- old\r\n")));

    OptionFixture first;
    CSessionOptions& o = first.options;
    o.LoadOptions();
    o.display.trilinear = 1;
    o.bgmVolume = 40;
    o.effectVolume = 50;
    o.isShowWhisperWnd = 0;
    o.isShowWhisperWndFriend = 0;
    o.isPlayWhisperOpenSound = 0;
    o.isSimpleSkillWnd = 1;
    o.showSkillDescript = 1;
    o.canSetChatMode = 0;
    o.lockMouse = 1;
    o.channelCopId = 9;
    o.outdoorViewLatitude = -30.5f;
    o.outdoorViewDistance = 350.25f;
    o.indoorViewLatitude = -40.0f;
    o.indoorViewDistance = 250.0f;
    o.zoomOut = 1;
    o.skinName = "My \"Skin\"\\\n";
    o.showBattleFieldIcon = 0;
    o.mouseExclusive = 0;
    o.display.renderSystem = 2;
    o.display.dx9DeviceId.Data1 = 0xDEADBEEF;
    o.display.dx9DeviceId.Data4[3] = 0x5A;
    std::strcpy(o.display.dx9DeviceName, "Adapter \"X\"");
    o.display.fullScreen = 1;
    o.display.width = 1280;
    o.display.height = 720;
    o.display.deviceCount = 2;
    o.display.modeCount = 11;
    o.display.spriteMode = 1;
    o.display.textureMode = 0;
    o.lockItemDropFromItemWnd = 1;
    o.noPriceWarning = 0;
    o.muteItemSellSound = 0;
    o.guildMemberListSort = 0;
    o.blockPrivateTab = 1;
    o.itemDefaultSort = 1;
    o.itemAscendingOrder = 1;
    o.itemDescendingOrder = 1;
    o.showMenuIcon = 0;
    o.showVideo = 0;
    o.emblemFrame = 1;
    o.extendDamage = 0;
    o.showMapName = 0;
    o.newUiQuil = 0;
    o.damageSkin = 2;
    o.damageDir = 3;
    o.pingLog = 1;
    o.windowX = 12;
    o.windowY = 34;
    ASSERT_TRUE(o.SaveOptions("SaveData\\OptionInfo.lua", folder.Path()));
    EXPECT_FALSE(folder.Exists("SaveData/OptionInfo.lua.tmp"));

    const std::vector<uint8_t> bytes = folder.Read("SaveData/OptionInfo.lua");
    const std::string saved(bytes.begin(), bytes.end());
    EXPECT_EQ(saved.rfind("CmdOnOff = { snap = 1 }\r\n", 0), 0u);

    OptionFixture second(saved);
    CSessionOptions& r = second.options;
    r.LoadOptions();
    EXPECT_EQ(r.display.trilinear, 1);
    EXPECT_EQ(r.bgmVolume, 40);
    EXPECT_EQ(r.effectVolume, 50);
    EXPECT_EQ(r.isShowWhisperWnd, 0);
    EXPECT_EQ(r.isShowWhisperWndFriend, 0);
    EXPECT_EQ(r.isPlayWhisperOpenSound, 0);
    EXPECT_EQ(r.isSimpleSkillWnd, 1);
    EXPECT_EQ(r.showSkillDescript, 1);
    EXPECT_EQ(r.canSetChatMode, 0);
    EXPECT_EQ(r.lockMouse, 1);
    EXPECT_EQ(r.channelCopId, 9);
    EXPECT_FLOAT_EQ(r.outdoorViewLatitude, -30.5f);
    EXPECT_FLOAT_EQ(r.outdoorViewDistance, 350.25f);
    EXPECT_FLOAT_EQ(r.indoorViewLatitude, -40.0f);
    EXPECT_FLOAT_EQ(r.indoorViewDistance, 250.0f);
    EXPECT_EQ(r.zoomOut, 1);
    EXPECT_EQ(r.skinName, o.skinName);
    EXPECT_EQ(r.showBattleFieldIcon, 0);
    EXPECT_EQ(r.mouseExclusive, 0);
    EXPECT_EQ(r.display.renderSystem, 2);
    EXPECT_EQ(r.display.dx9DeviceId.Data1, 0xDEADBEEFu);
    EXPECT_EQ(r.display.dx9DeviceId.Data4[3], 0x5Au);
    EXPECT_STREQ(r.display.dx9DeviceName, "Adapter \"X\"");
    EXPECT_EQ(r.display.fullScreen, 1);
    EXPECT_EQ(r.display.width, 1280);
    EXPECT_EQ(r.display.height, 720);
    EXPECT_EQ(r.display.oldWidth, 1280);
    EXPECT_EQ(r.display.oldHeight, 720);
    EXPECT_EQ(r.display.deviceCount, 2);
    EXPECT_EQ(r.display.modeCount, 11);
    EXPECT_EQ(r.display.spriteMode, 1);
    EXPECT_EQ(r.display.textureMode, 0);
    EXPECT_EQ(r.lockItemDropFromItemWnd, 1);
    EXPECT_EQ(r.noPriceWarning, 0);
    EXPECT_EQ(r.muteItemSellSound, 0);
    EXPECT_EQ(r.guildMemberListSort, 0);
    EXPECT_EQ(r.blockPrivateTab, 1);
    EXPECT_EQ(r.itemDefaultSort, 1);
    EXPECT_EQ(r.itemAscendingOrder, 1);
    EXPECT_EQ(r.itemDescendingOrder, 1);
    EXPECT_EQ(r.showMenuIcon, 0);
    EXPECT_EQ(r.showVideo, 0);
    EXPECT_EQ(r.emblemFrame, 1);
    EXPECT_EQ(r.extendDamage, 0);
    EXPECT_EQ(r.showMapName, 0);
    EXPECT_EQ(r.newUiQuil, 0);
    EXPECT_EQ(r.damageSkin, 2);
    EXPECT_EQ(r.damageDir, 3);
    EXPECT_EQ(r.pingLog, 1);
    EXPECT_EQ(r.GetOptionInt("Window_XPos", 0), 12);
    EXPECT_EQ(r.GetOptionInt("Window_YPos", 0), 34);
}

TEST(CSessionOptions, NothingIsWrittenWhenTheModuleGivesNoToggles)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("SaveData/OptionInfo.lua", std::string("-- keep\r\n")));
    OptionFixture f("SaveToFileCmdOnOffValueEx = nil");
    EXPECT_FALSE(f.options.SaveOptions("SaveData\\OptionInfo.lua", folder.Path()));
    const std::vector<uint8_t> bytes = folder.Read("SaveData/OptionInfo.lua");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "-- keep\r\n");
}

TEST(CSessionOptions, DamageSkinIsCheckedAgainstTheScripts)
{
    OptionFixture f(R"(
        OptionInfoList["DamageSkin"] = 5 OptionInfoList["DamageDir"] = 4
        function GetDamageSkinSize() return 4 end
        function GetDamageResourceName(i) return "a" .. i, "b", "c" end
        function GetDamageMillionUnit(i) return 1000000 end)");
    f.options.LoadOptions();
    f.options.LoadDamageSkinInfo();
    EXPECT_EQ(f.options.damageSkinCount, 4);
    EXPECT_EQ(f.options.damageSkin, 0);
    EXPECT_EQ(f.options.damageDir, 0);
    EXPECT_EQ(f.options.damageResourceNames[0], "a0");
    EXPECT_EQ(f.options.damageResourceNames[2], "c");
    EXPECT_EQ(f.options.damageMillionUnit, 1000000);

    f.Run(R"(OptionInfoList["DamageSkin"] = 3 OptionInfoList["DamageDir"] = 3)");
    f.options.LoadOptions();
    f.options.LoadDamageSkinInfo();
    EXPECT_EQ(f.options.damageSkin, 3);
    EXPECT_EQ(f.options.damageDir, 3);
}

TEST(CSessionOptions, MonsterSnapFollowsTheSwitchOfTheCase)
{
    OptionFixture f;
    ScopedRestore<std::function<int(const std::string&)>> switches{g_shellHooks.scripts.getCmdOnOff};
    std::map<std::string, int> on{{"/skillsnap", 1}, {"/snap", 0}};
    g_shellHooks.scripts.getCmdOnOff = [&on](const std::string& name) {
        const auto it = on.find(name);
        return it == on.end() ? -1 : it->second;
    };
    f.options.SelectMonsterSnap(true);
    EXPECT_EQ(f.options.isMonsterSnapOn, 1);
    f.options.SelectMonsterSnap(false);
    EXPECT_EQ(f.options.isMonsterSnapOn, 0);
    // Loading the options starts from the switch of an action without a skill.
    on = {{"/skillsnap", 0}, {"/snap", 1}};
    f.options.LoadOptions();
    EXPECT_EQ(f.options.isMonsterSnapOn, 1);
    // A switch the command table does not know is off.
    on.clear();
    f.options.SelectMonsterSnap(false);
    EXPECT_EQ(f.options.isMonsterSnapOn, 0);
    int flags = 0x81;
    CSessionOptions::SetFlagBit40(&flags);
    EXPECT_EQ(flags, 0xC1);
}

namespace
{

// The kept value of an option as text, whatever its kind.
std::string ValueText(const CSessionOptions::Field& field)
{
    struct
    {
        std::string operator()(int* v) const { return std::to_string(*v); }
        std::string operator()(uint8_t* v) const { return std::to_string(*v); }
        std::string operator()(float* v) const { return std::to_string(*v); }
        std::string operator()(std::string* v) const { return *v; }
        std::string operator()(GUID* v) const { return std::string(reinterpret_cast<const char*>(v), sizeof *v); }
        std::string operator()(char* v) const { return std::string(v, strnlen(v, 32)); }
    } text;
    return std::visit(text, field);
}

// Gives every option a value unlike its default and inside every clamp.
void SetEveryOption(CSessionOptions& o)
{
    using Kind = CSessionOptions::Kind;
    int n = 0;
    for (const CSessionOptions::Option& option : CSessionOptions::Options())
    {
        ++n;
        const CSessionOptions::Field field = option.field(o);
        switch (option.kind)
        {
        case Kind::Int:
            *std::get<int*>(field) = 20 + n;
            break;
        case Kind::Float:
            *std::get<float*>(field) = static_cast<float>(option.numberDefault - 0.25 * n);
            break;
        case Kind::Bool:
            *std::get<uint8_t*>(field) = option.numberDefault != 0 ? 0 : 1;
            break;
        case Kind::Not:
            *std::get<int*>(field) = option.numberDefault != 0 ? 1 : 0;
            break;
        case Kind::Text:
            *std::get<std::string*>(field) = "text \"" + std::to_string(n) + "\" \\";
            break;
        case Kind::Guid:
            std::get<GUID*>(field)->Data1 = static_cast<uint32_t>(n);
            std::get<GUID*>(field)->Data4[7] = static_cast<uint8_t>(n);
            break;
        case Kind::Name:
            std::snprintf(std::get<char*>(field), 32, "name \\%d", n);
            break;
        }
    }
}

// Records the keys that loading asks the option module for.
const char* const kKeyRecorder = R"(
AskedKeys = {}
local get = l_GetOptionValue
function l_GetOptionValue(key)
  AskedKeys[#AskedKeys + 1] = key
  return get(key)
end
function AskedKeyText() return table.concat(AskedKeys, "\n") end
)";

std::set<std::string> Lines(const std::string& text)
{
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.insert(line);
    return lines;
}

} // namespace

TEST(CSessionOptions, LoadingAndSavingWalkTheSameKeysAndEveryOptionRoundTrips)
{
    OptionFixture first;
    CSessionOptions& o = first.options;
    SetEveryOption(o);
    const std::string saved = o.FormatOptionLines();

    OptionFixture defaults;
    defaults.options.SetOsVersion(5, 1);
    defaults.options.LoadOptions();

    OptionFixture second(saved);
    second.Run(kKeyRecorder);
    CSessionOptions& r = second.options;
    r.SetOsVersion(5, 1);
    r.LoadOptions();

    std::set<std::string> savedKeys;
    for (const CSessionOptions::Option& option : CSessionOptions::Options())
    {
        const std::string key = CSessionOptions::KeyOf(option);
        ASSERT_FALSE(key.empty());
        EXPECT_TRUE(savedKeys.insert(key).second) << key << " is in the table twice";
        const CSessionOptions::Field expected = (option.savedFrom ? option.savedFrom : option.field)(o);
        EXPECT_EQ(ValueText(option.field(r)), ValueText(expected)) << key;
        EXPECT_NE(ValueText(option.field(r)), ValueText(option.field(defaults.options))) << key;
    }
    const char* asked = nullptr;
    ASSERT_TRUE(second.lua.CallFunc("AskedKeyText", ">s", &asked));
    EXPECT_EQ(Lines(asked ? asked : ""), savedKeys);
    // One line per option, each naming its key.
    std::set<std::string> lineKeys;
    for (const std::string& line : Lines(saved))
        lineKeys.insert(line.substr(16, line.find("\"]") - 16));
    EXPECT_EQ(lineKeys, savedKeys);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), static_cast<long>(savedKeys.size()));
}

// Two options are keyed by message texts. Saved while the message table is not loaded,
// they keep the lines the file had for them rather than sharing a placeholder key.
TEST(CSessionOptions, OptionsKeyedByUnloadedMessagesKeepTheirSavedLines)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("SaveData/OptionInfo.lua", std::string("-- old\r\n")));
    {
        OptionFixture f;
        f.options.zoomOut = 1;
        f.options.emblemFrame = 1;
        ASSERT_TRUE(f.options.SaveOptions("SaveData\\OptionInfo.lua", folder.Path()));
    }
    const std::vector<uint8_t> before = folder.Read("SaveData/OptionInfo.lua");
    const std::string first(before.begin(), before.end());
    std::vector<std::string> messageKeyed;
    for (const CSessionOptions::Option& option : CSessionOptions::Options())
        if (!option.key)
            messageKeyed.push_back("OptionInfoList[" + CSessionOptions::QuoteLuaString(CSessionOptions::KeyOf(option)) +
                                   "] = 1\r\n");
    ASSERT_EQ(messageKeyed.size(), 2u);
    for (const std::string& line : messageKeyed)
        ASSERT_NE(first.find(line), std::string::npos) << line;

    const int service = g_serviceType;
    ScopeExit restore([service] {
        g_serviceType = service;
        LoadMsgStringTable();
    });
    g_serviceType = 1; // the table comes from a file that is not there
    OptionFixture unloaded(first);
    for (const CSessionOptions::Option& option : CSessionOptions::Options())
        EXPECT_EQ(CSessionOptions::KeyResolves(option), option.key != nullptr);
    unloaded.options.LoadOptions();
    EXPECT_EQ(unloaded.options.zoomOut, 0); // its key cannot be asked for
    ASSERT_TRUE(unloaded.options.SaveOptions("SaveData\\OptionInfo.lua", folder.Path()));
    const std::vector<uint8_t> after = folder.Read("SaveData/OptionInfo.lua");
    const std::string second(after.begin(), after.end());
    EXPECT_EQ(second.find("NO MSG"), std::string::npos) << second;
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), std::count(first.begin(), first.end(), '\n'));
    for (const std::string& line : messageKeyed)
        EXPECT_NE(second.find(line), std::string::npos) << line;
}
