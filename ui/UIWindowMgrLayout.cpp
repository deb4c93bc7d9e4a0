// Window layout persistence: the layout records and switches in the settings store's
// "\UIRectInfo" key, read once at start-up and written once at shutdown.
#include "ui/UIWindowMgr.h"

#include "app/CClientConfig.h"
#include "foundation/file/CByteReader.h"
#include "foundation/file/CRegistryKey.h"
#include "platform/registry/Registry.h"

#include <cstring>
#include <string>

namespace
{

enum ValueKind : uint8_t
{
    kDword,
    kByte, // a DWORD holding 0 or 1, read into a one-byte flag
};

// How a missing value is treated.
enum Missing : uint8_t
{
    kKeep,
    kZero,
    kOne,
    kShortcutFallback,
};

struct Extra
{
    const char* suffix;
    Missing missing = kKeep;
    ValueKind kind = kDword;
};

enum RectValues : uint8_t
{
    kRectAll,  // .X .Y .W .H
    kRectXY,   // .X .Y only
    kRectNone, // extras only
};

struct RecordRow
{
    UILayoutId id;
    const char* prefix;
    RectValues rect;
    std::initializer_list<Extra> extras;
};

const RecordRow kRecords[] = {
    {LAYOUT_SAY_DIALOG, "SAYDIALOGWNDINFO", kRectAll, {}},
    {LAYOUT_CHOOSE, "CHOOSEWNDINFO", kRectAll, {}},
    {LAYOUT_BASIC_INFO, "BASICINFOWNDINFO", kRectAll, {{".ISSHOW", kKeep, kByte}, {".ISFULL", kKeep, kByte}}},
    {LAYOUT_ITEM,
     "ITEMWNDINFO",
     kRectAll,
     {{".ORGHEIGHT"}, {".CURTAB"}, {".CURRADIO1"}, {".CURRADIO2"}, {".CURRADIO3"}, {".SHOW"}}},
    {LAYOUT_QUEST, "QUESTWNDINFO", kRectAll, {{".ORGHEIGHT"}, {".CURTAB"}, {".SHOW"}, {".VIEWNUM"}}},
    {LAYOUT_QUEST_DISPLAY, "QUESTDISPWNDINFO", kRectNone, {{".QUESTDISPLAY"}}},
    // The status window's expanded mode, which its record keeps, is saved too, so that
    // the window opens again as the player left it (expanded unless saved otherwise).
    {LAYOUT_STATUS, "STATUSWNDINFO", kRectAll, {{".ORGHEIGHT"}, {".SHOW", kZero}, {".EXPAND", kOne}}},
    {LAYOUT_EQUIP, "EQUIPWNDINFO", kRectAll, {{".ORGHEIGHT"}, {".SHOW", kZero}}},
    {LAYOUT_OPTION, "OPTIONWNDINFO", kRectAll, {{".ORGHEIGHT"}, {".SHOW", kZero}}},
    {LAYOUT_SHORTEN_ITEM, "SHORTENITEMWNDINFO", kRectAll, {{".SHOW", kZero}}},
    {LAYOUT_SHORTCUT, "SHORTCUTWNDINFO", kRectAll, {{".SHOW", kShortcutFallback}}},
    {LAYOUT_CHAT_ROOM, "CHATROOMWNDINFO", kRectAll, {}},
    {LAYOUT_ITEM_STORE, "ITEMSTOREWNDINFO", kRectAll, {{".subWnd"}}},
    {LAYOUT_ITEM_STORE_FIND, "ITEMSTOREFINDWNDINFO", kRectAll, {}},
    {LAYOUT_BOOKING_LIST, "BOOKINGLISTWNDINFO", kRectAll, {}},
    {LAYOUT_BOOKING_MB, "BOOKINGMBWNDINFO", kRectAll, {}},
    {LAYOUT_BOOKING, "BOOKINGWNDINFO", kRectAll, {}},
    {LAYOUT_BOOKING_MB_CHECK, "BOOKINGMBCHECKWNDINFO", kRectAll, {}},
    {LAYOUT_ITEM_SHOP, "ITEMSHOPWNDINFO", kRectAll, {}},
    {LAYOUT_ITEM_SELL, "ITEMSELLWNDINFO", kRectAll, {}},
    {LAYOUT_ITEM_PURCHASE, "ITEMPURCHASEWNDINFO", kRectAll, {}},
    {LAYOUT_MESSENGER_GROUP,
     "MESSENGERGROUPWNDINFO",
     kRectAll,
     {{".SHOW", kZero}, {".RADIO", kOne}, {".SIZEMODE", kZero}}},
    {LAYOUT_EXCHANGE_ACCEPT, "EXCHANGEACCEPTWNDINFO", kRectAll, {}},
    {LAYOUT_SKILL_LIST, "SKILLLISTWNDINFO", kRectAll, {{".SHOW", kZero}}},
    {LAYOUT_MERCHANT_ITEM, "MERCHANTITEMWNDINFO", kRectAll, {{".SHOW", kZero}}},
    {LAYOUT_MERCHANT_MIRROR_ITEM, "MERCHANTMIRRORITEMWNDINFO", kRectAll, {}},
    {LAYOUT_MERCHANT_SHOP_MAKE, "MERCHANTSHOPMAKEWNDINFO", kRectAll, {}},
    {LAYOUT_MERCHANT_ITEM_SHOP, "MERCHANTITEMSHOPWNDINFO", kRectAll, {}},
    {LAYOUT_MERCHANT_ITEM_MY_SHOP, "MERCHANTITEMMYSHOPWNDINFO", kRectAll, {}},
    {LAYOUT_MERCHANT_ITEM_PURCHASE, "MERCHANTITEMPURCHASEWNDINFO", kRectAll, {}},
    {LAYOUT_ITEM_COLLECTION, "ITEMCOLLECTIONWNDINFO", kRectAll, {}},
    {LAYOUT_COMBINED_CARD_ITEM_COLLECTION, "COMBINEDCARDITEMCOLLECTIONWNDINFO", kRectAll, {}},
    {LAYOUT_ITEM_PARAM_CHANGE_DISPLAY, "ITEMPARAMCHANGEDISPLAYWNDINFO", kRectAll, {}},
    {LAYOUT_PARTY_SETTING, "PARTYSETTINGWNDINFO", kRectAll, {}},
    {LAYOUT_DETAIL_LEVEL, "DETAILLEVELWNDINFO", kRectAll, {}},
    {LAYOUT_WHISPER, "WHISPERWNDINFO", kRectAll, {}},
    {LAYOUT_FRIEND_OPTION, "FRIENDOPTIONWNDINFO", kRectAll, {}},
    {LAYOUT_ITEM_COMPOSITION, "ITEMCOMPOSITIONWNDINFO", kRectAll, {}},
    {LAYOUT_ITEM_IDENTIFY, "ITEMIDENTIFYWNDINFO", kRectAll, {}},
    {LAYOUT_SUB_CHAT_ST, "SUBCHATWNDST", kRectAll, {}},
    {LAYOUT_SUB_CHAT_BT, "SUBCHATWNDBT", kRectAll, {}},
    {LAYOUT_QUICK_SLOT, "QUICKSLOTWNDINFO", kRectAll, {}},
    {LAYOUT_BATTLEFIELD, "BATTLEFIELDWNDINFO", kRectAll, {}},
    {LAYOUT_GUILD_HELPER, "GUILDHELPERWNDINFO", kRectAll, {}},
    {LAYOUT_BUYING_STORE_MAKE, "BUYINGSTOREMAKEWNDINFO", kRectAll, {}},
    {LAYOUT_BUYING_STORE_MIRROR_ITEM, "BUYINGSTOREMIRRORITEMWNDINFO", kRectAll, {}},
    {LAYOUT_BUYING_STORE_ITEM_MY_SHOP, "BUYINGSTOREITEMMYSHOPWNDINFO", kRectAll, {}},
    {LAYOUT_BUYING_STORE_ITEM_SHOP, "BUYINGSTOREITEMSHOPWNDINFO", kRectAll, {}},
    {LAYOUT_BUYING_STORE_ITEM_SELL, "BUYINGSTOREITEMSELLWNDINFO", kRectAll, {}},
    {LAYOUT_BUYING_STORE_MIRROR_SELL_LIST, "BUYINGSTOREMIRRORSELLLISTWNDINFO", kRectAll, {}},
    {LAYOUT_REPLAY_REC_CONTROL, "REPLAYRECCONTROLWNDINFO", kRectAll, {}},
    {LAYOUT_NAVIGATION, "NAVIGATIONWNDINFO", kRectAll, {{".ISSCREEN"}}},
    // The minimap keeps only its saved pair (extras 0 and 1) and three switches.
    {LAYOUT_MINIMAP,
     "MINIMAPWNDINFO",
     kRectNone,
     {{".X"}, {".Y"}, {".SHOWQUEST"}, {".WHOWNPC"}, {".WHOWMEMBER"}}},
    {LAYOUT_ACH_TRACING, "ACHTRACINGWNDINFO", kRectXY, {}},
    {LAYOUT_PREVIEW_EQUIP, "PREVIEWEQUIPWNDINFO", kRectXY, {}},
    {LAYOUT_SWAP_EQUIPMENT, "SWAPEQUIPMENTWNDINFO", kRectXY, {}},
    {LAYOUT_PET_INFO, "PETINFOWNDINFO", kRectAll, {}},
    {LAYOUT_HOMUN_INFO, "HOMUNINFOWNDINFO", kRectAll, {}},
    {LAYOUT_MER_INFO, "MERINFOWNDINFO", kRectAll, {}},
    {LAYOUT_ADVEN_REGISTER, "ADVEN_REGISTERWNDINFO", kRectAll, {}},
    {LAYOUT_ADVEN_JOIN, "ADVEN_JOINWNDINFO", kRectAll, {}},
    {LAYOUT_ADVEN_PARTY_BOARD, "ADVEN_PARTYBOARDWNDINFO", kRectAll, {}},
};

std::string KeyPath()
{
    return g_clientConfig.registryKey + "\\UIRectInfo";
}

// A value of 4 bytes; anything else counts as missing.
bool ReadDword(const CRegistryKey& key, const std::string& name, uint32_t& out)
{
    uint32_t size = 0;
    uint8_t bytes[4];
    if (!key.QuerySize(name.c_str(), &size) || size != 4 ||
        !key.QueryTyped(name.c_str(), platform::kRegDword, bytes, sizeof bytes))
        return false;
    return CByteReader(bytes, sizeof bytes).U32At(0, out);
}

bool ReadInt(const CRegistryKey& key, const std::string& name, int32_t& field)
{
    uint32_t v = 0;
    if (!ReadDword(key, name, v))
        return false;
    field = static_cast<int32_t>(v);
    return true;
}

bool ReadByte(const CRegistryKey& key, const std::string& name, uint8_t& field)
{
    uint32_t v = 0;
    if (!ReadDword(key, name, v))
        return false;
    field = static_cast<uint8_t>(v & 0xFF);
    return true;
}

void WriteDword(CRegistryKey& key, const std::string& name, uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    key.SetValue(name.c_str(), platform::kRegDword, bytes, sizeof bytes);
}

void ReadRect(const CRegistryKey& key, const std::string& prefix, UIRectInfo& r, RectValues values)
{
    if (values == kRectNone)
        return;
    ReadInt(key, prefix + ".X", r.x);
    ReadInt(key, prefix + ".Y", r.y);
    if (values == kRectAll)
    {
        ReadInt(key, prefix + ".W", r.width);
        ReadInt(key, prefix + ".H", r.height);
    }
}

void WriteRect(CRegistryKey& key, const std::string& prefix, const UIRectInfo& r, RectValues values)
{
    if (values == kRectNone)
        return;
    WriteDword(key, prefix + ".X", static_cast<uint32_t>(r.x));
    WriteDword(key, prefix + ".Y", static_cast<uint32_t>(r.y));
    if (values == kRectAll)
    {
        WriteDword(key, prefix + ".W", static_cast<uint32_t>(r.width));
        WriteDword(key, prefix + ".H", static_cast<uint32_t>(r.height));
    }
}

std::string SubWindowPrefix(int i)
{
    return "ITEMSTOREWNDINFO_" + std::to_string(i);
}

} // namespace

void UIWindowMgr::SetDefaultWindowInfo()
{
    if (!m_defaultsPending)
        return;
    m_defaultsPending = false;
    for (UIRectInfo& record : m_layouts)
        record.SetStartupDefault();
    m_switches.itemStoreWndNum = 8;
}

void UIWindowMgr::LoadWindowInfo()
{
    const std::string path = KeyPath();
    {
        CRegistryKey probe;
        if (!probe.Open(platform::kHiveLocalMachine, path.c_str()))
        {
            SetDefaultWindowInfo();
            return;
        }
    }
    CRegistryKey key;
    if (!key.Open(platform::kHiveLocalMachine, path.c_str()))
        return;

    UILayoutSwitches& s = m_switches;
    uint32_t v = 0;
    if (ReadDword(key, "m_minimapZoomWnd", v))
        std::memcpy(&s.minimapZoom, &v, sizeof v);
    s.isDragAll = ReadDword(key, "M_ISDRAGALL", v) && v == 0 ? 0 : 1;
    if (!ReadInt(key, "M_ISDRAWCOMPASS", s.isDrawCompass))
        s.isDrawCompass = 0;
    s.minimapArgb = ReadDword(key, "M_MINIMAPARGB", v) && v == 0xFFFFFFFFu ? 0xFFFFFFFFu : 0xAAFFFFFFu;
    ReadInt(key, "M_CHATWNDSTATUS", s.chatWndStatus);
    ReadInt(key, "M_CHATWNDHEIGHT", s.chatWndHeight);
    ReadInt(key, "M_CHATWNDX", s.chatWndX);
    ReadInt(key, "M_CHATWNDY", s.chatWndY);
    ReadInt(key, "M_CHATWNDSHOW", s.chatWndShow);
    ReadByte(key, "CHATWNDSTICKON", s.chatStickOn);
    ReadByte(key, "ONSTSUBCHAT", s.onStSubChat);
    ReadByte(key, "ONBTSUBCHAT", s.onBtSubChat);
    ReadInt(key, "MEMORIALDUNWND.X", s.memorialDunX);
    ReadInt(key, "MEMORIALDUNWND.Y", s.memorialDunY);

    for (const RecordRow& row : kRecords)
    {
        UIRectInfo& r = m_layouts[row.id];
        const std::string prefix = row.prefix;
        if (row.id == LAYOUT_MINIMAP)
            r.SetDefault();
        ReadRect(key, prefix, r, row.rect);
        int i = 0;
        for (const Extra& extra : row.extras)
        {
            int32_t& field = r.extras[i++];
            const std::string name = prefix + extra.suffix;
            bool found;
            if (extra.kind == kByte)
            {
                auto byte = static_cast<uint8_t>(field);
                found = ReadByte(key, name, byte);
                if (found)
                    field = (field & ~0xFF) | byte;
            }
            else
                found = ReadInt(key, name, field);
            if (found)
                continue;
            if (extra.missing == kZero)
                field = 0;
            else if (extra.missing == kOne)
                field = 1;
            else if (extra.missing == kShortcutFallback)
                r.SetDefault();
        }
        if (row.id == LAYOUT_ITEM_STORE)
        {
            int32_t count = 0;
            if (ReadInt(key, "ITEMSTOREWNDNUM", count) && count == 8)
            {
                s.itemStoreWndNum = 8;
                for (int sub = 0; sub < 8; ++sub)
                    ReadRect(key, SubWindowPrefix(sub), m_layouts[LAYOUT_ITEM_STORE_SUB0 + sub], kRectAll);
            }
            else
            {
                for (int sub = 0; sub < 8; ++sub)
                    m_layouts[LAYOUT_ITEM_STORE_SUB0 + sub].SetDefault();
                s.itemStoreWndNum = 8;
                const int32_t find = r.extras[1];
                r.SetDefault();
                r.extras[0] = 0;
                r.extras[1] = find;
            }
            ReadInt(key, prefix + ".findWnd", r.extras[1]);
        }
    }
}

void UIWindowMgr::SaveWindowInfo()
{
    CRegistryKey key;
    if (!key.Create(platform::kHiveLocalMachine, KeyPath().c_str()))
        return;
    const UILayoutSwitches& s = m_switches;
    uint32_t zoomBits = 0;
    std::memcpy(&zoomBits, &s.minimapZoom, sizeof zoomBits);
    WriteDword(key, "m_minimapZoomWnd", zoomBits);
    WriteDword(key, "M_ISDRAGALL", static_cast<uint32_t>(s.isDragAll));
    WriteDword(key, "M_ISDRAWCOMPASS", static_cast<uint32_t>(s.isDrawCompass));
    WriteDword(key, "M_MINIMAPARGB", s.minimapArgb);
    WriteDword(key, "M_CHATWNDSTATUS", static_cast<uint32_t>(s.chatWndStatus));
    WriteDword(key, "M_CHATWNDHEIGHT", static_cast<uint32_t>(s.chatWndHeight));
    WriteDword(key, "M_CHATWNDX", static_cast<uint32_t>(s.chatWndX));
    WriteDword(key, "M_CHATWNDY", static_cast<uint32_t>(s.chatWndY));
    WriteDword(key, "M_CHATWNDSHOW", static_cast<uint32_t>(s.chatWndShow));
    WriteDword(key, "CHATWNDSTICKON", s.chatStickOn);
    WriteDword(key, "ONSTSUBCHAT", s.onStSubChat);
    WriteDword(key, "ONBTSUBCHAT", s.onBtSubChat);
    WriteDword(key, "MEMORIALDUNWND.X", static_cast<uint32_t>(s.memorialDunX));
    WriteDword(key, "MEMORIALDUNWND.Y", static_cast<uint32_t>(s.memorialDunY));
    for (const RecordRow& row : kRecords)
    {
        const UIRectInfo& r = m_layouts[row.id];
        const std::string prefix = row.prefix;
        WriteRect(key, prefix, r, row.rect);
        int i = 0;
        for (const Extra& extra : row.extras)
        {
            const int32_t field = r.extras[i++];
            WriteDword(key, prefix + extra.suffix,
                       extra.kind == kByte ? static_cast<uint32_t>(field & 0xFF)
                                           : static_cast<uint32_t>(field));
        }
        if (row.id == LAYOUT_ITEM_STORE)
        {
            WriteDword(key, "ITEMSTOREWNDNUM", 8);
            for (int sub = 0; sub < 8; ++sub)
                WriteRect(key, SubWindowPrefix(sub), m_layouts[LAYOUT_ITEM_STORE_SUB0 + sub], kRectAll);
            WriteDword(key, prefix + ".findWnd", static_cast<uint32_t>(r.extras[1]));
        }
    }
    key.Close();
}
