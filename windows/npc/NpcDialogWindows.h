#pragma once

#include <cstdint>

class UIWindow;
struct UIRectInfo;

// What the NPC conversation windows (the talk 16, the menu 17, the number and text inputs
// 56 and 100, the warp and deal choices 39 and 25) and the yes-or-no prompts share: their
// registration with the window factory, the saved rectangle, the mail composer's block
// and the end of the game mode's conversation.
class NpcDialogWindows
{
public:
    static void RegisterWindowClasses();
    // The talk layout packet aligns the talk's text viewer.
    static void InstallHooks();

    struct Rect
    {
        int x, y, width, height;
    };
    // Message 34: the manager's record at that address (null when it is none), reset to
    // the fallback when it does not hold a valid rectangle; the window moves to it.
    static UIRectInfo* PlaceByRecord(UIWindow& window, intptr_t address, const Rect& fallback);
    // Copies the window's place and size into the record, when there is one.
    static void SaveRect(const UIWindow& window, UIRectInfo* record);
    // While the mail composer (264) is open the conversation windows only print message
    // 2730: true when it is open (and the line printed).
    static bool BlockedByMail();
    // The game mode's conversation flag is cleared (when the game mode runs).
    static void EndConversation();
};
