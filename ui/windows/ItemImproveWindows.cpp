#include "ui/windows/ItemImproveWindows.h"

#include "game/mode/ItemWindowHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/windows/UIRefiningWnd.h"

void ItemImproveWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_REFINING,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRefiningWnd; });
}

void ItemImproveWindows::UnregisterWindowClasses()
{
    UIWindowFactory::Unregister(WID_REFINING);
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
}

void ItemImproveWindows::RemoveHooks()
{
    g_itemWindowHooks.setRefineList = nullptr;
    g_itemWindowHooks.setRefiningStage = nullptr;
    g_itemWindowHooks.clearRefiningItem = nullptr;
}
