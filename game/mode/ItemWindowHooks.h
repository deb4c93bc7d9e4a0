#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class UIWindow;
struct ITEM_RECORD;

// The grade enchant window's information: the item's inventory index, the packet's values
// in order and its 17-byte material records (bytes of the packet, valid for the call).
struct GradeEnchantInfo
{
    int index = 0;
    uint32_t value = 0;
    uint32_t values[4] = {};
    uint32_t valueA = 0, valueB = 0;
    int materialCount = 0;
    const uint8_t* materials = nullptr;
};

// What the shop, vending and item-processing packets ask of windows whose own operations
// are built with those windows (the shop set-up, own and browsed shops, grade enchant,
// refining, enchant and random boxes) and of the item reform data; the item messages use
// the refining and grade enchant windows' item slots. The composition root
// fills what exists; an empty entry does nothing (an empty reform check accepts).
struct ItemWindowHooks
{
    // The shop set-up window starts over with the session's slot count (and, from the
    // newer set-up packet, the server's list of 16-bit values).
    std::function<void(UIWindow* window, const std::vector<uint16_t>& values)> setUpShopMake;
    // 1 disables the set-up window and its partner list with the waiting notice; 0
    // enables both and clears the two selections.
    std::function<void(UIWindow* window, int flag)> setShopMakeWaitState;
    // The set-up window prints its sale (buy) list into the chat as the shop opens; false
    // when the window is no set-up window.
    std::function<bool(UIWindow* window)> printShopList;
    // The set-up window of a stall placed on a cell, which the game mode's world clicks
    // serve: whether it waits for a click on the ground; the cell it has chosen (false
    // when none); a click chose a cell (the window stops waiting and keeps it); the answer
    // to the question about the cell (yes opens the shop there, else it waits again).
    std::function<bool(UIWindow* window)> isChoosingStallCell;
    std::function<bool(UIWindow* window, int* cellX, int* cellY)> chosenStallCell;
    std::function<void(UIWindow* window, int cellX, int cellY)> chooseStallCell;
    std::function<void(UIWindow* window, bool yes)> answerStallCell;
    // The player's own shop window switches to its open layout.
    std::function<void(UIWindow* window)> setMyShopOpenLayout;
    // An own or browsed shop window keeps the current tick count with the time value.
    std::function<void(UIWindow* window, uint32_t time)> setShopOpenTime;
    // The grade enchant window: its state and result, and the item and materials.
    std::function<void(UIWindow* window, int state, int result)> setGradeEnchantState;
    std::function<void(UIWindow* window, const GradeEnchantInfo& info)> setGradeEnchantInfo;
    // The refining window's list: the first value, the 9-byte records and the second value.
    std::function<void(UIWindow* window, int first, int count, const uint8_t* records, int second)> setRefineList;
    // The refining window plays a refine result: stage 2 with the result's stage (3 to 6).
    std::function<void(UIWindow* window, int stage, int result)> setRefiningStage;
    // The enchant window opens on an enchant list (its id's low and high halves), or shows
    // the result of its request (message id, value).
    std::function<void(UIWindow* window, uint32_t first, uint32_t second)> openEnchant;
    std::function<void(UIWindow* window, uint32_t first, uint32_t second)> showEnchantResult;
    // The random box window takes the box's value.
    std::function<void(UIWindow* window, uint32_t value)> setRandomBoxValue;
    // A random box window stops waiting for the answer to its make request.
    std::function<void(UIWindow* window)> endRandomBoxWait;
    // The item reform data knows the value as a reform entry.
    std::function<bool(uint32_t value)> itemReformKnows;
    // The refining or grade enchant window empties its item slot (the item it worked on,
    // its place and its lists): that item was dragged out and dropped on the world.
    std::function<void(UIWindow* window)> clearRefiningItem;
    std::function<void(UIWindow* window)> clearGradeEnchantItem;
    // The para shop's result window appends a bought item at its price.
    std::function<void(UIWindow* window, const ITEM_RECORD& item, int price)> addParaResultItem;
};

extern ItemWindowHooks g_itemWindowHooks;
