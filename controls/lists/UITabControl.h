#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class UIEditCtrl2;

// A strip of text tabs along one edge of a window's content, horizontal or vertical: per
// tab a name, a colour, a size along the strip, a hover text and a "new" flag. Selecting
// a tab tells the parent message 22 with its index; the tabs overlap by one pixel. An
// edit parked at (-100, -100) renames the current tab in place.
class UITabControl : public UIWindow
{
public:
    static constexpr int kTabChangedMsg = 22;
    static constexpr int kDrawnMsg = 116;
    static constexpr int kEnterMsg = 0;
    static constexpr int kDragMsg = 117;
    static constexpr int kTooNarrowMsg = 1577;
    // Moves of at most this many pixels left or up from the last report send no new one.
    static constexpr int kDragSlack = 5;
    static constexpr uint32_t kWhite = 0xFFFFFF;
    static constexpr uint32_t kGrey = 0xC3C3C3; // red, green and blue 195

    enum Orientation
    {
        LEFT = 0,
        TOP = 1,
        RIGHT = 2,
        BOTTOM = 3,
    };

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    // Only the rename edit's Enter (message 0) is taken; every other message is dropped.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The modal box that refuses a rename too wide for the parent (the window manager's).
    static std::function<void(const char* text)> s_errorBox;

    // Styles the strip (a colour of 0 takes its default), removes every tab, selects tab 0
    // and makes the parked rename edit.
    void Setup(int orientation, int stripThickness, int tabPadding, bool uniformSize, bool noFill,
               bool renameAllowed, uint32_t selFillColor, uint32_t fillColor, uint32_t selOutlineColor,
               uint32_t outlineColor, uint32_t selTextColor, uint32_t textColor);
    void AddTab(const char* name, const char* hoverText);
    void RemoveTab(int index);
    // Selects a tab in range; in every case the rename edit is parked and the parent hears
    // message 22 with the current tab.
    void SetCurTab(int index);
    int GetTabCount() const { return static_cast<int>(m_tabNames.size()); }
    // The tab under a point, stepping by the full sizes; -1 past the tabs.
    int GetTabIndexAt(int x, int y) const;
    void SetTabFlag(int index, bool on);
    void UpdateTabSizes();
    void UpdateLayout();
    void HideRenameEdit();
    bool IsVertical() const { return m_orientation == LEFT || m_orientation == RIGHT; }
    // Where tab i starts along the strip (the tabs overlap by one pixel).
    int TabOffset(int index) const;

    int32_t m_curTab = -1;
    int32_t m_orientation = TOP;
    int32_t m_stripThickness = 0;
    int32_t m_tabPadding = 0;
    uint8_t m_uniformSize = 0;
    uint32_t m_selFillColor = kWhite;
    uint32_t m_fillColor = kWhite;
    uint32_t m_selOutlineColor = kGrey;
    uint32_t m_outlineColor = kGrey;
    uint32_t m_selTextColor = 0;
    uint32_t m_textColor = 0;
    uint8_t m_renameAllowed = 0;
    uint8_t m_noFill = 0;
    int32_t m_lastDragX = 0;
    int32_t m_lastDragY = 0;
    std::vector<std::string> m_tabNames;
    // The colour of each tab, -1 for the strip's fill colours (the value AddTab attaches).
    std::vector<int32_t> m_tabColors;
    std::vector<int32_t> m_tabSizes;
    UIEditCtrl2* m_renameEdit = nullptr;
    std::vector<std::string> m_tabHoverTexts;
    int32_t m_fontHeight = 12;
    std::vector<bool> m_tabFlags;

private:
    // The extent of a text along the strip at the font height.
    int TextExtent(const std::string& text);
    void DrawTab(int index);
    // A tab's body up to its open side, in the tab's own colour or the given fill.
    void DrawBody(int index, int x, int y, int w, int h, uint32_t fill);
    // A one-pixel outline whose two corners on the closed side are cut to one pixel.
    void DrawOutline(int x, int y, int w, int h, uint32_t colour);
    // Takes the rename edit's text as the current tab's name when all tabs still fit.
    void AcceptRename();
};
