#pragma once

#include "ui/UIWindow.h"

#include <string>

class UIStaticText;

// A small sign over a map cell: its background, an icon at the left and one coloured
// line of text, cut with "..." when it is too long.
class CSignBoardWnd : public UIWindow
{
public:
    static constexpr int kWidth = 162;
    static constexpr int kHeight = 36;

    struct Colour
    {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool operator==(const Colour&) const = default;
    };
    // The colour a list writes as "r,g,b" (the first three numbers) or "#RRGGBB" (which
    // wins when both are there); black for an empty text or one with neither.
    static Colour ColourOf(const std::string& colorText);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;

    void SetIcon(const std::string& path) { m_iconPath = path; }
    void SetTexts(const std::string& text, const std::string& colorText);

    const std::string& IconPath() const { return m_iconPath; }
    const std::string& Text() const { return m_text; }
    const UIStaticText* Label() const { return m_label; }

private:
    UIStaticText* m_label = nullptr;
    std::string m_text;
    std::string m_iconPath;
};
