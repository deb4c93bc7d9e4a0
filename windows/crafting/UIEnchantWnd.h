#pragma once

#include "data/enchant/CEnchantMgr.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <map>

class UIEnchant_Group;
class UIEnchant_Info;
class UIEnchant_TargetList;
class UITagTextViewer;
struct EnchantListEntry;
struct ITEM_RECORD;

// The enchant window (347): on the server's enchant list it lists the player's items the
// list takes; for the chosen item its four pages offer a random enchant into the next free
// slot, a chosen one, the growth of the enchant in a chosen socket, and the reset of the
// slots. A page's request locks everything until the result: a success writes the new
// enchant into the item, both outcomes play their effects on the player, and the window
// closes. Closing always tells the server (0x0BA0).
class UIEnchantWnd : public UIFrameWnd
{
public:
    enum Page
    {
        PAGE_GENERAL = 0,
        PAGE_PERFECT = 1,
        PAGE_UPGRADE = 2,
        PAGE_RESET = 3,
        PAGE_COUNT = 4,
    };
    static constexpr int kCloseId = 196;
    static constexpr int kRequestId = 179;
    static constexpr int kSocketId = 199;
    static constexpr int kChosenId = 331;
    static constexpr int kPageMsg = 22;
    static constexpr int kSuccessMsg = 3857;
    static constexpr int kFailureMsg = 3858;
    static constexpr int kSecondEffectDelayMs = 2800;
    static constexpr uint16_t kClosedPacket = 0x0BA0;

    ~UIEnchantWnd() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void Open(uint32_t listIdLow, uint32_t listIdHigh);
    void OnEnchantResult(int msgId, int value);
    void SetTargetItem(const ITEM_RECORD* item);
    void LockAll();
    // The first page shown; PAGE_COUNT when none is.
    int GetShownPage() const;
    // The first slot of the slot order above 3 or empty in the item; -1 when none.
    int FindEnchantSlot(const ITEM_RECORD& item) const;

    UIEnchant_Info* PageAt(int page) const;
    UIEnchant_TargetList* TargetList() const { return m_targetList; }
    UIEnchant_Group* Tabs() const { return m_tabs; }
    const CEnchantMgr::lcGroup* List() const { return m_list; }

private:
    const CEnchantMgr::lcSlot* SlotInfo(int slot) const;
    void ShowPage(int page);
    void SendRequest(const UIWindow* page);
    void ChoosePerfect(const EnchantListEntry& entry);
    void ChooseSocket(int slot, int itemId);
    void OnUpgradeResultChosen(const EnchantListEntry& entry);
    void PlayEffects(int page, bool success);
    void Close();

    UIEnchant_TargetList* m_targetList = nullptr;
    UIEnchant_Group* m_tabs = nullptr;
    std::map<int, UIEnchant_Info*> m_pages;
    UITagTextViewer* m_caution = nullptr;
    const CEnchantMgr::lcGroup* m_list = nullptr;
    uint32_t m_listIdLow = 0;
    uint32_t m_listIdHigh = 0;
};
