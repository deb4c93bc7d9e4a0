#pragma once

#include <cstdint>
#include <string>
#include <vector>

class UIFrameWnd;
class UIListBox;

// What the repair, manufacture and weapon-refine windows share: the list with OK and
// Cancel, their drawing, the press that is recorded for replays (its selection with it)
// and played back, an item's name and their replay-state groups.
class ItemOfferListParts
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;

    // The list at (12, 22) of (w - 24) x (h - 55), OK at (w - 91, h - 24) and Cancel at
    // (w - 46, h - 24); OK is the default button.
    static UIListBox* AddList(UIFrameWnd* window);
    // OK alone (the manufacture windows): with cancel also Cancel.
    static void AddButtons(UIFrameWnd* window, bool cancel);
    // The title bar with its icon and the message's text (0: none), the body and the
    // button bar.
    static void DrawFrame(UIFrameWnd* window, int titleMsg, bool withIcon);
    // A button press: recorded with the list's selection while a replay records, the
    // recorded selection put back while one plays. Answers the selected line, -1 for none.
    static int Press(UIFrameWnd* window, UIListBox* list, int id, intptr_t recordedSelection);
    // The identified name of an item id at refine level 0.
    static std::string ItemName(int itemId);
    // A group of records: start tag, one record per payload, end tag (start + 1).
    static std::vector<uint8_t> StateGroup(uint16_t startTag, uint16_t recordTag,
                                           const std::vector<std::vector<uint8_t>>& payloads);
    // The payloads of the records tagged recordTag of a group that starts with startTag;
    // records of another tag are skipped, a record of the tag whose size is not exactly
    // payloadSize is dropped. False for bytes that break the group's rules.
    static bool ReadStateGroup(const uint8_t* data, size_t size, uint16_t startTag, uint16_t recordTag,
                               size_t payloadSize, std::vector<std::vector<uint8_t>>* payloads);
    static void PutU32(std::vector<uint8_t>& out, uint32_t value);
    static uint32_t GetU32(const uint8_t* at);
};
