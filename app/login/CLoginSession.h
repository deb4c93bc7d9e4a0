#pragma once

#include "app/login/CHARACTER_INFO2.h"

#include <cstdint>
#include <string>
#include <vector>

// The session values the login mode reads and writes: the account, the chosen server and
// character, and where the character enters its map. The game takes over from here.
class CLoginSession
{
public:
    static constexpr int kTokenSize = 500;

    // Launcher data and the account: the launcher's user id, replaced by the account typed
    // in the login window.
    char signInToken[kTokenSize] = {};
    bool launcherDataPresent = false;
    std::string launcherUserId;
    bool loginWindowShown = false;
    bool pcFlag = false;
    int accountServerIndex = 0;

    // Account server.
    uint32_t loginId1 = 0;
    uint32_t loginId2 = 0;
    uint32_t accountId = 0;
    int accountSex = 0;
    int sex = 0;
    uint32_t lastLoginIp = 0;
    std::string lastLoginTime;
    uint8_t webToken[16] = {};
    uint8_t socialByte = 0;
    uint32_t acceptedLoginTime = 0;
    // The name display ("/showname", which the option scripts keep between runs): both
    // name-balloon flags of the client configuration take it at an accepted login.
    int balloonFlag = 0;
    int value0ADE = 0;
    // The inventory's extra places the character server told in this login (0 to 100),
    // -1 while it told none.
    int inventoryExpansion = -1;
    // The chosen character server's name: the game's current and selected server name.
    std::string selectedServerName;

    // Character server.
    int charCount = 0;
    int userServerCharCount = 0;
    uint8_t slotNormal = 0, slotPremium = 0, slotExtra = 0, slotCreatable = 0, slotUsable = 0;
    // Characters the server keeps from being started or deleted, with the reason shown.
    struct BlockedChar
    {
        uint32_t charId = 0;
        std::string text;
    };
    std::vector<BlockedChar> blockList;
    uint32_t secondPasswordSeed = 0;
    uint32_t secondPasswordValue = 0;
    int secondPasswordMode = 0;
    uint32_t renameCharId = 0;
    std::string renameNewName;

    // The chosen character and its map entry.
    uint32_t charId = 0;
    int selectedSlot = 0;
    bool hasCharacter = false;
    CHARACTER_INFO2 character;
    std::string mapName;
    uint32_t serverTime = 0;
    int cellX = 0, cellY = 0, direction = 0;
    uint8_t entryByte = 0;
    std::vector<std::string> charNames;

    // Clears the secrets held for the launcher and the values of the last character.
    void ResetForLogin();
    void WipeToken();

    // The world-file form of a map's ground file name: the last three characters become
    // "rsw" when the name is longer than four.
    static std::string ToRswName(const char* mapName);
};

extern CLoginSession g_loginSession;
