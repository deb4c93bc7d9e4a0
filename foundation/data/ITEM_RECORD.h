#pragma once

#include <array>
#include <cstdint>
#include <string>

// One item as the player holds, sees or trades it. The item windows draw icons, names,
// counts and tooltips from it. The default record is cleared: every number, flag, card
// slot and random option 0 and both texts empty.
struct ITEM_RECORD
{
    struct RandomOption
    {
        uint16_t id = 0;
        int16_t value = 0;
        uint8_t parameter = 0;
    };

    static constexpr int kCardSlots = 4;
    static constexpr int kRandomOptions = 5;

    // The option id that stands for "random options to come"; the item windows show
    // message 3886 for it. Process-wide, 9999 at start.
    static uint16_t s_placeholderOptionId;

    ITEM_RECORD() { Clear(); }

    void Clear();
    // Stores the item id as its decimal text.
    void SetItemId(int id);
    // The item id text read as a number; 0 when it holds none.
    int GetItemId() const;

    int valid = 0;
    int typeCode = 0;
    int locationBits = 0;
    int count = 0;
    int price = 0;
    std::string itemIdText;
    bool identified = false;
    int refineLevel = 0;
    int16_t weight = 0;
    int viewId = 0;
    uint8_t rental = 0;
    int rentalTime = 0;
    std::array<int, kCardSlots> cards{};
    int randomOptionCount = 0;
    std::array<RandomOption, kRandomOptions> randomOptions{};
    std::string name;
};
