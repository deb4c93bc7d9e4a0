#pragma once

#include <cstdint>
#include <string>

class CBitmapRes;

// The mail windows' classes: the mailbox (263), the reading window (265) and the compose
// window (264) are made by the window manager as real windows once start-up registers
// them. It also holds what the three share: their pictures' folder, the game-mode
// requests, the chat lines and the texts of letters as the server writes them.
class MailWindows
{
public:
    // The folder of the mail windows' pictures under the interface folder.
    static constexpr const char* kFolder = "basic_interface\\rodexsystem\\renewal\\";
    static constexpr uint32_t kChatColour = 0x64FFFF;
    static constexpr int kYes = 182;
    // Game-mode requests: delete a letter (id, box), read one (id, box) and ask to write
    // one (the receiver's name or none).
    static constexpr int kDeleteModeMsg = 196;
    static constexpr int kReadModeMsg = 194;
    static constexpr int kComposeModeMsg = 268;

    static void RegisterWindowClasses();
    // The controls learn whether the compose window's body holds the focus.
    static void InstallHooks();

    // A picture of the mail folder through the skin path, and the picture itself.
    static std::string Picture(const char* name);
    static const CBitmapRes* Bitmap(const char* name);
    static void SendModeMsg(int msg, intptr_t a = 0, intptr_t b = 0);
    // A box window that uses items is open: no take request goes out.
    static bool ItemBoxOpen();
    // A server text with its message tags expanded.
    static std::string Expanded(const std::string& text);
    static void ChatLine(int msgId, uint32_t colour = kChatColour);
    // A yes/no box; true on yes.
    static bool Ask(const std::string& text);
};
