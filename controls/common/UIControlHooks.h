#pragma once

#include <functional>
#include <string>

class UIWindow;

// What the common controls ask of the subsystems above them. Filled by the start-up
// wiring; an empty entry does nothing and answers the neutral value noted beside it.
struct UIControlHooks
{
    // Route guidance to a place of a map (x of 1000: the map as a whole); empty: false.
    std::function<bool(const std::string& map, int x, int y)> navigateToMapPos;
    // The display name of an item id for "^n<id>^" references in balloon texts; empty or
    // an empty answer: the reference stays as it is.
    std::function<std::string(int itemId)> itemName;
    // The card slot count of an item id from the item table, written into item-link codes.
    // Empty: 0 (the code then carries all four card slots).
    std::function<int(int itemId)> itemSlotCount;
    // The focused control is one of the chat window's two input edits (the chat line, the
    // whisper name) while its chat input is off: no caret blinks there. Empty: false.
    std::function<bool(const UIWindow* focus)> chatEditIdle;
    // The mail composer is open with the focus elsewhere than its body: navigation-link
    // tags of edits keep the caret where it stands. Empty: false.
    std::function<bool()> mailFocusOutsideBody;
    // The emblem cache's file name of a guild's current emblem (the guild manager may queue
    // a download). Empty or an empty answer: no emblem.
    std::function<std::string(int guildId)> emblemFileName;
    // The pop-up combo window (26) a control opened takes the control as the owner that
    // hears the choice. Empty: the choice stays with the pop-up's list.
    std::function<void(UIWindow* popup, UIWindow* owner)> setComboOwner;
};

extern UIControlHooks g_uiControlHooks;
