#include "windows/crafting/UIWeaponRefineWnd.h"

#include "controls/lists/UIListBox.h"
#include "ui/UIWindowId.h"
#include "windows/crafting/ItemOfferListParts.h"
#include "windows/items/UIItemBaseWnd.h"

UIWeaponRefineWnd::UIWeaponRefineWnd() : UIItemOfferListWnd(WID_WEAPON_REFINE, kTitleMsg, kStateTag, kEntryTag, 8)
{
}

void UIWeaponRefineWnd::Add(int itemId, int index)
{
    m_itemIds.push_back(itemId);
    m_indices.push_back(index);
    if (m_list)
        m_list->AddItem(ItemOfferListParts::ItemName(itemId).c_str());
}

void UIWeaponRefineWnd::Answer(int line)
{
    UIItemBaseWnd::ModeMsg(kModeRefine, m_indices[static_cast<size_t>(line)]);
}

void UIWeaponRefineWnd::Refuse(bool /*fromCancel*/)
{
    UIItemBaseWnd::ModeMsg(kModeRefine, -1);
}

std::vector<std::vector<uint8_t>> UIWeaponRefineWnd::Records() const
{
    std::vector<std::vector<uint8_t>> records;
    for (size_t i = 0; i < m_itemIds.size(); ++i)
    {
        records.emplace_back();
        ItemOfferListParts::PutU32(records.back(), static_cast<uint32_t>(m_itemIds[i]));
        ItemOfferListParts::PutU32(records.back(), static_cast<uint32_t>(m_indices[i]));
    }
    return records;
}

void UIWeaponRefineWnd::TakeRecord(const uint8_t* record)
{
    Add(static_cast<int>(ItemOfferListParts::GetU32(record)), static_cast<int>(ItemOfferListParts::GetU32(record + 4)));
}

int64_t UIWeaponRefineWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 31)
    {
        Add(static_cast<int>(a), static_cast<int>(b));
        return 0;
    }
    return UIItemOfferListWnd::SendMsg(sender, msg, a, b, c, d);
}
