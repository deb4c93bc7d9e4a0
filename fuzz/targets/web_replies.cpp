// The web service's replies as the account-linked and character-linked settings, the shop
// backup, the party board and the guild emblems take them: any bytes as the reply of a
// completed load or save. A reply is taken or refused, never thrown on; what it applies
// stays within the ten emotion texts, the hotkey tabs and the five random options of an
// item; an emblem becomes well-formed emblem-data packets holding exactly its bytes, and
// an upload reply sends at most one ten-byte version packet.
#include "contents/SAsyncWorkResult.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "contents/accountlinkeduserdata/IAccountLinkedSettings.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "contents/adventureragency/IAdvenPartyBoard.h"
#include "contents/adventureragency/IApplyForPartyWnd.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataMgr.h"
#include "contents/characterlinkeduserdata/ICharacterLinkedSettings.h"
#include "contents/emblem/CEmblemDataMgr.h"
#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "foundation/data/ITEM_RECORD.h"
#include "fuzz/FuzzTargets.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace web_replies_fuzz
{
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
    bool HaveEmotionTextsChanged(const std::vector<std::string>&) const override { return true; }
    void SetEmotionText(int index, const std::string&) override
    {
        if (index < 0 || index >= 10)
            __builtin_trap();
    }
    void ResetUserHotkeys() override {}
    void ApplyUserHotkeys(bool, const std::vector<UserHotkey>& keys) override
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

class FuzzBoard : public IAdvenPartyBoard, public IApplyForPartyWnd
{
public:
    void SetTotalPage(int totalPage) override
    {
        if (totalPage == 0)
            __builtin_trap(); // 0 keeps the board's count
    }
    void RedrawPartyList() override {}
    void Refresh() override {}
    void SetMyPartyInfo(const CAdvenPartyInfo&) override {}
    void UpdateMyPartyControls(bool) override {}
    void DisableStopRecruiting() override {}
    void SetPartyInfo(const CAdvenPartyInfo&) override {}
};

void TakePartyBoardReply(const std::string& reply)
{
    static FuzzBoard board;
    static const bool made = [] {
        CAdventurerAgencyMgr::CreateInstance();
        CAdventurerAgencyMgr::Hooks hooks;
        hooks.board = [](bool) -> IAdvenPartyBoard* { return &board; };
        hooks.applyWindow = []() -> IApplyForPartyWnd* { return &board; };
        CAdventurerAgencyMgr::GetInstance()->SetHooks(std::move(hooks));
        return true;
    }();
    (void)made;
    CAdventurerAgencyMgr& mgr = *CAdventurerAgencyMgr::GetInstance();
    const SAsyncWorkResult success{"success", true};
    mgr.OnLoadPartyList(success, reply);
    mgr.OnLoadMyParty(success, reply);
    mgr.OnLoadPartyInfo(success, reply);
    mgr.OnRegisterParty(success, reply);
    mgr.OnStopRecruiting(success, reply, 0);
    mgr.OnChangePartyMaster(success, reply);
    if (mgr.GetPendingCount() != 0)
        __builtin_trap();
}

void TakeEmblemReply(const std::string& reply)
{
    static std::string assembled;
    static int versionPackets = 0;
    static const bool made = [] {
        CEmblemDataMgr::CreateInstance();
        CEmblemDataMgr::Hooks hooks;
        hooks.pushFrontRecv = [](const std::vector<uint8_t>& packets) {
            // Walk the run as the packet reader frames it: begin, data, end.
            assembled.clear();
            size_t at = 0;
            int index = 0;
            while (at < packets.size())
            {
                if (packets.size() - at < 14)
                    __builtin_trap();
                const size_t length = packets[at + 2] | size_t(packets[at + 3]) << 8;
                const int kind = packets[at + 4] | packets[at + 5] << 8;
                if (length < 14 || length > 1024 || length > packets.size() - at || packets[at] != 0x36 ||
                    packets[at + 1] != 0x0B)
                    __builtin_trap();
                const bool last = at + length == packets.size();
                if (kind != (index == 0 ? 0 : last ? 2 : 1) || (kind != 1 && length != 14) ||
                    (kind == 1 && length == 14))
                    __builtin_trap();
                assembled.append(packets.begin() + static_cast<std::ptrdiff_t>(at + 14),
                                 packets.begin() + static_cast<std::ptrdiff_t>(at + length));
                at += length;
                ++index;
            }
        };
        hooks.sendPacket = [](std::vector<uint8_t>& packet) {
            if (packet.size() != 10)
                __builtin_trap();
            ++versionPackets;
        };
        CEmblemDataMgr::GetInstance()->SetHooks(std::move(hooks));
        return true;
    }();
    (void)made;
    CEmblemDataMgr& mgr = *CEmblemDataMgr::GetInstance();
    assembled = "untouched";
    mgr.OnDownloadComplete(SAsyncWorkResult::Good(), 200, reply, 42, 7);
    if (reply.size() <= CEmblemDataMgr::kMaxEmblemBytes ? assembled != reply : assembled != "untouched")
        __builtin_trap();
    versionPackets = 0;
    mgr.OnUploadComplete(SAsyncWorkResult::Good(), reply, 42);
    if (versionPackets > 1 || mgr.IsUploadPending())
        __builtin_trap();
}

} // namespace

VELKARIS_FUZZ_TARGET(web_replies)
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
    TakePartyBoardReply(reply);
    TakeEmblemReply(reply);
    return 0;
}

} // namespace web_replies_fuzz
