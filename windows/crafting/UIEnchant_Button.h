#pragma once

#include "controls/buttons/UIButton.h"

// The request button of an enchant page, labelled by its page, drawn from the enchant
// window's pictures; it reports no click while disabled.
class UIEnchant_Button : public UIButton
{
public:
    void OnDraw() override;

    int32_t m_page = 0;
};
