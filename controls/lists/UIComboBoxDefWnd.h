#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

class UIBitmapButton;
class UIComboBoxEx;
class UIStaticText;

// The closed form of a combo box inside a window: a label with the current choice and a
// drop button (id 268) at its right end; the button (or a release on the control) opens
// the list below by growing the window, and a choice shows its text in the label, closes
// the list and reaches the parent as message 39 with the chosen index.
class UIComboBoxDefWnd : public UIWindow
{
public:
    static constexpr int kDropButtonId = 268;
    static constexpr int kChoiceMsg = 39;
    static constexpr int kToggledMsg = 23;
    static constexpr int kShowLineMsg = 57;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void AddItem(const std::string& text, int colour);
    // Selects the line and shows its text without telling the parent.
    void SetCurSel(int index);
    std::string GetText() const;
    void ClearItems();

    UIBitmapButton* m_dropButton = nullptr;
    UIComboBoxEx* m_list = nullptr;
    UIStaticText* m_label = nullptr;
    uint8_t m_flat = 0;
    uint8_t m_open = 0;
    int32_t m_fillRed = 255, m_fillGreen = 255, m_fillBlue = 255;
    int32_t m_edgeRed = 0, m_edgeGreen = 0, m_edgeBlue = 0;
    int32_t m_listHeight = 40;

protected:
    // The button from its three pictures at the right edge, at height y.
    void MakeDropButton(int width, int y, const std::string& normal, const std::string& over,
                        const std::string& pressed);
    void MakeLabel(int width, int height, const char* text, int x, int y);
    virtual void Toggle();
    // The text of a line of the list, empty for none.
    std::string LineText(int index) const;
    uint32_t FillColour() const;
};
