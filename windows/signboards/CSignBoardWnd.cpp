#include "windows/signboards/CSignBoardWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIStaticText.h"
#include "resource/CBitmapRes.h"

#include <cctype>
#include <cstdint>

namespace
{

constexpr int kSignLabelWidth = 126;
constexpr int kSignLabelHeight = 14;
constexpr int kSignFont = 12;

const char* const kSignBackground = "signboard\\bg_signboard.bmp";

// A decimal at pos (spaces before it and a sign allowed), kept as the low 8 bits of the
// number it writes, as every colour the data gives; false when there is none.
bool ReadColourByte(const std::string& text, size_t& pos, int& out)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])))
        return false;
    // Arithmetic modulo 256 keeps the low byte of any length of digits.
    uint32_t value = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos)
        value = (value * 10 + static_cast<uint32_t>(text[pos] - '0')) & 0xFF;
    out = static_cast<int>((negative ? 0x100 - value : value) & 0xFF);
    return true;
}

} // namespace

CSignBoardWnd::Colour CSignBoardWnd::ColourOf(const std::string& colorText)
{
    Colour colour;
    if (colorText.find(',') != std::string::npos)
    {
        int* parts[3] = {&colour.red, &colour.green, &colour.blue};
        size_t pos = 0;
        for (int* part : parts)
        {
            if (!ReadColourByte(colorText, pos, *part))
                break;
            while (pos < colorText.size() && colorText[pos] == ' ')
                ++pos;
            if (pos >= colorText.size() || colorText[pos] != ',')
                break;
            ++pos;
        }
    }
    if (const size_t hash = colorText.find('#'); hash != std::string::npos)
    {
        // 0xRRGGBB; more digits wrap as the 32-bit number they make.
        uint32_t value = 0;
        for (size_t i = hash + 1;
             i < colorText.size() && std::isxdigit(static_cast<unsigned char>(colorText[i])); ++i)
        {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(colorText[i])));
            value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
        colour = {static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value & 0xFF)};
    }
    return colour;
}

void CSignBoardWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    // The sign takes the size of its background picture when there is one.
    if (const CBitmapRes* back = GetUIBitmap(UIPath(kSignBackground));
        back && back->GetWidth() > 0 && back->GetHeight() > 0)
        Resize(back->GetWidth(), back->GetHeight());
    m_label = new UIStaticText;
    m_label->Create(kSignLabelWidth, kSignLabelHeight);
    m_label->Move(30, m_height / 2 - 7);
    m_label->SetText("", 0);
    m_label->SetFont(0, kSignFont, false, false);
    m_label->SetTextColor(158, 189, 255);
    AddChild(m_label);
}

void CSignBoardWnd::SetTexts(const std::string& text, const std::string& colorText)
{
    m_text = text;
    if (!m_label)
        return;
    const Colour colour = ColourOf(colorText);
    m_label->SetTextColor(colour.red, colour.green, colour.blue);
    m_label->SetTextEllipsis(text.c_str());
    Invalidate();
}

void CSignBoardWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!DrawBitmap(0, 0, GetUIBitmap(UIPath(kSignBackground)), 0))
    {
        // Without the background the line still needs a light ground to read on.
        ClearDC(0xFFF4F0E4u);
        DrawRectFrame(0, 0, m_width, m_height, 0xFF8A7A60u);
    }
    DrawBitmap(5, 5, GetUIBitmap(m_iconPath), 1);
}
