#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIVorizaUpgradeBox_IngredientListWnd;

// The Voriza upgrade box (302): one slot for one item that qualifies (by the script table
// "tblVorizaUpgradeBox"), and make (0x0AB6). Closing it tells the server (0x0AB5).
class UIVorizaUpgradeBoxWnd : public UIFrameWnd
{
public:
    static constexpr int kCloseId = 196;
    static constexpr int kMoveId = 500;
    static constexpr int kMakeId = 504;
    static constexpr int kSetBoxMsg = 23;
    static constexpr int kPutMsg = 31;
    static constexpr int kReleaseMsg = 104;
    static constexpr int kNoticeMsg = 111;
    static constexpr uint16_t kMakePacket = 0x0AB6;
    static constexpr uint16_t kClosePacket = 0x0AB5;
    static constexpr int kSlotX = 101, kSlotY = 165, kSlotSize = 25;

    ~UIVorizaUpgradeBoxWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetBoxItem(int boxItemId);
    // The script's add_ingredient_voriza_upgrade_box.
    void AddIngredientKind(int itemId);
    void SetBusy(bool busy);
    std::vector<uint8_t> MakeRequest() const;

    bool SlotFilled() const { return m_slotItem.GetItemId() != 0; }
    const ITEM_RECORD& SlotItem() const { return m_slotItem; }
    int MinOptions() const { return m_minOptions; }
    bool Busy() const { return m_busy; }
    const std::string& NotifyText() const { return m_notifyText; }
    UIVorizaUpgradeBox_IngredientListWnd* IngredientList() const { return m_ingredientList; }
    UIBitmapButton* MakeButton() const { return m_makeButton; }
    UIBitmapButton* MoveButton() const { return m_moveButton; }

private:
    bool InSlot(int x, int y) const;
    void Put(int index);
    void Release(int index);

    UIBitmapButton* m_makeButton = nullptr;
    UIBitmapButton* m_moveButton = nullptr;
    UIVorizaUpgradeBox_IngredientListWnd* m_ingredientList = nullptr;
    int m_boxItemId = 0;
    std::string m_title;
    ITEM_RECORD m_slotItem;
    int m_minOptions = 0;
    std::string m_sourceText;
    std::string m_notifyText;
    uint32_t m_notifyTime = 0;
    bool m_busy = false;
};
