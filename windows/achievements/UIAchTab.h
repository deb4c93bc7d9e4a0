#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <map>
#include <string>

class UIAchScrollBar;

// The achievement book's category column: one row per top category, and under the
// selected one its sub categories, at most three at a time with a thin scroll bar. A
// click selects a (top, sub) pair (sub -1: the top row) and tells the parent with message
// 22.
class UIAchTab : public UIWindow
{
public:
    static constexpr int kSelectMsg = 22;
    static constexpr uint32_t kTopSelectedColour = 0x9C1810;
    static constexpr uint32_t kTopColour = 0x9C6B5A;
    static constexpr uint32_t kSubColour = 0x9B6A59;

    struct Hit
    {
        bool hit = false;
        int top = 0;
        int sub = -1;
    };
    struct Top
    {
        std::string name;
        std::map<int, std::string> subs;
    };

    // Sizes and colours (0: the default), no names, selection (0, -1), and the bar.
    void Init(int width, int topRowHeight, int subRowHeight, uint32_t topSelected, uint32_t top,
              uint32_t subSelected, uint32_t sub);
    // Names a top category (sub -1) or one of its sub categories; selection (0, -1).
    void SetTabName(const std::string& name, int top, int sub);
    std::string GetTabName(int top, int sub) const;
    // Selects and tells the parent.
    void Select(int top, int sub);
    // Selects without telling anyone.
    void SetSelection(int top, int sub);
    void Clear();
    void UpdateHeight();
    void UpdateScrollBar();
    // The row at a point; a point below the last top row names no category and is no hit.
    Hit HitTestRow(int x, int y) const;
    int SubCount(int top) const;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int m_selTop = -1;
    int m_selSub = -1;
    int m_tabWidth = 102;
    int m_topRowHeight = 40;
    int m_subRowHeight = 26;
    int m_fontHeight = 12;
    // The row under the mouse; -1 while the mouse is elsewhere.
    int m_hoverTop = -1;
    int m_hoverSub = -1;
    uint32_t m_colourTopSelected = kTopSelectedColour;
    uint32_t m_colourTop = kTopColour;
    uint32_t m_colourSubSelected = kSubColour;
    uint32_t m_colourSub = kSubColour;
    std::map<int, Top> m_names;
    UIAchScrollBar* m_scrollBar = nullptr;
    int m_firstSub = 0;
    int m_visibleSubs = 3;
    bool m_scrollable = false;

private:
    void DrawTop(int key);
    // Pixels the unfolded sub rows take.
    int UnfoldedHeight() const;
};
