// The display-name composition and the enchant colour of ITEM_RECORD.
#include "foundation/data/ITEM_RECORD.h"

#include "foundation/data/ItemRecordHooks.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{

const char* NameOf(int itemId, bool identified)
{
    const char* name = g_itemRecordHooks.itemName ? g_itemRecordHooks.itemName(itemId, identified) : nullptr;
    // A description without a name shows a blank.
    return name && *name ? name : " ";
}

bool CardTexts(int cardId, const char** prefix, const char** postfix)
{
    *prefix = nullptr;
    *postfix = nullptr;
    return g_itemRecordHooks.cardTexts && g_itemRecordHooks.cardTexts(cardId, prefix, postfix);
}

bool IsCard(int cardId)
{
    const char* prefix = nullptr;
    const char* postfix = nullptr;
    return CardTexts(cardId, &prefix, &postfix);
}

int SlotCount(int itemId)
{
    return g_itemRecordHooks.slotCount ? g_itemRecordHooks.slotCount(itemId) : 0;
}

// The word of an equal-card count of 2, 3 or 4; null for others.
const char* CountWord(int count)
{
    switch (count)
    {
    case 2: return MsgStr(446);
    case 3: return MsgStr(447);
    case 4: return MsgStr(448);
    default: return nullptr;
    }
}

// Counts the later slots holding the same card as slot i and clears them in the copy, so
// that an equal card adds only to the first one's word.
int TakeEqualCards(std::array<int, ITEM_RECORD::kCardSlots>& slots, size_t i)
{
    int count = 1;
    for (size_t j = i + 1; j < slots.size(); ++j)
        if (slots[j] == slots[i])
        {
            ++count;
            slots[j] = 0;
        }
    return count;
}

std::string RefineText(int level)
{
    return "+" + std::to_string(level) + " ";
}

std::string ElementText(const ITEM_RECORD& item)
{
    switch (item.cards[1] & 0xFF)
    {
    case 0:
    {
        const int id = item.GetItemId();
        return MsgStr(id == 2634 || id == 2635 ? 2976 : 450);
    }
    case 1: return MsgStr(452);
    case 2: return MsgStr(454);
    case 3: return MsgStr(451);
    case 4: return MsgStr(453);
    default: return {};
    }
}

std::string StarText(const ITEM_RECORD& item)
{
    switch ((item.cards[1] >> 8) & 0xFF)
    {
    case 5: return MsgStr(459);
    case 10: return MsgStr(460);
    case 15: return MsgStr(461);
    default: return {};
    }
}

std::string MakerText(const ITEM_RECORD& item)
{
    const int charId = static_cast<int>(static_cast<uint32_t>(item.cards[2]) + (static_cast<uint32_t>(item.cards[3]) << 16));
    std::string name = g_itemRecordHooks.playerName ? g_itemRecordHooks.playerName(charId) : std::string();
    return name.empty() ? std::string(MsgStr(581)) : name;
}

std::string CardPrefixText(const ITEM_RECORD& item)
{
    std::string out;
    std::array<int, ITEM_RECORD::kCardSlots> slots = item.cards;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const char* prefix = nullptr;
        const char* postfix = nullptr;
        if (slots[i] <= 0 || !CardTexts(slots[i], &prefix, &postfix) || !prefix || !*prefix)
            continue;
        if (const char* word = CountWord(TakeEqualCards(slots, i)))
            out += std::string(word) + " ";
        out += std::string(prefix) + " ";
    }
    return out;
}

std::string CardPostfixText(const ITEM_RECORD& item)
{
    std::string out;
    std::array<int, ITEM_RECORD::kCardSlots> slots = item.cards;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const char* prefix = nullptr;
        const char* postfix = nullptr;
        if (slots[i] <= 0 || !CardTexts(slots[i], &prefix, &postfix) || !postfix || !*postfix)
            continue;
        const char* word = CountWord(TakeEqualCards(slots, i));
        out += " " + std::string(postfix);
        if (word)
            out += " " + std::string(word);
    }
    return out;
}

std::string SlotText(int itemId)
{
    const int slots = SlotCount(itemId);
    return slots == 0 ? std::string() : " [" + std::to_string(slots) + "]";
}

} // namespace

bool ITEM_RECORD::IsReservedIdRange() const
{
    const int id = GetItemId();
    return (id >= 9001 && id <= 9499) || (id >= 10000 && id <= 10999);
}

bool ITEM_RECORD::HasCards() const
{
    if (IsReservedIdRange() || IsNamedItem() || !IsEquipType())
        return IsCard(cards[0]);
    for (int card : cards)
        if (IsCard(card))
            return true;
    return false;
}

std::string ITEM_RECORD::GetDisplayName() const
{
    const int id = GetItemId();
    std::string out;
    out.reserve(150);
    if (!identified)
        return NameOf(id, false);
    const std::string name = NameOf(id, true);
    if (IsReservedIdRange() && cards[3] == 1)
        return MsgStr(756) + name;
    const bool twelveOrFourteen = g_serviceType == 12 || g_serviceType == 14;
    if (cards[0] == 254 && cards[1] == 0)
    {
        if (refineLevel > 0)
            out += RefineText(refineLevel);
        if (twelveOrFourteen)
            return out + name + ElementText(*this) + MakerText(*this);
        return out + MakerText(*this) + ElementText(*this) + name;
    }
    if (!IsEquipType())
        return name;
    if (refineLevel > 0)
        out += RefineText(refineLevel);
    if (HasCards())
        return out + CardPrefixText(*this) + name + CardPostfixText(*this) + SlotText(id);
    if (!IsNamedItem())
        return out + name + SlotText(id);
    if (g_serviceType == 12)
        return out + name + ElementText(*this) + StarText(*this) + MakerText(*this);
    if (g_serviceType == 14)
        return out + StarText(*this) + name + ElementText(*this) + MakerText(*this);
    return out + StarText(*this) + MakerText(*this) + ElementText(*this) + name;
}

std::string ITEM_RECORD::GetRefineText() const
{
    return RefineText(refineLevel);
}

std::string ITEM_RECORD::GetItemName() const
{
    return NameOf(GetItemId(), true);
}

std::string ITEM_RECORD::GetUnidentifiedName() const
{
    return NameOf(GetItemId(), false);
}

std::string ITEM_RECORD::GetCardPrefixes() const
{
    return CardPrefixText(*this);
}

std::string ITEM_RECORD::GetCardPostfixes() const
{
    return CardPostfixText(*this);
}

std::string ITEM_RECORD::GetSlotCountText() const
{
    return SlotText(GetItemId());
}

std::string ITEM_RECORD::GetElementText() const
{
    return ElementText(*this);
}

std::string ITEM_RECORD::GetStarCrumbText() const
{
    return StarText(*this);
}

std::string ITEM_RECORD::GetCreatorName() const
{
    return MakerText(*this);
}

std::string ITEM_RECORD::GetBelovedPrefix() const
{
    return MsgStr(756);
}

uint32_t ITEM_RECORD::GetEnchantColor() const
{
    if (!HasCards())
        return 0;
    int enchants = 0;
    for (int slot = std::max(0, SlotCount(GetItemId())); slot < kCardSlots; ++slot)
        if (IsCard(cards[size_t(slot)]))
            ++enchants;
    static constexpr uint32_t kColors[] = {0, 0xADFF2F, 0x00BFFF, 0xFFA500, 0x9400D3};
    return kColors[enchants];
}
