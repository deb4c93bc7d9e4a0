#pragma once

#include "actor/SChatRoomInfo.h"
#include "ui/ChatRoomInfo.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Values of the player's session that the window, notice and map-move packets keep beside
// the session object; they live as long as the program, across map changes.
struct WindowSessionValues
{
    // The title shown with the player's name.
    int currentTitleId = 0;
    // Configuration settings 0 and 1; settings 2 and 3 are the pet's and the homunculus's
    // auto-feeding switches, which the session keeps.
    std::array<int, 2> configSettings{};
    // The on-screen clock: its kind (0 to 3), value and whether it shows.
    int clockKind = 0;
    int64_t clockValue = 0;
    int clockShown = 0;
    // The next map entry follows a special move (0x0A4B, 0x0A4C); map entry clears it.
    int specialMoveFlag = 0;
    // The partner's name, shown by game-mode message 336.
    std::string partnerName;
    // The name of the last ignore request, which its answer names.
    std::string lastIgnoreName;
    // Chat rooms over actors by room id: the owner's actor id and the room's record, kept
    // so that the rooms show again when a map is entered.
    struct KeptChatRoom
    {
        int owner = 0;
        SChatRoomInfo record;
    };
    std::map<int, KeptChatRoom> chatRooms;
    // The two ids, names and date the status window shows (0x021F); the date is the
    // server's 64-bit file time, kept only when its low word is not 0.
    struct StatusNames
    {
        std::array<int, 2> ids{};
        std::array<std::string, 2> names;
        uint64_t fileTime = 0;
        bool hasDate = false;
    };
    StatusNames statusNames;
    // The on/off state the server reports with its notice (0x02C9).
    int onOffState = 0;
    // The room the chat room window (28) was last given.
    ChatRoomInfo shownChatRoom;
    // Sounds the server repeats: file name, actor (0 none), interval and next time (ms).
    struct RepeatingSound
    {
        std::string name;
        int actorId = 0;
        int32_t interval = 0;
        uint32_t nextTime = 0;
    };
    std::vector<RepeatingSound> repeatingSounds;
};

extern WindowSessionValues g_windowSession;
