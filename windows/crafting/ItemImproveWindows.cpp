#include "windows/crafting/ItemImproveWindows.h"

#include "game/mode/ItemWindowHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/crafting/UIEnchantWnd.h"
#include "windows/crafting/UIGradeEnchantWnd.h"
#include "windows/crafting/UIItemReformWnd.h"
#include "windows/crafting/UIRefiningWnd.h"
#include "windows/equipment/UIPreviewEquipWnd.h"

void ItemImproveWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_REFINING,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRefiningWnd; });
    UIWindowFactory::Register(WID_GRADE_ENCHANT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIGradeEnchantWnd; });
    UIWindowFactory::Register(WID_ENCHANT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIEnchantWnd; });
    UIWindowFactory::Register(WID_PREVIEW_EQUIP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIPreviewEquipWnd; });
    UIWindowFactory::Register(WID_ITEM_REFORM,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIItemReformWnd; });
}

void ItemImproveWindows::InstallHooks()
{
    g_itemWindowHooks.setRefineList =
        [](UIWindow* w, int index, int count, const uint8_t* records, int blessings)
    {
        if (auto* refining = dynamic_cast<UIRefiningWnd*>(w))
            refining->SetItemAndMaterials(index, RefineMaterial::Read(records, count), blessings);
    };
    g_itemWindowHooks.setRefiningStage = [](UIWindow* w, int stage, int result)
    {
        if (auto* refining = dynamic_cast<UIRefiningWnd*>(w))
            refining->SetStage(stage, result);
    };
    g_itemWindowHooks.clearRefiningItem = [](UIWindow* w)
    {
        if (auto* refining = dynamic_cast<UIRefiningWnd*>(w))
            refining->Reset();
    };
    g_itemWindowHooks.setGradeEnchantInfo = [](UIWindow* w, const GradeEnchantInfo& info)
    {
        if (auto* grade = dynamic_cast<UIGradeEnchantWnd*>(w))
            grade->SetItemAndMaterials(info);
    };
    g_itemWindowHooks.setGradeEnchantState = [](UIWindow* w, int stage, int result)
    {
        if (auto* grade = dynamic_cast<UIGradeEnchantWnd*>(w))
            grade->SetStage(stage, result);
    };
    g_itemWindowHooks.clearGradeEnchantItem = [](UIWindow* w)
    {
        if (auto* grade = dynamic_cast<UIGradeEnchantWnd*>(w))
            grade->Reset();
    };
    g_itemWindowHooks.openEnchant = [](UIWindow* w, uint32_t low, uint32_t high)
    {
        if (auto* enchant = dynamic_cast<UIEnchantWnd*>(w))
            enchant->Open(low, high);
    };
    g_itemWindowHooks.showEnchantResult = [](UIWindow* w, uint32_t msgId, uint32_t value)
    {
        if (auto* enchant = dynamic_cast<UIEnchantWnd*>(w))
            enchant->OnEnchantResult(static_cast<int>(msgId), static_cast<int>(value));
    };
}
