#include "session/CItemNameIndex.h"

CItemNameIndex g_itemNameIndex;

std::vector<int> CItemNameIndex::FindItemIdsByName(const std::string& text, int kind, bool contains) const
{
    std::vector<int> ids;
    if (text.empty())
        return ids;
    const auto matches = [&text, contains](const std::string& name) {
        return contains ? name.find(text) != std::string::npos : name == text;
    };
    for (const auto& [id, item] : m_items)
    {
        if (kind == 1 && !item.isCard)
            continue;
        if (matches(item.name) ||
            (item.isCard && (matches(item.cardPrefix) || matches(item.cardPostfix))))
            ids.push_back(id);
    }
    return ids;
}
