#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <memory>
#include <string>

class UIBitmapButton;
class UICheckBox;
class UINoticeMessageBox_LockSellItem;
class UITabControl;
struct UIRectInfo;

// The inventory window (8): the character's items on four tabs by kind (the fourth, the
// personal tab, holds the items marked for it), with the item count against the
// capacity, the drop-lock, compare, expansion, sell-lock and sort controls. A double
// click uses or equips, a left press starts a drag (Shift also links the item into the
// focused text field), a right click describes the item, Alt with a right click moves it
// at once into the open storage, trade or cart. Drops from the storage, the cart, the
// mail, the equipment and the swap set end here; an inventory item dropped on a tab
// moves to or from the personal tab (0x0907).
class UIItemWnd : public UIItemBaseWnd
{
public:
    static constexpr int kTitleMsg = 106;
    static constexpr int kCloseId = 196;
    static constexpr int kMiniId = 197;
    static constexpr int kDropLockId = 208;
    static constexpr int kSortId = 359;
    static constexpr int kCompareId = 451;
    static constexpr int kSellLockId = 502;
    static constexpr int kExpandId = 540;
    static constexpr int kMsgTab = 22;
    static constexpr int kPersonalTab = 3;
    static constexpr int kTabCount = 4;
    static constexpr int kBaseCapacity = 100;
    static constexpr uint16_t kPersonalTabPacket = 0x0907;
    static constexpr uint16_t kMagnifyPacket = 0x0A35;
    // The renewed look's title, vodo and bottom bars, and its rows.
    static constexpr int kRenewedChrome = 78;
    static constexpr int kRenewedMinRows = 4;
    static constexpr int kRenewedMaxRows = 7;

    UIItemWnd();
    ~UIItemWnd() override;

    bool WantsCharacterRefresh() override { return true; }
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The inventory's own point lookup: the column is not cut to the grid, so a point
    // right of the last column matches nothing.
    ITEM_RECORD ItemAtPoint(int x, int y) const;
    // Clears the new-item marks in the session and in the list, and the menu icon's mark.
    void ClearNewMarks();
    // The tab an item of a type code belongs on (the personal flag aside); -1 for none.
    static int TabOfType(int typeCode);
    // The sort group of the personal tab's sorted form.
    static int SortGroupOfType(int typeCode);
    // The item count line: inventory entries plus worn items, and the capacity.
    static int ItemCount();
    static int Capacity();

    int CurrentTab() const { return m_currentTab; }
    int ExpandedHeight() const { return m_expandedHeight; }
    UITabControl* TabControl() const { return m_tabControl; }
    UINoticeMessageBox_LockSellItem* SellLockNotice() const { return m_sellLockNotice; }
    UIBitmapButton* SellLockButton() const { return m_sellLockButton; }

private:
    void Rebuild();
    void RebuildPersonalSorted();
    bool AcceptsOnTab(const ITEM_RECORD& item) const;
    void RollUp();
    void ResizeClassic(int width, int height);
    void ResizeRenewed(int width, int height);
    // The length of the tab strip down the left edge; 0 before it is made.
    int TabStripLength() const;
    // The fewest rows of the renewed look: those that keep the tab strip inside.
    int RenewedMinimumRows() const;
    void AfterResize();
    void ApplyLayout(intptr_t record);
    void ToggleSellLock();
    void CloseSellLockNotice();
    void SetSellLockLook(bool on);
    void CompleteMove();
    void UseOrEquip(const ITEM_RECORD& item);
    void QuickMove(const ITEM_RECORD& item);
    bool IsSellLockShown() const;
    // The display number of the item under the point; -1 for none.
    int DisplayNumberAt(int x, int y) const;
    void PlaceTitleButtons(int width);
    void PlaceBottomRow(int height);

    UIRectInfo* m_windowInfo = nullptr;
    UIBitmapButton* m_systemButton = nullptr;
    UIBitmapButton* m_minimizeButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    int m_radio1 = 0;
    int m_radio2 = 0;
    int m_radio3 = 0;
    int m_currentTab = 0;
    int m_expandedHeight = 0;
    UICheckBox* m_dropLockCheck = nullptr;
    UITabControl* m_tabControl = nullptr;
    UICheckBox* m_compareCheck = nullptr;
    UIBitmapButton* m_expandButton = nullptr;
    UIBitmapButton* m_sellLockButton = nullptr;
    UINoticeMessageBox_LockSellItem* m_sellLockNotice = nullptr;
    UIBitmapButton* m_sortButton = nullptr;
    // The notice after it closed: deleted on the next frame, never inside its own call.
    std::unique_ptr<UINoticeMessageBox_LockSellItem> m_retiredNotice;
};
