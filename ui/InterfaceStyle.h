#pragma once

// The interface style the windows lay themselves out by (the option "NewUI_Quil": 1 the
// new style, 0 the classic one). The window manager holds it: it follows the loaded
// options until something sets it (the graphic settings switching the style), and a
// reset of the window manager makes it follow the options again.
class InterfaceStyle
{
public:
    static bool IsNew();
    // 1 or 0; -1 follows the options again.
    static void Set(int style);
};
