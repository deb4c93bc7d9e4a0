#pragma once

#include "windows/crafting/UIItemOfferListWnd.h"

#include <cstdint>
#include <vector>

// The weapon refine list (111): the weapons the server offers to refine. OK answers the
// chosen weapon's inventory index, Cancel or an empty list -1; every press closes it.
class UIWeaponRefineWnd : public UIItemOfferListWnd
{
public:
    static constexpr int kTitleMsg = 910;
    static constexpr int kModeRefine = 182;
    static constexpr uint16_t kStateTag = 22200, kEntryTag = 22202;

    UIWeaponRefineWnd();
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

protected:
    void Answer(int line) override;
    void Refuse(bool fromCancel) override;
    std::vector<std::vector<uint8_t>> Records() const override;
    void TakeRecord(const uint8_t* record) override;

private:
    void Add(int itemId, int index);

    std::vector<int> m_itemIds;
    std::vector<int> m_indices;
};
