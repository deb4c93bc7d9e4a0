#pragma once

#include "foundation/text/GuidText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class CLuaBridge;

// The player's options: the values kept from "SaveData\OptionInfo.lua" and the code
// that reads them through the option module in the session Lua state and writes them
// back at shutdown. The session object owns one and hands its values on to the sound
// manager, the skin manager, the window manager and the display settings.
class CSessionOptions
{
public:
    static constexpr const char* kOptionFile = "SaveData\\OptionInfo.lua";
    static constexpr float kMinViewDistance = 230.0f;
    static constexpr float kMaxIndoorViewDistance = 300.0f;

    // Display and render fields filled from the option file.
    struct Display
    {
        int32_t trilinear = 0;
        int32_t renderSystem = 0;
        GUID dx9DeviceId;
        char dx9DeviceName[32] = {};
        int32_t fullScreen = 0;
        int32_t width = 1600;
        int32_t height = 900;
        int32_t oldWidth = 0;
        int32_t oldHeight = 0;
        int32_t bitsPerPixel = 16;
        int32_t deviceCount = 0;
        int32_t modeCount = 0;
        int32_t spriteMode = 2;
        int32_t textureMode = 2;
    };

    // How an option's value is read and written.
    enum class Kind
    {
        Int,   // an integer, as it stands
        Float, // a number narrowed to float
        Bool,  // any value but 0 is kept as 1 (in one byte)
        Not,   // an integer whose negation is kept
        Text,  // a quoted string
        Guid,  // a GUID written as a quoted string
        Name,  // a quoted string kept in a 32-byte field, cut to 31 bytes
    };
    // Where an option's value is kept; the alternative matches the kind.
    using Field = std::variant<int*, uint8_t*, float*, std::string*, GUID*, char*>;
    // One option of the saved file. The table of them is what both loading and saving
    // walk, so no option can be written without being read back.
    struct Option
    {
        const char* key; // null: the key is the text of the message messageId
        int messageId;
        Kind kind;
        double numberDefault;
        const char* textDefault;
        Field (*field)(CSessionOptions&);
        // Where the saved value comes from when not the field itself.
        Field (*savedFrom)(CSessionOptions&);
    };
    // Every option, in the order of the lines of the saved file.
    static std::span<const Option> Options();
    static std::string KeyOf(const Option& option);
    // False for an option keyed by a message text while that message is not loaded.
    static bool KeyResolves(const Option& option);

    explicit CSessionOptions(CLuaBridge& lua) : m_lua(lua) {}

    // ---- Single options by name; -1 (or "-1") from Lua means not set -----------------
    int GetOptionInt(const char* key, int def) const;
    float GetOptionFloat(const char* key, float def) const;
    void GetOptionString(std::string* out, const char* key, const char* def) const;
    void GetOptionGuid(GUID* out, const char* key, const GUID* def) const;
    int GetDefaultOptionInt(const char* key, int fallback) const;
    float GetDefaultOptionFloat(const char* key, float fallback) const;
    void GetDefaultOptionString(std::string* out, const char* key, const char* fallback) const;

    // Reads every option of the table, then applies the clamps and the derived values.
    void LoadOptions();
    // Checks the damage-skin options against the damage-skin scripts.
    void LoadDamageSkinInfo();
    // Lets the option module produce the command-toggle part of the file, then writes
    // that part and one line per option to a temporary file that replaces the option
    // file only once it is complete; writeHost, when given and not the file itself, takes
    // the content in its place (the file stays as it is). False when nothing was written.
    bool SaveOptions(std::string_view acpPath = kOptionFile, const std::string& baseFolder = {},
                     const std::string& writeHost = {});
    // One line for every option of the table whose key resolves, in its order.
    std::string FormatOptionLines() const;
    // The option lines of the file at hostPath whose keys are not in written; read only
    // while some option's key does not resolve, so that its saved line is not lost.
    static std::string KeptLines(const std::string& hostPath, const std::string& written);

    // The monster snap of the current action: the "/skillsnap" switch while a skill is
    // aimed, else the "/snap" switch (both kept with the chat-command switches).
    void SelectMonsterSnap(bool withSkill);
    static void SetFlagBit40(int* flags) { *flags |= 0x40; }

    // Line writers: each appends one "OptionInfoList[...] = ..." line. Keys and texts are
    // written as Lua string literals, so no byte of them can end the literal.
    static void WriteOptionInt(std::string& out, const char* key, int value);
    static void WriteOptionFloat(std::string& out, const char* key, float value);
    static void WriteOptionString(std::string& out, const char* key, const char* text);
    static void WriteOptionGuid(std::string& out, const char* key, const GUID* guid);
    // The text quoted as a Lua string literal that reads back byte for byte.
    static std::string QuoteLuaString(std::string_view text);

    // The version the running system reports; the bit depth rule asks for "6.2 or later".
    void SetOsVersion(int major, int minor)
    {
        m_osMajor = major;
        m_osMinor = minor;
    }

    // ---- Kept values -------------------------------------------------------------------
    Display display;
    int effectVolume = 100; // 0..127
    int bgmVolume = 100;    // 0..127, also the music volume limit
    int isShowWhisperWnd = 1;
    int isShowWhisperWndFriend = 1;
    int isPlayWhisperOpenSound = 1;
    int isSimpleSkillWnd = 0;
    int showSkillDescript = 0;
    uint8_t canSetChatMode = 1;
    uint8_t lockMouse = 0;
    int channelCopId = 0;
    float outdoorViewLatitude = -45.0f;
    float outdoorViewDistance = 300.0f;
    float indoorViewLatitude = -45.0f;
    float indoorViewDistance = 300.0f;
    float maxOutdoorViewDistance = 400.0f;
    int zoomOut = 0;
    std::string skinName = "<Basic Skin>";
    int isMonsterSnapOn = 0;
    uint8_t showBattleFieldIcon = 1;
    uint8_t mouseExclusive = 1;
    int spriteHalfWidth = 0;
    int spriteHalfHeight = 0;
    int textureDetailDivisor = 1;
    uint8_t lockItemDropFromItemWnd = 0;
    int noPriceWarning = 0;
    int muteItemSellSound = 0;
    uint8_t guildMemberListSort = 1;
    uint8_t blockPrivateTab = 0;
    uint8_t itemDefaultSort = 0;
    uint8_t itemAscendingOrder = 0;
    uint8_t itemDescendingOrder = 0;
    uint8_t showMenuIcon = 1;
    uint8_t showVideo = 1;
    int emblemFrame = 0;
    int extendDamage = 1;
    int showMapName = 1;
    int newUiQuil = 1;
    int damageSkin = 0;
    int damageDir = 0;
    int damageSkinCount = 0;
    std::string damageResourceNames[3];
    int damageMillionUnit = 0;
    // 1: the map entries and the server tick round trips go to "PingLog.txt".
    uint8_t pingLog = 0;
    // The main window's top-left corner, written as "Window_XPos" and "Window_YPos".
    int windowX = 0;
    int windowY = 0;

private:
    int CallInt(const char* function, const char* key, int def) const;
    float CallFloat(const char* function, const char* key, float def) const;
    void CallString(std::string* out, const char* function, const char* key, const char* def) const;
    uint8_t GetBool(const char* key, int def) const { return GetOptionInt(key, def) != 0 ? 1 : 0; }

    CLuaBridge& m_lua;
    int m_osMajor = 10;
    int m_osMinor = 0;
};
