#pragma once

#include "windows/items/ItemReplayBlocks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class UIFrameWnd;

// What the windows of the shops players run share: the snapped sizes of their grips, the
// remaining opening time, the first-tag check of their replay states, the red notices in
// the chat and the row background of the list windows.
class MerchantShopParts
{
public:
    // 248, 280 or 312 (up to maxWidth in 32-pixel steps from 280); below 232 it is 248.
    static int SnapWidth(int width, int maxWidth);
    // 120 and up in 32-pixel steps, at most maxHeight before the snap.
    static int SnapHeight(int height, int maxHeight);
    // "%02d..." of the day, hour, minute and second left at now, empty when none is left;
    // red in the last minute. The difference is signed: a time past its end shows nothing.
    static std::string RemainingTime(uint32_t start, int32_t remaining, uint32_t now, bool* red);
    // The state's blocks when its first tag is one of the two; false otherwise.
    static bool ReadState(const uint8_t* data, size_t size, int16_t firstA, int16_t firstB,
                          std::vector<ItemReplayBlocks::Block>* blocks);
    // The 32-bit little-endian value at the start of a block with at least four bytes.
    static bool BlockValue(const uint8_t* data, const ItemReplayBlocks::Block& block, int* value);
    // A line in red in the chat, the chat window brought up first.
    static void Notice(const std::string& text);
    // The list windows' background: the edges every 8 pixels down to the bottom margin, the
    // button bar and one empty cell per row beside the skin-coloured row strip.
    static void DrawRows(UIFrameWnd& window, int bottomMargin, int buttonBarForm);
};
