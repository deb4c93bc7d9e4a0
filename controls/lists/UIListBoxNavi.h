#pragma once

#include "controls/lists/UIListBox.h"

#include <cstdint>
#include <vector>

// The list of the navigation window: lines carry a mark (1 draws the line in the mark
// colour), counted from an offset the window sets past its header lines.
class UIListBoxNavi : public UIListBox
{
public:
    // Nothing while a replay plays back; otherwise selects and tells the parent at once.
    void OnLBtnDown(int x, int y) override;
    void AddItem(const char* text) override;
    void ClearItems() override;

    // Marks line + offset when that line exists.
    void SetLineMark(int line, int mark);
    void ClearLineMarks();
    void SetMarkOffset(int offset) { m_markOffset = offset; }

    uint32_t m_markColor = 0xD2D2D2; // red, green and blue 210
    std::vector<int32_t> m_marks;
    int32_t m_markOffset = -1;

protected:
    // Every pass starts in black; a marked line is drawn in the mark colour and the
    // lines after it in black again.
    uint32_t PassColour() const override { return 0; }
    void BeginLine(int index, uint32_t& colour) const override;
    void EndLine(int index, uint32_t& colour) const override;
    bool CentresLines() const override { return false; }

private:
    bool Marked(int index) const;
};
