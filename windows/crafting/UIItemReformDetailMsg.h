#pragma once

#include "ui/UIWindow.h"

#include <string>
#include <vector>

// The popup of a reform's information text: a rounded light box, 257 x 127 at least and
// taller when the text needs it, with the text broken into lines 237 pixels wide.
class UIItemReformDetailMsg : public UIWindow
{
public:
    static constexpr int kWidth = 257;
    static constexpr int kMinHeight = 127;

    void OnDraw() override;
    void SetText(const std::string& text);

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};
