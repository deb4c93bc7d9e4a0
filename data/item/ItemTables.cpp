#include "data/item/ItemTables.h"

#include "data/item/CItemInfoMgr.h"

#include "foundation/file/CCommonObject.h"
#include "foundation/file/CFile.h"
#include "foundation/file/DataPath.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/CodePageMessageBox.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/ErrorBox.h"
#include "foundation/text/LeadingNumber.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"

#include <cstring>

namespace
{

std::map<int, ITEM_DESC> g_itemDescTable;
std::map<int, CARD_TEXTS> g_cardInfoTable;
std::map<int, std::vector<const char*>> g_bookItemTable;
std::map<int, std::vector<const char*>> g_metalProcessTable;
std::map<int, ITEM_MOVE_INFO> g_itemMoveInfoTable;

// Every loaded text file stays here, cut in place, until the next load.
CCommonObject& TextBuffers()
{
    static CCommonObject buffers;
    return buffers;
}

ITEM_DESC& FallbackDesc()
{
    static ITEM_DESC fallback;
    return fallback;
}

CARD_TEXTS& FallbackCard()
{
    static CARD_TEXTS fallback;
    return fallback;
}

constexpr size_t kFieldReserve = 20000;

const char* UnknownItemText()
{
    return "Unknown Item";
}

bool IsDigitsOnly(const char* text)
{
    if (!text || !*text)
        return false;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

// Mode 1 keyed lists: a digits-only text sets the key (0 at first), every other non-empty
// text is a line of that key.
template <class Take>
void ForEachKeyedLine(const std::vector<char*>& list, Take take)
{
    int key = 0;
    for (char* text : list)
    {
        if (!text || !*text)
            continue;
        if (IsDigitsOnly(text))
            key = LeadingNumber(text);
        else
            take(key, text);
    }
}

// Names keep blanks where the tables write underscores; the text is changed in place, one
// character of the code page at a time so that a trail byte is never taken for one.
const char* UnderscoresToBlanks(char* text)
{
    return text ? CSessionMgr::UnderscoreToSpace(text, text) : text;
}

void ReadTable(std::vector<char*>& fields, const char* name, int mode)
{
    TextBuffers().ReadTextTable(fields, name, mode);
}

// Reads one "item.txt"-shaped file (mode 2: every '#'-ended field is followed by a null
// entry, which closes it). A record: id, identified name, identified lines, then either
// "idenitfied equal unidentified" or the unidentified name and its lines.
void ReadItemFile(std::vector<char*>& list, const char* fileName)
{
    ReadTable(list, fileName, 2);
    const size_t n = list.size();
    // The index of the first null entry at or after k; n when there is none.
    auto closing = [&](size_t k) {
        while (k < n && list[k])
            ++k;
        return k;
    };
    size_t i = 0;
    bool broken = false;
    while (i < n)
    {
        size_t k = i + 4;
        if (k >= n)
        {
            broken = true;
            break;
        }
        ITEM_DESC& desc = ItemDescEntry(LeadingNumber(list[i]));
        if (list[i + 2])
            desc.identifiedDisplayName = UnderscoresToBlanks(list[i + 2]);
        for (; k < n && list[k]; ++k)
            desc.identifiedDescription.push_back(list[k]);
        const size_t unidentified = k + 1;
        if (unidentified >= n)
        {
            broken = true;
            break;
        }
        const char* decide = list[unidentified];
        if (!decide || std::strstr(decide, "idenitfied equal unidentified"))
        {
            desc.unidentifiedDisplayName = desc.identifiedDisplayName;
            desc.unidentifiedDescription = desc.identifiedDescription;
            i = closing(unidentified) + 1;
            continue;
        }
        desc.unidentifiedDisplayName = UnderscoresToBlanks(list[unidentified]);
        for (k = closing(unidentified) + 1; k < n && list[k]; ++k)
            desc.unidentifiedDescription.push_back(list[k]);
        if (k >= n)
        {
            broken = true;
            break;
        }
        i = k + 1;
    }
    if (broken)
        ShowErrorBox(platform::AcpLiteral("item.txt 스크립트를 확인해주세요.").c_str());
}

// Pairs id#name#: the name (underscores as blanks) goes where pick says.
template <class Pick>
void ReadNamePairs(std::vector<char*>& list, const char* fileName, Pick pick)
{
    ReadTable(list, fileName, 0);
    for (size_t i = 0; i + 1 < list.size(); i += 2)
        pick(ItemDescEntry(LeadingNumber(list[i]))) = UnderscoresToBlanks(list[i + 1]);
}

// Mode 1 description tables: a digits-only text names the item, the other texts are its
// lines (stored scrambled under service type 0).
void ReadDescriptionLines(std::vector<char*>& list, const char* fileName, bool identified)
{
    ReadTable(list, fileName, 1);
    ForEachKeyedLine(list, [identified](int key, char* text) {
        ScrambleText(text);
        ITEM_DESC& desc = ItemDescEntry(key);
        (identified ? desc.identifiedDescription : desc.unidentifiedDescription).push_back(text);
    });
}

void ReadCardTables(std::vector<char*>& list)
{
    ReadTable(list, "CardItemNameTable.txt", 0);
    for (char* field : list)
        g_cardInfoTable.try_emplace(LeadingNumber(field));
    ReadTable(list, "Num2CardIllustNameTable.txt", 0);
    for (size_t i = 0; i + 1 < list.size(); i += 2)
        g_cardInfoTable[LeadingNumber(list[i])].illustName = list[i + 1];
    ReadTable(list, "CardPrefixNameTable.txt", 0);
    for (size_t i = 0; i + 1 < list.size(); i += 2)
        g_cardInfoTable[LeadingNumber(list[i])].prefix = list[i + 1];
    // A card listed here puts its text after the item name instead of before it.
    ReadTable(list, "CardPostfixNameTable.txt", 0);
    for (char* field : list)
    {
        CARD_TEXTS& card = g_cardInfoTable[LeadingNumber(field)];
        card.postfix = card.prefix;
        card.prefix = "";
    }
}

void ReadMoveInfo()
{
    std::vector<int> numbers;
    if (!ReadIntegerTable(numbers, "ItemMoveInfoV5.txt"))
        return;
    for (size_t i = 0; i + 9 <= numbers.size(); i += 9)
    {
        ITEM_MOVE_INFO info;
        info.itemId = numbers[i];
        for (size_t f = 0; f < 8; ++f)
            info.flags[f] = numbers[i + 1 + f] != 0;
        g_itemMoveInfoTable.try_emplace(info.itemId, info);
    }
}

void SetFallbacks()
{
    static const std::string apple = platform::AcpLiteral("사과");
    auto found = g_itemDescTable.find(0);
    ITEM_DESC& unknown = found != g_itemDescTable.end() ? found->second : FallbackDesc();
    unknown.identifiedDisplayName = UnknownItemText();
    unknown.unidentifiedDisplayName = UnknownItemText();
    unknown.identifiedResourceName = apple.c_str();
    unknown.unidentifiedResourceName = apple.c_str();
    unknown.identifiedDescription.assign(1, UnknownItemText());
    unknown.unidentifiedDescription.assign(1, UnknownItemText());
    auto minus = g_itemDescTable.find(-1);
    if (minus != g_itemDescTable.end())
        minus->second = unknown;
    else if (&unknown != &FallbackDesc())
        FallbackDesc() = unknown;

    auto card = g_cardInfoTable.find(0);
    CARD_TEXTS& sorry = card != g_cardInfoTable.end() ? card->second : FallbackCard();
    sorry = CARD_TEXTS{"sorry", "", ""};
    auto minusCard = g_cardInfoTable.find(-1);
    if (minusCard != g_cardInfoTable.end())
        minusCard->second = sorry;
    else if (&sorry != &FallbackCard())
        FallbackCard() = sorry;
}

bool MatchItemName(const char* name, const std::string& text, bool partial)
{
    if (partial && std::strstr(name, text.c_str()))
        return true;
    return text == name;
}

} // namespace

void ClearItemTables()
{
    g_itemDescTable.clear();
    g_cardInfoTable.clear();
    g_metalProcessTable.clear();
    g_bookItemTable.clear();
    g_itemMoveInfoTable.clear();
    TextBuffers().Clear();
}

void LoadItemTables()
{
    g_itemDescTable.clear();
    g_cardInfoTable.clear();
    TextBuffers().Clear();
    g_metalProcessTable.clear();
    g_bookItemTable.clear();

    std::vector<char*> list;
    list.reserve(kFieldReserve);
    bool itemFiles = false;
    for (const char* name : {"item.txt", "eventItem.txt"})
    {
        if (!IsDataFileExist(name, false))
            continue;
        itemFiles = true;
        ReadItemFile(list, name);
    }
    if (!itemFiles)
    {
        if (IsDataFileExist("EventNum2ItemDisplayNameTable.txt", false))
            ReadNamePairs(list, "EventNum2ItemDisplayNameTable.txt",
                          [](ITEM_DESC& d) -> const char*& { return d.unidentifiedDisplayName; });
        if (IsDataFileExist("EventNum2itemDescTable.txt", false))
            ReadDescriptionLines(list, "EventNum2itemDescTable.txt", false);
        if (IsDataFileExist("EventIdNum2ItemDisplayNameTable.txt", false))
            ReadNamePairs(list, "EventIdNum2ItemDisplayNameTable.txt",
                          [](ITEM_DESC& d) -> const char*& { return d.identifiedDisplayName; });
        if (IsDataFileExist("EventIdNum2itemDescTable.txt", false))
            ReadDescriptionLines(list, "EventIdNum2itemDescTable.txt", true);
        if (g_itemInfoMgr)
            g_itemInfoMgr->SetItemInfo();
    }
    // Resource names are plain names: underscores stay.
    if (IsDataFileExist("EventNum2ItemResNameTable.txt", false))
    {
        ReadTable(list, "EventNum2ItemResNameTable.txt", 0);
        for (size_t i = 0; i + 1 < list.size(); i += 2)
            ItemDescEntry(LeadingNumber(list[i])).unidentifiedResourceName = list[i + 1];
    }
    if (IsDataFileExist("EventIdNum2ItemResNameTable.txt", false))
    {
        ReadTable(list, "EventIdNum2ItemResNameTable.txt", 0);
        for (size_t i = 0; i + 1 < list.size(); i += 2)
            ItemDescEntry(LeadingNumber(list[i])).identifiedResourceName = list[i + 1];
    }
    ReadTable(list, "itemSlotTable.txt", 0);
    for (size_t i = 0; i + 1 < list.size(); i += 2)
        ItemDescEntry(LeadingNumber(list[i])).equipLocation = LeadingNumber(list[i + 1]);
    ReadTable(list, "itemParamTable.txt", 0);
    for (size_t i = 0; i + 2 < list.size(); i += 3)
    {
        ITEM_DESC& desc = ItemDescEntry(LeadingNumber(list[i]));
        desc.params.push_back(LeadingNumber(list[i + 1]));
        desc.params.push_back(LeadingNumber(list[i + 2]));
    }
    ReadCardTables(list);
    ReadTable(list, "BookItemNameTable.txt", 0);
    for (char* field : list)
        g_bookItemTable[LeadingNumber(field)].push_back(field);
    ReadTable(list, "MetalProcessItemList.txt", 1);
    ForEachKeyedLine(list, [](int key, char* text) { g_metalProcessTable[key].push_back(text); });
    SetFallbacks();
    ReadMoveInfo();
}

ITEM_DESC* GetItemDesc(int itemId)
{
    ITEM_DESC* desc = FindItemDesc(itemId);
    return desc ? desc : &FallbackDesc();
}

ITEM_DESC* FindItemDesc(int itemId)
{
    auto it = g_itemDescTable.find(itemId);
    return it == g_itemDescTable.end() ? nullptr : &it->second;
}

ITEM_DESC& ItemDescEntry(int itemId)
{
    return g_itemDescTable[itemId];
}

CARD_TEXTS* GetCardTexts(int cardId)
{
    auto it = g_cardInfoTable.find(cardId);
    return it == g_cardInfoTable.end() ? &FallbackCard() : &it->second;
}

const char** GetCardIllustName(int cardId)
{
    return &GetCardTexts(cardId)->illustName;
}

bool IsCardItem(int id)
{
    return g_cardInfoTable.count(id) != 0;
}

bool IsBookItem(int id)
{
    return g_bookItemTable.count(id) != 0;
}

const std::vector<const char*>& GetMetalProcessList(int id)
{
    static const std::vector<const char*> none;
    auto it = g_metalProcessTable.find(id);
    return it == g_metalProcessTable.end() ? none : it->second;
}

ITEM_MOVE_INFO* GetItemMoveInfo(int itemId)
{
    static ITEM_MOVE_INFO none;
    auto it = g_itemMoveInfoTable.find(itemId);
    if (it != g_itemMoveInfoTable.end())
        return &it->second;
    none = ITEM_MOVE_INFO{};
    return &none;
}

std::vector<int> SearchItemsByName(const std::string& text, bool cardsOnly, bool partial)
{
    std::vector<int> found;
    for (const auto& [id, desc] : g_itemDescTable)
    {
        const bool card = IsCardItem(id);
        if (cardsOnly && !card)
            continue;
        if (!desc.identifiedDisplayName || !*desc.identifiedDisplayName)
            continue;
        if (MatchItemName(desc.identifiedDisplayName, text, partial))
        {
            found.push_back(id);
            continue;
        }
        if (!card)
            continue;
        const CARD_TEXTS* texts = GetCardTexts(id);
        if ((texts->prefix && MatchItemName(texts->prefix, text, partial)) ||
            (texts->postfix && MatchItemName(texts->postfix, text, partial)))
            found.push_back(id);
    }
    return found;
}

bool ReadIntegerTable(std::vector<int>& out, const char* fileName)
{
    out.clear();
    std::string name = fileName ? fileName : "";
    if (g_language)
        name = g_language->GetLocalizedPath(name.c_str());
    CFile file;
    if (!file.Open(name.c_str(), CFile::kModeRead, true, false))
    {
        ShowCodePageMessageBox("Can't open file", "ErrorMessage");
        return false;
    }
    const std::string text(file.GetBuffer(), file.GetSize());
    file.Close();
    std::string token;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/')
        {
            // The comment ends the line and with it a number written right before it.
            if (!token.empty())
                out.push_back(LeadingNumber(token.c_str()));
            while (i < text.size() && text[i] != '\n')
                ++i;
            token.clear();
            continue;
        }
        // A blank or a tab ends a number; a line end ends one too, so that a number that
        // closes its line is not lost and does not shift every record after it.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        {
            if (!token.empty() || c == ' ' || c == '\t')
                out.push_back(LeadingNumber(token.c_str()));
            token.clear();
            continue;
        }
        token += c;
    }
    if (!token.empty())
        out.push_back(LeadingNumber(token.c_str()));
    out.shrink_to_fit();
    return true;
}
