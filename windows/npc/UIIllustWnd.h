#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class CRes;

// One picture on the screen, asked for by the server: found by name among the
// illustrations or, failing that, the card pictures, and sized to it. Plain, it lets
// every click through; with a close button it can be dragged and closed (through the
// game mode), and it may carry a title bar above the picture. The picture is held by
// a lock of its own while shown, and let go of (not unloaded) when the window goes.
class UIIllustWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgLoad = 78;
    static constexpr int kMsgLayout = 34;
    static constexpr int kResetLayout = -1;
    static constexpr int kTitleOn = -2;

    ~UIIllustWnd() override;
    bool CanHitTest() override { return m_hasTitle != 0 || m_hasCloseButton != 0; }
    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnDestroy() override;
    void OnDraw() override;
    void OnMouseMove(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Places a window of the size for a position code of the server's show-picture
    // request on a screen of W x H: 0, 1 and 2 stand on the bottom edge centred at x 200,
    // the middle and 200 pixels left of the right edge; 3 and 4 are centred; any other
    // code has its top at 0 and its centre at x 160.
    static void PlaceForCode(int code, int screenW, int screenH, int w, int h, int* x, int* y);
    // What the game mode does with a request for a made window: resets it, asks for the
    // title and the close button the code wants, loads the picture (none for an unknown
    // code) and places the window on the screen.
    void ShowForCode(const std::string& name, int code, int screenW, int screenH);

    int m_hasTitle = 0;
    int m_hasCloseButton = 0;
    std::string m_imagePath;

private:
    void Load(const std::string& name);
    void ReleasePicture();

    CRes* m_held = nullptr;
};
