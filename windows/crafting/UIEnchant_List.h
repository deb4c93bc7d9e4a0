#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"

#include <cstdint>
#include <vector>

class UIEnchant_ScrollBar;

// A row of an enchant list: the item and whether it can be had now (the rows that cannot
// are drawn grey but may still be chosen).
struct EnchantListEntry
{
    ITEM_RECORD item;
    uint8_t available = 0;
};

// A list of items of the enchant window with a scroll bar that shows only while rows are
// hidden; scrolled to its end, the last row sits on the bottom edge. A click on a row
// (unless the list is locked) selects it and tells the parent (message 6, control 331,
// the entry); hovering names the row's item and a right click describes it.
class UIEnchant_List : public UIWindow
{
public:
    static constexpr int kChosenId = 331;
    static constexpr int kScrollByMsg = 7;
    static constexpr int kUpMsg = 9;
    static constexpr int kDownMsg = 10;
    static constexpr int kReloadMsg = 23;
    static constexpr int kAppendMsg = 31;
    static constexpr int kClearMsg = 75;

    UIEnchant_List() = default;
    explicit UIEnchant_List(int rowHeight) : m_rowHeight(rowHeight) {}

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    void OnMouseLeave() override;
    // 7 (a rows), 9 and 10 scroll and answer the change; 23 reloads every entry from the
    // inventory, 31 appends (a: the item record, b: available), 75 empties the list.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void Select(int row);
    void UpdateScroll();
    // The entry under a list y (-1 when none); it follows the drawing, bottom alignment
    // included.
    int RowAt(int y) const;
    // 0, or the (negative) shift that puts the last row on the bottom edge when the list is
    // scrolled to its end.
    int Offset() const;
    int Count() const { return static_cast<int>(m_entries.size()); }
    const std::vector<EnchantListEntry>& Entries() const { return m_entries; }

    int32_t m_barWidth = 16;
    int32_t m_rowHeight = 30;
    int32_t m_drawnRows = 0;
    int32_t m_visibleRows = 0;
    int32_t m_selected = -1;
    int32_t m_hovered = -1;
    int32_t m_firstRow = 0;
    uint8_t m_locked = 0;
    UIEnchant_ScrollBar* m_scrollBar = nullptr;

protected:
    // One row with its top at y.
    virtual void DrawRow(const EnchantListEntry& entry, int row, int y);
    // The name cut with "..." to the list's text width.
    std::string CutName(const EnchantListEntry& entry);

    std::vector<EnchantListEntry> m_entries;

private:
    int ScrollTo(int first);
};
