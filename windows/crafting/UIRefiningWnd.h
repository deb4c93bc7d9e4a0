#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class UIBasicButton;
class UIRefining_BtnAgain;
class UIRefining_BtnRefining;
class UIRefining_BtnReturn;
class UIRefining_Notice;

// One material the server offers for the item: its item id, the chance of success in
// percent and its cost in vodo (a 9-byte record of the list packet).
struct RefineMaterial
{
    static constexpr size_t kWireSize = 9;

    uint32_t itemId = 0;
    uint8_t chance = 0;
    uint32_t cost = 0;

    // count records read from the little-endian bytes.
    static std::vector<RefineMaterial> Read(const uint8_t* records, int count);
};

// The refining window (295): the player puts one piece of equipment in (drop or double
// click in the inventory, which asks the server for its list), picks one of up to five
// materials and, where the server allows it, the blessing that protects the item, and
// presses Refine. The server's result plays a 14-frame processing animation with its
// sounds and then shows the outcome with Return (choose again) and Again (the same
// material once more).
class UIRefiningWnd : public UIFrameWnd
{
public:
    enum Stage
    {
        STAGE_WAITING = 0,
        STAGE_READY = 1,
        STAGE_PROCESSING = 2,
        STAGE_SUCCESS = 3,
        STAGE_DESTROYED = 4,
        STAGE_LOWERED = 5,
        STAGE_KEPT = 6,
        RESULT_NONE = 7,
    };
    static constexpr int kRefineId = 179;
    static constexpr int kCancelId = 180;
    static constexpr int kCloseId = 196;
    static constexpr int kReturnId = 514;
    static constexpr int kAgainId = 515;
    static constexpr int kPutItemMsg = 23;
    static constexpr int kClickMsg = 6;
    static constexpr int kBlessingItemId = 6635;
    static constexpr int kCellCount = 5;
    static constexpr uint16_t kAskListPacket = 0x0AA1;
    static constexpr uint16_t kRefinePacket = 0x0AA3;
    static constexpr uint16_t kClosedPacket = 0x0AA4;

    // Where the window's sounds go; tests take them here instead of the sound manager.
    using SoundSink = std::function<void(const std::string& name)>;

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The list packet: the item's inventory index, its materials and the blessings the
    // server asks for (0: no blessing). While a result plays they wait until it ends.
    void SetItemAndMaterials(int itemIndex, const std::vector<RefineMaterial>& materials, int blessingCount);
    // The result packet gives stage 2 and the result stage (3 to 6).
    void SetStage(int stage, int result);
    // Empty again: no item, no list, waiting.
    void Reset();
    int GetSelectedCost() const;
    int GetSelectedChance() const;
    // The material cell (0 to 4) under a window point, -1 outside (also in the gaps).
    static int HitTestMaterialSlot(int x, int y);
    // The standing notice a material's item id gives while its chance is below 100.
    static int FailureWarning(uint32_t itemId);

    int Stage() const { return m_stage; }
    int Result() const { return m_result; }
    int Frame() const { return m_frame; }
    int Selected() const { return m_selected; }
    bool BlessingInUse() const { return m_blessingInUse; }
    int BlessingCount() const { return m_blessingCount; }
    bool RequestPending() const { return m_requestPending; }
    const ITEM_RECORD& Item() const { return m_item; }
    const std::string& ItemName() const { return m_itemName; }
    const std::vector<RefineMaterial>& Materials() const { return m_materials; }
    UIRefining_BtnRefining* RefineButton() const { return m_refine; }
    UIRefining_BtnReturn* ReturnButton() const { return m_return; }
    UIRefining_BtnAgain* AgainButton() const { return m_again; }
    UIRefining_Notice* Notice() const { return m_notice; }

private:
    template <class> friend struct ::TestAccess;

    static SoundSink& SoundSlot();
    bool HasItem() const { return m_item.index != 0; }
    bool ValidSelection() const;
    // The composed name the status line shows.
    static std::string ComposeName(const ITEM_RECORD& item);
    void ApplyResult();
    void ReadyButtons();
    void PutItem(int index);
    void Refine();
    void ReturnToChoice();
    void ChooseCell(int cell);
    void ShowDescription(uint32_t itemId, bool onlyWhenHeld);
    std::string BackgroundName() const;
    void DrawMaterials();
    void DrawChanceLine();

    UIRefining_BtnRefining* m_refine = nullptr;
    UIRefining_BtnReturn* m_return = nullptr;
    UIRefining_BtnAgain* m_again = nullptr;
    UIRefining_Notice* m_notice = nullptr;
    UIBasicButton* m_cancel = nullptr;
    int m_stage = STAGE_WAITING;
    int m_result = RESULT_NONE;
    int m_frameInterval = 100;
    uint32_t m_lastFrameTime = 0;
    int m_frame = 0;
    int m_selected = -1;
    std::vector<RefineMaterial> m_materials;
    bool m_blessingInUse = false;
    int m_blessingItemId = kBlessingItemId;
    int m_blessingCount = 0;
    ITEM_RECORD m_item;
    std::string m_itemName;
    bool m_requestPending = false;
    // What a list packet brought while a result played; applied when it ends. Emptied at
    // every request, so a result without a new list keeps the item and list in hand.
    bool m_pendingArrived = false;
    std::vector<RefineMaterial> m_pendingMaterials;
    int m_pendingBlessingCount = 0;
    ITEM_RECORD m_pendingItem;
    std::string m_pendingItemName;
};
