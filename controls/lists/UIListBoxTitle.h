#pragma once

#include "controls/lists/UIListBoxID.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <vector>

// The keyed list of titles, 15 pixels a line with a highlight colour of its own. A title
// chosen with a double click stays marked (drawn highlighted) in every title list until
// the marks are cleared, which the window manager does when the equipment window closes:
// the choice shows until the server's answer changes the current title.
class UIListBoxTitle : public UIListBoxID
{
public:
    UIListBoxTitle() { m_lineHeight = 15; }

    void OnLBtnDblClk(int x, int y) override;

    // Clears the title ids drawn marked, in every title list.
    static void ClearMarks();

    uint32_t m_titleHighlight = 0x92C0FA; // red 250, green 192, blue 146

protected:
    // Only a flag of exactly 1 makes the title list transparent.
    bool DrawsTransparent() const override { return m_transparent == 1; }
    uint32_t SelectionColour() const override { return m_titleHighlight; }
    bool IsMarked(const UIListBoxIDEntry& entry) const override;

private:
    template <class> friend struct ::TestAccess;

    // The title ids drawn marked, process-wide.
    static std::vector<int32_t>& TitleMarks();
};
