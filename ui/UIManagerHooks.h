#pragma once

#include <cstdint>
#include <functional>
#include <string>

class UIWindow;

// What the window manager asks of the windows and the game above it when it closes or
// reopens windows. Each owner fills its entries when it starts; an empty entry does
// nothing and answers the neutral value noted beside it.
struct UIManagerHooks
{
    // Closing the inventory clears its new-item marks.
    std::function<void(UIWindow* inventory)> clearNewItemMarks;
    // Closing a storage sub window unchecks its box in the storage window (index 0..7).
    std::function<void(UIWindow* storage, int index)> uncheckStorageSubWindow;
    // Closing the equipment window empties the marks of the list-box titles.
    std::function<void()> clearListBoxTitleMarks;
    // Closing the world map resizes the navigation window.
    std::function<void(UIWindow* navigation)> navigationChangeSize;
    // Whether a walk click collapses the navigation window: it is large, shown and its
    // auto-minimise box is ticked.
    std::function<bool(UIWindow* navigation)> navigationAutoCollapse;
    // Closing the memorial dungeon window forgets the remembered dungeon state.
    std::function<void()> resetMemorialDungeonState;
    // Closing the roulette window clears the roulette state.
    std::function<void()> resetRouletteState;
    // The game mode's minimap-zoom flag; empty: false.
    std::function<bool()> minimapZoomOn;
    // The minimap window (273) is being made: the game mode sends it its quest marks, so
    // that they lie under the marks the window adds after them.
    std::function<void(UIWindow* minimap)> minimapMade;
    // The chat window's item links written out for display; empty: the text unchanged.
    std::function<std::string(const std::string& text)> expandItemLinks;
    // Drawing of three windows that draw themselves on screen: the world map's overlay,
    // the bar of basic-window buttons (true when it drew, so the bar's canvas is not put
    // on screen) and the roulette's extra drawing.
    std::function<void(UIWindow* worldMap)> drawWorldMapOverlay;
    std::function<bool(UIWindow* buttons)> drawBasicButtons;
    std::function<void(UIWindow* roulette)> drawRouletteExtra;
    // The type of the current map, for its properties; empty or -1: no map, nothing is
    // refused for it.
    std::function<int()> currentMapType;
    // A chat line in a colour (0x00BBGGRR), as the manager's message 1 prints it.
    std::function<void(const char* text, uint32_t colour)> printChatLine;
    // The player's HUD effect (164): dropped (false) or launched again (true).
    std::function<void(bool on)> playerHudEffect;
    // The AI of the player's homunculus (false) or mercenary (true) is told to stop: its
    // actor gets command 9 while its AI host runs.
    std::function<void(bool mercenary)> stopCompanionAI;
    // Route guidance: whether it runs, and stopping it (targets, route maps and points
    // cleared); empty: not running.
    std::function<bool()> navigationActive;
    std::function<void()> stopNavigation;
    // The game mode message that sends typed chat by the player's chat mode (129 guild,
    // 66 party, 289 group, 6 normal); empty: 6.
    std::function<int()> chatMessage;
    // The id name of a skill ("%s" of the use-level values); empty: no levels are read.
    std::function<std::string(int skillId)> skillIdName;
    // Constructs the floating chat-history window of a key (the manager creates, places
    // and lists it); empty: none is made.
    std::function<UIWindow*(int key)> newSubChatHistory;
    // Whether the social posting window's screen capture is running (its manager
    // exists); empty: false.
    std::function<bool()> snsCaptureRunning;
    // The process-wide switch of the merchant shop titles; empty: on.
    std::function<bool()> shopTitleSwitch;
};

extern UIManagerHooks g_uiManagerHooks;
