#include "windows/crafting/UIMakeTargetListWnd.h"

#include "controls/lists/UIListBox.h"
#include "foundation/data/ITEM_RECORD.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/ItemOfferListParts.h"
#include "windows/items/UIItemBaseWnd.h"

#include <array>

UIMakeTargetListWnd::UIMakeTargetListWnd()
    : UIItemOfferListWnd(WID_MAKE_TARGET_LIST, kTitleMsg, kStateTag, kEntryTag, 4)
{
}

bool UIMakeTargetListWnd::MakesWithoutAdditives(int job)
{
    return job == 4054 || job == 4060 || job == 4096 || job == 4252;
}

void UIMakeTargetListWnd::Add(int itemId)
{
    m_itemIds.push_back(itemId);
    if (m_list)
        m_list->AddItem(ItemOfferListParts::ItemName(itemId).c_str());
}

void UIMakeTargetListWnd::Answer(int line)
{
    const int product = m_itemIds[static_cast<size_t>(line)];
    if (MakesWithoutAdditives(g_sessionMgr.m_jobId))
    {
        const std::array<ITEM_RECORD, 3> noAdditives{};
        UIItemBaseWnd::ModeMsg(kModeMake, product, reinterpret_cast<intptr_t>(noAdditives.data()));
    }
    else if (UIWindow* process = g_windowMgr.MakeWindow(WID_MAKE_TARGET_PROCESS))
    {
        process->SendMsg(this, kProcessMsg, product);
        process->Move(m_x, m_y);
    }
}

void UIMakeTargetListWnd::Refuse(bool fromCancel)
{
    // OK on an empty list only closes it; Cancel refuses.
    if (!fromCancel)
        return;
    const std::array<ITEM_RECORD, 3> noAdditives{};
    UIItemBaseWnd::ModeMsg(kModeMake, 0, reinterpret_cast<intptr_t>(noAdditives.data()));
}

std::vector<std::vector<uint8_t>> UIMakeTargetListWnd::Records() const
{
    std::vector<std::vector<uint8_t>> records;
    for (int itemId : m_itemIds)
    {
        records.emplace_back();
        ItemOfferListParts::PutU32(records.back(), static_cast<uint32_t>(itemId));
    }
    return records;
}

void UIMakeTargetListWnd::TakeRecord(const uint8_t* record)
{
    Add(static_cast<int>(ItemOfferListParts::GetU32(record)));
}

int64_t UIMakeTargetListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 31)
    {
        Add(static_cast<int>(a));
        return 0;
    }
    return UIItemOfferListWnd::SendMsg(sender, msg, a, b, c, d);
}
