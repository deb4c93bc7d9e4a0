#pragma once

#include "controls/text/UIEditCtrl3.h"

// The multi-line text of a letter (read or being written), with the mail windows' slim
// scroll bar along its right edge.
class UIRodexEditCtrl3 : public UIEditCtrl3
{
public:
    void OnCreate(int cx, int cy) override;
    void Resize(int cx, int cy) override;
};
