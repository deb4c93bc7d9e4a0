#pragma once

#include "ui/controls/UIBitmapButton.h"

#include <cstdint>

// A character slot of the character select window: its slot index, selection, slot
// design and animation counter. Its looks and animation belong to the character screen.
class UISlotBmpButton : public UIBitmapButton
{
public:
    explicit UISlotBmpButton(int slot) : m_slot(slot) {}
    // The second argument is not used.
    UISlotBmpButton(int slot, int /*unused*/) : m_slot(slot) {}

    int32_t m_slot;
    int32_t m_selected = 0;
    int32_t m_slotDesign = 0;
    int32_t m_word = -1;
    void* m_pointer = nullptr;
    int16_t m_animCounter = 0;
    int16_t m_animStep = 5;
};
