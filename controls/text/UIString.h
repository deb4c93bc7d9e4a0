#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// One piece of a tagged text: a plain word, or a text led by one attribute tag
// (<name=value ...>) that colours it, makes it a link to the monster display window or
// puts an item's picture in front of it. The label sizes itself to its text.
class UIString : public UIWindow
{
public:
    static constexpr int kMonsterDisplayWindow = 201;
    static constexpr int kMonsterDisplayMsg = 62;
    static constexpr int kItemWindow = 12;
    static constexpr int kShowItemMsg = 24;
    static constexpr int kQuestWindow = 321;
    static constexpr int kPictureSize = 24;

    void OnDraw() override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;

    // Creates the label at width x height, reads the text's tag and resizes the label to
    // what it shows; exactly "\n" makes a 5 x 5 spacer.
    virtual void SetText(int width, int height, const char* text);
    // Reads the leading attribute tag into the fields; fields the tag leaves out keep
    // their values.
    void ParseTag(const std::string& text);

    bool HasPicture() const { return !m_itemImage.empty(); }
    uint32_t Colour() const
    {
        return static_cast<uint32_t>(m_colorR & 0xFF) | static_cast<uint32_t>(m_colorG & 0xFF) << 8 |
               static_cast<uint32_t>(m_colorB & 0xFF) << 16;
    }
    // The picture of the item the label names, or empty when the name is not a plain
    // item id or the item table gives no safe picture name.
    std::string PicturePath() const;

    // The first index at or after pos of a character in (or, for FindFirstNotOf, not in)
    // set; -1 when there is none or pos is past the text.
    static int FindFirstOf(const std::string& text, const std::string& set, size_t pos);
    static int FindFirstNotOf(const std::string& text, const std::string& set, size_t pos);
    static void TrimRight(std::string& text, const std::string& set);
    static void TrimLeft(std::string& text, const std::string& set);

    int32_t m_joined = 1;
    std::string m_link;
    int32_t m_colorR = 0;
    int32_t m_colorG = 0;
    int32_t m_colorB = 0;
    int32_t m_fontSize = 0;
    std::string m_itemImage;
    std::string m_fontName;
    std::string m_text;
};
