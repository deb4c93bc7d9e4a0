#include "session/CItemNameIndex.h"

#include "foundation/file/CCommonObject.h"

#include <algorithm>
#include <cstdlib>

CItemNameIndex g_itemNameIndex;

bool CItemNameIndex::Load()
{
    m_items.clear();
    CCommonObject reader;
    std::vector<char*> fields;
    const bool found = reader.ReadTextTable(fields, "EventIdNum2ItemDisplayNameTable.txt", 0);
    // Pairs of id and name; a trailing id without its name is ignored.
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
    {
        std::string name = fields[i + 1];
        std::replace(name.begin(), name.end(), '_', ' ');
        m_items[std::atoi(fields[i])].name = std::move(name);
    }
    reader.ReadTextTable(fields, "CardItemNameTable.txt", 0);
    for (const char* field : fields)
        m_items[std::atoi(field)].isCard = true;
    reader.ReadTextTable(fields, "CardPrefixNameTable.txt", 0);
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
    {
        Item& card = m_items[std::atoi(fields[i])];
        card.isCard = true;
        card.cardPrefix = fields[i + 1];
    }
    // The cards listed here put their text after the item's name.
    reader.ReadTextTable(fields, "CardPostfixNameTable.txt", 0);
    for (const char* field : fields)
    {
        Item& card = m_items[std::atoi(field)];
        card.isCard = true;
        card.cardPostfix = std::move(card.cardPrefix);
        card.cardPrefix.clear();
    }
    return found;
}

std::vector<int> CItemNameIndex::FindItemIdsByName(const std::string& text, int kind, bool contains) const
{
    std::vector<int> ids;
    if (text.empty())
        return ids;
    const auto matches = [&text, contains](const std::string& name)
    { return contains ? name.find(text) != std::string::npos : name == text; };
    for (const auto& [id, item] : m_items)
    {
        // Ids the name tables do not name (cards listed only by the card tables) are not found.
        if ((kind == 1 && !item.isCard) || item.name.empty())
            continue;
        if (matches(item.name) || (item.isCard && (matches(item.cardPrefix) || matches(item.cardPostfix))))
            ids.push_back(id);
    }
    return ids;
}
