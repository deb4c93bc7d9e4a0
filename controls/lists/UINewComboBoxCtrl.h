#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIStaticText;

// A combo that keeps its own lines and opens the pop-up combo window (26) under itself to
// choose one; the choice comes back as message 39 and shows in its label.
class UINewComboBoxCtrl : public UIWindow
{
public:
    static constexpr int kDropButtonId = 268;
    static constexpr int kChoiceMsg = 39;
    static constexpr int kPopupComboWnd = 26;
    static constexpr int kLineHeight = 16;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void AddItem(const std::string& text) { m_items.push_back(text); }
    // Opens the pop-up under the control, filled with the lines and the current choice.
    void OpenList();

    UIBitmapButton* m_dropButton = nullptr;
    UIStaticText* m_label = nullptr;
    uint8_t m_frameless = 0;
    uint8_t m_open = 0;
    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
    int32_t m_frameRed = 0, m_frameGreen = 0, m_frameBlue = 0;
    int32_t m_selected = 0;
    std::vector<std::string> m_items;
};
