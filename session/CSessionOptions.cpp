#include "session/CSessionOptions.h"

#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
constexpr int kZoomMessage = 3513;
constexpr int kEmblemFrameMessage = 3526;

int ClampVolume(int volume) { return std::clamp(volume, 0, 127); }
} // namespace

// ---- Getters ----------------------------------------------------------------------------

int CSessionOptions::CallInt(const char* function, const char* key, int def) const
{
    int value = -1;
    if (!key || !m_lua.CallFunc(function, "s>d", key, &value) || value == -1)
        return def;
    return value;
}

float CSessionOptions::CallFloat(const char* function, const char* key, float def) const
{
    double value = -1.0;
    if (!key || !m_lua.CallFunc(function, "s>l", key, &value) || value == -1.0)
        return def;
    return static_cast<float>(value);
}

void CSessionOptions::CallString(std::string* out, const char* function, const char* key,
                                 const char* def) const
{
    const char* text = nullptr;
    if (key && m_lua.CallFunc(function, "s>s", key, &text) && text && std::strcmp(text, "-1") != 0)
        *out = text;
    else
        *out = def ? def : "";
}

int CSessionOptions::GetOptionInt(const char* key, int def) const { return CallInt("l_GetOptionValue", key, def); }

float CSessionOptions::GetOptionFloat(const char* key, float def) const
{
    return CallFloat("l_GetOptionValue", key, def);
}

void CSessionOptions::GetOptionString(std::string* out, const char* key, const char* def) const
{
    CallString(out, "l_GetOptionValue", key, def);
}

void CSessionOptions::GetOptionGuid(GUID* out, const char* key, const GUID* def) const
{
    std::string text;
    GetOptionString(&text, key, "-1");
    GUID parsed;
    if (text != "-1" && ParseGuid(text.c_str(), static_cast<int>(text.size()), &parsed, true) == 1)
        *out = parsed;
    else
        *out = def ? *def : GUID{};
}

int CSessionOptions::GetDefaultOptionInt(const char* key, int fallback) const
{
    return CallInt("l_GetDefaultOptionValue", key, fallback);
}

float CSessionOptions::GetDefaultOptionFloat(const char* key, float fallback) const
{
    return CallFloat("l_GetDefaultOptionValue", key, fallback);
}

void CSessionOptions::GetDefaultOptionString(std::string* out, const char* key, const char* fallback) const
{
    CallString(out, "l_GetDefaultOptionValue", key, fallback);
}

// ---- Loading ----------------------------------------------------------------------------

void CSessionOptions::LoadOptions()
{
    m_lua.CallFunc("SetCmdOnOffList", "");

    display.trilinear = GetOptionInt("Trilinear", 0);

    int effect = GetOptionInt("Effect_Volume", 100);
    int bgm = GetOptionInt("Bgm_Volume", 100);
    bgmVolume = ClampVolume(bgm);
    effectVolume = ClampVolume(effect);

    isShowWhisperWnd = GetOptionInt("AutoOpen1to1Window", 1);
    isShowWhisperWndFriend = GetOptionInt("AutoOpen1to1Window_Friend", 1);
    isPlayWhisperOpenSound = GetOptionInt("PlaySound_Open1to1Window", 1);
    isSimpleSkillWnd = GetOptionInt("Simplicity_SkillList", 0);
    showSkillDescript = GetOptionInt("Show_SkillDescript", 0);
    canSetChatMode = GetBool("ChangeChatMode", 1);
    lockMouse = GetBool("LockMouse", 0);
    channelCopId = GetOptionInt("ChannelCopID", 0);
    outdoorViewLatitude = GetOptionFloat("Outdoor_ViewLatitude", -45.0f);
    outdoorViewDistance = GetOptionFloat("Outdoor_ViewDistance", 300.0f);
    indoorViewLatitude = GetOptionFloat("Indoor_ViewLatitude", -45.0f);
    indoorViewDistance = GetOptionFloat("Indoor_ViewDistance", 300.0f);

    indoorViewLatitude = std::clamp(indoorViewLatitude, -55.0f, -35.0f);
    indoorViewDistance = std::clamp(indoorViewDistance, kMinViewDistance, kMaxIndoorViewDistance);

    zoomOut = GetOptionInt(MsgStr(kZoomMessage), 0);
    maxOutdoorViewDistance = zoomOut != 0 ? 480.0f : 400.0f;
    outdoorViewLatitude = std::clamp(outdoorViewLatitude, -65.0f, -25.0f);
    outdoorViewDistance = std::clamp(outdoorViewDistance, kMinViewDistance, maxOutdoorViewDistance);

    GetOptionString(&skinName, "SkinName", "<Basic Skin>");
    isMonsterSnapOn = monsterSnapOnNoSkill != 0 ? 1 : 0;

    showBattleFieldIcon = GetBool("ShowBattleFieldIcon", 1);
    mouseExclusive = GetBool("MouseExclusive", 1);
    display.renderSystem = GetOptionInt("RENDERSYSTEM", 0);
    const GUID zero{};
    GetOptionGuid(&display.dx9DeviceId, "DX9DEVICEID", &zero);
    std::string name;
    GetOptionString(&name, "DX9DEVICENAME", "");
    std::memset(display.dx9DeviceName, 0, sizeof(display.dx9DeviceName));
    std::memcpy(display.dx9DeviceName, name.data(), std::min(name.size(), sizeof(display.dx9DeviceName) - 1));

    display.fullScreen = GetOptionInt("ISFULLSCREENMODE", 0);
    display.width = GetOptionInt("WIDTH", 1600);
    display.height = GetOptionInt("HEIGHT", 900);
    display.oldWidth = GetOptionInt("OLD_WIDTH", 0);
    display.oldHeight = GetOptionInt("OLD_HEIGHT", 0);
    if (display.width == 0 || display.height == 0)
    {
        display.width = 1600;
        display.height = 900;
    }

    display.bitsPerPixel = GetOptionInt("BITPERPIXEL", 16);
    // Version 6.2 and every later one (10.0 included) draws at 32 bits only.
    if (m_osMajor > 6 || (m_osMajor == 6 && m_osMinor >= 2))
        display.bitsPerPixel = 32;

    display.deviceCount = GetOptionInt("DEVICECNT", 0);
    display.modeCount = GetOptionInt("MODECNT", 0);
    display.spriteMode = GetOptionInt("SPRITEMODE", 2);
    if (display.spriteMode == 0)
    {
        spriteHalfWidth = 1;
        spriteHalfHeight = 1;
    }
    else if (display.spriteMode == 1)
        spriteHalfHeight = 1;
    else
    {
        spriteHalfWidth = 0;
        spriteHalfHeight = 0;
    }
    display.textureMode = GetOptionInt("TEXTUREMODE", 2);
    textureDetailDivisor = display.textureMode == 0 ? 4 : display.textureMode == 1 ? 2 : 1;

    lockItemDropFromItemWnd = GetBool("bLockItemDropFromItemWnd", 0);
    noPriceWarning = GetOptionInt("bWarningPriceCheck", 0) == 0 ? 1 : 0;
    muteItemSellSound = GetOptionInt("bSoundEffectInItemSellWnd", 0) == 0 ? 1 : 0;
    guildMemberListSort = GetBool("bGuildMemberListSort", 1);
    blockPrivateTab = GetBool("bBlockPrivateTab", 0);
    itemDefaultSort = GetBool("bItemDefaultSort", 0);
    itemAscendingOrder = GetBool("bItemAscendingOrder", 0);
    itemDescendingOrder = GetBool("bItemDescendingOrder", 0);
    showMenuIcon = GetBool("bShowMenuIcon", 1);
    showVideo = GetBool("bShowVideo", 1);
    emblemFrame = GetOptionInt(MsgStr(kEmblemFrameMessage), 0);
    extendDamage = GetOptionInt("bExtendDamage", 1);
    showMapName = GetOptionInt("bShowMapName", 1);
    newUiQuil = GetOptionInt("NewUI_Quil", 1);
    damageSkin = GetOptionInt("DamageSkin", 0);
    damageDir = GetOptionInt("DamageDir", 0);
}

void CSessionOptions::LoadDamageSkinInfo()
{
    int count = damageSkinCount;
    if (m_lua.CallFunc("GetDamageSkinSize", ">d", &count))
        damageSkinCount = count;
    if (damageSkin < 0 || damageSkin >= damageSkinCount)
        damageSkin = 0;
    if (damageDir < 0 || damageDir > 3)
        damageDir = 0;
    const char* names[3] = {nullptr, nullptr, nullptr};
    if (m_lua.CallFunc("GetDamageResourceName", "d>sss", damageSkin, &names[0], &names[1], &names[2]))
    {
        for (int i = 0; i < 3; ++i)
            damageResourceNames[i] = names[i] ? names[i] : "";
    }
    else
    {
        for (std::string& resource : damageResourceNames)
            resource.clear();
    }
    int unit = damageMillionUnit;
    if (m_lua.CallFunc("GetDamageMillionUnit", "d>d", damageSkin, &unit))
        damageMillionUnit = unit;
}

void CSessionOptions::SelectMonsterSnap(bool withSkill)
{
    isMonsterSnapOn = (withSkill ? monsterSnapOnSkill : monsterSnapOnNoSkill) != 0 ? 1 : 0;
}

// ---- Saving -----------------------------------------------------------------------------

std::string CSessionOptions::QuoteLuaString(std::string_view text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c)
        {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            if (c < 0x20 || c == 0x7F)
            {
                // Three digits always, so a digit after the escape cannot join it.
                char escape[8];
                std::snprintf(escape, sizeof(escape), "\\%03u", c);
                out += escape;
            }
            else
                out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

void CSessionOptions::WriteOptionInt(std::string& out, const char* key, int value)
{
    out += "OptionInfoList[" + QuoteLuaString(key ? key : "") + "] = " + std::to_string(value) + "\r\n";
}

void CSessionOptions::WriteOptionFloat(std::string& out, const char* key, float value)
{
    char number[64];
    std::snprintf(number, sizeof(number), "%f", static_cast<double>(value));
    out += "OptionInfoList[" + QuoteLuaString(key ? key : "") + "] = " + number + "\r\n";
}

void CSessionOptions::WriteOptionString(std::string& out, const char* key, const char* text)
{
    out += "OptionInfoList[" + QuoteLuaString(key ? key : "") + "] = " + QuoteLuaString(text ? text : "") +
           "\r\n";
}

void CSessionOptions::WriteOptionGuid(std::string& out, const char* key, const GUID* guid)
{
    char text[64];
    const GUID g = guid ? *guid : GUID{};
    std::snprintf(text, sizeof(text), "{%08X-%04hX-%04hX-%02hhX%02hhX-%02hhX%02hhX%02hhX%02hhX%02hhX%02hhX}",
                  g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                  g.Data4[5], g.Data4[6], g.Data4[7]);
    WriteOptionString(out, key, text);
}

std::string CSessionOptions::FormatOptionLines() const
{
    std::string out;
    const std::string deviceName(display.dx9DeviceName,
                                 strnlen(display.dx9DeviceName, sizeof(display.dx9DeviceName)));
    WriteOptionInt(out, "Trilinear", display.trilinear);
    WriteOptionInt(out, "Bgm_Volume", bgmVolume);
    WriteOptionInt(out, "Effect_Volume", effectVolume);
    WriteOptionInt(out, "AutoOpen1to1Window", isShowWhisperWnd);
    WriteOptionInt(out, "AutoOpen1to1Window_Friend", isShowWhisperWndFriend);
    WriteOptionInt(out, "PlaySound_Open1to1Window", isPlayWhisperOpenSound);
    WriteOptionFloat(out, "Outdoor_ViewLatitude", outdoorViewLatitude);
    WriteOptionFloat(out, "Outdoor_ViewDistance", outdoorViewDistance);
    WriteOptionFloat(out, "Indoor_ViewLatitude", indoorViewLatitude);
    WriteOptionFloat(out, "Indoor_ViewDistance", indoorViewDistance);
    WriteOptionString(out, "SkinName", skinName.c_str());
    WriteOptionInt(out, "ChannelCopID", channelCopId);
    WriteOptionInt(out, "Window_XPos", windowX);
    WriteOptionInt(out, "Window_YPos", windowY);
    WriteOptionInt(out, "Simplicity_SkillList", isSimpleSkillWnd);
    WriteOptionInt(out, "Show_SkillDescript", showSkillDescript);
    WriteOptionInt(out, "ChangeChatMode", canSetChatMode ? 1 : 0);
    WriteOptionInt(out, "LockMouse", lockMouse ? 1 : 0);
    WriteOptionInt(out, "ShowBattleFieldIcon", showBattleFieldIcon ? 1 : 0);
    WriteOptionInt(out, "MouseExclusive", mouseExclusive ? 1 : 0);
    WriteOptionInt(out, "RENDERSYSTEM", display.renderSystem);
    WriteOptionGuid(out, "DX9DEVICEID", &display.dx9DeviceId);
    WriteOptionString(out, "DX9DEVICENAME", deviceName.c_str());
    WriteOptionInt(out, "ISFULLSCREENMODE", display.fullScreen);
    WriteOptionInt(out, "WIDTH", display.width);
    WriteOptionInt(out, "HEIGHT", display.height);
    // The present size becomes the old size of the next start.
    WriteOptionInt(out, "OLD_WIDTH", display.width);
    WriteOptionInt(out, "OLD_HEIGHT", display.height);
    WriteOptionInt(out, "BITPERPIXEL", display.bitsPerPixel);
    WriteOptionInt(out, "DEVICECNT", display.deviceCount);
    WriteOptionInt(out, "MODECNT", display.modeCount);
    WriteOptionInt(out, "SPRITEMODE", display.spriteMode);
    WriteOptionInt(out, "TEXTUREMODE", display.textureMode);
    WriteOptionInt(out, "bLockItemDropFromItemWnd", lockItemDropFromItemWnd ? 1 : 0);
    WriteOptionInt(out, "bWarningPriceCheck", noPriceWarning ? 0 : 1);
    WriteOptionInt(out, "bSoundEffectInItemSellWnd", muteItemSellSound ? 0 : 1);
    WriteOptionInt(out, "bGuildMemberListSort", guildMemberListSort ? 1 : 0);
    WriteOptionInt(out, "bBlockPrivateTab", blockPrivateTab ? 1 : 0);
    WriteOptionInt(out, "bShowMenuIcon", showMenuIcon ? 1 : 0);
    WriteOptionInt(out, "bShowVideo", showVideo ? 1 : 0);
    WriteOptionInt(out, "bItemDefaultSort", itemDefaultSort ? 1 : 0);
    WriteOptionInt(out, "bItemAscendingOrder", itemAscendingOrder ? 1 : 0);
    WriteOptionInt(out, "bItemDescendingOrder", itemDescendingOrder ? 1 : 0);
    WriteOptionInt(out, MsgStr(kZoomMessage), zoomOut);
    WriteOptionInt(out, MsgStr(kEmblemFrameMessage), emblemFrame);
    WriteOptionInt(out, "bExtendDamage", extendDamage);
    WriteOptionInt(out, "bShowMapName", showMapName);
    WriteOptionInt(out, "NewUI_Quil", newUiQuil);
    WriteOptionInt(out, "DamageSkin", damageSkin);
    WriteOptionInt(out, "DamageDir", damageDir);
    return out;
}

bool CSessionOptions::SaveOptions(std::string_view acpPath, const std::string& baseFolder)
{
    // The option module runs sandboxed and cannot write files: it hands back the text of
    // its command-toggle part, and the whole file is written here.
    const char* toggles = nullptr;
    if (!m_lua.CallFunc("SaveToFileCmdOnOffValueEx", "d>s", 0, &toggles) || !toggles)
        return false;

    const std::string host = platform::Path::ToHost(acpPath, baseFolder);
    if (host.empty())
        return false;
    std::string content = toggles;
    if (!content.empty() && content.back() != '\n')
        content += "\r\n";
    content += FormatOptionLines();

    // Written beside the file and renamed over it, so a crash mid-write never leaves a
    // cut file behind.
    return platform::ReplacementFile::WriteWhole(host, content);
}
