#pragma once

#include <string>
#include <vector>

class UIBitmapButton;
class UIWindow;

// The buttons the play-bar and game dialog windows build alike. Every button falls back
// to a plain drawn button of the given size when its pictures are missing, so the window
// still works.
class UIPlayBarParts
{
public:
    static constexpr int kCloseButton = 196;
    static constexpr int kMiniButton = 197;
    static constexpr int kNoControl = 578;

    // The "sys_close" button at (width - 14, 3) (0: the parent's width), id 196.
    static UIBitmapButton* AddCloseButton(UIWindow* parent, const char* tooltip, int width = 0);
    // The "sys_base" system button at (3, 3); it carries no control id.
    static UIBitmapButton* AddSystemButton(UIWindow* parent);
    // A title-bar title: black over a white copy one pixel lower right, font height 12.
    static void DrawTitle(UIWindow* window, const std::string& title);
    // "유저인터페이스\" + name + "_out.bmp", "_over.bmp", "_press.bmp".
    static UIBitmapButton* AddBitmapButton(UIWindow* parent, int id, int x, int y, const char* name,
                                           const char* tooltip);
    // The usual three pictures of one base name under the interface folder (".bmp", "_a",
    // "_b"), with a caption for the plain fallback.
    static UIBitmapButton* AddBaseButton(UIWindow* parent, int id, int x, int y, const char* base,
                                         const char* caption = "");
    // Named pictures for the states 0 to 3 (rest under the interface folder), in order.
    static UIBitmapButton* AddStateButton(UIWindow* parent, int id, int x, int y,
                                          const std::vector<std::string>& rests);
};
