#pragma once

#include "ui/UIFrameWnd.h"

#include <string>
#include <vector>

class UIScrollBar;
class UITab;

// The command list (112): two tabs of chat commands run with a click, the on/off switches
// (with their state as an icon) and the other commands, two to a row, with each entry's
// help from the scripts as a balloon while pointed at.
class UICommandListWnd : public UIFrameWnd
{
public:
    static constexpr int kClose = 196;
    static constexpr int kColumns = 2;
    static constexpr int kRowHeight = 20;
    static constexpr int kRunCommandMsg = 42;
    static constexpr int kHelpWithValueCommand = 106;

    struct Entry
    {
        std::string text;
        int command = 0;
        const int* value = nullptr; // the switch's value (tab 0)
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    virtual void UpdateScrollBar();

    // The entries of a tab: 0 the switches, 1 the commands.
    static std::vector<Entry> TabEntries(int tab);
    // The entry under a point in the current tab's list; -1 for none.
    int GetEntryAt(int x, int y) const;
    int CurrentTab() const;
    int HoverIndex() const { return m_hover; }
    int FirstRow() const { return m_firstRow; }
    int Rows() const { return m_rows; }
    bool ScrollActive() const { return m_scrollActive != 0; }
    UITab* Tabs() const { return m_tab; }
    // The help shown last (empty: none).
    const std::string& LastHelp() const { return m_lastHelp; }

private:
    int MoveRows(int delta);

    UITab* m_tab = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    int m_hover = -1;
    int m_rows = 8;
    int m_scrollActive = 0;
    int m_firstRow = 0;
    std::string m_lastHelp;
};
