#pragma once

#include "controls/lists/UIListBox.h"

#include <cstdint>
#include <vector>

// The list of the navigation windows (search results, roads, waypoints): a small icon
// before each line, the navigation skin's narrow scroll bar, a border line on the right,
// wheel steps of six lines and a single click that picks a line and tells the parent.
class UIListBox_NaviSearch : public UIListBox
{
public:
    // Icon kinds and their pictures.
    enum IconKind
    {
        ICON_MAP = 1,
        ICON_NPC = 2,
        ICON_MOB = 3,
        ICON_START = 100,
        ICON_WAYPOINT = 200,
        ICON_TARGET = 300,
    };
    static constexpr int kWheelLines = 6;
    static constexpr int kIconWidth = 11;
    static constexpr uint32_t kBorderColour = 0xEBDEDE;

    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int /*x*/, int /*y*/) override {}
    void OnWheel(int delta) override;
    // Its own vertical scrolling (7, 9, 10); everything else is the list's.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void ClearItems() override;
    void UpdateScrollBar() override;

    // The picture name of an icon kind; empty for kinds without one.
    static const char* IconName(int kind);

    // One icon kind per line, appended by the owner before it adds the line; 0 or less is
    // no icon, a kind without a picture only indents the text.
    std::vector<int32_t> m_icons;

private:
    int ScrollTo(int64_t line);
};
