#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

struct WindowRect
{
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// One display of the machine as the video system reports it: its name, its rectangle on
// the desktop and the display modes it offers (bits per pixel of each mode's format).
struct DisplayInfo
{
    struct Mode
    {
        int width = 0, height = 0, bitsPerPixel = 0;
    };
    std::string name;
    WindowRect bounds;
    std::vector<Mode> modes;
};

// The program's one top-level window on SDL2. Without a display (VELKARIS_HEADLESS=1,
// the dummy video driver, or no display to open) the window is headless: it keeps its
// position and size and takes injected input, but nothing is shown.
class Window
{
public:
    struct Desc
    {
        std::string title; // UTF-8
        int x = 0, y = 0;
        int width = 0, height = 0; // client size
        bool fullScreen = false;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens SDL's video subsystem, its window surfaces plain memory rather than GL
    // textures; false when the display cannot be opened.
    static bool OpenVideo();

    // True when a window (or its headless stand-in) exists afterwards.
    bool Create(const Desc& desc);
    void Destroy();
    bool Exists() const { return m_created; }
    bool IsHeadless() const { return m_sdlWindow == nullptr; }

    void Show();
    void Move(int x, int y);
    void Minimize();
    void Maximize();
    bool IsMinimized() const;
    WindowRect GetRect() const;   // outer rectangle in screen coordinates
    int ClientWidth() const { return m_width; }
    int ClientHeight() const { return m_height; }

    // Cursor in screen coordinates, and converted to the client area.
    void CursorPos(int& x, int& y) const;
    // The system's arrow over the window: shown or not (the client draws its own).
    void ShowSystemCursor(bool show);
    bool SystemCursorShown() const { return m_systemCursorShown; }
    void ConfineCursor(bool confine);
    // Whether the cursor was last asked to stay inside the window.
    bool CursorConfined() const { return m_cursorConfined; }
    void Capture(bool capture);
    void FocusKeyboard();
    // Takes the keyboard back from another window of the program, without raising the
    // window over it.
    void TakeKeyboard();
    // Left button state as the system sees it now.
    bool IsLeftButtonDown() const;
    // Keyboard text input (typed characters and the input method) on or off; the
    // system is asked only when the state changes.
    void EnableTextInput(bool on);
    bool TextInputEnabled() const { return m_textInput; }
    // Where the input method shows its composition and candidates: the caret's
    // rectangle in client coordinates.
    void SetTextInputRect(const WindowRect& rect);
    WindowRect TextInputRect() const { return m_textInputRect; }

    // Size of the desktop the window opens on (1024 x 768 when headless).
    static void DesktopSize(int& width, int& height);
    // The displays of the open video system, the first the primary one; none while no
    // window has opened the video system (headless runs included).
    static std::vector<DisplayInfo> Displays();
    // True when the client must run without a display: VELKARIS_HEADLESS, a headless
    // video driver named in SDL_VIDEODRIVER, or no display at all.
    static bool HeadlessRequested();
    // True for the video drivers that show nothing ("offscreen", "dummy").
    static bool IsHeadlessDriver(const char* driver);
    // Why the last Create failed (empty after a success).
    const std::string& LastError() const { return m_lastError; }

    void* SdlWindow() const { return m_sdlWindow; }
    // The window's id on the X display (what other windows are placed in or over); 0 when
    // headless or not on an X display.
    unsigned long NativeId() const;
    // How many times a second the window's display refreshes (60 where the display does
    // not say); 0 for a headless window.
    int RefreshRate() const;

private:
    template <class> friend struct ::TestAccess;

    void* m_sdlWindow = nullptr;
    bool m_created = false;
    bool m_systemCursorShown = true;
    bool m_cursorConfined = false;
    bool m_ownsVideo = false;
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    bool m_minimized = false;
    int m_cursorX = 0, m_cursorY = 0;
    bool m_testLeftDown = false;
    bool m_textInput = false;
    WindowRect m_textInputRect;
    std::string m_lastError;
};

} // namespace platform
