#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "windows/boxes/VorizaRowList.h"

#include <vector>

class UIVorizaUpgradeBox_IngredientInfoWnd;

// The upgrade box's list: only items that qualify (an accepted id, a refine level in the
// box's range and enough random options), each moved whole into the box's one slot.
class UIVorizaUpgradeBox_IngredientListWnd : public VorizaRowList
{
public:
    static constexpr int kRebuildMsg = 23;
    static constexpr int kReturnMsg = 31;
    static constexpr int kTakeMsg = 104;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The script's add_ingredient_voriza_upgrade_box, once per id.
    void AddKind(int itemId);
    bool AddInventoryItem(int index);
    // The row of the index leaves the list for the slot; false when it may not.
    bool Take(int index);
    void SetRules(int minRefine, int maxRefine, int minOptions)
    {
        m_minRefine = minRefine;
        m_maxRefine = maxRefine;
        m_minOptions = minOptions;
    }

    const std::vector<int>& Kinds() const { return m_kinds; }
    const std::vector<UIVorizaUpgradeBox_IngredientInfoWnd*>& Rows() const { return m_rows; }
    UIVorizaUpgradeBox_IngredientInfoWnd* RowOf(int index) const;

private:
    bool Accepts(int itemId) const;
    void Rebuild();
    void SyncRows();

    std::vector<int> m_kinds;
    std::vector<UIVorizaUpgradeBox_IngredientInfoWnd*> m_rows;
    int m_minOptions = 0;
    int m_minRefine = 0;
    int m_maxRefine = 20;
};
