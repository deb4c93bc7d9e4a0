#pragma once

#include "controls/text/UIEditCtrl.h"

#include <string>

// An edit box drawn over a background picture, sized to it.
class UIBitmapEditCtrl : public UIEditCtrl
{
public:
    void OnDraw() override;

    void SetBackBitmap(const char* name);

    std::string m_backBitmap;
};
