// The tagged text viewer's bar as the start-up wiring makes it: the controls' scroll bar,
// which a viewer's owner can give its own pictures.
#include "controls/gauges/UIScrollBar.h"
#include "tests/entry/WiredChild.h"
#include "ui/UITagTextViewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(TaggedTextWiring, TheViewersBarTakesTheOwnersPictures)
{
    const std::string failure = InWiredChild([]() -> std::string {
        auto viewer = std::make_unique<UITagTextViewer>();
        viewer->Create(200, 100);
        auto* bar = dynamic_cast<UIScrollBar*>(viewer->m_scrollBar);
        if (!bar)
            return "no scroll bar";
        viewer->SetScrollBarSkin("down", "up", "track.bmp", "thumb");
        if (bar->m_skinned != 1 || bar->m_upArrowSkin != "up" || bar->m_downArrowSkin != "down" ||
            bar->m_thumbSkin != "thumb" || bar->m_trackSkin != "track.bmp")
            return "skin not taken";
        return "";
    });
    EXPECT_EQ(failure, "");
}
