#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"

#include "contents/CCURLMgr.h"
#include "contents/WebJsonReader.h"
#include "contents/WebWorkQueue.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackupLoadAsyncWork.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackupSaveAsyncWork.h"
#include "contents/mcstorebackupdata/IMCStoreSetupWindow.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>

namespace
{

using json = nlohmann::json;

CMCStoreInfoBackup* g_mcStoreInfoBackup = nullptr;

// An integer member narrowed to [low, high], fallback when missing or null; nullopt for
// another kind or a value outside the range, so that the whole backup is refused rather
// than stored cut short.
std::optional<int> BoundedInt(const json& object, const char* member, int low, int high)
{
    const std::optional<int> value = WebJsonReader::Int(object, member, 0);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

// One backed-up shop item; nullopt when a member cannot be read.
std::optional<ITEM_RECORD> ReadItem(const json& element)
{
    ITEM_RECORD item;
    if (element.is_null())
    {
        item.SetItemId(0);
        return item;
    }
    const auto id = WebJsonReader::Int(element, "ID", 0);
    const auto count = WebJsonReader::Int(element, "Count", 0);
    const auto refine = WebJsonReader::Int(element, "RefiningLevel", 0);
    const auto grade = BoundedInt(element, "GradeLevel", INT16_MIN, INT16_MAX);
    const auto optionCount = WebJsonReader::Int(element, "RandomOptionCount", 0);
    const auto price = WebJsonReader::Int(element, "Price", 0);
    if (!id || !count || !refine || !grade || !optionCount || !price)
        return std::nullopt;
    const auto identified = element.find("Identified");
    if (identified != element.end() && !identified->is_null() && !identified->is_boolean() &&
        !identified->is_number_integer())
        return std::nullopt;
    item.SetItemId(*id);
    item.count = *count;
    item.identified = identified != element.end() &&
                      (identified->is_boolean() ? identified->get<bool>()
                                                : identified->is_number_integer() && identified->get<int64_t>() != 0);
    item.refineLevel = *refine;
    item.grade = static_cast<int16_t>(*grade);
    item.price = *price;
    static const char* const kSlots[ITEM_RECORD::kCardSlots] = {"Slot_1", "Slot_2", "Slot_3", "Slot_4"};
    for (int i = 0; i < ITEM_RECORD::kCardSlots; ++i)
    {
        const auto card = WebJsonReader::Int(element, kSlots[i], 0);
        if (!card)
            return std::nullopt;
        item.cards[static_cast<size_t>(i)] = *card;
    }
    int readOptions = 0;
    const auto list = element.find("RandomOptionList");
    if (list != element.end() && !list->is_null())
    {
        if (!list->is_array())
            return std::nullopt;
        for (const json& option : *list)
        {
            if (readOptions == ITEM_RECORD::kRandomOptions)
                break; // only five are stored
            if (!option.is_object())
                return std::nullopt;
            const auto index = BoundedInt(option, "OptIndex", INT16_MIN, INT16_MAX);
            const auto value = BoundedInt(option, "Value", INT16_MIN, INT16_MAX);
            const auto parameter = BoundedInt(option, "Parm1", 0, 255);
            if (!index || !value || !parameter)
                return std::nullopt;
            ITEM_RECORD::RandomOption& stored = item.randomOptions[static_cast<size_t>(readOptions++)];
            stored.id = static_cast<uint16_t>(static_cast<int16_t>(*index));
            stored.value = static_cast<int16_t>(*value);
            stored.parameter = static_cast<uint8_t>(*parameter);
        }
    }
    // The count says how many options the record holds: never more than were read.
    item.randomOptionCount = std::clamp(*optionCount, 0, readOptions);
    return item;
}

json WriteItem(const ITEM_RECORD& item)
{
    json out;
    out["ID"] = std::atoi(item.itemIdText.c_str());
    out["Count"] = item.count;
    out["Identified"] = item.identified;
    out["RefiningLevel"] = item.refineLevel;
    out["GradeLevel"] = item.grade;
    out["Slot_1"] = item.cards[0];
    out["Slot_2"] = item.cards[1];
    out["Slot_3"] = item.cards[2];
    out["Slot_4"] = item.cards[3];
    const int options = std::clamp(item.randomOptionCount, 0, ITEM_RECORD::kRandomOptions);
    out["RandomOptionCount"] = options;
    json list; // null without options
    for (int i = 0; i < options; ++i)
    {
        const ITEM_RECORD::RandomOption& option = item.randomOptions[static_cast<size_t>(i)];
        list.push_back({{"OptIndex", static_cast<int16_t>(option.id)}, {"Value", option.value}, {"Parm1", option.parameter}});
    }
    out["RandomOptionList"] = list;
    out["Price"] = item.price;
    return out;
}

} // namespace

bool CMCStoreInfoBackup::CreateInstance()
{
    if (g_mcStoreInfoBackup)
        return false;
    g_mcStoreInfoBackup = new (std::nothrow) CMCStoreInfoBackup();
    return g_mcStoreInfoBackup != nullptr;
}

void CMCStoreInfoBackup::DestroyInstance()
{
    delete g_mcStoreInfoBackup;
    g_mcStoreInfoBackup = nullptr;
}

CMCStoreInfoBackup* CMCStoreInfoBackup::GetInstance() { return g_mcStoreInfoBackup; }

void CMCStoreInfoBackup::RegisterWorkClasses()
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CMCStoreInfoBackupLoadAsyncWork>(kLoadPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CMCStoreInfoBackupSaveAsyncWork>(kSavePool);
}

void CMCStoreInfoBackup::Reset(const std::string& baseAddress)
{
    m_title.clear();
    m_items.clear();
    if (baseAddress.empty())
        return;
    m_saveUrl = baseAddress + "/MerchantStore/save";
    m_loadUrl = baseAddress + "/MerchantStore/load";
}

void CMCStoreInfoBackup::RequestLoad(uint32_t accountId, uint32_t charId, const std::string& worldName, int shopType)
{
    if (accountId == 0 || charId == 0)
        return;
    if (QueueWebWork<CMCStoreInfoBackupLoadAsyncWork>(kLoadPool, m_loadUrl, accountId, charId, worldName,
                                                      g_webSignIn.Token(), shopType))
        m_pendingLoad = {true, accountId, charId, shopType};
}

void CMCStoreInfoBackup::Save(int shopType)
{
    m_shopType = shopType;
    const std::string text = json{{"data", BuildSaveData()}}.dump(3);
    if (QueueWebWork<CMCStoreInfoBackupSaveAsyncWork>(kSavePool, m_saveUrl, static_cast<uint32_t>(g_sessionMgr.m_accountId),
                                                      static_cast<uint32_t>(g_sessionMgr.m_charId),
                                                      g_sessionMgr.m_serverName, g_webSignIn.Token(), text, shopType))
        ++m_pendingSaves;
}

void CMCStoreInfoBackup::OnLoadComplete(const SAsyncWorkResult& result, uint32_t accountId, uint32_t charId,
                                        int shopType, const std::string&, const std::string& replyUtf8)
{
    // Only the reply to the pending request counts; it ends the wait whatever it says.
    const PendingLoad& p = m_pendingLoad;
    if (!p.active || p.accountId != accountId || p.charId != charId || p.shopType != shopType)
        return;
    m_pendingLoad = {};
    if (!result.succeeded)
        return;
    const json root = WebJsonReader::ParseReply(replyUtf8);
    const std::optional<int> type = WebJsonReader::ReplyType(root);
    if (type != 1)
        return;
    const auto data = root.find("data");
    // A reply whose set-up window has closed meanwhile has nothing to fill.
    if (!m_findSetupWindow || !m_findSetupWindow(shopType))
        return;
    ApplyLoadedData(data == root.end() ? json() : *data, shopType);
}

void CMCStoreInfoBackup::OnSaveComplete(const SAsyncWorkResult& result, const std::string& replyUtf8)
{
    if (m_pendingSaves > 0)
        --m_pendingSaves;
    if (!result.succeeded)
        return;
    if (WebJsonReader::ReplyType(json::parse(replyUtf8, nullptr, false)) != 1)
        return;
    const int msg = m_shopType == kSellingShop ? kSellingSavedMsg : m_shopType == kBuyingShop ? kBuyingSavedMsg : 0;
    if (msg == 0 || !g_shellHooks.windows.sendMsg)
        return;
    const std::string line = MsgStr(msg);
    g_shellHooks.windows.sendMsg(3, 0, 0, 0);
    g_shellHooks.windows.sendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kSavedColour, 0);
}

bool CMCStoreInfoBackup::ApplyLoadedData(const json& data, int shopType)
{
    if (!data.is_null() && !data.is_object())
        return false;
    const json record = data.is_null() ? json::object() : data;
    std::string title;
    std::vector<ITEM_RECORD> items;
    const auto titleIt = record.find("Title");
    if (titleIt != record.end() && !titleIt->is_null())
    {
        if (!titleIt->is_string())
            return false;
        title = CCURLMgr::FromUtf8(titleIt->get<std::string>());
    }
    const auto listIt = record.find("Item");
    const bool noList = listIt == record.end() || listIt->is_null();
    if (!noList)
    {
        if (!listIt->is_array())
            return false;
        for (const json& element : *listIt)
        {
            if (!element.is_object() && !element.is_null())
                continue;
            std::optional<ITEM_RECORD> item = ReadItem(element);
            if (!item)
                return false; // a backup that cannot be read whole is refused whole
            items.push_back(std::move(*item));
        }
    }
    m_title = std::move(title);
    m_items = std::move(items);
    if (noList && m_title.empty())
        return true;
    if (IMCStoreSetupWindow* window = m_findSetupWindow ? m_findSetupWindow(shopType) : nullptr)
        window->ApplyStoreBackup(*this);
    return true;
}

json CMCStoreInfoBackup::BuildSaveData() const
{
    json data;
    data["Title"] = CCURLMgr::ToUtf8(m_title);
    json list; // null for a shop without items
    for (int i = 0; i < g_sessionMgr.GetMyShopItemCount(); ++i)
        list.push_back(WriteItem(g_sessionMgr.GetMyShopItemAt(i)));
    data["Item"] = list;
    return data;
}

void CMCStoreInfoBackup::RestoreIntoShopList(bool buyingShop, int maxEntries)
{
    const int shopType = buyingShop ? kBuyingShop : kSellingShop;
    size_t at = 0;
    for (int examined = 0; at < m_items.size() && examined < maxEntries; ++examined)
    {
        const ITEM_RECORD& entry = m_items[at];
        auto [found, item] = g_sessionMgr.FindShopMirrorItem(entry);
        if (!found)
        {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        if (!buyingShop)
            item.count = std::min(item.count, entry.count);
        if (item.index != 0)
        {
            g_sessionMgr.AddShopMakeItem(item, buyingShop, false);
            g_sessionMgr.TakeShopMirrorItem(item, shopType, false);
        }
        ++at;
    }
}
