#pragma once

// The chat windows given to the window factory: the chat window (1), the floating chat
// windows of the manager's table (130, 131), the chat filter window (132), the sub-chat
// toggle window (133), the chat room window (28) and the hotkey settings window (156).
class ChatWindows
{
public:
    static void RegisterWindowClasses();
    static void UnregisterWindowClasses();
};
