#include "windows/styling/StylingCatalogue.h"

#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"

namespace
{

constexpr const char* kCategoryTables[StylingCatalogue::kCategoryCount] = {
    "HeadPalette",  "HeadStyle",       "BodyPalette", "TopAccessory",
    "MidAccessory", "BottomAccessory", "BodyStyle"};

} // namespace

CLuaBridge* StylingCatalogue::With(const char* function)
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    return lua && lua->IsOpen() && lua->HasFunction(function) ? lua : nullptr;
}

bool StylingCatalogue::IsDoramPlayer()
{
    return CSessionMgr::IsDoramJob(g_sessionMgr.GetMountedJob());
}

std::string StylingCatalogue::GetStyleCategoryName(int category)
{
    if (category < HEAD_PALETTE || category > BODY_STYLE)
        return {};
    const std::string table = kCategoryTables[category - 1];
    const bool ownTable = category == HEAD_STYLE || category == BODY_PALETTE || category == BODY_STYLE;
    return ownTable && IsDoramPlayer() ? "Doram" + table : table;
}

int StylingCatalogue::GetSizeInTable(const std::string& table)
{
    int size = 0;
    if (CLuaBridge* lua = With("StylingShop_GetSizeInTable"))
        lua->CallFunc("StylingShop_GetSizeInTable", "s>d", table.c_str(), &size);
    return size;
}

int StylingCatalogue::GetGoods(const std::string& table, int entry, int preset)
{
    int goods = preset;
    if (CLuaBridge* lua = With("StylingShop_GetGoods"))
        lua->CallFunc("StylingShop_GetGoods", "sd>d", table.c_str(), entry, &goods);
    return goods;
}

int StylingCatalogue::GetSeqNumber(const std::string& table, int goods)
{
    int entry = 0;
    if (CLuaBridge* lua = With("StylingShop_GetSeqnumber_by_goods"))
        lua->CallFunc("StylingShop_GetSeqnumber_by_goods", "sd>d", table.c_str(), goods, &entry);
    return entry;
}

bool StylingCatalogue::GetIsDoram(const std::string& table, int goods)
{
    bool doram = true;
    if (CLuaBridge* lua = With("StylingShop_GetIsDoram_by_goods"))
        lua->CallFunc("StylingShop_GetIsDoram_by_goods", "sd>b", table.c_str(), goods, &doram);
    return doram;
}

bool StylingCatalogue::GetIsColoring(int hairStyle)
{
    bool colouring = true;
    if (CLuaBridge* lua = With("StylingShop_GetIsColoring_by_goods"))
        lua->CallFunc("StylingShop_GetIsColoring_by_goods", "d>b", hairStyle, &colouring);
    return colouring;
}

StylingCatalogue::Payment StylingCatalogue::GetPayment(const std::string& table, int goods)
{
    Payment pay;
    if (CLuaBridge* lua = With("StylingShop_GetPayment_by_goods"))
        lua->CallFunc("StylingShop_GetPayment_by_goods", "sd>ddd", table.c_str(), goods, &pay.vodo, &pay.item,
                      &pay.alternative);
    return pay;
}
