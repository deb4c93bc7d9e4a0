#include "session/CSessionOptions.h"

#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/shell/SaveFailures.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/fs/Path.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <type_traits>

namespace
{
constexpr int kZoomMessage = 3513;
constexpr int kEmblemFrameMessage = 3526;

constexpr size_t kNameSize = sizeof(CSessionOptions::Display::dx9DeviceName);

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

// ---- The option table ---------------------------------------------------------------------

namespace
{

template <auto Member>
CSessionOptions::Field At(CSessionOptions& o)
{
    return &(o.*Member);
}

template <auto Member>
CSessionOptions::Field AtDisplay(CSessionOptions& o)
{
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(o.display.*Member)>>)
        return static_cast<char*>(o.display.*Member);
    else
        return &(o.display.*Member);
}

using K = CSessionOptions::Kind;
using D = CSessionOptions::Display;
using O = CSessionOptions;

// In the order of the saved file's lines.
const CSessionOptions::Option kOptions[] = {
    {"Trilinear", 0, K::Int, 0, nullptr, AtDisplay<&D::trilinear>, nullptr},
    // The music volume is saved as the volume limit, which loading sets from it.
    {"Bgm_Volume", 0, K::Int, 100, nullptr, At<&O::bgmVolume>, nullptr},
    {"Effect_Volume", 0, K::Int, 100, nullptr, At<&O::effectVolume>, nullptr},
    {"AutoOpen1to1Window", 0, K::Int, 1, nullptr, At<&O::isShowWhisperWnd>, nullptr},
    {"AutoOpen1to1Window_Friend", 0, K::Int, 1, nullptr, At<&O::isShowWhisperWndFriend>, nullptr},
    {"PlaySound_Open1to1Window", 0, K::Int, 1, nullptr, At<&O::isPlayWhisperOpenSound>, nullptr},
    {"Outdoor_ViewLatitude", 0, K::Float, -45.0, nullptr, At<&O::outdoorViewLatitude>, nullptr},
    {"Outdoor_ViewDistance", 0, K::Float, 300.0, nullptr, At<&O::outdoorViewDistance>, nullptr},
    {"Indoor_ViewLatitude", 0, K::Float, -45.0, nullptr, At<&O::indoorViewLatitude>, nullptr},
    {"Indoor_ViewDistance", 0, K::Float, 300.0, nullptr, At<&O::indoorViewDistance>, nullptr},
    {"SkinName", 0, K::Text, 0, "<Basic Skin>", At<&O::skinName>, nullptr},
    {"ChannelCopID", 0, K::Int, 0, nullptr, At<&O::channelCopId>, nullptr},
    // Kept so that a save without a main window writes the position back unchanged.
    {"Window_XPos", 0, K::Int, 0, nullptr, At<&O::windowX>, nullptr},
    {"Window_YPos", 0, K::Int, 0, nullptr, At<&O::windowY>, nullptr},
    {"Simplicity_SkillList", 0, K::Int, 0, nullptr, At<&O::isSimpleSkillWnd>, nullptr},
    {"Show_SkillDescript", 0, K::Int, 0, nullptr, At<&O::showSkillDescript>, nullptr},
    {"ChangeChatMode", 0, K::Bool, 1, nullptr, At<&O::canSetChatMode>, nullptr},
    {"LockMouse", 0, K::Bool, 0, nullptr, At<&O::lockMouse>, nullptr},
    {"ShowBattleFieldIcon", 0, K::Bool, 1, nullptr, At<&O::showBattleFieldIcon>, nullptr},
    {"MouseExclusive", 0, K::Bool, 1, nullptr, At<&O::mouseExclusive>, nullptr},
    {"RENDERSYSTEM", 0, K::Int, 0, nullptr, AtDisplay<&D::renderSystem>, nullptr},
    {"DX9DEVICEID", 0, K::Guid, 0, nullptr, AtDisplay<&D::dx9DeviceId>, nullptr},
    {"DX9DEVICENAME", 0, K::Name, 0, "", AtDisplay<&D::dx9DeviceName>, nullptr},
    {"ISFULLSCREENMODE", 0, K::Int, 0, nullptr, AtDisplay<&D::fullScreen>, nullptr},
    {"WIDTH", 0, K::Int, 1600, nullptr, AtDisplay<&D::width>, nullptr},
    {"HEIGHT", 0, K::Int, 900, nullptr, AtDisplay<&D::height>, nullptr},
    // The present size becomes the old size of the next start.
    {"OLD_WIDTH", 0, K::Int, 0, nullptr, AtDisplay<&D::oldWidth>, AtDisplay<&D::width>},
    {"OLD_HEIGHT", 0, K::Int, 0, nullptr, AtDisplay<&D::oldHeight>, AtDisplay<&D::height>},
    {"BITPERPIXEL", 0, K::Int, 16, nullptr, AtDisplay<&D::bitsPerPixel>, nullptr},
    {"DEVICECNT", 0, K::Int, 0, nullptr, AtDisplay<&D::deviceCount>, nullptr},
    {"MODECNT", 0, K::Int, 0, nullptr, AtDisplay<&D::modeCount>, nullptr},
    {"SPRITEMODE", 0, K::Int, 2, nullptr, AtDisplay<&D::spriteMode>, nullptr},
    {"TEXTUREMODE", 0, K::Int, 2, nullptr, AtDisplay<&D::textureMode>, nullptr},
    {"bLockItemDropFromItemWnd", 0, K::Bool, 0, nullptr, At<&O::lockItemDropFromItemWnd>, nullptr},
    {"bWarningPriceCheck", 0, K::Not, 0, nullptr, At<&O::noPriceWarning>, nullptr},
    {"bSoundEffectInItemSellWnd", 0, K::Not, 0, nullptr, At<&O::muteItemSellSound>, nullptr},
    {"bGuildMemberListSort", 0, K::Bool, 1, nullptr, At<&O::guildMemberListSort>, nullptr},
    {"bBlockPrivateTab", 0, K::Bool, 0, nullptr, At<&O::blockPrivateTab>, nullptr},
    {"bShowMenuIcon", 0, K::Bool, 1, nullptr, At<&O::showMenuIcon>, nullptr},
    {"bShowVideo", 0, K::Bool, 1, nullptr, At<&O::showVideo>, nullptr},
    {"bItemDefaultSort", 0, K::Bool, 0, nullptr, At<&O::itemDefaultSort>, nullptr},
    {"bItemAscendingOrder", 0, K::Bool, 0, nullptr, At<&O::itemAscendingOrder>, nullptr},
    {"bItemDescendingOrder", 0, K::Bool, 0, nullptr, At<&O::itemDescendingOrder>, nullptr},
    {nullptr, kZoomMessage, K::Int, 0, nullptr, At<&O::zoomOut>, nullptr},
    {nullptr, kEmblemFrameMessage, K::Int, 0, nullptr, At<&O::emblemFrame>, nullptr},
    {"bExtendDamage", 0, K::Int, 1, nullptr, At<&O::extendDamage>, nullptr},
    {"bShowMapName", 0, K::Int, 1, nullptr, At<&O::showMapName>, nullptr},
    {"NewUI_Quil", 0, K::Int, 1, nullptr, At<&O::newUiQuil>, nullptr},
    {"DamageSkin", 0, K::Int, 0, nullptr, At<&O::damageSkin>, nullptr},
    {"DamageDir", 0, K::Int, 0, nullptr, At<&O::damageDir>, nullptr},
    {"PingLog", 0, K::Bool, 0, nullptr, At<&O::pingLog>, nullptr},
};

} // namespace

std::span<const CSessionOptions::Option> CSessionOptions::Options()
{
    return kOptions;
}

std::string CSessionOptions::KeyOf(const Option& option)
{
    return option.key ? option.key : MsgStr(option.messageId);
}

bool CSessionOptions::KeyResolves(const Option& option)
{
    if (option.key)
        return true;
    const char* text = GetMsgStringUntagged(option.messageId);
    return *text && std::strncmp(text, "NO MSG", 6) != 0;
}

// ---- Loading ----------------------------------------------------------------------------

void CSessionOptions::LoadOptions()
{
    m_lua.CallFunc("SetCmdOnOffList", "");

    for (const Option& option : Options())
    {
        // An option keyed by a message text that is not loaded cannot be found: it
        // takes its default (and SaveOptions keeps its line of the file as it was).
        const std::string keyText = KeyOf(option);
        const char* key = KeyResolves(option) ? keyText.c_str() : nullptr;
        const Field field = option.field(*this);
        const int intDefault = static_cast<int>(option.numberDefault);
        switch (option.kind)
        {
        case Kind::Int:
            *std::get<int*>(field) = GetOptionInt(key, intDefault);
            break;
        case Kind::Float:
            *std::get<float*>(field) = GetOptionFloat(key, static_cast<float>(option.numberDefault));
            break;
        case Kind::Bool:
            *std::get<uint8_t*>(field) = GetOptionInt(key, intDefault) != 0 ? 1 : 0;
            break;
        case Kind::Not:
            *std::get<int*>(field) = GetOptionInt(key, intDefault) == 0 ? 1 : 0;
            break;
        case Kind::Text:
            GetOptionString(std::get<std::string*>(field), key, option.textDefault);
            break;
        case Kind::Guid:
        {
            const GUID zero{};
            GetOptionGuid(std::get<GUID*>(field), key, &zero);
            break;
        }
        case Kind::Name:
        {
            std::string text;
            GetOptionString(&text, key, option.textDefault);
            char* name = std::get<char*>(field);
            std::memset(name, 0, kNameSize);
            std::memcpy(name, text.data(), std::min(text.size(), kNameSize - 1));
            break;
        }
        }
    }

    bgmVolume = ClampVolume(bgmVolume);
    effectVolume = ClampVolume(effectVolume);

    indoorViewLatitude = std::clamp(indoorViewLatitude, -55.0f, -35.0f);
    indoorViewDistance = std::clamp(indoorViewDistance, kMinViewDistance, kMaxIndoorViewDistance);
    maxOutdoorViewDistance = zoomOut != 0 ? 480.0f : 400.0f;
    outdoorViewLatitude = std::clamp(outdoorViewLatitude, -65.0f, -25.0f);
    outdoorViewDistance = std::clamp(outdoorViewDistance, kMinViewDistance, maxOutdoorViewDistance);

    SelectMonsterSnap(false);

    if (display.width == 0 || display.height == 0)
    {
        display.width = 1600;
        display.height = 900;
    }
    // Version 6.2 and every later one (10.0 included) draws at 32 bits only.
    if (m_osMajor > 6 || (m_osMajor == 6 && m_osMinor >= 2))
        display.bitsPerPixel = 32;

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
    textureDetailDivisor = display.textureMode == 0 ? 4 : display.textureMode == 1 ? 2 : 1;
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
    // An unknown switch (-1) counts as off.
    const auto& get = g_shellHooks.scripts.getCmdOnOff;
    const int toggle = get ? get(withSkill ? "/skillsnap" : "/snap") : 0;
    isMonsterSnapOn = toggle > 0 ? 1 : 0;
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
    // The fields are only read here; the table hands them out for loading as well.
    CSessionOptions& self = const_cast<CSessionOptions&>(*this);
    for (const Option& option : Options())
    {
        if (!KeyResolves(option))
            continue;
        const std::string key = KeyOf(option);
        const Field field = (option.savedFrom ? option.savedFrom : option.field)(self);
        switch (option.kind)
        {
        case Kind::Int:
            WriteOptionInt(out, key.c_str(), *std::get<int*>(field));
            break;
        case Kind::Float:
            WriteOptionFloat(out, key.c_str(), *std::get<float*>(field));
            break;
        case Kind::Bool:
            WriteOptionInt(out, key.c_str(), *std::get<uint8_t*>(field) ? 1 : 0);
            break;
        case Kind::Not:
            WriteOptionInt(out, key.c_str(), *std::get<int*>(field) ? 0 : 1);
            break;
        case Kind::Text:
            WriteOptionString(out, key.c_str(), std::get<std::string*>(field)->c_str());
            break;
        case Kind::Guid:
            WriteOptionGuid(out, key.c_str(), std::get<GUID*>(field));
            break;
        case Kind::Name:
        {
            const char* name = std::get<char*>(field);
            WriteOptionString(out, key.c_str(), std::string(name, strnlen(name, kNameSize)).c_str());
            break;
        }
        }
    }
    return out;
}

std::string CSessionOptions::KeptLines(const std::string& hostPath, const std::string& written)
{
    bool unresolved = false;
    for (const Option& option : Options())
        unresolved = unresolved || !KeyResolves(option);
    std::string kept;
    if (!unresolved)
        return kept;
    // The lines of the old file whose key is not written now: among them the options
    // whose message-text key is not loaded, which would otherwise be lost.
    std::ifstream in(hostPath, std::ios::binary);
    constexpr std::string_view kPrefix = "OptionInfoList[";
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t close = line.find("] = ");
        if (line.rfind(kPrefix, 0) != 0 || close == std::string::npos)
            continue;
        const std::string head = line.substr(0, close + 4);
        if (written.find("\n" + head) == std::string::npos && written.rfind(head, 0) != 0 &&
            kept.find(head) == std::string::npos)
            kept += line + "\r\n";
    }
    return kept;
}

bool CSessionOptions::SaveOptions(std::string_view acpPath, const std::string& baseFolder,
                                  const std::string& writeHost)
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
    // Lines are kept only from a file of ours.
    const bool elsewhere = !writeHost.empty() && writeHost != host;
    content += KeptLines(elsewhere ? writeHost : host, content);

    // Written beside the file and renamed over it, so a crash mid-write never leaves a
    // cut file behind.
    return SaveFailures::WriteWhole(elsewhere ? writeHost : host, content);
}
