#pragma once

#include "ui/UIFrameWnd.h"

#include <string>
#include <vector>

// The camera values of the game view as three red lines (window 289): distance,
// rotation and latitude. A tool display the server switches on; transparent, and clicks
// pass through to the world.
class UIViewCameraInfoWnd : public UIFrameWnd
{
public:
    // Colour RRGGBB.
    static constexpr uint32_t kTextColour = 0xFF0000;

    bool IsClickThrough() override { return true; }
    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnDraw() override;

    // The three lines of the view's values; empty without a game mode, a view or a player.
    static std::vector<std::string> Lines();
};
