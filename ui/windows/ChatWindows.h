#pragma once

// The chat windows given to the window factory: the chat window (1), the floating chat
// windows of the manager's table (130, 131) and the chat filter window (132).
class ChatWindows
{
public:
    static void RegisterWindowClasses();
    static void UnregisterWindowClasses();
};
