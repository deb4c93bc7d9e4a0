#pragma once

#include "controls/text/UITitleBoard.h"

#include <cstdint>
#include <string>

// The sign over an actor holding a chat room open: the room's title with its occupancy
// and a lock for a private room. A double click on it joins the room (a private room asks
// for its password first).
class UIChatRoomTitle : public UITitleBoard
{
public:
    // Room types: 0 private, 3 no occupancy shown and not joined from the sign.
    static constexpr int kPrivateRoom = 0;
    static constexpr int kClosedRoom = 3;
    // The password window and the message that asks it for a room's password.
    static constexpr int kPasswordWindowId = 29;
    static constexpr int kPasswordMsg = 47;
    // The game mode's request to join a room.
    static constexpr int kJoinRoomMsg = 45;

    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    // Message 34 (room record, font style) fills the sign; 6 is ignored.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    std::string m_title;
    int32_t m_roomType = 0;
    int32_t m_currentUsers = 0;
    int32_t m_maxUsers = 0;
    int32_t m_roomId = 0;
};
