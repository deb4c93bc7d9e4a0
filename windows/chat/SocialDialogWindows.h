#pragma once

// The social dialogs given to the window factory: the chat room creation (27), settings
// (30) and password (29) windows, the party settings (53, 207) and invitation (208)
// windows, the second-password keypads (199, 200), the tip of the day (38), the tip box
// (315), the command list (112), the floor text box (101), the cart choice (95) and the
// skill description (46) and rename (55) windows.
class SocialDialogWindows
{
public:
    static void RegisterWindowClasses();
    // The tip box opened by a packet or a tagged text shows the tip asked for.
    static void InstallHooks();
};
