#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The refining window's Return button, in the look of a success or of a failure.
class UIRefining_BtnReturn : public UIBitmapButton
{
public:
    void SetSuccessStyle(bool success);
    void UpdateBitmaps();
    void OnDraw() override;

    bool m_success = true;
};
