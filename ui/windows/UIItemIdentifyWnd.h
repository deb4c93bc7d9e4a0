#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/IItemPickList.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIScrollBar;

// The pick list the server's choices open: a list of items, four 32-pixel rows under the
// title with a scroll bar, one entry chosen by a click, and OK and Cancel buttons. The
// packet handlers fill it with messages 75 (empty), 31 (b: inventory index of the item
// to add) and 60 (redraw); the windows built on it say what OK and Cancel do.
class UIItemIdentifyWnd : public UIFrameWnd, public IItemPickList
{
public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kRowHeight = 32;
    static constexpr int kFirstRowY = 34;
    static constexpr int kVisibleRows = 4;
    static constexpr int kColumns = 1;

    void OnCreate(int cx, int cy) override;
    bool ReplaysRecordedPresses() const override { return true; }
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    // The entry at a list position; false (and an empty record) when there is none.
    bool GetItemAt(int position, ITEM_RECORD& out) const;
    bool GetSelectedItem(ITEM_RECORD& out) const override;
    void UpdateScrollBar();

    // One tagged block of a replay state: 16-bit tag, 32-bit data length, the data.
    static std::vector<uint8_t> MakeTlvRecord(uint16_t tag, const std::vector<uint8_t>& data);

    int Selection() const { return m_selection; }
    int FirstRow() const { return m_firstRow; }
    bool ScrollActive() const { return m_scrollActive; }
    const std::vector<ITEM_RECORD>& Items() const { return m_items; }
    const std::string& Title() const { return m_title; }

protected:
    // The list's own messages (scrolling, filling, the buttons); false for the others.
    bool HandleListMsg(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d, int64_t& answer);
    // What the buttons do: OK with the entry chosen (-1 for none), and Cancel.
    virtual void OnOk(int selection) = 0;
    virtual void OnCancel() = 0;
    // The title drawn in the title band.
    virtual std::string DrawnTitle() const { return m_title; }

    std::string m_title;

private:
    int Scroll(int rows);
    void Press(intptr_t button, intptr_t b, intptr_t c, intptr_t d);

    UIScrollBar* m_scrollBar = nullptr;
    int m_firstRow = 0;
    int m_selection = -1;
    bool m_scrollActive = false;
    std::vector<ITEM_RECORD> m_items;
};
