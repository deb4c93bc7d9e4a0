#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class UIWindow;

// What the mail, achievement and quest packets ask of the controls above the game level.
// The composition root fills each entry at start-up; an empty entry shows nothing and
// answers the balloon it was given.
struct ContentPacketHooks
{
    // The achievement balloon (made when null and added to the window manager's list)
    // shows the completion text across the top of the screen; answers the balloon.
    std::function<UIWindow*(UIWindow* balloon, const std::string& text)> showAchievementBalloon;
    // The quest notice balloon (made when null, else emptied) shows the lines in the
    // middle of the screen; answers the balloon.
    std::function<UIWindow*(UIWindow* balloon, const std::vector<std::string>& lines)> showQuestNoticeBalloon;
    // The open mailbox window drops the returned letter from its list of the general box
    // and keeps its page.
    std::function<void(UIWindow* inbox, int64_t mailId)> dropInboxLetter;
};

extern ContentPacketHooks g_contentPacketHooks;
