#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A message box of the login mode: the text is a message (msgId, 0 for a fixed text),
// often followed by a code.
struct LoginBox
{
    int msgId = 0;
    std::string text;
    int type = 0; // 0 OK, 1 connection failure, 2 yes/no, 4 replay, 5 sign-in answer
    std::string title;
    int width = 280;
    int height = 120;
    bool lastFlag = false;
};

// What stands behind the windows of a login frame: the window manager's background layer
// (the composed login background) and the wallpaper picture.
struct LoginBackdrop
{
    bool background = true;
    bool wallpaper = true;
};

// What the login mode asks of the window manager and the login windows. The windows
// themselves answer through the mode's SendMsg.
class ILoginWindows
{
public:
    enum Answer
    {
        ANSWER_OK = 179,
        // Another box is open: the new one is not shown.
        ANSWER_BUSY = 180,
        ANSWER_YES = 182,
        ANSWER_NO = 183,
        ANSWER_CONNECTION_CANCEL = 264,
    };

    virtual ~ILoginWindows() = default;

    virtual void RemoveAllWindows() = 0;
    // Opens the window unless it is open; false when it cannot be made.
    virtual bool MakeWindow(int windowId) = 0;
    virtual void DeleteWindow(int windowId) = 0;
    virtual bool IsWindowOpen(int windowId) = 0;
    virtual int SendWindowMsg(int windowId, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0) = 0;
    // One line of a list window (server, account-server, zone and replay lists).
    virtual void AddListItem(int windowId, const std::string& text, const std::string& balloon) = 0;
    virtual void SetWallpaper(const std::string& bitmapPath) = 0;
    // Opens the waiting-message window (6) unless open and shows the message in it.
    virtual void ShowWaitMessage(int msgId) = 0;
    virtual void InvalidateAllWindows() = 0;
    // Modal: the answer of the box. While it is open the current mode's frames go on
    // (CModalLoop); a box asked for while another is open answers ANSWER_BUSY at once.
    virtual int ErrorMsg(const LoginBox& box) = 0;
    virtual bool IsMessageBoxOpen() = 0;
    // The start of a frame: the system's messages are pumped.
    virtual void Frame() = 0;
    // The frame's input: the mouse is read and the window manager runs its input pass.
    virtual void ProcessInput() {}
    // The frame's picture: the windows are updated and drawn over the backdrop, then
    // overWindows draws what lies on top of them (the cursor, a fade), and the frame is
    // shown.
    virtual void Draw(const LoginBackdrop& /*backdrop*/, const std::function<void()>& /*overWindows*/) {}
    // The chosen character's shortcut entries are read from the settings store (the
    // server and the character slot are chosen).
    virtual void LoadShortcutItems() {}
    // Moves the window next to the mouse (one pixel right of and below it), kept on the
    // screen.
    virtual void MoveToMouse(int /*windowId*/) {}
    // Gives the window its size and puts it at (x, y) of the 640 x 480 login frame that
    // is centred on the screen.
    virtual void PlaceInLoginFrame(int /*windowId*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
};
