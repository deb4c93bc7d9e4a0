#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

class UIBitmapButton;
class UIComboBoxEx;

// The quest window's combo: it draws the choice itself over its background picture, keeps
// the chosen index, grows its list with every line and steps the choice with the wheel.
class UIComboBoxV2Wnd : public UIWindow
{
public:
    static constexpr int kDropButtonId = 268;
    static constexpr int kChoiceMsg = 39;
    static constexpr int kLineHeight = 16;

    void OnDraw() override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The button from base + "normal", "mouseon", "pressed" and "disabled" pictures at the
    // right edge, the list under it, then the control's own size.
    void Create(int width, int height, const std::string& buttonBase);
    void AddItem(const std::string& text, int colour);
    void SetCurSel(int index) { m_curSel = index; }
    int GetCurSel() const { return m_curSel; }
    std::string GetText() const;

    std::string m_bgImage;
    int32_t m_curSel = -1;
    UIBitmapButton* m_dropButton = nullptr;
    UIComboBoxEx* m_list = nullptr;

private:
    int Count() const;
    void Toggle();
};
