#include "entry/ItemDataWiring.h"

#include "actor/ObjectHooks.h"
#include "controls/common/UIControlHooks.h"
#include "data/item/CItemInfoMgr.h"
#include "data/item/ItemTables.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/data/ItemRecordHooks.h"
#include "session/CSessionMgr.h"
#include "ui/UITagTextHooks.h"

#include <string>

namespace
{

const char* DescName(int itemId, bool identified)
{
    const ITEM_DESC* desc = GetItemDesc(itemId);
    return identified ? desc->identifiedDisplayName : desc->unidentifiedDisplayName;
}

// The name of an item id alone, as links and ground items show it.
std::string ItemIdName(int itemId, bool identified)
{
    const char* name = DescName(itemId, identified);
    return name ? name : std::string();
}

} // namespace

void WireItemData()
{
    g_itemRecordHooks.itemName = DescName;
    g_itemRecordHooks.slotCount = [](int itemId) { return GetItemDesc(itemId)->slotCount; };
    g_itemRecordHooks.cardTexts = [](int cardId, const char** prefix, const char** postfix) {
        if (!IsCardItem(cardId))
            return false;
        const CARD_TEXTS* texts = GetCardTexts(cardId);
        *prefix = texts->prefix;
        *postfix = texts->postfix;
        return true;
    };
    // A maker not known yet shows the placeholder and is asked of the server.
    g_itemRecordHooks.playerName = [](int charId) { return g_playerNameDictionary.GetName(charId); };

    g_sessionMgr.SetItemViewLookup([](int itemId) { return static_cast<int>(GetItemDesc(itemId)->viewNumber); });
    g_uiTagTextHooks.itemName = [](int itemId) { return ItemIdName(itemId, true); };
    g_uiControlHooks.itemName = [](int itemId) { return ItemIdName(itemId, true); };
    g_uiControlHooks.itemSlotCount = [](int itemId) { return static_cast<int>(GetItemDesc(itemId)->slotCount); };
    g_objectHooks.itemDisplayName = ItemIdName;
    g_objectHooks.itemEffectId = [](int itemId) { return g_itemInfoMgr ? g_itemInfoMgr->GetEffectId(itemId) : -1; };
}
