#pragma once

#include "contents/SAsyncWorkResult.h"
#include "foundation/data/ITEM_RECORD.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class IMCStoreSetupWindow;

// The item list of the last shop the player closed, kept on the web service with its shop
// type (0 selling, 1 buying) so that the next shop set-up can fill itself from it. A save
// goes out when the own shop closes; a load comes back into the open set-up window. Main
// thread only.
class CMCStoreInfoBackup
{
public:
    static constexpr const char* kLoadPool = "MerchantStoreInformation_Load";
    static constexpr const char* kSavePool = "MerchantStoreInformation_Save";
    static constexpr int kSellingShop = 0;
    static constexpr int kBuyingShop = 1;
    // "the selling (buying) shop's item list was saved"
    static constexpr int kSellingSavedMsg = 3685;
    static constexpr int kBuyingSavedMsg = 3686;
    static constexpr uint32_t kSavedColour = 0xFFFF;

    // The open set-up window of a shop type to tell of a loaded backup; null when it is not
    // open.
    using SetupWindowFinder = std::function<IMCStoreSetupWindow*(int shopType)>;

    static bool CreateInstance();
    static void DestroyInstance();
    static CMCStoreInfoBackup* GetInstance();
    static void RegisterWorkClasses();

    void SetSetupWindowFinder(SetupWindowFinder finder) { m_findSetupWindow = std::move(finder); }

    // Empties title and items and builds the addresses on the base address; an empty base
    // keeps the earlier addresses.
    void Reset(const std::string& baseAddress);
    // Nothing for account or character 0. The request becomes the one pending load: a reply
    // is applied only when it answers that request and its shop type's window is open.
    void RequestLoad(uint32_t accountId, uint32_t charId, const std::string& worldName, int shopType);
    // Queues a save of the player's open shop (the session's own-shop list and the title).
    void Save(int shopType);
    void OnLoadComplete(const SAsyncWorkResult& result, uint32_t accountId, uint32_t charId, int shopType,
                        const std::string& worldName, const std::string& replyUtf8);
    bool HasPendingLoad() const { return m_pendingLoad.active; }
    void OnSaveComplete(const SAsyncWorkResult& result, const std::string& replyUtf8);

    // Reads a loaded "data" object into title and items and tells the open set-up window of
    // the shop type.
    // False, with the backup as it was, when a member is of a kind that cannot be read.
    bool ApplyLoadedData(const nlohmann::json& data, int shopType = kSellingShop);
    // The "data" object of a save: the title (UTF-8) and the own shop's items.
    nlohmann::json BuildSaveData() const;
    // Moves the backed-up items still found in the shop mirror list into the set-up list,
    // looking at no more than maxEntries entries; entries not found are dropped from the
    // backup and count as looked at.
    void RestoreIntoShopList(bool buyingShop, int maxEntries);
    void ClearItems() { m_items.clear(); }

    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }
    const std::vector<ITEM_RECORD>& GetItems() const { return m_items; }
    int GetShopType() const { return m_shopType; }
    int GetPendingSaves() const { return m_pendingSaves; }
    std::string GetLoadUrl() const { return m_loadUrl; }
    std::string GetSaveUrl() const { return m_saveUrl; }

private:
    CMCStoreInfoBackup() = default;

    // The load whose reply is awaited.
    struct PendingLoad
    {
        bool active = false;
        uint32_t accountId = 0;
        uint32_t charId = 0;
        int shopType = 0;
    };

    SetupWindowFinder m_findSetupWindow;
    PendingLoad m_pendingLoad;
    std::string m_saveUrl;
    std::string m_loadUrl;
    std::string m_title; // client code page
    int m_shopType = 0;
    std::vector<ITEM_RECORD> m_items;
    int m_pendingSaves = 0;
};
