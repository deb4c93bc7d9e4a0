#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIVorizaBox_IngredientListWnd;

// The Voriza box (290): the box names the ingredients it accepts (from the script table
// "tblVorizaDdukddakBox"), the player moves up to ten portions from the list on the right
// into the slots and presses make (0x0A4F); the server consumes them and answers. Closing
// the window, whatever the reason, tells the server (0x0A70).
class UIVorizaBoxWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 250;
    static constexpr int kMostPortions = 10;
    static constexpr int kCloseId = 196;
    static constexpr int kMakeId = 498;
    static constexpr int kMoveId = 500;
    static constexpr int kReleaseMsg = 104;
    static constexpr int kNoticeMsg = 111;
    static constexpr uint16_t kMakePacket = 0x0A4F;
    static constexpr uint16_t kClosePacket = 0x0A70;
    static constexpr int kSlotSize = 24;

    struct Point
    {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };

    ~UIVorizaBoxWnd() override;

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
    // The script's add_ingredient.
    void AddIngredientKind(int itemId, int count);
    // A portion of the inventory index into the next slot; false when ten are held or the
    // index is held already.
    bool AddSelected(int index, int count);
    Point GetSlotPos(int n) const;
    // The held portion whose slot holds the point, or an empty record.
    ITEM_RECORD GetSlotItemAt(int x, int y) const;
    void SetBusy(bool busy);
    // The make request of the portions held.
    std::vector<uint8_t> MakeRequest() const;

    int HeldCount() const { return static_cast<int>(m_heldPortions.size()); }
    int NeedCount() const { return m_needCount; }
    int BoxItemId() const { return m_boxItemId; }
    bool Busy() const { return m_busy; }
    const std::string& Title() const { return m_title; }
    const std::string& SourceText() const { return m_sourceText; }
    const std::string& NotifyText() const { return m_notifyText; }
    const std::vector<ITEM_RECORD>& HeldPortions() const { return m_heldPortions; }
    UIVorizaBox_IngredientListWnd* IngredientList() const { return m_ingredientList; }
    UIBitmapButton* MakeButton() const { return m_makeButton; }
    UIBitmapButton* MoveButton() const { return m_moveButton; }

private:
    void Release(int index);
    void MoveSelected();

    UIBitmapButton* m_makeButton = nullptr;
    UIBitmapButton* m_moveButton = nullptr;
    UIVorizaBox_IngredientListWnd* m_ingredientList = nullptr;
    int m_boxItemId = 0;
    std::string m_title;
    std::vector<ITEM_RECORD> m_heldPortions;
    int m_needCount = 0;
    std::string m_sourceText;
    std::string m_notifyText;
    uint32_t m_notifyTime = 0;
    bool m_busy = false;
};
