#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "session/CChatCommandTable.h"
#include "session/CChatMacroTable.h"
#include "session/CExternalSettings.h"
#include "session/CHitSoundTable.h"
#include "session/CJobLookTables.h"
#include "session/CMapTextTables.h"
#include "session/CMonsterActionTalk.h"
#include "session/CompanionRecords.h"
#include "session/CPlayerSkillBundle.h"
#include "session/CSkillInfo.h"
#include "session/CTalkTables.h"
#include "session/PARTY_MEMBER.h"
#include "session/SessionBlocks.h"

#include <array>
#include <climits>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CGameActor;
class IChatCommandHost;
class CLuaBridge;
class CSessionHost;
class CSessionOptions;
class CSkillEffectHost;
class CSnapshotHost;
class ISpritePathBuilder;
class CActRes;
class CMotion;

// The client's one record of the logged-in account and character: identity and status,
// items, shops, party, friends, skills, toggles and the small tests the rest of the
// program asks. One global object, g_sessionMgr, lives for the whole run and is used on
// the main thread only. It reaches windows, the game mode, actors and the connection
// through a CSessionHost (see SetHost); without one it behaves as if none of them exist.
//
// Members are grouped by role below; the packet handlers and windows read and write the
// public members directly.
class CSessionMgr
{
public:
    // Equipment slots 0..9 plus the ammunition pseudo-slot 15.
    static constexpr int kEquipSlots = 10;
    static constexpr int kAmmoSlot = 15;
    static constexpr int kAmmoLocation = 0x8000;
    static constexpr int kMailAttachments = 5;
    static constexpr int kCashShopTabs = 11;
    static constexpr int kMailComposeWindowId = 264;
    static constexpr int kChatWindowId = 1;
    // State-table entry that is on while a toggled skill runs.
    static constexpr int kToggledSkillEntry = 2;

    using ItemList = std::list<ITEM_RECORD>;
    using TenItems = std::array<ITEM_RECORD, kEquipSlots>;

    struct StateEntry
    {
        int value = 0;
        int extra = 0;
    };
    struct StateFlag
    {
        int key = 0;
        int value = 0;
        int extra = 0;
    };
    struct EquipSlots
    {
        int s0 = -1, s1 = -1, s2 = -1;
    };
    struct SlotDescriptor
    {
        int unused = 0;
        int index = 0;
        int location = 0;
        int kind = 0;
    };
    // An entry of an NPC shop packet.
    struct ShopEntry
    {
        int index = -1;
        int basePrice = 0;
        int price = 0;
        int type = 0;
        uint8_t identified = 0;
        std::string idText;
        int a = 0;
        int b = 0;
    };
    struct TransparentItem
    {
        int low = 0;
        int high = 0;
        int period = 0;
    };
    // The café mileage the server sent last (0x0A15), kept across maps: while it is
    // active each map entry opens the counter with it again, and the counter keeps the
    // elapsed seconds of the hour up to date as it counts.
    struct MileageNotice
    {
        int active = 0;
        int points = 0;
        int elapsedSeconds = 0;
        int background = 1;
    };

    CSessionMgr();
    ~CSessionMgr();
    CSessionMgr(const CSessionMgr&) = delete;
    CSessionMgr& operator=(const CSessionMgr&) = delete;

    // ---- Collaborators --------------------------------------------------------------
    // The host the session talks to; null restores the built-in "nothing exists" host.
    void SetHost(CSessionHost* host);
    CSessionHost& Host() const { return *m_host; }

    // ---- Life cycle ------------------------------------------------------------------
    // Clears the session before a login.
    void Reset();
    // Start-up loading after the sound system is up, in its fixed order; every step
    // and every data script it runs is written to m_loadLog. False when the program
    // cannot go on (an embedded font of the service is missing).
    bool Init();
    void ResetPlayerState();
    void ClearTradeAndSocialLists();
    void RerollRandomValues();
    bool ResetLoginFlags();
    void ClearStatBlock();
    // The per-character state a new login mode starts without: the trade, shop, storage,
    // skill and social lists of the character played before.
    void ResetForLogin();
    // Makes the managers of the data the session reads (through the host; the map
    // information here), reporting a failed one in a box and going on. Run by Init.
    void CreateManagers();
    // The teardown at exit, after the options were saved: the managers, the session Lua
    // instance and the embedded-font loader.
    void Shutdown();

    // ---- State table -----------------------------------------------------------------
    int GetStateFlag(int key) const;
    int SetStateFlag(const StateFlag& flag);
    // Ends the skill a toggle holds on (state entry 2): tells the server and clears the
    // entry. Nothing when no toggled skill is on.
    void StopToggledSkill();

    // ---- Clock and server tick -------------------------------------------------------
    // Sets the base of the wall-clock estimate (local service time in milliseconds,
    // wrapping at 32 bits): m_clockBase plus the tick.
    void SetClockBase();
    void SetServerTime(int serverTick);
    void AdjustServerTime(int serverTick);
    int GetServerTick() const;
    int AddLatencySample(int ms);

    // ---- Status values ---------------------------------------------------------------
    void SetHp(int value);
    void SetMaxHp(int value);
    // The cart value: status 673 brings it (0 when that status ends); the equipment
    // window hears of every change.
    void SetEquipWindowValue(int value);
    void SetCharName(const char* name);
    const char* GetCharName() const;
    void RemoveActorOwnerEntries(int actorId);
    int GetTransformJob() const;
    // The player's cell and direction from the map entry: the three player state words.
    void SetPlayerStates(int x, int y, int direction);
    // Clear the six information values of the player's homunculus or mercenary.
    void ResetHomunInfo()
    {
        m_homunInfo.fill(0);
        m_homun = HomunRecord();
    }
    void ResetMercInfo()
    {
        m_mercInfo.fill(0);
        m_merc = MercRecord();
    }

    // ---- Inventory -------------------------------------------------------------------
    void AddInventoryItem(const ITEM_RECORD& item, bool refresh);
    void SetInventoryItem(const ITEM_RECORD& item, bool refresh);
    void RemoveInventoryItem(int index, int amount);
    void RemoveNonEquipItems();
    void RemoveEquipItems();
    void ClearInventory();
    void ClearInventoryNewFlag(int index);
    void ClearCartNewFlag(int index);
    void ClearStorageNewFlag(int index);
    void ClearInventoryMarks();
    // Marks the entry of the index in the inventory, storage or cart list as moving while
    // its move request is unanswered, and refreshes the windows that show that list; the
    // server's removal of the entry clears the mark.
    void MarkMovePending(ItemList& list, int index);
    void SetInventoryNewFlag(int index);
    void SetCartNewFlag(int index);
    void SetStorageNewFlag(int index);
    ITEM_RECORD GetInventoryItem(int index) const;
    ITEM_RECORD GetInventoryItemAt(int position) const;
    ITEM_RECORD FindInventoryItemById(int itemId, bool identifiedOnly) const;
    void GetInventoryIndicesById(std::vector<int>* out, int itemId, bool identifiedOnly) const;
    int CountInventoryItemsById(int itemId) const;
    uint16_t GetFirstInventoryIndexById(int itemId) const;
    int GetInventoryCount() const { return static_cast<int>(m_inventory.size()); }
    bool IsInInventory(int index) const;
    void ClearInventoryAndEquipment();

    // ---- Equipment -------------------------------------------------------------------
    static EquipSlots GetEquipSlots(int location);
    static int CostumeToBaseLocation(int location);
    bool EquipItem(const ITEM_RECORD& item);
    bool EquipCostumeItem(const ITEM_RECORD& item);
    bool EquipViewedItem(const ITEM_RECORD& item);
    bool EquipViewedCostumeItem(const ITEM_RECORD& item);
    void ClearViewedEquipment();
    void ClearViewedCostume();
    ITEM_RECORD GetViewedCostumeItem(unsigned slot) const;
    bool SetSwapEquipItem(const ITEM_RECORD& item);
    bool SetSwapCostumeItem(const ITEM_RECORD& item);
    void ClearSwapEquipment();
    void ClearSwapCostume();
    void RemoveSwapEquipment(const ITEM_RECORD& item);
    void RemoveSwapCostume(const ITEM_RECORD& item);
    ITEM_RECORD GetSwapSetItemForLocation(int index, int location) const;
    void SetSwapAmmoIndex(int index);
    void SetEquipItem(unsigned slot, const ITEM_RECORD& item);
    void SetCostumeItem(unsigned slot, const ITEM_RECORD& item);
    void ClearEquipment();
    void ClearCostumeEquipment();
    ITEM_RECORD GetEquipItem(unsigned slot) const;
    ITEM_RECORD GetCostumeEquipItem(unsigned slot) const;
    ITEM_RECORD GetViewedEquipItem(unsigned slot) const;
    ITEM_RECORD GetSwapEquipItem(unsigned slot) const;
    ITEM_RECORD GetSwapCostumeItem(unsigned slot) const;
    ITEM_RECORD FindEquipByIndex(int index, int* slot) const;
    ITEM_RECORD FindCostumeByIndex(int index, int* slot) const;
    ITEM_RECORD* FindEquipItemByLocation(const SlotDescriptor& descriptor);
    void SetAmmoIndex(int index);
    int CountEquippedItems() const;
    int CountCostumeEquippedItems() const;
    bool IsInSwapEquipment(int index) const;
    bool EquipItemFromInventory(ITEM_RECORD* item);
    bool UnequipItem(int location, int index);
    bool IsEquippedIndex(int index) const;
    bool IsItemIdEquipped(int itemId) const;
    bool HasEquippedItemAmount(int itemId, int amount) const;
    bool HasAllSellItems() const;
    void RefreshEquipWindow();

    // ---- Trade and mail --------------------------------------------------------------
    void ClearExchangeItems();
    void ClearExchangeOtherItems();
    bool AddOwnExchangeItem(ITEM_RECORD item);
    bool IsOwnExchangeFull() const;
    bool IsInOwnExchange(int index) const;
    void AddExchangeItem(const ITEM_RECORD& item);
    void SetExchangeMoney(int amount);
    void SetExchangeOtherMoney(int amount);
    ITEM_RECORD GetExchangeItem(int i) const;
    ITEM_RECORD GetExchangeOtherItem(int i) const;
    void AddMailAttachItem(const ITEM_RECORD& item);
    void PutMailAttachItem(const ITEM_RECORD& item);
    ITEM_RECORD GetMailAttachItem(int n) const;
    void ReturnMailAttachItems();
    void ClearMailAttachItems();
    // What a character carries goes when another takes its place (the character select, a
    // replay's start): the mail attachments return to the inventory and are cleared, then
    // the inventory, equipment, costume, cart and both swap sets are emptied.
    void ClearCarriedItems();
    void ReturnMailAttachment(int index, int amount);

    // ---- Item presentation -----------------------------------------------------------
    static uint32_t GetItemNameColor(const ITEM_RECORD& item);
    static std::string GetItemDisplayName(const ITEM_RECORD& item);
    static std::string GetItemBmpPath(const char* resName);
    std::string GetItemBmpPathById(const char* idText, bool identified) const;
    const char* GetItemResName(const char* idText, bool identified) const;
    const char* GetItemSpriteName(const char* name) const;
    int GetTransparentItemAlpha(int itemId) const;

    // ---- Shop, storage and cart lists ------------------------------------------------
    void AddNpcShopItem(const ITEM_RECORD& item);
    void AddNpcShopItemById(const ITEM_RECORD& item);
    void AppendNpcShopItem(const ITEM_RECORD& item);
    void AddNpcShopEntry(const ShopEntry& entry, int amount, uint16_t cost);
    void AddNpcShopSellEntry(const ShopEntry& entry, bool fromInventory);
    void RemoveNpcShopItem(const ITEM_RECORD& item);
    void RemoveNpcShopItemById(const ITEM_RECORD& item);
    ITEM_RECORD GetNpcShopItem(int index) const;
    ITEM_RECORD GetNpcShopItemAt(int position) const;
    int GetNpcShopItemCount() const { return static_cast<int>(m_npcShopItems.size()); }
    void ClearNpcShopLists();
    bool IsInNpcShop(int index) const;

    void AddBuyListItem(const ITEM_RECORD& item);
    void AddBuyListItemByKey(const ITEM_RECORD& item);
    void RemoveBuyListItem(const ITEM_RECORD& item);
    void RemoveBuyListItemByKey(const ITEM_RECORD& item);
    int GetBuyListAmount(const char* idText) const;
    ITEM_RECORD GetBuyListItemById(const char* idText) const;
    ITEM_RECORD GetBuyListItemAt(int position) const;
    int GetBuyListCount() const { return static_cast<int>(m_buyList.size()); }
    // Amount x deal price over the buy list, summed in 64 bits.
    int64_t GetBuyListTotal() const;

    // Adds to the entry of the index or appends; false (nothing changed) when the
    // inventory holds fewer pieces than the new total or no item of the index.
    bool AddSellListItem(const ITEM_RECORD& item);
    void RemoveSellListItem(const ITEM_RECORD& item);
    ITEM_RECORD GetSellListItem(int index) const;
    ITEM_RECORD GetSellListItemAt(int position) const;
    int GetSellListAmount(int index) const;
    int GetSellListCount() const { return static_cast<int>(m_sellList.size()); }

    bool AddStorageItem(const ITEM_RECORD& item, bool refresh);
    bool RemoveStorageItem(const ITEM_RECORD& item);
    ITEM_RECORD GetStorageItem(int index) const;
    ITEM_RECORD GetStorageItemAt(int position) const;
    int GetStorageCount() const { return static_cast<int>(m_storage.size()); }
    void ClearStorage() { m_storage.clear(); }

    bool AddCartItem(const ITEM_RECORD& item);
    bool RemoveCartItem(const ITEM_RECORD& item);
    ITEM_RECORD GetCartItem(int index) const;
    ITEM_RECORD GetCartItemAt(int position) const;
    int GetCartCount() const { return static_cast<int>(m_cart.size()); }
    void ClearCart() { m_cart.clear(); }
    bool IsItemIdInCart(int itemId) const;
    bool IsItemInCart(int itemId) const { return IsItemIdInCart(itemId); }
    // The equipped ammunition (the inventory item at the ammunition index) or an item of
    // the ten equipment slots (equipment and costume record) has the id.
    bool HoldsItemOutsideInventory(int itemId) const;
    // The player holds the item: inventory, ammunition, equipment or cart.
    bool HoldsItem(int itemId) const;

    void AddMerchantShopItem(const ITEM_RECORD& item);
    void AddMyShopItem(const ITEM_RECORD& item);
    void RemoveMyShopItem(const ITEM_RECORD& item);
    void RemoveMyShopItemById(ITEM_RECORD& item);
    ITEM_RECORD GetMyShopItemById(int itemId) const;
    // The entries of the player's open shop as the server listed them; an empty record
    // past the end.
    int GetMyShopItemCount() const { return static_cast<int>(m_myShopItems.size()); }
    ITEM_RECORD GetMyShopItemAt(int position) const;
    void AddShopPurchaseItem(const ITEM_RECORD& item);
    void RemoveShopPurchaseItem(const ITEM_RECORD& item);
    ITEM_RECORD GetShopPurchaseItemById(const char* idText) const;
    int GetShopPurchaseAmountById(const char* idText) const;
    int64_t GetShopPurchaseTotal() const;
    void CopyShopPurchaseList();
    // Forgets the browsed shop: its goods, the purchase choices and its owner.
    void ClearMerchantShopView();

    bool AddShopMakeItem(const ITEM_RECORD& item, bool second, bool refresh);
    bool RemoveShopMakeItem(const ITEM_RECORD& item, bool whole);
    void SetShopMakeItemPrice(int position, int value);
    void SetShopMakeItemAmount(int position, int value);

    void AddMirrorItem(const ITEM_RECORD& item, int kind, bool refresh);
    void RemoveMirrorItem(const ITEM_RECORD& item, int kind, bool refresh);
    void CopyCartToMirror();
    void SetMirrorFromInventory(int count, const short* indexes);
    void BuildShopMirrorList();
    void BuildShopMirrorListAll();
    std::pair<bool, ITEM_RECORD> FindMirrorItem(const ITEM_RECORD& item) const;
    // The first mirror entry equal to the wanted item in id text, cards, identified flag,
    // refine and grade levels and random options (all five may be set); found false and an
    // empty record when none is.
    std::pair<bool, ITEM_RECORD> FindShopMirrorItem(const ITEM_RECORD& wanted) const;
    // The mirror entry with the item's inventory index: a selling shop (type 0) takes the
    // item's amount from it and drops it below 1, any other type drops it. False when no
    // entry has that index.
    bool TakeShopMirrorItem(const ITEM_RECORD& item, int shopType, bool refresh);

    void ClearCashShopList(int tab);
    void ClearCashShopLists();
    ITEM_RECORD GetCashShopItemAt(int tab, int position) const;
    int GetCashShopItemCount(int tab) const;
    bool IsInCashShopTab10(int itemId) const;
    bool AreCashShopListsEmpty() const;

    int GetNpcShopAmountById(const ITEM_RECORD& item) const;
    int GetNpcShopAmount(const ITEM_RECORD& item) const;
    int GetNpcShopCostById(const ITEM_RECORD& item) const;
    int GetNpcShopCost(const ITEM_RECORD& item) const;
    // Currency totals are 32-bit: a 16-bit sum would show a wrong price.
    uint32_t GetParaShopTotalById() const;
    uint32_t GetParaShopTotal() const;
    void ClearStoreSearchResults();

    // ---- Party and friends -----------------------------------------------------------
    static uint32_t GetPartyColor(int position);
    void AddPartyMember(PARTY_MEMBER member);
    void RemovePartyMemberByName(const char* name);
    void ClearParty();
    void SetPartyMemberExtra(int accountId, int value);
    void SetPartyMemberPosition(int accountId, int16_t x, int16_t y);
    void SetPartyMemberMapState(int accountId, int value);
    // The member's state word (0: logged in and well).
    void SetPartyMemberField(int accountId, int value);
    PARTY_MEMBER GetPartyMember(int accountId) const;
    PARTY_MEMBER GetPartyMemberByName(const char* name) const;
    PARTY_MEMBER GetPartyMemberAt(int position) const;
    int GetPartyMemberAccountId(const char* name) const;
    int GetPartyMemberCount() const { return static_cast<int>(m_partyMembers.size()); }
    int CountActivePartyMembers() const;

    void AddFriend(PARTY_MEMBER member);
    int RemoveFriend(int charId);
    void ClearFriends() { m_friends.clear(); }
    PARTY_MEMBER GetFriendAt(int position) const;
    int GetFriendCount() const { return static_cast<int>(m_friends.size()); }
    void SetFriendName(int charId, const char* name);
    // Whisper partners whose names are still asked for, by character id: their name
    // answer goes to the whisper windows once.
    std::set<uint32_t> m_pendingWhisperNames;
    // Characters whose names chat lines wait for (the makers of linked items shown
    // nameless, filled by the chat window through AddToIdSet): their name answer has the
    // chat windows lay their lines out again, once (ReleaseIdWithNotice).
    std::set<int> m_wantedNameIds;
    int SetFriendState(int accountId, int charId, uint8_t offline);
    void GreetFriends(const char* text);
    void RefreshMessengerWindow();
    void RefreshPartyWindows();

    // ---- Skill lists and use levels --------------------------------------------------
    bool AddGuildSkill(const CSkillInfo& info);
    bool AddHomunSkill(const CSkillInfo& info, bool refresh);
    bool AddMercSkill(const CSkillInfo& info, bool refresh);
    bool AddPlayerSkillEx(const CSkillInfo& info, bool refresh, bool takeType);
    bool AddPlayerSkill(const CSkillInfo& info, bool refresh) { return AddPlayerSkillEx(info, refresh, true); }
    void UpdatePlayerSkill(const CSkillInfo& info);
    void UpdateAddedSkill(const CSkillInfo& info);
    void RemoveAddedSkill(int skillId);
    CSkillInfo GetSkillInfo(int skillId) const;
    CSkillInfo GetGuildSkillAt(int n) const;
    CSkillInfo GetHomunSkillAt(int n) const;
    CSkillInfo GetMercSkillAt(int n) const;
    CSkillInfo* FindPlayerSkill(int skillId);
    int GetAnySkillUseLevel(int skillId) const;
    int GetSkillUseLevel(int skillId) const;
    int GetHomunSkillUseLevel(int skillId) const;
    int GetMercSkillUseLevel(int skillId) const;
    void SetHomunSkillUseLevel(int skillId, int level);
    void SetMercSkillUseLevel(int skillId, int level);
    static void MakeDisplayCode(std::string* out, int number);
    // Level-selectable skills (their shortcut is told apart by level). Defaults to none;
    // the skill subsystem installs its test.
    using LevelUseTest = bool (*)(int skillId);
    void SetLevelUseTest(LevelUseTest test) { m_levelUseTest = test; }
    // The skill's use level is chosen by the player (the test above).
    bool IsLevelUseSkill(int skillId) const { return m_levelUseTest && m_levelUseTest(skillId); }

    // ---- Toggles, option requests and text helpers -----------------------------------
    void SetPetAutoFeed(bool on);
    void SetHomunAutoFeed(bool on);
    void SendPetOptionFlag(bool on);
    void SendHomunOptionFlag(bool on);
    static std::vector<uint8_t> MakeOptionRequest(int kind, bool on);
    void SetRankingDisplay(bool on, const uint8_t* block88);
    void AddToIdSet(int id) { m_wantedNameIds.insert(id); }
    void ReleaseIdWithNotice(int id, const char* name);
    const char* GetCurrentMapDisplayName() const;
    const char* GetMapDisplayName(const char* rswName) const;
    int GetWeightPercent() const;
    // False while the skill's cooldown, or the one every skill shares (577), ends more
    // than 100 ms from now.
    bool IsSkillReady(int key) const;
    static const char* ToRswName(const char* mapName);
    static void ClearFlagBit40(int* flags);
    static int IsSimilarText(const char* first, const char* second);
    static bool IsNumericText(char* text);

    // ---- Job ids and families --------------------------------------------------------
    static int JobTableIndex(int job) { return job <= 3950 ? job : job - 3950; }
    static bool IsPcJob(int job);
    static bool IsPcJobId(int job) { return IsPcJob(job); }
    static bool IsNpcJob(int job);
    static bool IsHomunculusJob(int job);
    static bool IsHomunOrMercJob(int job);
    static bool IsHomunculusSJob(int job);
    static bool IsMercOrHomunSJob(int job);
    static bool IsKagerouOboroJob(int job);
    static bool IsSpecialMonsterJob(int job);
    static bool IsHighJob(int job);
    static bool IsClassOrHighJob(int job);
    static bool IsRuneKnightTierJob(int job);
    static bool IsDragonKnightTierJob(int job);
    static bool IsExpandedAdvancedJob(int job);
    static bool IsSuperNovice(int job);
    static bool IsSuperNoviceFamily(int job);
    static bool IsExpandedSuperNovice(int job);
    static bool IsHyperNovice(int job);
    static bool IsDoramJob(int job);
    static bool IsBabyJob(int job);
    static bool IsOrdinaryNpcClass(int job);
    static bool IsSpecialNpcJob(int) { return false; }
    static bool IsBardDancerJob(int job, bool female);
    static bool IsMonsterJob(int spriteJob);
    bool IsMonsterActor(int actorId) const;
    bool IsNpcActorOrJob(int actorId, int job) const;
    int GetMountedJob() const;
    // The mounted or costume form of a job as the option bits and the mado-gear kind say;
    // GetMountedJob is this for the player's own job and option.
    static int MountedJobOf(int job, uint32_t option, int madoGearKind);
    // The jobs mounted on a bird (the mounted forms of the riding bit).
    static bool IsBirdMountedJob(int job);
    static int GetAllJobMountId(int job);
    static int GetBaseJobOfMount(int job);
    // The display name of a job: a player job is named by its unmounted base job, in the
    // form of the sex (-1: the player's own) where the scripts give one.
    const char* GetJobName(int job, int sex = -1);
    static float GetJobBodyScale(int job);
    int GetMaxBaseLevel(int job) const;
    // One value of the service's external settings by its key (0 when unknown).
    int GetExternalSetting(const char* name) const { return m_externalSettings.Get(name); }
    int GetMaxJobLevel(int job) const;
    static const char* MaxBaseLevelKey(int job);
    static const char* MaxJobLevelKey(int job);
    int GetJobInheritValue(int job) const;
    static float GetMotionSpeedFactor(int job, int a, int weaponClass, int mode);
    void SetJob(int job);

    // Option bits of an actor's state word.
    static bool HasNoOption(uint32_t option) { return option == 0; }
    static bool HasOptionBit(uint32_t option, int bit) { return ((option >> bit) & 1u) != 0; }
    static bool OptionBitChanged(uint32_t oldOption, uint32_t newOption, int bit)
    {
        return (((oldOption ^ newOption) >> bit) & 1u) != 0;
    }
    static bool HasOptionBit0(uint32_t o) { return HasOptionBit(o, 0); }
    static bool HasOptionBit1(uint32_t o) { return HasOptionBit(o, 1); }
    static bool HasOptionBit2(uint32_t o) { return HasOptionBit(o, 2); }
    static bool HasOptionBit4(uint32_t o) { return HasOptionBit(o, 4); }
    static bool IsRidingOption(uint32_t o) { return HasOptionBit(o, 5); }
    static bool HasOptionBit6(uint32_t o) { return HasOptionBit(o, 6); }
    static bool HasOptionBit11(uint32_t o) { return HasOptionBit(o, 11); }
    static bool HasOptionBit12(uint32_t o) { return HasOptionBit(o, 12); }
    static bool HasOptionBit13(uint32_t o) { return HasOptionBit(o, 13); }
    static bool HasOptionBit14(uint32_t o) { return HasOptionBit(o, 14); }
    static bool HasOptionBit15(uint32_t o) { return HasOptionBit(o, 15); }
    static bool HasOptionBit16(uint32_t o) { return HasOptionBit(o, 16); }
    static bool HasOptionBit17(uint32_t o) { return HasOptionBit(o, 17); }
    static bool HasOptionBit18(uint32_t o) { return HasOptionBit(o, 18); }
    static bool IsDragonOption(uint32_t o) { return HasOptionBit(o, 19); }
    static bool HasOptionBit20(uint32_t o) { return HasOptionBit(o, 20); }
    static bool HasOptionBit21(uint32_t o) { return HasOptionBit(o, 21); }
    static bool HasOptionBit22(uint32_t o) { return HasOptionBit(o, 22); }
    static bool IsDragonVariant1(uint32_t o) { return HasOptionBit(o, 23); }
    static bool IsDragonVariant2(uint32_t o) { return HasOptionBit(o, 24); }
    static bool IsDragonVariant3(uint32_t o) { return HasOptionBit(o, 25); }
    static bool IsDragonVariant4(uint32_t o) { return HasOptionBit(o, 26); }
    static bool HasOptionBit27(uint32_t o) { return HasOptionBit(o, 27); }
    static bool HasOptionBit28(uint32_t o) { return HasOptionBit(o, 28); }
    static bool OptionBit0Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 0); }
    static bool OptionBit1Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 1); }
    static bool OptionBit2Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 2); }
    static bool OptionBit4Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 4); }
    static bool RidingOptionChanged(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 5); }
    static bool OptionBit6Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 6); }
    static bool OptionBit11Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 11); }
    static bool OptionBit13Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 13); }
    static bool OptionBit15Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 15); }
    static bool OptionBit17Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 17); }
    static bool DragonOptionChanged(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 19); }
    static bool OptionBit20Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 20); }
    static bool OptionBit21Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 21); }
    static bool OptionBit22Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 22); }
    static bool DragonVariant1Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 23); }
    static bool DragonVariant2Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 24); }
    static bool DragonVariant3Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 25); }
    static bool DragonVariant4Changed(uint32_t a, uint32_t b) { return OptionBitChanged(a, b, 26); }

    // ---- Name and membership tests ---------------------------------------------------
    static bool IsBlankPadded(const char* text);
    static bool IsAsciiText(const char* text);
    bool IsFriendName(const char* name) const;
    bool IsGuildMember(int accountId) const;
    bool IsGuildMemberByCharId(int charId) const;
    bool IsGuildMemberName(const char* name) const;
    bool IsLikeGuildMemberName(const char* text) const;
    bool IsLikeFriendName(const char* text) const;
    bool IsAccountCharacterName(const std::string& name) const;
    // Exact match with the player, a friend or a guild member; a name's content never
    // makes a sender known.
    bool IsKnownSenderName(const std::string& name) const;

    // ---- Window refreshes, privilege and common sprites ------------------------------
    void RefreshStatusWindows();
    void RefreshHomunWindow();
    void RefreshMercWindow();
    void RefreshJobWindows();
    void UpdateWindows();
    void RefreshHomunSkillWindows();
    void RefreshMercSkillWindows();
    void RefreshSkillWindows();
    // Display only: what an account may do is the servers' decision. Kind 7 for the
    // administrator list; on the home service kinds 5, 2 and 1 for the deployment's
    // privileged accounts (the client information's, by their place in its list).
    bool HasAccountPrivilege(int kind) const;
    static bool IsDefaultService();
    bool IsScreenWaveHeld() const;
    void PreloadCommonSprites();
    void UnloadCommonSprites();
    bool HasMiniPartyEntries() const { return !m_miniPartyInfo.empty(); }
    int GetMapObjectLight(const char* mapName) const;

    // ---- Actor tests and look switches -----------------------------------------------
    bool IsMyHomun(int actorId) const { return actorId != -1 && actorId == m_homunId; }
    bool IsMyMerc(int actorId) const { return actorId != -1 && actorId == m_mercId; }
    bool IsMyPet(int actorId) const { return actorId != -1 && actorId == m_petId; }
    bool IsOwnedActor(int actorId) const;
    bool IsPartyMember(int accountId, bool loggedInOnly) const;
    bool IsOwnGuildId(int guildId) const;
    static bool IsAttackActionType(int actionType) { return actionType == 0 || actionType == 4; }
    void SetTransformJob(int job, int slot);
    void ClearTransformJobs(bool clearSlot2, bool clearSlot1, bool clearSlot0);
    int SetSex(int sex);
    void SetNoticeToggle(char on);

    // ---- Item and skill tests --------------------------------------------------------
    static bool IsUsableTabItemType(int type);
    static bool IsUnstackableItemType(int type);
    static bool IsEtcTabItemType(int type);
    static bool IsItemType18(int type) { return type == 18; }
    static bool IsCostumeLocation(int location);
    static bool IsHomunSkill(int skillId);
    static bool IsMercSkill(int skillId);
    static bool IsHiddenNameSkill(int skillId);
    static bool IsSpPercentSkill(int skillId);
    bool UnequipCostumeLocation(int location);
    void InitSkillTree();

    // ---- Skill effects, casting and hit-effect tables ----------------------------------
    // The actors, effects, sounds and skill actions these reach; null restores the
    // built-in "nothing exists" host.
    void SetSkillEffectHost(CSkillEffectHost* host) { m_skillEffectHost = host; }
    bool HasSkillEffectHost() const { return m_skillEffectHost != nullptr; }
    CSkillEffectHost& SkillEffectHost() const;
    // Caster-side effects and sound from the skill-effect data files; false when they do
    // not describe the skill. Either actor may be null.
    bool LaunchSkillEffectInfo(int skillId, CGameActor* caster, CGameActor* target);
    // Effects and sound of a skill that reached its target: the data files' answer, else
    // the built-in table. Nothing without both actors.
    void LaunchSkillTargetEffects(int skillId, int hitCount, CGameActor* caster, CGameActor* target);
    bool LaunchSkillTargetEffectInfo(int skillId, CGameActor* target);
    int GetLuaBeginEffectId(int skillId);
    // True tells the caller that the skill is handled and its own ground effects are skipped.
    bool LaunchSkillGroundEffectInfo(int skillId, float x, float y, float z);
    // Effect (-1: none) and motion (-1: unchanged) while a skill is cast; may play a sound.
    void GetSkillCastEffect(int skillId, int* effectId, int* motion, int element);
    void GetSkillUseEffect(int skillId, int* effectId, int* motion);
    void BuildSkillHitEffectTables();
    int GetSkillHitEffectA(int skillId) const;
    int GetSkillHitEffectB(int skillId) const;

    // ---- Actor, target and item-view lookups -----------------------------------------
    bool HasActor(int aid) const;
    // The local player's actor is in state 3 (false without a game mode, world or player).
    bool IsPlayerInState3() const;
    int GetItemViewId(int itemId) const;
    int GetItemViewNumber(int itemId) const;
    // The item data installs the lookup of an item's view number.
    using ItemViewLookup = int (*)(int itemId);
    void SetItemViewLookup(ItemViewLookup lookup) { m_itemViewNumber = lookup; }
    bool HasItemViewLookup() const { return m_itemViewNumber != nullptr; }
    static bool IsSpecialViewId(int id) { return id == 331 || id == 1931 || id == 2171; }
    static int GetJobForSpritePath(int job) { return job; }
    int64_t GetActorMarkA(int64_t aid) const;
    int64_t GetActorMarkB(int64_t aid) const;
    int FindPairValue(int id) const;
    void SetPairValue(int id, int value);
    // Status values the server sends one at a time: types 13..18 as a base and bonus
    // pair each, types 219..224 (the trait values) as a base in the parameter map, which
    // the status window draws (missing: 0), with a bonus beside it. Storing any other
    // type does nothing and answers false.
    bool SetStatusValue(int type, int base, int bonus);
    std::pair<int, int> GetStatusPair(int type) const;
    int GetStatusValueBonus(int type) const;
    // A value of the parameter map (the trait values and their derived values, ids 219 to
    // 233); an id not yet present is inserted as 0.
    int GetParamValue(int id) { return m_intTable[id]; }
    // The actor menu's level-link entry: a player of level 70 or more (not of the baby
    // family, and while the feature flag is on) for a party member in view of level 50 or
    // less who is neither of the baby family nor of jobs 4001..4021.
    bool IsEligiblePartyTarget(int aid) const;

    // ---- Prohibition log, mini-party file, emblem cache -------------------------------
    struct PROHIBITION_RECORD
    {
        int aid = 0;
        int charId = 0;
        int minutes = 0;
        int date = 0;
        int time = 0;
        char name[32] = {};
        char serverName[32] = {};
    };
    struct MiniPartyEntry
    {
        int flag = 1;
        int accountId = 0;
        int value = 0;
    };
    void AddProhibitionLog(int aid, int minutes);
    int RemoveProhibitionLog(int aid, unsigned minutes);
    void LoadProhibitionLog();
    int CountProhibitionsOf(int aid);
    std::string GetProhibitionLogPath() const;
    void LoadMiniPartyInfo();
    bool SaveMiniPartyInfo() const;
    void AddMiniPartyEntry(int accountId, int value);
    void SetMiniPartyValue(int accountId, int value);
    void RemoveMiniPartyEntry(int accountId);
    void GetMiniPartyInfo(MiniPartyEntry* out, int accountId) const;
    void ClearMiniPartyInfo() { m_miniPartyInfo.clear(); }
    // A server name as a file-name part: letters, digits and '-' kept, every other byte ~XX.
    static std::string MakeSafeFileToken(const std::string& text);
    static bool ContainsControlChar(const std::string& text);
    static char* UnderscoreToSpace(const char* src, char* dst);

    // ---- Hotkeys and shortcut bars ----------------------------------------------------
    static constexpr int kShortcutsPerBar = 36;
    struct HotKeyInfo
    {
        int key = 0;
        int modifier = 0;
        std::string name;
        std::string description;
    };
    // One shortcut as packet 0x0B20 carries it (7 bytes: isSkill, id, level).
    struct ShortcutEntry
    {
        uint8_t isSkill = 0;
        int32_t id = 0;
        int16_t level = 0;
    };
    HotKeyInfo* GetHotKey(HotKeyInfo* out, int tab, int index) const;
    int GetHotKeyListSize(int tab) const;
    int GetOriginalHotKeyIndex(int tab, int position) const;
    int GetOriginalHotKeyListSize(int tab) const;
    static int CountReservedHotKeys(int tab, int count);
    void ResetDefaultHotKeys();
    int GetShortcutSlotIndex(int slot, int bar) const;
    void ClearShortcutBar0();
    void ClearShortcutBar1();
    void ClearShortcutBarExtra();
    // Takes packet 0x0B20; false (and nothing changed) for a short packet or a bar other
    // than 0 and 1.
    static constexpr size_t kShortcutListSize = 5 + 7 * kShortcutsPerBar;
    bool ReadShortcutList(const uint8_t* packet, size_t length);
    // Stores an entry at a display index (column + 9 x row) of bar 0 or 1, or empties it
    // (id 0), and announces each change to the game mode (message 313, which sends it to
    // the server); a new entry first leaves the other slots of its stored row.
    void SetShortcut(char isSkill, int id, short level, int slot, int bar);
    // The same for the two quick slots (announced as 36 and 37 of bar 0).
    void SetExtraShortcut(char isSkill, int id, short level, int index);
    void ClearGuildSkillShortcuts();
    void ClearShortcutItemIds();
    int GetShortcutItemId(int index) const;
    const char* GetShortcutItemText(int index) const;
    void ResetShortcutItemTexts();
    void SetShortcutItemName(const char* name, int index);
    void SetShortcutItem(const char* name, int itemId, int index);
    void SetShortcutItemId(int itemId, int index);

    // ---- Achievements, tracing list and titles ---------------------------------------
    struct ACHIEVE_RECORD
    {
        static constexpr size_t kSize = 50;
        int id = 0;
        uint8_t completed = 0;
        std::array<int, 10> objectives{};
        int completedTime = 0;
        uint8_t rewarded = 0;
        // Reads the 50-byte little-endian record; false when it is short.
        static bool Read(const uint8_t* bytes, size_t length, ACHIEVE_RECORD* out);
    };
    struct ACHIEVE_STATE
    {
        uint8_t known = 0;
        uint8_t completed = 0;
        std::array<int, 10> objectives{};
        int completedTime = 0;
        uint8_t rewarded = 0;
        short year = 0, month = 0, day = 0;
    };
    struct ACHIEVE_TRACING_LINE
    {
        std::string text;
        bool done = false;
    };
    struct ACHIEVE_TRACING_INFO
    {
        // 1 while the tracing window shows the entry's lines.
        uint8_t expanded = 0;
        uint8_t completed = 0;
        int id = 0;
        std::string name;
        std::vector<ACHIEVE_TRACING_LINE> lines;
    };
    void SetAchievementState(const ACHIEVE_RECORD& record);
    ACHIEVE_STATE* GetAchievementState(ACHIEVE_STATE* out, int achievementId) const;
    static void SplitCompletionDate(int time, short* year, short* month, short* day);
    bool ToggleAchievementTracking(int achievementId);
    bool HasTracingAchievements() const { return !m_tracingAchievements.empty(); }
    bool IsTracingAchievement(int achievementId) const;
    // The pinned achievements in pin order (at most three), as the tracing window shows them.
    const std::vector<ACHIEVE_TRACING_INFO>& TracingAchievements() const { return m_tracingAchievements; }
    // Folds or unfolds the lines of a pinned achievement; false when it is not pinned.
    bool ToggleTracingExpanded(int achievementId);
    void UpdateTracingAchievement(int achievementId);
    int AddRewardTitle(int achievementId);
    void AddNewTitle(int titleId);
    void GetLatestAchievements(int* second, int* latest) const;
    std::string* GetTitleString(std::string* out, int titleId) const;

    // ---- Hit sounds, weapon names and NPC marker radius ------------------------------
    // A player job sounds like its armour; any other actor like the player's weapon.
    // Null when the weapon type has no sound.
    const char* GetHitWaveName(int job) const;
    const char* GetWeaponHitWaveName(int weaponId) const;
    static const char* GetElementHitWaveName(int element) { return CHitSoundTable::GetElementHitWaveName(element); }
    int GetRealWeaponId(int weaponId) const { return CHitSoundTable::GetRealWeaponId(m_sessionLua, weaponId); }
    // The weapon-class name of an item for weapon sprite paths; "" when the data has none.
    const char* GetWeaponNameByClass(int itemId) const;
    float GetNpcLocationRadius(int job, bool mounted) const;

    // ---- Map information: properties of the current map type ------------------------
    // Reads "MapInfoTable.scp" into the map property manager (once, by the manager
    // factory after that manager exists).
    void LoadMapInfoTable();
    int HasMapProperty7() const { return GetMapProperty(7); }
    int HasMapProperty8() const { return GetMapProperty(8); }
    int HasMapProperty9() const { return GetMapProperty(9); }
    int HasMapProperty15() const { return GetMapProperty(15); }
    int HasMapProperty16() const { return GetMapProperty(16); }
    int HasMapProperty17() const { return GetMapProperty(17); }
    int HasMapProperty18() const { return GetMapProperty(18); }
    int HasMapProperty19() const { return GetMapProperty(19); }
    int IsBattlefieldMap() const;
    int GetWorldMapFlag() const;
    // The session's side of a map-property packet: the new type, minimal effects (the
    // player's choice or property 15) and the flags of properties 16 to 18. The world's
    // flags (properties 9 and 19) are the caller's.
    void SetMapPropertyType(int type);
    // The minimal-effects chat command: both values become the opposite of the one in
    // force; answers the new value.
    int ToggleMinEffect();

    // ---- Pet and monster talk tables, monster skill motions -------------------------
    void LoadTalkTables() { m_talkTables.Load(); }
    // action -1 when the monster has no entry for the skill; 0 and 0 (with two boxes for
    // accounts of privilege kind 1) when the entry is incomplete.
    void GetMonsterSkillInfo(const char* monsterName, int skillId, int* action, int* loopType);
    // One talk line of the monster aid of class job, as the chat shows it; empty when the
    // table has none or the monster has no name card.
    std::string GetMonsterTalk(int job, int kind, int skillId, int aid);
    static const char* GetMonsterTalkKindName(int kind) { return CMonsterActionTalk::GetKindName(kind); }
    // One line of the pet talk table for the pet class, hunger level and action, chosen
    // at random among its alternatives; empty when the table has none.
    std::string GetPetTalkText(int petClass, int hungerLevel, int action);

    // ---- Pet state and pet queries ----------------------------------------------------
    static int GetHungerLevel(int fullness);
    static int GetIntimacyLevel(int intimacy);
    // The names are code-page texts of at most 32 bytes with their terminator.
    static void GetHungerName(int fullness, char* out);
    static void GetIntimacyName(int intimacy, char* out);
    static const char* GetPetActionName(int action);
    static const char* GetPetTalkName(int petClass);
    void ResetPetEmotionTable();
    int GetPetEmotionValue(int hungerLevel, int intimacyLevel, int action) const;
    int GetPetTalkKey(int petClass, int action, int hungerLevel) const;
    static bool IsPetEgg(int itemId);
    void ResetPetClassAndEgg();
    bool CheckPetTalkInterval(int64_t intervalMs);
    // The shown talk line: the speaker's name, " : " and the line, words swapped for a
    // female owner when asked; empty when the speaker has no name.
    std::string FormatTalkLine(const std::string& text, int aid, bool substitute) const;
    const char* GetPetAccActName(int accessoryId) const;
    std::string GetPetIllustName(int petClass, bool accessoryWorn = true) const;
    const char* GetPetString(int petClass) const;
    int GetPetFood(int petClass) const;
    int GetPetJobByEggItem(int eggItemId) const;
    bool IsPetAccessory(int itemId) const;

    // ---- Status icons and the player's active statuses ---------------------------------
    // An active status icon: its id, the tick it ends at (999999: never) and the value,
    // total and remaining time of a timed status (0 for an untimed one).
    struct PlayerStatus
    {
        int statusId = 0;
        uint32_t endTime = 0;
        int value = 0;
        int totalTime = 0;
        int remainingTime = 0;
    };
    // The image of a status in a display group: the Lua data first, then the built-in
    // table; null when the status shows nothing in that group.
    const char* GetEFSTImgFileName(int statusId, int group) const;
    static std::array<int, 100> MakeNoShownStatusIcons()
    {
        std::array<int, 100> ids{};
        ids.fill(-1);
        return ids;
    }
    bool HasPlayerStatus(int statusId) const;
    bool HasPlayerStatus2(int statusId) const { return HasPlayerStatus(statusId); }
    bool HasPlayerStatus107() const { return HasPlayerStatus(107); }
    bool HasPlayerStatus29() const { return HasPlayerStatus(29); }
    std::string* FormatAirplaneTimeLeft(std::string* out) const;

    // ---- Start-up tables, Lua data files and service settings ------------------------
    bool LoadTables();
    void ReloadLanguageTables();
    void LoadLuaFiles();
    void LoadNavigationFiles();
    void LoadExternalSettings();
    std::string GetAssistAddress() const;
    void LoadOptions();
    bool SaveOptions();
    // Where a save of the saved file hostPath writes: the file itself, or for one that was
    // there and did not load as the client's own (a link to another program's file, a
    // damaged file) the file beside it, "<hostPath>.new", which the first such save of a
    // run says on standard error.
    std::string SaveFileTarget(const std::string& hostPath);
    void LoadDamageSkinInfo();
    CSessionOptions* Options() const { return m_options.get(); }
    const char* GetBgmName(const char* mapName) const { return m_mapTables.GetBgmName(mapName); }
    bool IsIndoorMap(const char* mapName) const { return m_mapTables.IsIndoorMap(mapName); }
    const std::vector<std::string>* FindFogParameter(const char* mapName, int* found) const
    {
        return m_mapTables.FindFogParameter(mapName, found);
    }
    const std::vector<std::string>* FindViewPoint(const char* mapName, int* found) const
    {
        return m_mapTables.FindViewPoint(mapName, found);
    }
    bool IsMinimapAllowed() const;
    bool ScaleWorldMapRects(int width, int height) { return m_mapTables.ScaleWorldMapRects(width, height); }
    // Loaders of the start-up order whose tables live elsewhere in the session.
    void LoadChatMacros();

    // ---- Chat macros and emotion commands ----------------------------------------------
    // A typed line whose first word Lua "ReqEmotionByMsgStr" knows as an emotion.
    bool IsEmotionCommand(const char* text) const;
    // Parses one typed line into a command id and up to three argument texts (see
    // CChatCommandTable), with the client's volumes, game mode and chat text behind it.
    int ParseChatCommand(const char* line, int* id, std::string args[3]) const;
    // How many times the chat command tables were filled (see CChatCommandTable::Builds).
    uint32_t ChatCommandBuilds() const { return m_chatCommands.Builds(); }
    // What the parser reads and writes in the running client; null: nothing.
    IChatCommandHost* m_chatCommandHost = nullptr;

    // ---- Sprite and palette path requests ----------------------------------------------
    // Look values, the caller's or the player's own, go to the sprite-path builder
    // (CUIResourceMgr unless another builder is installed); each fills out and returns it.
    void SetSpritePathBuilder(ISpritePathBuilder* builder) { m_spritePaths = builder; }
    // The character's sex; refreshes the copy m_sex.
    int GetSex();
    std::string* GetBodyActName(std::string* out, int job, int sex, int costumeFlag, int mode);
    std::string* GetBodySprName(std::string* out, int job, int sex, int costumeFlag, int mode);
    std::string* GetBodyPaletteName(std::string* out, int job, int sex, int palette, int costumeFlag, int mode);
    std::string* GetHeadActName(std::string* out, int job, int sex, int* head);
    std::string* GetHeadSprName(std::string* out, int job, int sex, int* head);
    std::string* GetHeadPaletteName(std::string* out, int head, int job, int sex, int palette);
    std::string* GetAccessoryActName(std::string* out, int job, int sex, int accessoryId);
    std::string* GetAccessorySprName(std::string* out, int job, int sex, int accessoryId);
    std::string* GetImfName(std::string* out, int job, int sex, int head);
    std::string* GetShieldActName(std::string* out, int job, int sex, int shieldItemId);
    std::string* GetShieldSprName(std::string* out, int job, int sex, int shieldItemId);
    std::string* GetRobeActName(std::string* out, int robe, int job, int sex, bool useMount);
    std::string* GetRobeSprName(std::string* out, int robe, int job, int sex, bool useMount);
    std::string* GetPlayerHeadActName(std::string* out);
    std::string* GetPlayerHeadSprName(std::string* out);
    std::string* GetPlayerHeadPaletteName(std::string* out);
    std::string* GetPlayerImfName(std::string* out);
    // "몬스터\<job name>.act" / ".spr"; empty for a job without a name or a file the
    // resource manager does not know.
    std::string* GetMonsterActName(std::string* out, int job);
    std::string* GetMonsterSprName(std::string* out, int job);
    // Lua "IsTopLayer" for the garment (-1: the player's); false when the call fails.
    bool IsTopLayer(int robeId = -1);
    // Lua "_New_DrawOnTop" or "DrawOnTop" with the player's garment, sex and job; true
    // when the call fails.
    bool IsGarmentDrawnOnTop(int a, int b, bool mountedJob);
    // Only a kind of 0 changes: type + 1 for types 1..6, else 1.
    static void DefaultPaletteKind(int* kind, int type);
    // Whether an attack of this sprite job and sex with these weapons (classes, or item
    // ids for two weapons) swings the second attack action; the item descriptions give
    // the view numbers and Lua "GetRealWeaponId" the class.
    bool UsesAlternateAttackMotion(int job, int sex, int rightWeapon, int leftWeapon) const;
    // The layer action's motion that goes with a body frame when the layer has a whole
    // multiple of the body's motions; null otherwise or without both actions.
    static const CMotion* GetLayerFrame(const CActRes* base, const CActRes* layer, int action, int bodyFrame,
                                        int startTime, int* outFrame);

    // ---- Replay snapshot ---------------------------------------------------------------
    // Ten groups of tagged records, one per replay section (3, 4, 6..13). Writers give one
    // group each (the reserved section 11 none); readers restore the members they meet and
    // answer the offset past the group's end marker, or -1 when the vector is empty, does
    // not start with the group or holds a record that runs past its end (nothing is then
    // changed). Lists read from a group are appended to.
    void SetSnapshotHost(CSnapshotHost* host);
    CSnapshotHost& SnapshotHost() const;
    std::vector<uint8_t> WriteAccountSnapshot() const;
    std::vector<uint8_t> WriteStatusSnapshot() const;
    std::vector<uint8_t> WriteQuestSnapshot() const;
    std::vector<uint8_t> WritePartySnapshot() const;
    std::vector<uint8_t> WriteItemSnapshot() const;
    std::vector<uint8_t> WriteCompanionSnapshot() const;
    std::vector<uint8_t> WriteMemorialSnapshot() const;
    std::vector<uint8_t> WriteReservedSnapshot() const { return {}; }
    std::vector<uint8_t> WriteEntryQueueSnapshot() const;
    std::vector<uint8_t> WriteHotkeySnapshot() const;
    int ReadAccountSnapshot(const std::vector<uint8_t>& bytes);
    int ReadStatusSnapshot(const std::vector<uint8_t>& bytes);
    int ReadQuestSnapshot(const std::vector<uint8_t>& bytes);
    int ReadPartySnapshot(const std::vector<uint8_t>& bytes);
    int ReadItemSnapshot(const std::vector<uint8_t>& bytes);
    int ReadCompanionSnapshot(const std::vector<uint8_t>& bytes);
    int ReadMemorialSnapshot(const std::vector<uint8_t>& bytes);
    int ReadReservedSnapshot(const std::vector<uint8_t>& /*bytes*/) { return 0; }
    int ReadEntryQueueSnapshot(const std::vector<uint8_t>& bytes);
    int ReadHotkeySnapshot(const std::vector<uint8_t>& bytes);
    // By replay section number; an unknown section writes nothing and reads as -1.
    std::vector<uint8_t> WriteSnapshotSection(int section) const;
    int ReadSnapshotSection(int section, const uint8_t* data, size_t size);
    static void WritePartyListSnapshot(std::vector<uint8_t>& out, const std::list<PARTY_MEMBER>& list);
    static void WriteItemListSnapshot(std::vector<uint8_t>& out, const ItemList& list);
    // A list record's data, group after group; false (and the list unchanged) when a
    // group is damaged or the data holds more than kMaxSnapshotListItems groups.
    static constexpr size_t kMaxSnapshotListItems = 4096;
    static bool ReadPartyListSnapshot(std::list<PARTY_MEMBER>& list, const uint8_t* data, size_t length);
    static bool ReadItemListSnapshot(ItemList& list, const uint8_t* data, size_t length);
    // Fills slots 0, 1, ... (at most ten); false (and the array unchanged) when damaged.
    static bool ReadItemArraySnapshot(TenItems& slots, const uint8_t* data, size_t length);
    // The skill-list packets 0x010F (player), 0x0235 (homunculus) and 0x029D (mercenary);
    // empty for any other id, and for a list too long for the packet's 16-bit length.
    std::vector<uint8_t> MakeSkillListPacket(short packetId) const;
    static bool BuildSkillListPacket(std::vector<uint8_t>& out, short packetId, const std::list<CSkillInfo>& skills);
    // The 29-byte status change 0x0983 of status type 673 with the equip-window value.
    std::vector<uint8_t> MakeStatusChangePacket() const;

    // =================================================================================
    // Members, by role.

    // -- Skills
    std::list<CSkillInfo> m_guildSkills;
    CPlayerSkillBundle m_playerSkills;
    std::list<CSkillInfo> m_homunSkills;
    std::list<CSkillInfo> m_mercSkills;
    std::vector<int> m_guildSkillUseLevels = std::vector<int>(20, 0);
    std::vector<int> m_homunSkillUseLevels = std::vector<int>(61, 0);
    std::vector<int> m_mercSkillUseLevels = std::vector<int>(258, 0);

    // -- Shortcut items and bars
    uint8_t m_shortcutItemPage = 0;
    std::array<std::string, kShortcutsPerBar> m_shortcutItemTexts;
    std::array<int, kShortcutsPerBar> m_shortcutItemIds{};
    std::array<std::array<ShortcutEntry, kShortcutsPerBar>, 2> m_shortcutBars{};
    int m_shortcutPage1 = 0;
    std::array<ShortcutEntry, 2> m_shortcutBarExtra{};
    int m_shortcutPage0 = 0;

    // -- Window and option flags
    int m_isSimpleSkillWnd = 0;
    int m_bShowSkillDescript = 1;

    // -- Owned-actor marks and the per-actor pair vector
    std::map<int64_t, int64_t> m_ownedActorMarks;
    std::map<int64_t, int64_t> m_ownedActorMarksB;
    std::vector<std::pair<int, int>> m_pairValues;

    // -- Server tick and latency
    int m_serverTickBase = 0;
    int m_latency = 0;
    std::list<int> m_latencySamples;
    int m_serverTickMisses = 0;
    uint32_t m_clockBase = 0;
    uint32_t m_resetTick = 0;

    // -- Map identity
    std::string m_currentMapName;
    std::array<int, 4> m_mapEntryCounters{};
    int m_mapPropertyType = 0;
    std::string m_serverName;
    std::string m_selectedServerName;
    int m_battlefieldScoreA = -1;
    int m_battlefieldScoreB = -1;

    // -- Account and character identity, look and status
    int m_accountId = 0;
    int m_charId = 0;
    int m_jobId = 0;
    int m_sex = 0;
    int m_sexValue = 0;
    int m_headStyle = 0;
    int m_headPalette = 0;
    int m_bodyPalette = 0;
    int m_robeId = 0;
    uint32_t m_playerOption = 0;
    std::array<int, 3> m_playerStates{};
    int m_madoGearKind = 0;
    uint8_t m_hasNewLayerTables = 0;
    int m_hp = 0, m_maxHp = 0, m_sp = 0, m_maxSp = 0;
    int m_baseLevel = 0;
    int m_jobLevel = 0;
    int m_weight = 0, m_maxWeight = 0;
    // The weight share (%) the server warns at (0x0ADE); 0 until it sends one above 0.
    int m_weightWarningPercent = 0;
    // The share from which the windows show the weight in red: the server's, or 50 while
    // it has sent none.
    int WeightThresholdPercent() const { return m_weightWarningPercent > 0 ? m_weightWarningPercent : 50; }
    MileageNotice m_mileage;
    std::array<int, 6> m_stats{};
    std::array<std::pair<int, int>, 6> m_statusPairs{};
    std::array<int, 6> m_statusValueBonuses{};
    // The plain player values the parameter packets carry (parameter ids 0, 3, 4, 9, 12
    // and 41..54), by parameter id, for the windows that show them.
    static constexpr int kPlainParamCount = 55;
    std::array<int, kPlainParamCount> m_plainParams{};
    float m_moveSpeed = 0.0f;
    std::array<int, 3> m_randomStatusValues{};
    int m_lowMemory = 0;
    // Set once the player learns skill 336 (0x0111); the actor menu offers the party
    // member of level 50 or less its entry only then.
    int m_skill336Learned = 0;
    // Above 0 while the player has a cart (the value of status 673): the equipment and
    // menu windows offer the cart, a state change empties it when 0 or less.
    int m_equipWindowValue = 0;
    int m_ammoIndex = 0;
    int m_swapAmmoIndex = 0;
    std::array<int, 3> m_transformJobs{-1, -1, -1};
    uint8_t m_noticeToggle = 0;
    // Set while the player is away and whispers get the auto-reply text; the chat command
    // flips it (its switch value is this int), Escape clears it while the auto-reply
    // window is open.
    int m_autoMessage = 0;
    // The text whispered back while the player is away.
    std::string m_autoMessageText;
    // Whisper acknowledgements still to be counted down instead of shown (the away
    // replies the client sends by itself).
    int8_t m_silentAckCount = 0;
    // Ten inventory indexes the session holds back from an exchange (0: the record is
    // free): an index among them is refused, and while any is held only money is added.
    static constexpr size_t kReservedItems = 10;
    std::array<int, kReservedItems> m_reservedItemIndexes{};
    bool IsInReservedSet(int index) const;
    int CountReservedSet() const;
    // Base levels from which the super-novice family's chant no longer works; unset
    // caps are never reached.
    int m_superNoviceLevelCap = INT_MAX;
    int m_expandedSuperNoviceLevelCap = INT_MAX;
    std::vector<std::string> m_accountCharNames;
    std::array<int, 6> m_loginFlags{};
    // -- Pet record
    int m_petRenamed = 0;
    std::string m_petName;
    int m_petAccessory = 0;
    int m_petClass = -1;
    int m_petLevel = 0;
    int m_petHunger = 0;
    int m_petIntimacy = 0;
    int m_petEggIndex = -1;
    int m_petPrevHunger = 0;
    int m_petEmotionTable[5][5][7] = {};
    int m_petTalkStamp = 0;

    // -- Companions
    int m_petId = -1;
    int m_homunId = -1;
    int m_mercId = -1;
    int m_thirdCompanionId = -1;
    std::string m_homunName;
    std::string m_mercName;
    // The six information values the companions' packets fill.
    std::array<int, 6> m_homunInfo{};
    std::array<int, 6> m_mercInfo{};
    HomunRecord m_homun;
    MercRecord m_merc;
    uint8_t m_petAutoFeed = 0;
    uint8_t m_homunAutoFeed = 0;
    // The item-comparison option of the options window: a click on an item link also shows
    // the equipped item it would replace.
    uint8_t m_itemCompare = 0;

    // -- Item lists
    ItemList m_inventory;
    ItemList m_npcShopItems;
    ItemList m_buyList;
    ItemList m_spareItemList;
    ItemList m_sellList;
    ItemList m_storage;
    ItemList m_cart;
    ItemList m_merchantShopItems;
    // The account id of the vendor whose shop the browsed-shop window (43) shows; 0 for none.
    int m_merchantShopOwnerId = 0;
    ItemList m_mirrorItems;
    ItemList m_myShopItems;
    ItemList m_shopPurchaseList;
    ItemList m_shopMakeItems;
    ItemList m_sentPurchaseList;
    std::vector<int> m_mirrorItemIds;
    std::array<ItemList, kCashShopTabs> m_cashShopTabs;
    // The store search's paging and the picked shop's markers; its results are the store
    // search's own (g_storeSearchMgr).
    struct StoreSearch
    {
        int pageA = 0, pageB = 0, indexA = -1, indexB = -1, indexC = -1;
        // The result window (181) is open: the next map opens it again. Its closing
        // clears the flag.
        int windowOpen = 0;
    } m_storeSearch;

    // -- Party and friends
    std::list<PARTY_MEMBER> m_partyMembers;
    std::list<PARTY_MEMBER> m_friends;
    std::string m_partyName;
    int m_partyShared = 0;
    int m_partyOther = 0;
    bool m_friendNoticeOn = true;
    uint8_t m_greetCounter = 0;

    // -- Ten-slot arrays, trade and mail
    TenItems m_equipment;
    TenItems m_viewedEquipment;
    TenItems m_costumeEquipment;
    TenItems m_viewedCostume;
    TenItems m_exchangeItems;
    TenItems m_exchangeOtherItems;
    int m_exchangeMoney = 0;
    int m_exchangeOtherMoney = 0;
    TenItems m_swapEquipment;
    TenItems m_swapCostume;
    std::array<ITEM_RECORD, kMailAttachments> m_mailAttachments;
    int m_mailAttachedAmount = 0;
    std::map<int, TransparentItem> m_transparentItems;

    // -- Random values carried in the snapshot
    std::array<int, 5> m_randomValues{};
    std::array<std::array<uint8_t, 48>, 5> m_randomBlocks{};

    // -- Values the replay snapshot carries (the packets that fill them give their meaning)
    std::array<int, 2> m_charIdTail{};
    CharacterBlock m_charBlock;
    LookBlock m_look;
    ViewedCharacterLook m_viewedLook;
    AccountExtras m_accountExtras;
    StatusExtras m_statusExtras;
    uint8_t m_partyFlag = 0;
    // 1 while the player stands on the asking side of a party-agency request; chooses the
    // wording of the agency results.
    int m_agencyRole = 0;
    std::string m_partyText;
    HomunBlock m_homunBlock;
    MercBlock m_mercBlock;
    std::array<int, 4> m_thirdCompanionValues{};
    MemorialBlock m_memorial;

    // -- The ten Alt+digit chat lines
    CChatMacroTable m_chatMacros;

    // -- Toggles and small tables
    int m_rankingScheduleId = -1;
    std::map<std::string, int> m_mapObjectLights;
    std::map<int, StateEntry> m_stateTable;
    std::map<int, int> m_intTable;

    // -- The player's active statuses (kept by the status-change packets)
    std::vector<PlayerStatus> m_playerStatusList;
    // The status ids the status icon panel shows, in the order it placed them; -1 past the
    // last. The panel refills it at each build and records at most 99 ids.
    static constexpr int kShownStatusIcons = 100;
    std::array<int, kShownStatusIcons> m_shownStatusIcons = MakeNoShownStatusIcons();

    // -- Achievements
    std::map<int, ACHIEVE_STATE> m_achievements;
    std::vector<int> m_titleIds;
    std::vector<int> m_newTitleIds;
    std::vector<ACHIEVE_TRACING_INFO> m_tracingAchievements;

    // -- Hit sounds, talk documents and the map-property flags
    CHitSoundTable m_hitSounds;
    CTalkTables m_talkTables;
    int m_isMinEffect = 0;
    int m_minEffectOption = 0;
    // Properties 16, 17 and 18 of the current map: characters outside the logged-in
    // party count as opponents; the rank and time display runs; party requests refused.
    int m_mapPartyOpponents = 0;
    int m_mapRankDisplay = 0;
    int m_mapRefusesPartyRequests = 0;

    // -- Saved files: host folders (empty: the current folder)
    std::list<MiniPartyEntry> m_miniPartyInfo;
    std::vector<PROHIBITION_RECORD> m_prohibitionLog;
    int m_prohibitionCharId = 0;
    std::string m_workingFolder;
    std::string m_emblemFolder;
    // The saved files (host paths) that were there at start-up and did not load as the
    // client's own: a save never replaces them but writes beside them; true once the
    // player has been told so.
    std::map<std::string, bool> m_unloadedSaveFiles;

    // -- The last NPC answer click (the talk's next and close, the menu's OK), shared by
    //    the talk and menu windows: a click within 300 ms of it is dropped. True (and
    //    the click's time kept) when the click counts.
    bool TakeNpcAnswerClick(uint32_t now)
    {
        if (m_npcAnswerClicked && now - m_npcAnswerClickTick < 300)
            return false;
        m_npcAnswerClicked = true;
        m_npcAnswerClickTick = now;
        return true;
    }
    bool m_npcAnswerClicked = false;
    uint32_t m_npcAnswerClickTick = 0;

    // -- Session Lua instance (owned when set); the max-level settings of the service
    CLuaBridge* m_sessionLua = nullptr;
    std::map<std::string, int> m_maxLevels;

    // -- Skill id -> effect ids a hit of the skill shows on its victim
    std::map<int, int> m_skillHitEffectsA;
    std::map<int, int> m_skillHitEffectsB;

    // -- Start-up tables and what the data scripts set
    std::vector<std::string> m_loadLog;
    CMapTextTables m_mapTables;
    CExternalSettings m_externalSettings;
    CJobLookTables m_jobLooks;
    CChatCommandTable m_chatCommands;
    std::unique_ptr<CSessionOptions> m_options;
    std::string m_launcherEdition;
    uint8_t m_canDragChatWnd = 0;
    std::vector<std::string> m_sexLetters;

    // A message-table text with its first "%s" replaced by the argument.
    static std::string FormatMsg(int id, const std::string& arg);

private:
    int GetMapProperty(int propertyId) const;
    static const ITEM_RECORD* FindByIndex(const ItemList& list, int index);
    static ITEM_RECORD* FindByIndex(ItemList& list, int index);
    void MergeIntoInventory(const ITEM_RECORD& item);
    void RefreshWindow(int windowId, int a = 0);
    // The parameter-change display (window 50) sums what is worn again.
    void RefreshParamChangeWindow();
    void ChatLine(const std::string& text, uint32_t colour, int kind);
    void DropPartyMarkers();
    void PlacePlayerSkill(const CSkillInfo& info);
    void ClampSkillUseLevel(const CSkillInfo& info);
    bool SaveProhibitionLog() const;
    std::string GetSaveFilePath(const char* name) const;

    CSessionHost* m_host;
    void LogLoad(std::string entry) { m_loadLog.push_back(std::move(entry)); }
    bool LoadDataScript(const char* name);
    bool LoadSavedScript(const char* name);
    void LoadDataScripts(std::initializer_list<const char*> names);
    void ReadHatEffects();
    void ReadTransparentItems();
    CSnapshotHost* m_snapshotHost = nullptr;
    ISpritePathBuilder* m_spritePaths = nullptr;
    LevelUseTest m_levelUseTest = nullptr;
    ItemViewLookup m_itemViewNumber = nullptr;
    char m_charName[64] = {};
    CSkillEffectHost* m_skillEffectHost = nullptr;
};

extern CSessionMgr g_sessionMgr;
