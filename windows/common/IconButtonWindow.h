#pragma once

class UIWindow;

// The one-picture button the small icon windows are made of: the same picture for the
// normal, mouse-over and pressed states, the button as large as the picture (43 x 43,
// drawn plainly, when it is missing).
class IconButtonWindow
{
public:
    static void AddButton(UIWindow* window, int id, const char* pictureUtf8);
};
