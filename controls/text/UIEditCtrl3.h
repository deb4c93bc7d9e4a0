#pragma once

#include "controls/text/UIEditCtrl2.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

class UIItemTagButton;
class UIScrollBar;

// The text box of several lines with its own vertical scroll bar (mail bodies, notes):
// the text wraps into lines, hard breaks (CR LF) stay apart from wrapped ones, the caret
// moves by lines and keeps its pixel column, and item links written into the text show
// as bracketed labels with a link button over each.
class UIEditCtrl3 : public UIEditCtrl2
{
public:
    static constexpr int kScrollLinesMsg = 7;
    static constexpr int kPageUpMsg = 9;
    static constexpr int kPageDownMsg = 10;
    static constexpr int kLineUpMsg = 18;
    static constexpr int kLineDownMsg = 19;
    static constexpr int kBarWidth = 10;

    // An item-link button and where its label stands.
    struct ItemLink
    {
        UIItemTagButton* button = nullptr;
        int32_t line = 0;
        int32_t x = 0;
    };

    ~UIEditCtrl3() override;

    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void SetText(const char* text) override;
    void DrawText() override;
    void LimitTextLength() override;
    virtual void UpdateScrollBar();

    void SetLinkColor(uint32_t colour);
    // The text the letter is sent with: the control's text with every item-link label
    // back in its code form, whether or not its line was ever drawn.
    std::string TakeDrawnText();
    // Rebuilds the lines from the text and places the caret line (what every draw does).
    void BuildLines();
    int VisibleLines() const { return m_lineHeight > 0 ? m_height / m_lineHeight : 0; }

    std::list<std::vector<ItemLink>> m_linkGroups;
    // The line each navigation-link button was last placed on.
    std::map<const UIWindow*, int> m_naviLinkLines;
    std::vector<std::string> m_drawnLines;
    UIScrollBar* m_scrollBar = nullptr;
    int32_t m_scrollActive = 0;
    int32_t m_lineHeight = 14;
    int32_t m_lineCount = 0;
    int32_t m_caretLineLength = 0;
    int32_t m_caretX = 0;
    int32_t m_verticalStep = 0;
    int32_t m_caretAtLastStep = 0;
    int32_t m_topLine = 0;
    uint8_t m_scrolled = 0;
    uint8_t m_movedUp = 0;
    uint8_t m_movedDown = 0;
    std::vector<std::string> m_lines;
    std::vector<bool> m_hardBreaks;
    uint8_t m_endOfLineCaret = 0;
    uint8_t m_extraLine = 0;

protected:
    // The shown text wrapped to the width, every line reflowed until it fits.
    void WrapLines(const std::string& shown, int width);
    void FixLineBreaks(int width);
    // The caret's line (the earlier one on a boundary while the end-of-line flag is set)
    // and its column.
    void LocateCaret(int caret, int* line, int* column) const;
    int LineBytes(int line) const;
    // Hides the navigation-link buttons of lines out of view (first to last, exclusive) and
    // places those whose intact tag stands in this line (starting at lineStart of the shown
    // text, drawn at startX, y) over their tag; true when one was placed.
    bool PlaceLineNaviLinks(int line, const std::string& text, int lineStart, int startX, int y, int first,
                            int last);
    bool EndsWithBreak(int line) const;
    // Bytes of a line up to the character nearest a pixel column (the later one on a tie).
    int ColumnAt(const std::string& line, int x);
    int64_t OnKey(int vk);
    void MoveLine(bool up);
    int Scroll(int lines);
    void BuildItemLinks(const std::string& text);
    void RemoveItemLinks();
    void FollowCaret(int caretLine);
    int TextWidthOf(const std::string& text);
};
