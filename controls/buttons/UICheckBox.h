#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

class CBitmapRes;

// A two-picture toggle with an optional label and tooltips: a click flips it and tells the
// window (message 6 with the box id and the new state, then message 2 with the group value
// when the box has a group message). Clicks are ignored while a replay plays back.
class UICheckBox : public UIWindow
{
public:
    static constexpr int kDefaultId = 208;
    static constexpr int kNotifyMsg = 6;
    static constexpr int kGroupMsg = 2;

    UICheckBox() { m_id = kDefaultId; }

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseShape(int x, int y) override;

    void SetCheck(int state);
    void SetCheckNoNotify(int state);
    // The size becomes the checked picture's.
    void SetBitmaps(const char* checked, const char* unchecked);
    void SetBitmapsAndLabel(const char* checked, const char* unchecked, const char* label);
    // Label width + the current picture's width + 3, when there is a label.
    void FitWidth();
    void SetToolTip(const char* text);
    void SetUncheckedToolTip(const char* text);
    void SetHide(bool hide);
    int GetCheck() const { return m_state; }

    int32_t m_inactive = 0;
    std::string m_checkedName;
    std::string m_uncheckedName;
    std::string m_label;
    std::string m_toolTip;
    uint8_t m_hidden = 0;
    uint32_t m_labelColor = 0;
    int32_t m_labelHeight = 12;
    int32_t m_groupValue = -1;
    int32_t m_groupMsg = 0;
    std::string m_uncheckedToolTip;

private:
    static const CBitmapRes* LoadBitmap(const std::string& name);
    const CBitmapRes* StateBitmap() const;
    void StoreState(int state);
};
