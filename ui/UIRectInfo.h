#pragma once

#include <cstdint>

// The saved layout records of the windows, one per persisted window (some shared by
// several window classes). The manager owns them for the whole run; the factory hands a
// new window the address of its record with window message 34.
enum UILayoutId : int
{
    LAYOUT_SAY_DIALOG,
    LAYOUT_CHOOSE,
    LAYOUT_BASIC_INFO,
    LAYOUT_ITEM,
    LAYOUT_QUEST,
    LAYOUT_QUEST_DISPLAY,
    LAYOUT_STATUS,
    LAYOUT_EQUIP,
    LAYOUT_OPTION,
    LAYOUT_SHORTEN_ITEM,
    LAYOUT_SHORTCUT,
    LAYOUT_CHAT_ROOM,
    LAYOUT_ITEM_STORE,
    LAYOUT_ITEM_STORE_SUB0,
    LAYOUT_ITEM_STORE_SUB7 = LAYOUT_ITEM_STORE_SUB0 + 7,
    LAYOUT_ITEM_STORE_FIND,
    LAYOUT_BOOKING_LIST,
    LAYOUT_BOOKING_MB,
    LAYOUT_BOOKING,
    LAYOUT_BOOKING_MB_CHECK,
    LAYOUT_ITEM_SHOP,
    LAYOUT_ITEM_SELL,
    LAYOUT_ITEM_PURCHASE,
    LAYOUT_MESSENGER_GROUP,
    LAYOUT_EXCHANGE_ACCEPT,
    LAYOUT_SKILL_LIST,
    LAYOUT_MERCHANT_ITEM,
    LAYOUT_MERCHANT_MIRROR_ITEM,
    LAYOUT_MERCHANT_SHOP_MAKE,
    LAYOUT_MERCHANT_ITEM_SHOP,
    LAYOUT_MERCHANT_ITEM_MY_SHOP,
    LAYOUT_MERCHANT_ITEM_PURCHASE,
    LAYOUT_ITEM_COLLECTION,
    LAYOUT_COMBINED_CARD_ITEM_COLLECTION,
    LAYOUT_ITEM_PARAM_CHANGE_DISPLAY,
    LAYOUT_PARTY_SETTING,
    LAYOUT_DETAIL_LEVEL,
    LAYOUT_WHISPER,
    LAYOUT_FRIEND_OPTION,
    LAYOUT_ITEM_COMPOSITION,
    LAYOUT_ITEM_IDENTIFY,
    LAYOUT_SUB_CHAT_ST,
    LAYOUT_SUB_CHAT_BT,
    LAYOUT_QUICK_SLOT,
    LAYOUT_BATTLEFIELD,
    LAYOUT_GUILD_HELPER,
    LAYOUT_BUYING_STORE_MAKE,
    LAYOUT_BUYING_STORE_MIRROR_ITEM,
    LAYOUT_BUYING_STORE_ITEM_MY_SHOP,
    LAYOUT_BUYING_STORE_ITEM_SHOP,
    LAYOUT_BUYING_STORE_ITEM_SELL,
    LAYOUT_BUYING_STORE_MIRROR_SELL_LIST,
    LAYOUT_REPLAY_REC_CONTROL,
    LAYOUT_NAVIGATION,
    LAYOUT_MINIMAP,
    LAYOUT_ACH_TRACING,
    LAYOUT_PREVIEW_EQUIP,
    LAYOUT_SWAP_EQUIPMENT,
    LAYOUT_PET_INFO,
    LAYOUT_HOMUN_INFO,
    LAYOUT_MER_INFO,
    LAYOUT_ADVEN_REGISTER,
    LAYOUT_ADVEN_JOIN,
    LAYOUT_ADVEN_PARTY_BOARD,
    // Kept for the run only, never saved.
    LAYOUT_GUILD,
    LAYOUT_CLAN,
    LAYOUT_EMOTION,
    LAYOUT_EMOTION_LIST,
    LAYOUT_HOMUN_SKILL_LIST,
    LAYOUT_MERC_SKILL_LIST,
    LAYOUT_N_CASH,
    LAYOUT_MACRO_REPORT,
    LAYOUT_COUNT,
    LAYOUT_NONE = -1,
};

// One layout record: the window's place and size, then the extras of its row in their
// order (tab, shown flag, minimised height and the like; the minimap keeps its saved
// position pair in extras 0 and 1). Windows check the record when they receive it and
// put their fallback in when it fails the check.
struct UIRectInfo
{
    static constexpr int kExtraCount = 6;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t extras[kExtraCount] = {};
    UILayoutId id = LAYOUT_NONE;

    // The acceptance test of the record's row against the current screen.
    bool IsValid() const;
    // The row's fallback values.
    void SetDefault();
    // The values a missing registry key leaves, at the current screen size.
    void SetStartupDefault();
    // The shown extra of the records that have one; null for the others.
    int32_t* ShowField();

    // The navigation record is brought into shape instead of being tested.
    void NormalizeNavigation();
};
