#pragma once

#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"
#include "tests/ui/UITextDCAccess.h"
#include "ui/UITextDC.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Fixed text metrics for the window tests, installed while alive: a single-byte
// character is half the font height wide, a double-byte one the whole height, bold adds
// a pixel to each; a text is as high as its font. Every draw is logged.
struct TextDraw
{
    int x = 0;
    int y = 0;
    std::string text;
    uint32_t colour = 0;
    int height = 0;
    bool bold = false;
    int bkMode = 1;
};

class FakeText
{
public:
    FakeText()
    {
        TestAccess<UITextDC>::SetFactory([this](CDC*) { return std::make_unique<Device>(*this); });
    }
    ~FakeText() { TestAccess<UITextDC>::SetFactory({}); }
    FakeText(const FakeText&) = delete;
    FakeText& operator=(const FakeText&) = delete;

    static int Width(const std::string& text, int height, bool bold)
    {
        int width = 0;
        const char* end = text.c_str() + text.size();
        for (const char* p = text.c_str(); p < end;)
        {
            const char* next = platform::CodePage::Next(p, 949);
            if (next <= p || next > end)
                next = p + 1;
            width += (next - p > 1 ? height : height / 2) + (bold ? 1 : 0);
            p = next;
        }
        return width;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TextDraw& d : draws)
            out.push_back(d.text);
        return out;
    }

    std::vector<TextDraw> draws;
    int opened = 0;
    // Added to every font's height, as a language's taller face adds it.
    int extraHeight = 0;

private:
    class Device : public UITextDC
    {
    public:
        explicit Device(FakeText& owner) : m_owner(owner) { ++owner.opened; }
        void SetFont(int, int height, bool bold, bool) override
        {
            m_height = height + m_owner.extraHeight;
            m_bold = bold;
        }
        void SetTextColor(uint32_t colour) override { m_colour = colour; }
        void SetBkMode(int mode) override { m_bkMode = mode; }
        void SetBkColor(uint32_t) override {}
        SIZE GetTextExtent(const char* text, int length) override
        {
            SIZE s;
            s.cx = Width(std::string(text, static_cast<size_t>(length)), m_height, m_bold);
            s.cy = m_height;
            return s;
        }
        void TextOut(int x, int y, const char* text, int length) override
        {
            m_owner.draws.push_back(
                {x, y, std::string(text, static_cast<size_t>(length)), m_colour, m_height, m_bold, m_bkMode});
        }

    private:
        FakeText& m_owner;
        int m_height = 12;
        bool m_bold = false;
        uint32_t m_colour = 0;
        int m_bkMode = 1;
    };
};
