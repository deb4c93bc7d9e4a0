#pragma once

#include "session/CSessionMgr.h"

#include <cstdint>
#include <string>

class CBitmapRes;
class UIWindow;

// What the achievement book's pages share: their pictures by file name, the colour of a
// filled area from a text colour, the hover balloon above a control, and the player's
// progress as the session and the achievement table give it.
class AchievementBook
{
public:
    // "Achieved": the header's label on the overview and the overview's heading.
    static constexpr int kOverviewText = 2679;
    // The session's state of one achievement (all 0 for an id it does not know).
    static CSessionMgr::ACHIEVE_STATE State(int id);
    static bool IsCompleted(int id) { return State(id).completed == 1; }
    // An achievement with a reward the player has not claimed.
    static bool RewardUnclaimed(int id);
    // The achievements filed under (top, sub) (sub -1: the whole top category; top 0:
    // every achievement), and how many of them the player has completed.
    static int Count(int top, int sub);
    static int CompletedCount(int top, int sub);
    // A picture of the achievement folder by file name; null when it does not load.
    static const CBitmapRes* Picture(const std::string& name);
    // The icon of an achievement ("icon_" + name + ".bmp"); null for an empty name.
    static const CBitmapRes* Icon(const std::string& iconName);
    // A text colour (0x00BBGGRR) as an opaque fill colour of the surfaces.
    static uint32_t Fill(uint32_t colorref);
    // A balloon with the text 20 pixels above the window's place on the screen.
    static void ShowBalloon(UIWindow* window, const std::string& text);
    // "%4d.%2d.%2d" of a completion date.
    static std::string DateText(int year, int month, int day);
};
