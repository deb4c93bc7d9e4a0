#pragma once

#include "ui/TagTextViewerUIScroll.h"

#include <cstdint>
#include <string>
#include <vector>

// A child window showing a growing tagged text as laid-out pieces under a vertical bar,
// acting on clicks on its links: web pages open in the user's browser, item links the
// item window, tip links the tip window, quest links the quest window and navigation
// links the route guidance.
class UITagTextViewer : public TagTextViewer::UIScroll
{
public:
    UITagTextViewer() = default;
    ~UITagTextViewer() override = default;
    void OnDraw() override;
    // 29 (a: text, may be null) appends a text; 98 (a: link kind, sender: the link
    // button) follows a link; the rest as the scrolling window.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    virtual void Clear();

    // 0..2 the horizontal alignment, 3..5 the vertical one (top, centre, bottom).
    void SetAlign(uint8_t value);
    // Draws the bar from pictures: the down and up arrows' base names, the track's picture
    // (may be empty) and the thumb's base name.
    void SetScrollBarSkin(const std::string& down, const std::string& up, const std::string& track,
                          const std::string& thumb);
    // Resizes the viewer to its content, at least minHeight; true when the height changed.
    bool FitHeight(int minHeight);
    int GetContentHeight() const;
    void Relayout();
    // Follows a link of that kind with those fields (the text viewers' links too).
    static void FollowLink(int kind, const std::vector<std::string>& fields);

    uint32_t m_bgColor = 0xFFFFFF;
    int32_t m_wrapWidth = 0;
    int32_t m_lineSpacing = 6;
    int32_t m_leftMargin = 3;
    int32_t m_topMargin = 4;
    uint32_t m_textColor = 0;
    int32_t m_fontSize = 12;
    uint16_t m_style = 0;
    uint8_t m_outline = 0;
    uint32_t m_outlineColor = 0xFFFFFF;
    uint8_t m_hAlign = 0;
    uint8_t m_vAlign = 3;
    std::vector<std::string> m_lines;
};
