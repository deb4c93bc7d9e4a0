#pragma once

#include "windows/chat/UIChatRoomMakeWnd.h"

// The chat room settings window (30): the creation window filled with the room's current
// settings (message 34) whose OK sends a change (44) instead.
class UIChatRoomChangeWnd : public UIChatRoomMakeWnd
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

protected:
    int OwnId() const override { return 30; }
    int RequestMsg() const override { return 44; }
    int TitleMsg() const override { return 126; }
};
