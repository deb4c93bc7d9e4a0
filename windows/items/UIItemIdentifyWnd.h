#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/IItemPickList.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIScrollBar;
struct UIRectInfo;

// The pick list the server's choices open: a list of items, four 32-pixel rows under the
// title with a scroll bar, one entry chosen by a click, and OK and Cancel buttons. The
// packet handlers fill it with messages 75 (empty), 31 (b: inventory index of the item
// to add) and 60 (redraw). As the identify list (73) OK asks the server to identify the
// chosen item and Cancel tells it none was chosen; the windows built on it say what their
// buttons do. Message 34 gives the saved place, message 123 a replay's list to show.
class UIItemIdentifyWnd : public UIFrameWnd, public IItemPickList
{
public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kRowHeight = 32;
    static constexpr int kFirstRowY = 34;
    static constexpr int kVisibleRows = 4;
    static constexpr int kColumns = 1;
    static constexpr int kSize = 200;
    static constexpr int kMsgLayout = 34;
    static constexpr int kMsgRestore = 123;
    static constexpr int kIdentifyMsg = 121;

    void OnCreate(int cx, int cy) override;
    bool ReplaysRecordedPresses() const override { return true; }
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;
    void SaveInfo() override;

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

    // The tags of a replay state and the list packet inside it.
    struct ReplayForm
    {
        uint16_t begin, end, list, packet;
    };
    // Reads the tagged blocks of a replay state: the list inside it fills the window as the
    // list packet does. Every block's length is checked against the bytes there are before
    // any is read (a state that breaks there changes nothing), and each block's content
    // against its own length; false for a broken state.
    bool RestoreReplayState(const uint8_t* data, size_t size);

protected:
    // The list's own messages (scrolling, filling, the buttons); false for the others.
    bool HandleListMsg(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d, int64_t& answer);
    // What the buttons do: OK with the entry chosen (-1 for none), and Cancel.
    virtual void OnOk(int selection);
    virtual void OnCancel();
    virtual ReplayForm Form() const { return {22300, 22301, 22303, 0x0177}; }
    // The window's own id, for closing it.
    virtual int WindowId() const { return WID_ITEM_IDENTIFY; }
    // Fills the list from a list packet's indexes (after the empty message).
    virtual void FillFromIndexes(const std::vector<int>& indexes);
    // A replay state block of another tag; false stops the reading as broken.
    virtual bool RestoreBlock(uint16_t tag, const uint8_t* data, size_t size);
    // The saved place record, checked against the screen; null until message 34.
    void ApplyLayout(intptr_t record);
    // The row's icon, name and grade mark.
    virtual void DrawEntry(size_t position, int y);
    // Hands a request to the game mode (game-mode message, two values).
    static void Request(int msg, intptr_t a, intptr_t b = 0);
    // Which value of a recorded button press carries the selection (2: the third, 3: the
    // fourth), so a replay can hand it back.
    virtual int SelectionSlot() const { return 2; }
    void AppendItem(const ITEM_RECORD& item) { m_items.push_back(item); }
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
    UIRectInfo* m_windowInfo = nullptr;
};
