#pragma once

#include <string>

// One chat room as the chat-room packets describe it and the chat room window (28) shows
// it: title, password, type (0 or not), member count, member limit and room id.
struct ChatRoomInfo
{
    std::string title;
    std::string password;
    int type = 0;
    int memberCount = 0;
    int memberLimit = 0;
    int roomId = 0;
};
