#pragma once

#include "app/CShellLoginWindows.h"

// The login mode's windows through the window manager: windows are made, closed and
// messaged by id, and each frame runs the manager's input pass and draws the windows
// over the wallpaper; message boxes are the manager's, waiting in its modal loop while the
// mode's frames go on. The rest of the frame stays the shell's.
class UILoginWindows : public CShellLoginWindows
{
public:
    void RemoveAllWindows() override;
    bool MakeWindow(int windowId) override;
    void DeleteWindow(int windowId) override;
    bool IsWindowOpen(int windowId) override;
    int SendWindowMsg(int windowId, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0) override;
    void SetWallpaper(const std::string& bitmapPath) override;
    void ShowWaitMessage(int msgId) override;
    void InvalidateAllWindows() override;
    int ErrorMsg(const LoginBox& box) override;
    bool IsMessageBoxOpen() override;
    void LoadShortcutItems() override;

protected:
    void ProcessWindows() override;
    void DrawWindows() override;
};
