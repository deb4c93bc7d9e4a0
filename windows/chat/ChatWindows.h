#pragma once

#include <string>

// The chat windows given to the window factory: the chat window (1), the floating chat
// windows of the manager's table (130, 131), the chat filter window (132), the sub-chat
// toggle window (133), the chat room window (28) and the hotkey settings window (156).
class ChatWindows
{
public:
    static void RegisterWindowClasses();
    // What other windows and controls ask of the chat window: its item links written out
    // for display, and whether a focused edit is one of its input edits while the input
    // is closed (no caret there).
    static void InstallHooks();

    // Whispers the text to the name: the text becomes the window manager's outgoing chat
    // text, which the game mode's whisper message (11) sends to the name. Nothing outside
    // the game mode.
    static void SendWhisper(const std::string& name, const std::string& text);
};
