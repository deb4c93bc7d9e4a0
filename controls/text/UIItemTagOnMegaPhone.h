#pragma once

#include "controls/text/UIItemTagCtrl.h"

#include <cstdint>

// The item links of the megaphone message: the buttons are children of the megaphone text
// window (100), whose line has the id 487.
class UIItemTagOnMegaPhone : public UIItemTagCtrl
{
public:
    static constexpr int kMegaPhoneWindow = 100;
    static constexpr int kLineEdit = 487;

    ~UIItemTagOnMegaPhone() override;

    bool CanInsertTag(const std::string& name, int width) override;
    void ShowTagButton(UIItemTagButton* button) override;
    void RemoveTagButton(UIItemTagButton* button) override;
    void PlaceTagButton(UIItemTagButton* button, const std::string& before, int* x) override;

    int32_t m_captionPixelWidth = 0;

private:
    static UIEditCtrl* LineEdit();
};
