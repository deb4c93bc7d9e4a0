#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIListBox;

// Window 39: the destinations of a warp skill. Each destination is a line showing the
// map's display name ("Random" and "cancel" their messages); OK (or Enter, or a double
// click) answers the chosen line's raw name with the skill id through the game mode's
// message 74, Cancel answers "cancel"; either closes the window.
class UIChooseWarpWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;

    UIChooseWarpWnd() { m_names.reserve(6); }

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    // The line a destination shows.
    static std::string ShownName(const char* name);

    UIListBox* m_list = nullptr;
    int m_skillId = 0;
    std::vector<std::string> m_names;

private:
    void AddDestination(const char* name);
    void Answer(int id, intptr_t b, intptr_t c, intptr_t d);
    void Restore(const uint8_t* state, size_t size);
};
