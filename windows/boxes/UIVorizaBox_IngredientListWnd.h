#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "windows/boxes/VorizaRowList.h"

#include <vector>

class UIIngredientInfoWnd;

// The Voriza box's ingredient list: one row per inventory stack of an accepted item, its
// count being what remains outside the box. A portion (the ingredient's size) goes to the
// box and comes back by row; rows that cannot give one are grey: too few items, a refine
// level outside the box's range, or their portion already in the box.
class UIVorizaBox_IngredientListWnd : public VorizaRowList
{
public:
    static constexpr int kRebuildMsg = 23;
    static constexpr int kTakeMsg = 104;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The script's add_ingredient: an accepted item and its portion size, once per id.
    void AddKind(int itemId, int portionSize);
    // The stack of the inventory index listed, or given back its portion; false when the
    // box does not take it.
    bool AddInventoryItem(int index);
    // The notice that says why the row of the index gives no portion.
    void ExplainRefusal(int index);
    void SetRefineRange(int lowest, int highest)
    {
        m_minRefine = lowest;
        m_maxRefine = highest;
    }

    const std::vector<ITEM_RECORD>& Kinds() const { return m_kinds; }
    const std::vector<UIIngredientInfoWnd*>& Rows() const { return m_rows; }
    UIIngredientInfoWnd* RowOf(int index) const;

private:
    const ITEM_RECORD* FindKind(int itemId) const;
    void Rebuild();
    int TakePortion(int index);
    void SyncRows();

    std::vector<ITEM_RECORD> m_kinds;
    std::vector<UIIngredientInfoWnd*> m_rows;
    std::vector<UIIngredientInfoWnd*> m_allRows;
    int m_minRefine = 0;
    int m_maxRefine = 20;
};
