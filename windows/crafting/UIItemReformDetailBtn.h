#pragma once

#include "controls/buttons/UIButton.h"

// The reform window's underlined "details" text: while the mouse is over it the parent
// shows the reform's information text (message 167 on entering, 168 on leaving).
class UIItemReformDetailBtn : public UIButton
{
public:
    static constexpr int kEnterMsg = 167;
    static constexpr int kLeaveMsg = 168;

    void OnDraw() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
};
