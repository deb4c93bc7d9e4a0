#include "ui/UIRectInfo.h"

#include "ui/UIWindowMgr.h"

#include <cmath>

namespace
{

int ScreenW()
{
    return g_windowMgr.m_screenWidth;
}
int ScreenH()
{
    return g_windowMgr.m_screenHeight;
}

void Set(UIRectInfo& r, int x, int y, int w, int h)
{
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
}

void SetExtras(UIRectInfo& r, std::initializer_list<int> values)
{
    int i = 0;
    for (int v : values)
        r.extras[i++] = v;
}

// On screen at the record's own size (or the fixed size given).
bool Fits(const UIRectInfo& r, int w, int h)
{
    return r.x >= 0 && r.x <= ScreenW() - w && r.y >= 0 && r.y <= ScreenH() - h;
}
bool Fits(const UIRectInfo& r)
{
    return Fits(r, r.width, r.height);
}
bool Exactly(const UIRectInfo& r, int w, int h)
{
    return r.width == w && r.height == h && Fits(r);
}
bool AtLeast(const UIRectInfo& r, int w, int h)
{
    return r.width >= w && r.height >= h && Fits(r);
}
bool Positive(const UIRectInfo& r)
{
    return r.width > 0 && r.height > 0 && Fits(r);
}
bool UnsignedAtMost(int32_t v, uint32_t max)
{
    return static_cast<uint32_t>(v) <= max;
}

int Trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

} // namespace

void UIRectInfo::SetStartupDefault()
{
    const int sw = ScreenW();
    const int sh = ScreenH();
    for (int32_t& e : extras)
        e = 0;
    switch (id)
    {
    case LAYOUT_SAY_DIALOG:
        Set(*this, 200, 100, 280, 180);
        break;
    case LAYOUT_CHOOSE:
        Set(*this, 200, 300, 280, 120);
        break;
    case LAYOUT_BASIC_INFO:
        if (g_windowMgr.IsNewUIQuil())
            Set(*this, 0, 0, 237, 63);
        else
            Set(*this, 0, 0, 220, 134);
        SetExtras(*this, {1, 1});
        break;
    case LAYOUT_ITEM:
        Set(*this, 0, 120, 280, 120);
        SetExtras(*this, {120, 0, 3, 3, 4, 0});
        break;
    case LAYOUT_QUEST:
        Set(*this, 200, 200, 280, 200);
        SetExtras(*this, {200, 0, 0, 9});
        break;
    case LAYOUT_QUEST_DISPLAY:
        Set(*this, 0, 0, 0, 0);
        SetExtras(*this, {1});
        break;
    case LAYOUT_STATUS:
        Set(*this, 185, 300, 280, 141);
        SetExtras(*this, {141, 0, 1});
        break;
    case LAYOUT_EQUIP:
        Set(*this, 185, 300, 280, 167);
        SetExtras(*this, {167, 0});
        break;
    case LAYOUT_OPTION:
        Set(*this, 185, 300, 250, 60);
        SetExtras(*this, {60, 0});
        break;
    case LAYOUT_SHORTEN_ITEM:
        Set(*this, 185, 300, 140, 30);
        break;
    case LAYOUT_SHORTCUT:
        Set(*this, 0, 70, 290, 67);
        SetExtras(*this, {1});
        break;
    case LAYOUT_CHAT_ROOM:
        Set(*this, 500, 180, 280, 120);
        break;
    case LAYOUT_ITEM_STORE:
        Set(*this, 360, 200, 280, 458);
        break;
    case LAYOUT_ITEM_STORE_FIND:
        Set(*this, 510, 360, 280, 312);
        break;
    case LAYOUT_BOOKING_LIST:
        Set(*this, 510, 360, 550, 350);
        break;
    case LAYOUT_BOOKING_MB:
        Set(*this, 510, 360, 360, 350);
        break;
    case LAYOUT_BOOKING:
        Set(*this, 510, 360, 152, 199);
        break;
    case LAYOUT_BOOKING_MB_CHECK:
        Set(*this, 510, 360, 152, 199);
        break;
    case LAYOUT_ITEM_SHOP:
        Set(*this, 0, 120, 280, 312);
        break;
    case LAYOUT_ITEM_SELL:
        Set(*this, 280, 280, 280, 152);
        break;
    case LAYOUT_ITEM_PURCHASE:
        Set(*this, 280, 280, 280, 152);
        break;
    case LAYOUT_MESSENGER_GROUP:
        Set(*this, 300, 200, 273, 326);
        SetExtras(*this, {0, 1, 0});
        break;
    case LAYOUT_EXCHANGE_ACCEPT:
        Set(*this, 200, 200, 280, 120);
        break;
    case LAYOUT_SKILL_LIST:
        Set(*this, 360, 200, 280, 240);
        break;
    case LAYOUT_MERCHANT_ITEM:
        Set(*this, 200, 120, 280, 120);
        break;
    case LAYOUT_MERCHANT_MIRROR_ITEM:
        Set(*this, 0, 120, 280, 120);
        break;
    case LAYOUT_MERCHANT_SHOP_MAKE:
        Set(*this, 0, 240, 280, 220);
        break;
    case LAYOUT_MERCHANT_ITEM_SHOP:
        Set(*this, 0, 120, 280, 312);
        break;
    case LAYOUT_MERCHANT_ITEM_MY_SHOP:
        Set(*this, 200, 120, 280, 120);
        break;
    case LAYOUT_MERCHANT_ITEM_PURCHASE:
        Set(*this, 280, 280, 280, 152);
        break;
    case LAYOUT_ITEM_COLLECTION:
        Set(*this, 280, 126, 280, 120);
        break;
    case LAYOUT_COMBINED_CARD_ITEM_COLLECTION:
        Set(*this, 280, 278, 280, 120);
        break;
    case LAYOUT_ITEM_PARAM_CHANGE_DISPLAY:
        Set(*this, 280, 246, 280, 34);
        break;
    case LAYOUT_PARTY_SETTING:
        Set(*this, 280, 246, 280, 180);
        break;
    case LAYOUT_DETAIL_LEVEL:
        // The graphic settings window is 400 x 370: a record of any other size would
        // never keep its place.
        Set(*this, 200, 200, 400, 370);
        break;
    case LAYOUT_WHISPER:
        Set(*this, 0, 347, 280, 120);
        break;
    case LAYOUT_ITEM_COMPOSITION:
    case LAYOUT_ITEM_IDENTIFY:
        Set(*this, (sw - 640) / 2 + 200, sh * 200 / 480, 200, 200);
        break;
    case LAYOUT_SUB_CHAT_ST:
        Set(*this, 0, sh - 119, 300, 95);
        break;
    case LAYOUT_SUB_CHAT_BT:
        Set(*this, 300, sh - 119, 300, 95);
        break;
    case LAYOUT_QUICK_SLOT:
        Set(*this, 0, 139, 77, 34);
        break;
    case LAYOUT_BATTLEFIELD:
        Set(*this, 350, 150, 280, 360);
        break;
    case LAYOUT_BUYING_STORE_MAKE:
        Set(*this, 0, 240, 280, 220);
        break;
    case LAYOUT_BUYING_STORE_MIRROR_ITEM:
        Set(*this, 0, 120, 280, 120);
        break;
    case LAYOUT_BUYING_STORE_ITEM_MY_SHOP:
        Set(*this, 200, 120, 280, 120);
        break;
    case LAYOUT_BUYING_STORE_ITEM_SHOP:
        Set(*this, 0, 120, 350, 312);
        break;
    case LAYOUT_BUYING_STORE_ITEM_SELL:
        Set(*this, 280, 280, 280, 152);
        break;
    case LAYOUT_BUYING_STORE_MIRROR_SELL_LIST:
        Set(*this, 0, 120, 280, 120);
        break;
    case LAYOUT_REPLAY_REC_CONTROL:
        Set(*this, 259, 230, 194, 34);
        break;
    case LAYOUT_NAVIGATION:
        Set(*this, Trunc(sw * 0.5 - 136), Trunc(sh * 0.5 - 169), 272, 338);
        SetExtras(*this, {1});
        break;
    case LAYOUT_MINIMAP:
        Set(*this, sw - 536, 190, 516, 559);
        SetExtras(*this, {sw - 536, 190, 1, 0, 1});
        break;
    case LAYOUT_ACH_TRACING:
        Set(*this, sw - 350, (sh - 150) / 2, 300, 150);
        break;
    case LAYOUT_PREVIEW_EQUIP:
        Set(*this, Trunc((sw - 280) * 0.5), Trunc((sh - 260) * 0.5), 280, 260);
        break;
    case LAYOUT_SWAP_EQUIPMENT:
        Set(*this, (sw - 280) / 2, (sh - 177) / 2, 280, 177);
        break;
    case LAYOUT_PET_INFO:
        Set(*this, 150, 100, 280, 200);
        break;
    case LAYOUT_HOMUN_INFO:
        Set(*this, 150, 100, 280, 180);
        break;
    case LAYOUT_MER_INFO:
        Set(*this, 150, 100, 280, 180);
        break;
    case LAYOUT_ADVEN_REGISTER:
        Set(*this, 200, 200, 220, 197);
        break;
    case LAYOUT_ADVEN_JOIN:
        Set(*this, 200, 200, 220, 190);
        break;
    case LAYOUT_ADVEN_PARTY_BOARD:
        Set(*this, 200, 200, 480, 340);
        break;
    case LAYOUT_GUILD:
        Set(*this, 0, 34, 400, 317);
        break;
    case LAYOUT_EMOTION:
        Set(*this, 200, 150, 375, 280);
        break;
    case LAYOUT_EMOTION_LIST:
        Set(*this, 200, 200, 246, 330);
        break;
    case LAYOUT_N_CASH:
        Set(*this, 0, 30, 640, 508);
        break;
    case LAYOUT_MACRO_REPORT:
        Set(*this, sw - 259, (sh - 308) / 2, 209, 308);
        break;
    default:
        if (id >= LAYOUT_ITEM_STORE_SUB0 && id <= LAYOUT_ITEM_STORE_SUB7)
        {
            static const int kY[8] = {50, 50, 205, 205, 360, 360, 515, 515};
            const int i = id - LAYOUT_ITEM_STORE_SUB0;
            Set(*this, i % 2 == 0 ? 210 : 60, kY[i], 140, 145);
        }
        else
            // Friend option, guild helper, clan and the two skill lists start unset.
            Set(*this, 0, 0, 0, 0);
        break;
    }
}

void UIRectInfo::SetDefault()
{
    const int32_t kept[kExtraCount] = {extras[0], extras[1], extras[2], extras[3], extras[4], extras[5]};
    switch (id)
    {
    case LAYOUT_FRIEND_OPTION:
        Set(*this, 200, 120, 280, 120);
        return;
    case LAYOUT_GUILD_HELPER:
        Set(*this, 230, 0, 200, 150);
        return;
    case LAYOUT_CLAN:
        Set(*this, 0, 34, 400, 317);
        return;
    case LAYOUT_HOMUN_SKILL_LIST:
    case LAYOUT_MERC_SKILL_LIST:
        Set(*this, 360, 200, 280, 240);
        return;
    // Rows without a window have no fallback.
    case LAYOUT_OPTION:
    case LAYOUT_SHORTEN_ITEM:
    case LAYOUT_SWAP_EQUIPMENT:
    case LAYOUT_NAVIGATION:
        return;
    default:
        break;
    }
    SetStartupDefault();
    switch (id)
    {
    case LAYOUT_SKILL_LIST:
    case LAYOUT_MERCHANT_ITEM:
        extras[0] = kept[0];
        break; // the shown flag stays
    case LAYOUT_ITEM_STORE:
        extras[1] = kept[1];
        break; // so does the find window's value
    default:
        break;
    }
}

bool UIRectInfo::IsValid() const
{
    const int sw = ScreenW();
    const int sh = ScreenH();
    switch (id)
    {
    case LAYOUT_SAY_DIALOG:
        return Exactly(*this, 280, 180);
    case LAYOUT_CHOOSE:
        return Exactly(*this, 280, 120);
    case LAYOUT_BASIC_INFO:
        return (height == 55 || height == 63 || height == 134) && (width == 220 || width == 237) &&
               Fits(*this);
    case LAYOUT_ITEM:
        return Fits(*this) && UnsignedAtMost(extras[1], 3) && UnsignedAtMost(extras[2], 3) &&
               UnsignedAtMost(extras[3], 3) && UnsignedAtMost(extras[4], 4);
    case LAYOUT_QUEST:
        return Fits(*this) && UnsignedAtMost(extras[2], 2) && (extras[3] == 5 || extras[3] == 9);
    case LAYOUT_QUEST_DISPLAY:
        return true;
    case LAYOUT_STATUS:
        return width == 280 && Fits(*this);
    case LAYOUT_EQUIP:
        return width == 280 && (height == 17 || height == 167 || height == 187) &&
               (extras[0] == 167 || extras[0] == 187) && Fits(*this);
    case LAYOUT_OPTION:
    case LAYOUT_SHORTEN_ITEM:
    case LAYOUT_SWAP_EQUIPMENT:
    case LAYOUT_NAVIGATION:
        return true;
    case LAYOUT_SHORTCUT:
        return width == 290 && height <= 136 && Fits(*this);
    case LAYOUT_CHAT_ROOM:
    case LAYOUT_ITEM_STORE:
        return AtLeast(*this, 280, 120);
    case LAYOUT_ITEM_STORE_FIND:
        return AtLeast(*this, 140, 145);
    case LAYOUT_BOOKING_LIST:
        return AtLeast(*this, 550, 350);
    case LAYOUT_BOOKING_MB:
        return AtLeast(*this, 360, 350);
    case LAYOUT_BOOKING:
    case LAYOUT_BOOKING_MB_CHECK:
        return AtLeast(*this, 152, 199);
    case LAYOUT_MESSENGER_GROUP:
        return extras[2] <= 2 && width >= 243 && height >= 166 && Fits(*this) &&
               (extras[1] == 0 || extras[1] == 1);
    case LAYOUT_EXCHANGE_ACCEPT:
    case LAYOUT_ITEM_COLLECTION:
    case LAYOUT_COMBINED_CARD_ITEM_COLLECTION:
    case LAYOUT_FRIEND_OPTION:
        return Exactly(*this, 280, 120);
    case LAYOUT_ITEM_SHOP:
    case LAYOUT_ITEM_SELL:
    case LAYOUT_ITEM_PURCHASE:
        // The NPC deal windows narrow to 248 by their grip: a record of that width holds.
        return AtLeast(*this, 248, 120);
    case LAYOUT_MERCHANT_SHOP_MAKE:
    case LAYOUT_BUYING_STORE_MAKE:
        return Exactly(*this, 280, 220);
    case LAYOUT_ITEM_PARAM_CHANGE_DISPLAY:
        return Exactly(*this, 280, 34);
    case LAYOUT_PARTY_SETTING:
        return Exactly(*this, 280, 180);
    case LAYOUT_DETAIL_LEVEL:
        return Exactly(*this, 400, 370);
    case LAYOUT_ITEM_COMPOSITION:
    case LAYOUT_ITEM_IDENTIFY:
        return Exactly(*this, 200, 200);
    case LAYOUT_BUYING_STORE_ITEM_SHOP:
        return AtLeast(*this, 350, 120);
    case LAYOUT_MINIMAP:
        return width > 0 && height > 0 && extras[0] >= 0 && extras[0] <= sw - width && extras[1] >= 0 &&
               extras[1] <= sh - height;
    case LAYOUT_ACH_TRACING:
        return 0 < x && x <= sw - 300 && 0 < y && y <= sh - 150;
    case LAYOUT_PREVIEW_EQUIP:
        return 0 <= x && x <= sw - 280 && 0 <= y && y <= sh - 260;
    case LAYOUT_GUILD:
        return Exactly(*this, 400, 317) && UnsignedAtMost(extras[0], 6);
    case LAYOUT_CLAN:
        return Exactly(*this, 400, 317);
    case LAYOUT_HOMUN_SKILL_LIST:
    case LAYOUT_MERC_SKILL_LIST:
        return AtLeast(*this, 280, 120);
    case LAYOUT_MACRO_REPORT:
        return 0 < x && x <= sw - width && 0 < y && y <= sh - height;
    case LAYOUT_SUB_CHAT_ST:
    case LAYOUT_SUB_CHAT_BT:
    case LAYOUT_QUICK_SLOT:
    case LAYOUT_BATTLEFIELD:
    case LAYOUT_GUILD_HELPER:
    case LAYOUT_REPLAY_REC_CONTROL:
    case LAYOUT_PET_INFO:
    case LAYOUT_HOMUN_INFO:
    case LAYOUT_MER_INFO:
    case LAYOUT_ADVEN_REGISTER:
    case LAYOUT_ADVEN_JOIN:
    case LAYOUT_ADVEN_PARTY_BOARD:
    case LAYOUT_EMOTION:
    case LAYOUT_EMOTION_LIST:
    case LAYOUT_N_CASH:
        return Positive(*this);
    default:
        if (id >= LAYOUT_ITEM_STORE_SUB0 && id <= LAYOUT_ITEM_STORE_SUB7)
            return AtLeast(*this, 140, 145);
        // Shop, sell, purchase, skill list, whisper and the merchant rows.
        return AtLeast(*this, 280, 120);
    }
}

int32_t* UIRectInfo::ShowField()
{
    switch (id)
    {
    case LAYOUT_BASIC_INFO:
        return &extras[0];
    case LAYOUT_ITEM:
        return &extras[5];
    case LAYOUT_QUEST:
        return &extras[2];
    case LAYOUT_STATUS:
    case LAYOUT_EQUIP:
    case LAYOUT_OPTION:
        return &extras[1];
    case LAYOUT_SHORTEN_ITEM:
    case LAYOUT_SHORTCUT:
    case LAYOUT_MESSENGER_GROUP:
    case LAYOUT_SKILL_LIST:
    case LAYOUT_MERCHANT_ITEM:
    case LAYOUT_HOMUN_SKILL_LIST:
    case LAYOUT_MERC_SKILL_LIST:
        return &extras[0];
    default:
        return nullptr;
    }
}

void UIRectInfo::NormalizeNavigation()
{
    const int sw = ScreenW();
    const int sh = ScreenH();
    height = 338;
    width = (extras[0] & 0xFF) != 0 ? 272 : 228;
    if (x < 0)
        x = 0;
    if (x > sw - width)
        x = sw - width;
    if (y < 0)
        y = 0;
    if (y > sh - height)
        y = sh - height;
}
