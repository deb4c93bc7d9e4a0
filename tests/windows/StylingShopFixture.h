#pragma once

#include "data/item/ItemTables.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/events/EventWindows.h"
#include "windows/styling/UIStylingShopWnd.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A small styling catalogue: four hair colours, three hair styles (the Doram tables their
// own), four cloth colours, two top headgear, one middle and one lower, the second
// costume. Removing the dye is free, hair colours cost 500 vodo, styles and cloth colours 600, the top headgear
// 2201 a coupon (7001) with a coupon box (7002) beside it, the rest 300. Doram characters
// may not take headgear 2202, and hair style 2 of the Doram tables cannot be dyed.
inline constexpr const char* kStylingCatalogue = R"(
local tables = {
  HeadPalette = { 1, 2, 3, 4 }, HeadStyle = { 3, 6, 9 }, BodyPalette = { 2, 3, 5, 7 },
  TopAccessory = { 2201, 2202 }, MidAccessory = { 2301 }, BottomAccessory = { 2401 }, BodyStyle = { 1 },
  DoramHeadStyle = { 1, 2 }, DoramBodyPalette = { 4, 8 }, DoramBodyStyle = { 1 },
}
function StylingShop_GetSizeInTable(name)
  if tables[name] == nil then return 0 end
  return #tables[name]
end
function StylingShop_GetGoods(name, n)
  if tables[name] == nil or tables[name][n] == nil then return 0 end
  return tables[name][n]
end
function StylingShop_GetSeqnumber_by_goods(name, goods)
  for i, v in ipairs(tables[name] or {}) do
    if v == goods then return i end
  end
  return 0
end
function StylingShop_GetIsDoram_by_goods(name, goods) return goods ~= 2202 end
function StylingShop_GetIsColoring_by_goods(style) return style ~= 2 end
function StylingShop_GetPayment_by_goods(name, goods)
  if name == "HeadPalette" and goods == 0 then return 0, 0, 0 end
  if name == "HeadPalette" then return 500, 0, 0 end
  if name == "TopAccessory" and goods == 2201 then return 0, 7001, 7002 end
  if name == "HeadStyle" or name == "BodyPalette" or name == "DoramHeadStyle" then return 600, 0, 0 end
  return 300, 0, 0
end
)";

// The shop's world: the catalogue on the session's Lua state, the character "Tamsin" (a
// novice) wearing hair style 3, colour 2, cloth colour 2, no headgear; the headgear items'
// view ids; every request the windows send kept in `sent`.
class StylingShopFixture : public ChatWindowsFixture
{
protected:
    static constexpr int kNovice = 0;
    static constexpr int kRuneKnight = 4054;
    static constexpr int kDragonKnight = 4252;
    static constexpr int kDoram = 4218;

    StylingShopFixture()
    {
        lua.Open();
        const std::string script = kStylingCatalogue;
        lua.RunBuffer(script.c_str(), static_cast<int>(script.size()));
        g_sessionMgr.m_sessionLua = &lua;
        g_sessionMgr.m_jobId = kNovice;
        g_sessionMgr.m_playerOption = 0;
        g_sessionMgr.m_madoGearKind = 0;
        g_sessionMgr.m_headStyle = 3;
        g_sessionMgr.m_headPalette = 2;
        g_sessionMgr.m_bodyPalette = 2;
        g_sessionMgr.m_robeId = 0;
        g_playerLook.bodyStyle = 0;
        g_playerLook.headgear = {0, 0, 0};
        g_playerParams.money = 5000;
        g_itemSession.bankBalance = 0;
        g_sessionMgr.ClearInventory();
        const struct
        {
            int item, view;
            const char* name;
        } headgear[] = {{2201, 41, "Reed Crown"}, {2202, 42, "Moss Band"},   {2301, 51, "Owl Mask"},
                        {2401, 61, "Pipe"},       {7001, 0, "Crown Coupon"}, {7002, 0, "Coupon Box"}};
        for (const auto& h : headgear)
        {
            ITEM_DESC& desc = ItemDescEntry(h.item);
            desc.viewNumber = h.view;
            desc.identifiedDisplayName = h.name;
        }
        EventWindows::RegisterWindowClasses();
        TestAccess<UIWindowPackets>::SetSink([this](const std::vector<uint8_t>& p) { sent.push_back(p); });
        std::error_code error;
        std::filesystem::create_directories(folder / "savedata", error);
    }
    ~StylingShopFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(EventWindows::RegisterWindowClasses);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        g_sessionMgr.ClearInventory();
        ClearItemTables();
    }

    UIStylingShopWnd* Open()
    {
        return dynamic_cast<UIStylingShopWnd*>(g_windowMgr.MakeWindow(WID_STYLING_SHOP));
    }
    // The windows deleted meanwhile go, as at the next input pass.
    static void NextInput() { g_windowMgr.ProcessInput(); }
    static void Close()
    {
        g_windowMgr.DeleteWindow(WID_STYLING_SHOP);
        NextInput();
    }
    static void Hold(int item)
    {
        ITEM_RECORD record;
        record.index = item % 100 + 2;
        record.hasIndex = 1;
        record.SetItemId(item);
        record.count = 1;
        record.identified = true;
        g_sessionMgr.AddInventoryItem(record, false);
    }
    // The sent packets with the id.
    std::vector<std::vector<uint8_t>> Sent(uint16_t id) const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& p : sent)
            if (p.size() >= 2 && (p[0] | (p[1] << 8)) == id)
                out.push_back(p);
        return out;
    }

    CLuaBridge lua;
    ScopedRestore<CLuaBridge*> savedLua{g_sessionMgr.m_sessionLua};
    ScopedRestore<SPlayerLook> savedLook{g_playerLook};
    ScopedRestore<SPlayerParams> savedParams{g_playerParams};
    ScopedRestore<int64_t> savedBank{g_itemSession.bankBalance};
    ScopedRestore<int> savedJob{g_sessionMgr.m_jobId};
    std::vector<std::vector<uint8_t>> sent;
};
