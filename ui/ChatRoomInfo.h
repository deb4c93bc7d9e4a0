#pragma once

#include <string>

// One chat room as the chat-room packets describe it, the chat room window (28) shows it
// and the creation and settings windows (27, 30) hand it to the game mode for a request
// (member count 0 and room id -1 there): title, password, type (1 public, 0 closed by the
// password), member count, member limit and room id.
struct ChatRoomInfo
{
    std::string title;
    std::string password;
    int type = 0;
    int memberCount = 0;
    int memberLimit = 0;
    int roomId = 0;
};
