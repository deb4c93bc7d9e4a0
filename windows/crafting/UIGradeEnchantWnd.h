#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <vector>

class UIBasicButton;
class UIGradeEnchant_BtnEnhancedDown;
class UIGradeEnchant_BtnEnhancedUp;
class UIGradeEnchant_BtnStart;
struct GradeEnchantInfo;

// One of up to three material sets the server offers for a grade enchant (a 17-byte
// record): the material, how many of it, the vodo, the grades a failure takes (1 or
// more: the grade goes down) and whether a failure may destroy the equipment.
struct GradeEnchantMaterial
{
    static constexpr size_t kWireSize = 17;

    uint32_t itemId = 0;
    uint32_t amount = 0;
    uint32_t cost = 0;
    int32_t gradeLoss = 0;
    uint8_t mayBeDestroyed = 0;

    static std::vector<GradeEnchantMaterial> Read(const uint8_t* records, int count);
};

// The grade enchant window (343): the player puts a piece of equipment in, the server
// answers with its base chance, an optional chance-up item and the material sets; the
// player picks a set, may add chance-up steps and presses Start. The result spins the
// grade wheel for three seconds, is written to the chat and empties the window.
class UIGradeEnchantWnd : public UIFrameWnd
{
public:
    enum Stage
    {
        STAGE_EMPTY = 0,
        STAGE_READY = 1,
        STAGE_RESULT = 2,
    };
    static constexpr int kStartId = 179;
    static constexpr int kCloseButtonId = 180;
    static constexpr int kCloseId = 196;
    static constexpr int kChanceUpId = 274;
    static constexpr int kChanceDownId = 275;
    static constexpr int kPutItemMsg = 23;
    static constexpr int kClickMsg = 6;
    static constexpr int kResultDelayMs = 3000;
    static constexpr uint16_t kAskPacket = 0x0B59;
    static constexpr uint16_t kStartPacket = 0x0B5B;
    static constexpr uint16_t kClosedPacket = 0x0B5C;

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

    // The item's data packet (dropped while a result shows).
    void SetItemAndMaterials(const GradeEnchantInfo& info);
    void SetStage(int stage, int result);
    void Reset();
    int GetSelectedCost() const;
    // The base chance with the applied steps, at most 100; 0 without an item.
    int GetSuccessChance() const;
    // The material row (0 to 2) under a window point, -1 elsewhere.
    int HitTestMaterialSlot(int x, int y) const;
    // The cautions of the ready stage, at most three, in their order.
    std::vector<int> BuildCautions() const;
    void ShowResultMessage() const;

    int Stage() const { return m_stage; }
    int Result() const { return m_result; }
    int Selected() const { return m_selected; }
    int ChanceUpUsed() const { return m_chanceUpUsed; }
    bool RequestPending() const { return m_requestPending; }
    int WheelFrame() const { return m_wheelFrame; }
    const ITEM_RECORD& Item() const { return m_item; }
    const std::vector<GradeEnchantMaterial>& Materials() const { return m_materials; }
    UIGradeEnchant_BtnStart* StartButton() const { return m_start; }
    UIGradeEnchant_BtnEnhancedUp* ChanceUpButton() const { return m_chanceUp; }

private:
    bool HasItem() const { return m_item.index != 0; }
    const GradeEnchantMaterial* SelectedSet() const;
    // The chance-up steps applied (0 while a step takes no items).
    int ChanceUpSteps() const;
    bool SetAffordable(const GradeEnchantMaterial& set) const;
    void PutItem(int index);
    void Start();
    void ChooseRow(int row);
    void DrawCautionLine(int y, int msgId, uint32_t rgb);
    void ShowDescription(const ITEM_RECORD& item);

    UIGradeEnchant_BtnStart* m_start = nullptr;
    UIGradeEnchant_BtnEnhancedUp* m_chanceUp = nullptr;
    UIGradeEnchant_BtnEnhancedDown* m_chanceDown = nullptr;
    int m_stage = STAGE_EMPTY;
    int m_result = -1;
    int m_itemFrameInterval = 200;
    int m_wheelFrameInterval = 100;
    uint32_t m_itemFrameTime = 0;
    uint32_t m_wheelFrameTime = 0;
    int m_itemFrame = 1;
    int m_wheelFrame = 1;
    uint32_t m_resultStart = 0;
    int m_selected = -1;
    int m_hovered = -1;
    std::vector<GradeEnchantMaterial> m_materials;
    int m_chanceUpItemId = 0;
    int m_amountPerStep = 0;
    int m_maximumSteps = 0;
    int m_chancePerStep = 0;
    int m_furtherA = 0, m_furtherB = 0;
    uint8_t m_secondFlag = 0;
    int m_chanceUpUsed = 0;
    int m_baseChance = 0;
    ITEM_RECORD m_item;
    bool m_requestPending = false;
};
