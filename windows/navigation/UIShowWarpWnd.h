#pragma once

#include "ui/UIFrameWnd.h"

class UIListBox;

// The read-only list of warp destinations the server sends (308): message 34 adds one
// line by map name ("Random" and "cancel" have texts of their own); the close button or
// Enter closes it.
class UIShowWarpWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgAddName = 34;
    static constexpr int kClose = 196;
    static constexpr int kEnter = 179;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIListBox* List() const { return m_list; }
    // The line a map name is listed as.
    static std::string LineOf(const char* mapName);

private:
    UIListBox* m_list = nullptr;
};
