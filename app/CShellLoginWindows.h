#pragma once

#include "app/login/ILoginWindows.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

// The login windows until the window manager provides them: it keeps which windows are
// open, shows boxes as platform boxes while the mode's frames go on (CModalLoop), and
// runs the part of a frame that belongs to the shell: the message pump, the mouse, and
// frame pacing.
class CShellLoginWindows : public ILoginWindows
{
public:
    void RemoveAllWindows() override { m_open.clear(); }
    bool MakeWindow(int windowId) override;
    void DeleteWindow(int windowId) override { m_open.erase(windowId); }
    bool IsWindowOpen(int windowId) override { return m_open.count(windowId) != 0; }
    int SendWindowMsg(int windowId, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0) override;
    void AddListItem(int windowId, const std::string& text, const std::string& balloon) override;
    void SetWallpaper(const std::string& bitmapPath) override { m_wallpaper = bitmapPath; }
    void ShowWaitMessage(int msgId) override;
    void InvalidateAllWindows() override {}
    int ErrorMsg(const LoginBox& box) override;
    bool IsMessageBoxOpen() override;
    void Frame() override;

    // Frames run so far; with a limit set the window is closed after that many frames.
    uint64_t FrameCount() const { return m_frames; }
    void SetFrameLimit(uint64_t frames) { m_frameLimit = frames; }
    // Milliseconds a frame lasts at least (0: no pacing).
    void SetFrameMs(uint32_t ms) { m_frameMs = ms; }

protected:
    // The window manager's part of a frame: its input pass once the mouse is read, its
    // drawing once the background is cleared. Nothing here.
    virtual void ProcessWindows() {}
    virtual void DrawWindows() {}

private:
    std::set<int> m_open;
    std::string m_wallpaper;
    uint64_t m_frames = 0;
    uint64_t m_frameLimit = 0;
    uint32_t m_frameMs = 16;
    uint32_t m_lastFrame = 0;
};
