#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class UIWindow;

// A link of a tagged text as its button is made: the caption, its colours and font
// height, the link kind (the button's window id), the width it is fitted to and the
// fields of its data.
struct UILinkButtonSpec
{
    std::string text;
    uint32_t normalColour = 0;
    uint32_t hoverColour = 0;
    int fontHeight = 12;
    int kind = 0;
    int width = 0;
    std::vector<std::string> fields;
};

// What the tagged text and its viewer ask of the controls and of the game above them.
// Empty entries: links are not shown, the viewer has no bar, item names read as a blank
// and clicked links of that kind do nothing.
struct UITagTextHooks
{
    // The controls' text button for a link, underlined, reporting a click to its parent
    // with message 98 and its kind.
    std::function<UIWindow*(const UILinkButtonSpec& spec)> makeLinkButton;
    // The fields a link button holds.
    std::function<std::vector<std::string>(UIWindow* button)> linkFields;
    // The viewer's vertical scroll bar at (x, y), length pixels long; its range (maximum
    // position, page, total) and its position.
    std::function<UIWindow*(int x, int y, int length)> makeScrollBar;
    std::function<void(UIWindow* bar, int maxPos, int page, int total)> setScrollRange;
    std::function<void(UIWindow* bar, int pos)> setScrollPos;
    // Makes the bar draw from pictures: the base names of its up and down arrows and of its
    // thumb, and the track's picture (empty: none).
    std::function<void(UIWindow* bar, const std::string& up, const std::string& down, const std::string& thumb,
                       const std::string& track)>
        setScrollSkin;
    // The display name of an item id.
    std::function<std::string(int itemId)> itemName;
    // Link targets: the tip of the tip window (315, made before), the game mode's quest
    // window, and the navigation (a route to a target, or a search).
    std::function<void(UIWindow* tipWindow, int tipId)> showTip;
    std::function<void(int questId)> openQuest;
    std::function<void(const std::string& text, int kind, int flags, bool toggle, int x, int y, int targetId)>
        startNavigation;
    std::function<void(const std::string& text, int kind, int show)> setSearchRequest;
};

extern UITagTextHooks g_uiTagTextHooks;
