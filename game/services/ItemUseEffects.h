#pragma once

// What using an item shows on the actor that used it: effects launched straight away
// (they stack), a main and a second effect that replace a running copy of themselves,
// and a sound. Effect id 0 means none.
struct ItemUseEffect
{
    int direct[2] = {0, 0};
    int main = 0;
    int second = 0;
    const char* sound = nullptr; // null: silence
};

// The effects of an item id; null for an item that shows nothing.
const ItemUseEffect* FindItemUseEffect(int itemId);
