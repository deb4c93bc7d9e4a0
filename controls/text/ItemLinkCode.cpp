#include "controls/text/ItemLinkCode.h"

#include "controls/common/UIControlHooks.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/CTagMgr.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace ItemLinkCodeParts
{

constexpr int kCardSeparator = 7;    // ")"
constexpr int kOptionSeparator = 9;  // "+"
constexpr int kParamSeparator = 10;  // ","
constexpr int kValueSeparator = 11;  // "-"
constexpr int kEnd = 13;             // the end of the code
constexpr int kCardCountField = 6;

// The separator index of a character, kEnd for the end, -1 for none.
int SeparatorIndex(int c)
{
    if (c < 0)
        return kEnd;
    const char* at = c != 0 ? std::strchr(ItemLinkCode::kSeparators, c) : nullptr;
    return at ? static_cast<int>(at - ItemLinkCode::kSeparators) : -1;
}

bool IsDigitChar(int c)
{
    return c >= '0' && c <= 0x7F;
}

// A write that lands outside the vector is dropped.
void Put(std::vector<int32_t>& fields, int64_t index, int32_t value)
{
    if (index >= 0 && index < static_cast<int64_t>(fields.size()))
        fields[static_cast<size_t>(index)] = value;
}

// A read outside the vector answers 0.
int32_t Get(const std::vector<int32_t>& fields, int64_t index)
{
    return index >= 0 && index < static_cast<int64_t>(fields.size()) ? fields[static_cast<size_t>(index)] : 0;
}

// A card count of -1 (no cards section) or one whose first option field, c + 8, is a field.
bool CardCountFits(int64_t c)
{
    return c >= -1 && c + 8 < static_cast<int64_t>(ItemLinkCode::kFieldCount);
}

std::string Base62(int value)
{
    return CTagMgr::EncodeBase62(value);
}

} // namespace ItemLinkCodeParts

std::string ItemLinkCode::Encode(const ITEM_RECORD& item, int slotCount)
{
    using ItemLinkCodeParts::Base62;
    std::string code = Base62(item.locationBits);
    if (code.size() < 5)
        code.insert(0, 5 - code.size(), '0');
    code += item.IsEquipType() ? '1' : '0';
    code += Base62(item.GetItemId());
    if (item.refineLevel != 0)
    {
        code += '%';
        code += Base62(item.refineLevel);
    }
    code += '&';
    code += Base62(item.viewId);
    code += '\'';
    code += Base62(item.grade);
    const bool anyCard = std::any_of(item.cards.begin(), item.cards.end(), [](int card) { return card != 0; });
    const int cards = anyCard || slotCount <= 0 ? ITEM_RECORD::kCardSlots : std::min(slotCount, 255);
    for (int i = 0; i < cards; ++i)
    {
        code += ')';
        code += Base62(i < ITEM_RECORD::kCardSlots ? item.cards[static_cast<size_t>(i)] : 0);
    }
    // Option ids and values are written as their 16-bit patterns, which the decoder reads
    // back as the same signed values.
    const int options = std::clamp(item.randomOptionCount, 0, ITEM_RECORD::kRandomOptions);
    for (int i = 0; i < options; ++i)
    {
        const ITEM_RECORD::RandomOption& o = item.randomOptions[static_cast<size_t>(i)];
        code += '+';
        code += Base62(o.id);
        code += ',';
        code += Base62(o.parameter);
        code += '-';
        code += Base62(static_cast<uint16_t>(o.value));
    }
    return code;
}

bool ItemLinkCode::Decode(const std::string& code, std::vector<int32_t>& result)
{
    using namespace ItemLinkCodeParts;
    if (code.size() < static_cast<size_t>(kMinCodeLength))
        return false;
    // Read into a vector of our own: a refused code leaves the caller's fields alone.
    std::vector<int32_t> out(kFieldCount, 0);
    std::vector<int32_t>& fields = out;
    size_t furthest = 0;
    fields[kCardCountField] = -1;
    fields[0] = CTagMgr::DecodeBase62(code.substr(0, 5));
    fields[1] = code.size() > 5 ? CTagMgr::DecodeBase62(code.substr(5, 1)) : 0;

    enum Section
    {
        FIELDS,
        CARDS,
        OPTION,
    };
    Section section = FIELDS;
    int current = 2;
    std::string pending;
    std::vector<int32_t> cards;
    std::vector<int32_t> optionValues;
    int optionCount = 0;
    bool hadCards = false;

    for (size_t i = 6; i <= code.size(); ++i)
    {
        const int c = i < code.size() ? static_cast<unsigned char>(code[i]) : -1;
        if (c >= 0 && IsDigitChar(c))
        {
            pending += static_cast<char>(c);
            continue;
        }
        const int sep = SeparatorIndex(c);
        // A section ends at the first character that does not continue it; that character
        // is then read again as a separator of the fields.
        if (section == CARDS)
        {
            cards.push_back(CTagMgr::DecodeBase62(pending));
            pending.clear();
            if (sep == kCardSeparator)
                continue;
            fields[kCardCountField] = static_cast<int32_t>(cards.size());
            furthest = std::max(furthest, kCardCountField + cards.size());
            for (size_t k = 0; k < cards.size(); ++k)
                Put(fields, kCardCountField + 1 + static_cast<int64_t>(k), cards[k]);
            section = FIELDS;
        }
        else if (section == OPTION)
        {
            optionValues.push_back(CTagMgr::DecodeBase62(pending));
            pending.clear();
            if (sep == kParamSeparator || sep == kValueSeparator)
                continue;
            section = FIELDS;
        }
        if (sep < 0)
            continue;
        if (!pending.empty())
            Put(fields, current, CTagMgr::DecodeBase62(pending));
        pending.clear();
        if (sep == kCardSeparator)
        {
            section = CARDS;
            hadCards = true;
            cards.clear();
        }
        else if (sep == kOptionSeparator)
        {
            section = OPTION;
            ++optionCount;
        }
        else if (sep != kEnd)
        {
            current = sep;
        }
    }
    if (optionCount > 0)
    {
        const int64_t c = hadCards ? fields[kCardCountField] : 0;
        const int64_t last = c + 8 + static_cast<int64_t>(optionValues.size());
        if (c < -1 || last >= static_cast<int64_t>(kFieldCount))
            return false;
        Put(fields, c + 8, optionCount);
        for (size_t k = 0; k < optionValues.size(); ++k)
            Put(fields, c + 9 + static_cast<int64_t>(k), optionValues[k]);
    }
    // Cards or options past the last field, or a card count that no cards section wrote
    // ("(" sets field 6 directly), would make the record read outside the fields.
    if (furthest >= kFieldCount || !CardCountFits(fields[kCardCountField]))
        return false;
    result.swap(out);
    return true;
}

bool ItemLinkCode::MakeItem(const std::vector<int32_t>& fields, ITEM_RECORD& item)
{
    using ItemLinkCodeParts::Get;
    if (fields.empty())
        return false;
    const int64_t cardCount = Get(fields, 6);
    if (!ItemLinkCodeParts::CardCountFits(cardCount))
        return false;
    const int64_t optionCount = std::clamp<int64_t>(Get(fields, cardCount + 8), 0, ITEM_RECORD::kRandomOptions);
    if (cardCount + 8 + 3 * optionCount >= static_cast<int64_t>(fields.size()))
        return false;
    const int id = Get(fields, 2);
    std::string name = g_uiControlHooks.itemName ? g_uiControlHooks.itemName(id) : std::string();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
    if (name.empty() || lower.find("unknown item") != std::string::npos)
        return false;
    item.name = name;
    item.locationBits = Get(fields, 0);
    item.SetItemId(id);
    if (Get(fields, 1) != 0)
        item.typeCode = 4;
    item.refineLevel = Get(fields, 3);
    item.viewId = Get(fields, 4);
    item.grade = static_cast<int16_t>(Get(fields, 5) & 0xFFFF);
    const int64_t cards = Get(fields, 6);
    for (int64_t i = 1; i <= std::min<int64_t>(cards, ITEM_RECORD::kCardSlots); ++i)
        item.cards[static_cast<size_t>(i - 1)] = Get(fields, 6 + i);
    const int64_t options = Get(fields, cards + 8);
    const int64_t stored = std::clamp<int64_t>(options, 0, ITEM_RECORD::kRandomOptions);
    item.randomOptionCount = static_cast<int>(stored);
    for (int64_t j = 0; j < stored; ++j)
    {
        ITEM_RECORD::RandomOption& o = item.randomOptions[static_cast<size_t>(j)];
        o.id = static_cast<uint16_t>(Get(fields, cards + 9 + 3 * j) & 0xFFFF);
        o.parameter = static_cast<uint8_t>(Get(fields, cards + 10 + 3 * j) & 0xFF);
        o.value = static_cast<int16_t>(Get(fields, cards + 11 + 3 * j) & 0xFFFF);
    }
    item.identified = true;
    item.fromLink = 1;
    return true;
}

bool ItemLinkCode::ToItem(const std::string& code, ITEM_RECORD& item)
{
    std::vector<int32_t> fields;
    return Decode(code, fields) && MakeItem(fields, item);
}

std::string ItemLinkCode::FromItem(const ITEM_RECORD& item)
{
    const int slots = g_uiControlHooks.itemSlotCount ? g_uiControlHooks.itemSlotCount(item.GetItemId()) : 0;
    return Encode(item, slots);
}
