// The web service's replies as the account-linked and character-linked settings and the
// shop backup take them: any bytes as the reply of a completed load or save. A reply is
// taken or refused, never thrown on; what it applies stays within the ten emotion texts,
// the hotkey tabs and the five random options of an item.
#include "contents/SAsyncWorkResult.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "contents/accountlinkeduserdata/IAccountLinkedSettings.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataMgr.h"
#include "contents/characterlinkeduserdata/ICharacterLinkedSettings.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "foundation/data/ITEM_RECORD.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

class FuzzAccountSettings : public IAccountLinkedSettings
{
public:
    void ResetWhisperBlocks() override {}
    void AddWhisperBlock(const std::string&) override {}
    void SetWhisperTracking(bool) override {}
    uint64_t WhisperChangeCount() const override { return 1; }
    std::vector<std::string> WhisperBlocks() const override { return {}; }
    std::vector<std::string> EmotionTexts() const override { return std::vector<std::string>(10); }
    void SetEmotionText(int index, const std::string&) override
    {
        if (index < 0 || index >= 10)
            __builtin_trap();
    }
    void ResetUserHotkeys() override {}
    void ApplyUserHotkeys(const std::vector<UserHotkey>& keys) override
    {
        for (const UserHotkey& key : keys)
            if (key.tab < 0 || key.tab > 3)
                __builtin_trap();
    }
    bool HasUserHotkeys() const override { return true; }
    std::vector<UserHotkey> ReloadUserHotkeys() override { return {}; }
    void ClearUserHotkeys() override {}
};

class FuzzCharacterSettings : public ICharacterLinkedSettings
{
public:
    void SetUseSkillLevel(int, int) override {}
    void SetHomunSkillUseLevel(int, int) override {}
    std::vector<std::pair<int, int>> PlayerUseLevels() const override { return {{1, 2}}; }
    std::vector<std::pair<int, int>> HomunUseLevels() const override { return {}; }
    bool IsMarked(int) const override { return true; }
    void Mark(int) override {}
    void ImportStoredUseLevels() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzAccountSettings accountSettings;
    static FuzzCharacterSettings characterSettings;
    static const bool made = [] {
        CAccountLinkedUserDataMgr::CreateInstance();
        CCharacterLinkedUserDataMgr::CreateInstance();
        CAccountLinkedUserDataMgr::GetInstance()->SetSettings(&accountSettings);
        CCharacterLinkedUserDataMgr::GetInstance()->SetSettings(&characterSettings);
        CMCStoreInfoBackup::CreateInstance();
        return true;
    }();
    (void)made;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    CAccountLinkedUserDataMgr& account = *CAccountLinkedUserDataMgr::GetInstance();
    account.Reset("");
    account.OnLoadComplete(SAsyncWorkResult::Good(), 7, "World", reply);
    if (account.IsLoaded())
        account.BuildSaveData();
    CCharacterLinkedUserDataMgr& character = *CCharacterLinkedUserDataMgr::GetInstance();
    character.Reset("");
    character.OnLoadComplete(SAsyncWorkResult::Good(), 7, 9, "World", reply);
    if (character.IsLoaded() && character.BuildSaveData().empty())
        __builtin_trap(); // both sections are marked: a save always has something
    CMCStoreInfoBackup& backup = *CMCStoreInfoBackup::GetInstance();
    backup.Reset("");
    // No load is pending here, so the reply is ignored; its data is read as a matched reply
    // would have it read.
    backup.OnLoadComplete(SAsyncWorkResult::Good(), 7, 9, CMCStoreInfoBackup::kSellingShop, "World", reply);
    if (const nlohmann::json root = nlohmann::json::parse(reply, nullptr, false); root.is_object())
        if (const auto found = root.find("data"); found != root.end())
            backup.ApplyLoadedData(*found, CMCStoreInfoBackup::kSellingShop);
    for (const ITEM_RECORD& item : backup.GetItems())
        if (item.randomOptionCount < 0 || item.randomOptionCount > ITEM_RECORD::kRandomOptions)
            __builtin_trap();
    backup.RestoreIntoShopList(false, 5);
    backup.OnSaveComplete(SAsyncWorkResult::Good(), reply);
    return 0;
}
