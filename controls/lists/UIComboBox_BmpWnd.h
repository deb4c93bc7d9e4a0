#pragma once

#include "controls/lists/UIComboBoxDefWnd.h"

#include <string>

// The navigation window's combo: a background picture over the fill colour and button
// pictures its owner names.
class UIComboBox_BmpWnd : public UIComboBoxDefWnd
{
public:
    void OnDraw() override;

    // Sizes the control without OnCreate and builds its children with the button pictures
    // base + "_out.bmp", "_over.bmp" and "_press.bmp".
    void CreateSkinned(int width, int height, const char* buttonBase, const char* bgImage);

    std::string m_bgImage;
};
