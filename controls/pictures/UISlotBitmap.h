#pragma once

#include "controls/pictures/UIStaticBitmap.h"

#include <cstdint>

// A picture used as a selectable slot (a character slot), optionally with an "add" button
// on it; clicks reach the window as message 13 with the slot value and message 6.
class UISlotBitmap : public UIStaticBitmap
{
public:
    static constexpr int kAddButtonId = 198;
    static constexpr int kDoubleClickValue = 179;
    static constexpr int kRightClickValue = 221;

    explicit UISlotBitmap(int slotValue, uint8_t addButton = 0) : m_addButton(addButton), m_slotValue(slotValue) {}

    void OnCreate(int cx, int cy) override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    uint8_t m_addButton = 0;
    int32_t m_slotValue = 0;
};
