#pragma once

#include <string>
#include <vector>

class UIBitmapButton;
class UIWindow;

// The picture buttons the play-bar and game dialog windows build alike beyond the frame's
// own title-bar buttons. Every button falls back to a plain drawn button of a fixed size
// when its pictures are missing, so the window still works.
class UIPlayBarParts
{
public:
    // The usual three pictures of one base name under the interface folder (".bmp", "_a",
    // "_b"), with a caption for the plain fallback.
    static UIBitmapButton* AddBaseButton(UIWindow* parent, int id, int x, int y, const char* base,
                                         const char* caption = "");
    // Named pictures for the states 0 to 3 (rest under the interface folder), in order.
    static UIBitmapButton* AddStateButton(UIWindow* parent, int id, int x, int y,
                                          const std::vector<std::string>& rests);
};
