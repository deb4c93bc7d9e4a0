#pragma once

#include "app/login/ILoginWindows.h"

#include <cstdint>
#include <functional>
#include <string>

// The login mode's windows through the window manager: windows are made, closed and
// messaged by id, lists and waiting texts go to the windows that show them, and message
// boxes are the manager's, waiting in its modal loop while the mode's frames go on. The
// mode's frame has them pump the system's messages, read the mouse and run the manager's
// input pass, and draw the windows over the wallpaper.
class UILoginWindows : public ILoginWindows
{
public:
    // The window classes of the login sequence, given to the window factory.
    static void RegisterWindowClasses();

    void RemoveAllWindows() override;
    bool MakeWindow(int windowId) override;
    void DeleteWindow(int windowId) override;
    bool IsWindowOpen(int windowId) override;
    int SendWindowMsg(int windowId, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0) override;
    void AddListItem(int windowId, const std::string& text, const std::string& balloon) override;
    void SetWallpaper(const std::string& bitmapPath) override;
    void ShowWaitMessage(int msgId) override;
    void InvalidateAllWindows() override;
    int ErrorMsg(const LoginBox& box) override;
    bool IsMessageBoxOpen() override;
    void Frame() override;
    void ProcessInput() override;
    void Draw(const LoginBackdrop& backdrop, const std::function<void()>& overWindows) override;
    void LoadShortcutItems() override;
    void MoveToMouse(int windowId) override;
    void PlaceInLoginFrame(int windowId, int width, int height, int x, int y) override;

    // Frames run so far; with a limit set the main window is closed after that many.
    uint64_t FrameCount() const { return m_frames; }
    void SetFrameLimit(uint64_t frames) { m_frameLimit = frames; }
    // Milliseconds a frame lasts at least (0: no pacing).
    void SetFrameMs(uint32_t ms) { m_frameMs = ms; }

private:
    void DrawWindows(const LoginBackdrop& backdrop);

    uint64_t m_frames = 0;
    uint64_t m_frameLimit = 0;
    uint32_t m_frameMs = 16;
    uint32_t m_lastFrame = 0;
};
