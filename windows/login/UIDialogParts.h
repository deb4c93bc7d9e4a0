#pragma once

#include <array>
#include <cstdint>
#include <string>

class UIBitmapButton;
class UIFrameWnd;
class UIListBox;
class UITextViewer;
class UIWindow;

// The parts the login and notice windows build alike: a bitmap button from one base name
// of the interface folder, and the read-only text viewer of the message-box look.
class UIDialogParts
{
public:
    // base + ".bmp", base + "_a.bmp" and base + "_b.bmp" under "유저인터페이스\"; without
    // those pictures the button is drawn plainly at the fallback size with the caption,
    // so the window still works.
    static UIBitmapButton* AddButton(UIWindow* parent, int id, int x, int y, const char* base,
                                     const char* caption);
    // A menu button of the quit and restart menus: base + "a.bmp", base + "b.bmp" and
    // base + "c.bmp" under "유저인터페이스\", or plain with the caption without them.
    static UIBitmapButton* AddMenuButton(UIWindow* parent, int id, int x, int y, const char* base,
                                         const char* caption);
    // Gives a new button its normal, mouse-over and pressed pictures (full names), the
    // pictures' size plus extraHeight, its place and id, and adds it to the parent. When the
    // pictures are missing (the normal one, or any of the three with allPictures) it is
    // drawn plainly at w x h instead.
    static void PlaceButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y,
                            const std::array<std::string, 3>& pictures, int w, int h,
                            bool allPictures = false, int extraHeight = 0);
    // An empty bitmap button of the id added to the parent, for SetButtonLook to dress.
    static UIBitmapButton* AddLookButton(UIWindow* parent, int id);
    // Gives a button the normal, mouse-over and pressed pictures of a folder below the
    // interface folder and sizes it to the normal one (drawn plainly when that is
    // missing); tooltip 0 clears the tooltip, any other is a message-table id.
    static void SetButtonLook(UIBitmapButton* button, const char* folder, const char* normal,
                              const char* over, const char* pressed, int tooltip);
    // The list of a choice window (the NPC menu, the warp list): a list box at (12, 26)
    // filling the window above its buttons on light grey, with the OK button's id so
    // that a double click answers, and the OK and Cancel buttons in the bottom right
    // corner; OK is the default button.
    static UIListBox* AddChoiceList(UIFrameWnd* parent, int okId, int cancelId);
    // A text viewer at (10, 22) of (width - 20) x (height - 55) on the skin's colour chip
    // (2, 2), fully opaque.
    static UITextViewer* AddViewer(UIWindow* parent);
    // Empties the viewer and hands it the text (its message 29) to cut into lines of 38
    // characters.
    static void SetViewerText(UITextViewer* viewer, const std::string& text);
    // Adds the text in the viewer's raw-line form (its message 29 with 138): lines of 38
    // bytes, outlined.
    static void AddViewerRawLines(UITextViewer* viewer, const std::string& text);
    // Hands the viewer the text with message 29 and its three further values (the
    // message may write into the text while it cuts it, so it gets a copy).
    static void AddViewerText(UITextViewer* viewer, const std::string& text, intptr_t form, intptr_t b = 0,
                              intptr_t c = 0);
    // The message-box picture, or the plain frame without it.
    static void DrawMessageBoxBack(UIWindow* window);
    // Whether the frame's title bar pictures are there.
    static bool HasTitleBarPictures();
    // A dialog's frame: the title bar with its title, then on request the body below it
    // and the button bar at the bottom, all of the window's width. Without the title bar's
    // pictures it is the plain frame with the title in its band; false then.
    static bool DrawDialogFrame(UIFrameWnd* window, bool icon, const char* title, bool body, bool buttonBar);
    // The plain frame with the title in its band.
    static void DrawPlainFrame(UIFrameWnd* window, const char* title);

    static constexpr int kFallbackButtonWidth = 42;
    static constexpr int kFallbackButtonHeight = 20;
    static constexpr int kFallbackMenuButtonWidth = 222;
};
