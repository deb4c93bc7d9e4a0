#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

// The base of the yes-or-no prompts: one request value, kept from the set-up message and
// handed back with the answer, drawn on the message-box picture.
class UIChooseSellBuyWnd : public UIFrameWnd
{
public:
    void OnDraw() override;

    int32_t m_request = 0;
};
