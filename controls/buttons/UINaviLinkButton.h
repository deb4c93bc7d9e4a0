#pragma once

#include "controls/buttons/UITextButton.h"
#include "controls/text/UILinkPlace.h"

#include <string>

// The button laid over a navigation link's caption ("<NAVIL>" map, two base-62 digits
// of x and of y, "</NAVIL>"); a left press starts the route guidance to that place.
class UINaviLinkButton : public UITextButton, public UILinkPlace
{
public:
    static constexpr int kWindowId = 433;

    UINaviLinkButton() { m_id = kWindowId; }

    void OnLBtnDown(int x, int y) override;
    // Starts the guidance; nothing without a closing tag or a map name.
    void Navigate();

    const std::string& GetLinkText() const { return m_naviTag; }

    // The whole link, "<NAVIL>" to "</NAVIL>".
    std::string m_naviTag;
};
