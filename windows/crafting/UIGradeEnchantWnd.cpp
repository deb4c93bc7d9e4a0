#include "windows/crafting/UIGradeEnchantWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/crafting/UIGradeEnchant_BtnEnhancedDown.h"
#include "windows/crafting/UIGradeEnchant_BtnEnhancedUp.h"
#include "windows/crafting/UIGradeEnchant_BtnStart.h"

#include <cstdio>
#include <string>

namespace UIGradeEnchantWndParts
{

constexpr int kNoAuxiliary = 3823;
constexpr int kChoiceReset = 3831;
constexpr int kCloseCaption = 1299;
constexpr int kAmountText = 3553;
constexpr int kAnswerNo = 183;
constexpr int kDescriptionMsg = 24;
constexpr uint32_t kChatCyan = 0xFFFF00; // the chat takes its colours as BGR
constexpr uint32_t kCautionRed = 0xDC0A0A;
constexpr uint32_t kCautionGreen = 0x00EB5A;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
// Frames of the item animation by stage (it runs from 1 to one below the count).
constexpr int kItemFrames[] = {6, 6, 5};

// The material rows and the item slot.
constexpr int kRowLeft = 158, kRowRight = 393, kRowTop = 102, kRowPitch = 40, kRowHeight = 38;
constexpr int kSlotLeft = 53, kSlotTop = 114, kSlotSize = 47;
constexpr int kDragLeft = 64, kDragTop = 125;

std::string GradePicture(const std::string& name)
{
    return UIPath(("grade_enchant\\" + name).c_str());
}

int HeldCount(uint32_t itemId)
{
    const ITEM_RECORD held = g_sessionMgr.FindInventoryItemById(static_cast<int>(itemId), false);
    return held.index != 0 ? held.count : 0;
}

ITEM_RECORD ItemOf(uint32_t itemId)
{
    ITEM_RECORD item;
    item.SetItemId(static_cast<int>(itemId));
    item.identified = true;
    return item;
}

bool InBox(int x, int y, int left, int top, int size)
{
    return x >= left && x < left + size && y >= top && y < top + size;
}

uint32_t Read32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void CancelDrag()
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(CGameMode::MSG_CANCEL_DRAG);
}

bool TimeAfter(uint32_t now, uint32_t since, int interval)
{
    return static_cast<int32_t>(now - (since + static_cast<uint32_t>(interval))) > 0;
}

} // namespace UIGradeEnchantWndParts

namespace gep = UIGradeEnchantWndParts;

std::vector<GradeEnchantMaterial> GradeEnchantMaterial::Read(const uint8_t* records, int count)
{
    std::vector<GradeEnchantMaterial> out;
    if (!records || count <= 0)
        return out;
    for (int i = 0; i < count; ++i)
    {
        const uint8_t* r = records + static_cast<size_t>(i) * kWireSize;
        GradeEnchantMaterial m;
        m.itemId = gep::Read32(r);
        m.amount = gep::Read32(r + 4);
        m.cost = gep::Read32(r + 8);
        m.gradeLoss = static_cast<int32_t>(gep::Read32(r + 12));
        m.mayBeDestroyed = r[16];
        out.push_back(m);
    }
    return out;
}

void UIGradeEnchantWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    if (UIBitmapButton* close = AddCloseButton("", 0))
        close->Move(384, 20);
    auto* closeButton = new UIBasicButton;
    closeButton->Create(42, 20);
    closeButton->SetText(42, MsgStr(gep::kCloseCaption));
    closeButton->Move(345, 299);
    closeButton->m_id = kCloseButtonId;
    AddChild(closeButton);

    const auto fit = [this](UIBitmapButton* b, int id, int x, int y, const char* normal, const char* over,
                            const char* pressed, const char* disabled)
    {
        const bool loaded = b->SetBitmapName(gep::GradePicture(normal).c_str(), UIBitmapButton::NORMAL, true);
        b->m_bitmapNames[UIBitmapButton::OVER] = gep::GradePicture(over);
        b->m_bitmapNames[UIBitmapButton::PRESSED] = gep::GradePicture(pressed);
        if (disabled)
            b->m_bitmapNames[UIBitmapButton::DISABLED] = gep::GradePicture(disabled);
        b->Create(loaded ? b->m_bitmapWidth : 16, loaded ? b->m_bitmapHeight : 16);
        b->Move(x, y);
        b->m_id = id;
        AddChild(b);
    };
    m_start = new UIGradeEnchant_BtnStart;
    fit(m_start, kStartId, 35, 291, "btn_start.bmp", "btn_start_over.bmp", "btn_start_press.bmp",
        "btn_start_disable.bmp");
    m_chanceUp = new UIGradeEnchant_BtnEnhancedUp;
    fit(m_chanceUp, kChanceUpId, 158, 225, "btn_chance_up.bmp", "btn_chance_up_over.bmp",
        "btn_chance_up_pick.bmp", nullptr);
    m_chanceDown = new UIGradeEnchant_BtnEnhancedDown;
    fit(m_chanceDown, kChanceDownId, 158, 240, "btn_chance_down.bmp", "btn_chance_down_over.bmp",
        "btn_chance_down_pick.bmp", nullptr);
    const uint32_t now = platform::Clock::Milliseconds();
    m_itemFrameTime = m_wheelFrameTime = now;
}

const GradeEnchantMaterial* UIGradeEnchantWnd::SelectedSet() const
{
    if (m_selected < 0 || m_selected >= static_cast<int>(m_materials.size()))
        return nullptr;
    return &m_materials[static_cast<size_t>(m_selected)];
}

int UIGradeEnchantWnd::GetSelectedCost() const
{
    const GradeEnchantMaterial* set = SelectedSet();
    return set ? static_cast<int>(set->cost) : 0;
}

int UIGradeEnchantWnd::ChanceUpSteps() const
{
    // A server that gives no amount per step applies no steps (and divides by nothing).
    return m_amountPerStep > 0 ? m_chanceUpUsed / m_amountPerStep : 0;
}

int UIGradeEnchantWnd::GetSuccessChance() const
{
    if (!HasItem())
        return 0;
    int chance = m_baseChance;
    if (m_chanceUpUsed > 0)
        chance += ChanceUpSteps() * m_chancePerStep;
    return chance > 100 ? 100 : chance;
}

bool UIGradeEnchantWnd::SetAffordable(const GradeEnchantMaterial& set) const
{
    return gep::HeldCount(set.itemId) >= static_cast<int>(set.amount) &&
           g_playerParams.money >= static_cast<int>(set.cost);
}

int UIGradeEnchantWnd::HitTestMaterialSlot(int x, int y) const
{
    if (x < gep::kRowLeft || x > gep::kRowRight || y < gep::kRowTop)
        return -1;
    const int row = (y - gep::kRowTop) / gep::kRowPitch;
    if (y > gep::kRowTop + gep::kRowPitch * row + gep::kRowHeight - 1)
        return -1;
    if (row >= 3 || row >= static_cast<int>(m_materials.size()))
        return -1;
    return row;
}

void UIGradeEnchantWnd::SetItemAndMaterials(const GradeEnchantInfo& info)
{
    if ((m_stage != STAGE_EMPTY && m_stage != STAGE_READY) || info.index == -1)
        return;
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(info.index);
    if (item.index == 0)
        return;
    m_item = item;
    m_chanceUpItemId = static_cast<int>(info.values[0]);
    m_amountPerStep = static_cast<int>(info.values[1]);
    m_maximumSteps = static_cast<int>(info.values[2]);
    m_chancePerStep = static_cast<int>(info.values[3]);
    m_furtherA = static_cast<int>(info.valueA);
    m_furtherB = static_cast<int>(info.valueB);
    m_materials = GradeEnchantMaterial::Read(info.materials, info.materialCount);
    m_selected = -1;
    m_chanceUpUsed = 0;
    m_baseChance = static_cast<int>(info.value);
    m_stage = STAGE_READY;
    m_result = -1;
    m_itemFrame = 1;
    m_itemFrameTime = platform::Clock::Milliseconds();
    if (m_chanceUp)
    {
        m_chanceUp->m_tooltipEnabled = true;
        m_chanceUp->m_amountPerStep = m_amountPerStep;
    }
    Invalidate();
    m_requestPending = false;
}

void UIGradeEnchantWnd::SetStage(int stage, int result)
{
    m_stage = stage;
    m_result = result;
    m_itemFrame = 1;
    m_itemFrameTime = platform::Clock::Milliseconds();
    if (m_chanceUp)
        m_chanceUp->m_tooltipEnabled = stage != STAGE_EMPTY;
    if (stage == STAGE_RESULT)
        m_resultStart = m_itemFrameTime;
    Invalidate();
}

void UIGradeEnchantWnd::Reset()
{
    m_requestPending = false;
    m_itemFrame = m_wheelFrame = 1;
    m_item = ITEM_RECORD();
    m_selected = -1;
    m_materials.clear();
    m_chanceUpItemId = m_amountPerStep = m_maximumSteps = m_chancePerStep = 0;
    m_furtherA = m_furtherB = 0;
    m_chanceUpUsed = 0;
    m_secondFlag = 0;
    m_baseChance = 0;
    m_resultStart = 0;
    m_stage = STAGE_EMPTY;
    m_result = -1;
    m_itemFrameTime = platform::Clock::Milliseconds();
    if (m_chanceUp)
        m_chanceUp->m_tooltipEnabled = false;
    Invalidate();
}

void UIGradeEnchantWnd::ShowResultMessage() const
{
    if (m_result < 0 || m_result > 4)
        return;
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(3702 + m_result)), gep::kChatCyan, 0, 0);
}

std::vector<int> UIGradeEnchantWnd::BuildCautions() const
{
    std::vector<int> cautions;
    if (m_stage != STAGE_READY)
        return cautions;
    if (m_baseChance == 0)
        return {3821};
    const GradeEnchantMaterial* set = SelectedSet();
    if (set && set->mayBeDestroyed == 0)
        cautions.push_back(3822);
    if (!set)
        cautions.push_back(3707);
    if (set && gep::HeldCount(set->itemId) < static_cast<int>(set->amount))
        cautions.push_back(3708);
    if (g_playerParams.money < GetSelectedCost())
        cautions.push_back(3709);
    const bool heavy =
        static_cast<float>(g_sessionMgr.m_weight) > static_cast<float>(g_sessionMgr.m_maxWeight) * 0.7f;
    const int entries = g_sessionMgr.GetInventoryCount() + g_sessionMgr.CountEquippedItems() +
                        g_sessionMgr.CountCostumeEquippedItems();
    if (heavy || entries >= g_itemSession.inventoryExpansion + 100)
        cautions.push_back(3710);
    if (set && set->mayBeDestroyed == 1)
        cautions.push_back(GetSuccessChance() >= 100 ? 3822 : 3712);
    if (set && set->gradeLoss >= 1)
        cautions.push_back(3713);
    if (cautions.size() > 3)
        cautions.resize(3);
    return cautions;
}

void UIGradeEnchantWnd::OnProcess()
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (m_stage >= STAGE_EMPTY && m_stage <= STAGE_RESULT &&
        gep::TimeAfter(now, m_itemFrameTime, m_itemFrameInterval))
    {
        m_itemFrameTime = now;
        if (++m_itemFrame >= gep::kItemFrames[m_stage])
            m_itemFrame = 1;
        Invalidate();
    }
    if (gep::TimeAfter(now, m_wheelFrameTime, m_wheelFrameInterval))
    {
        m_wheelFrameTime = now;
        m_wheelFrame = m_wheelFrame % 3 + 1;
        Invalidate();
    }
    if (m_stage == STAGE_RESULT && gep::TimeAfter(now, m_resultStart, kResultDelayMs - 1))
    {
        ShowResultMessage();
        Reset();
    }
    if (!m_start)
        return;
    const GradeEnchantMaterial* set = SelectedSet();
    const bool blocked = m_requestPending || !HasItem() || !set || !SetAffordable(*set) || m_baseChance == 0;
    const int state = blocked ? 3 : 0;
    if (m_start->m_disabled != blocked || (blocked && m_start->m_state != state))
    {
        m_start->SetButtonState(state);
        m_start->m_disabled = blocked;
        m_start->Invalidate();
    }
}

void UIGradeEnchantWnd::PutItem(int index)
{
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
    if (item.index == 0 || !item.identified)
        return;
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kAskPacket);
    UIWindowPackets::Put16(packet, index);
    UIWindowPackets::Send(packet);
}

void UIGradeEnchantWnd::Start()
{
    const GradeEnchantMaterial* set = SelectedSet();
    if (m_requestPending || !HasItem() || !set || !SetAffordable(*set))
        return;
    if (m_chanceUpUsed == 0 && m_secondFlag == 0 &&
        g_windowMgr.ErrorMsg(MsgStr(gep::kNoAuxiliary), 2) == gep::kAnswerNo)
        return;
    // The answer may have come after the window changed.
    if (m_requestPending || !HasItem() || !SelectedSet())
        return;
    m_requestPending = true;
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kStartPacket);
    UIWindowPackets::Put16(packet, m_item.index);
    UIWindowPackets::Put32(packet, m_selected);
    packet.push_back(m_chanceUpUsed > 0 ? 1 : 0);
    UIWindowPackets::Put32(packet, ChanceUpSteps());
    packet.push_back(m_secondFlag);
    UIWindowPackets::Send(packet);
}

int64_t UIGradeEnchantWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kPutItemMsg && (m_stage == STAGE_EMPTY || m_stage == STAGE_READY))
    {
        const int index = static_cast<int>(a);
        if (g_sessionMgr.IsInSwapEquipment(index))
        {
            gep::CancelDrag();
            return -1;
        }
        PutItem(index);
    }
    else if (msg == kClickMsg)
    {
        switch (a)
        {
        case kStartId:
            Start();
            break;
        case kCloseButtonId:
        case kCloseId:
            UIWindowPackets::SendId(kClosedPacket);
            g_windowMgr.DeleteWindow(WID_GRADE_ENCHANT);
            return 0;
        case kChanceUpId:
            // The server's amounts are any 32-bit values: their product and sum in 64 bits.
            if (m_chanceUpItemId > 0 && m_amountPerStep > 0 &&
                m_chanceUpUsed < int64_t{m_maximumSteps} * m_amountPerStep &&
                gep::HeldCount(static_cast<uint32_t>(m_chanceUpItemId)) >= int64_t{m_chanceUpUsed} + m_amountPerStep)
            {
                m_chanceUpUsed += m_amountPerStep;
                Invalidate();
            }
            break;
        case kChanceDownId:
            if (m_chanceUpItemId >= 1 && m_chanceUpUsed > 0 && m_amountPerStep > 0)
            {
                m_chanceUpUsed -= m_amountPerStep;
                Invalidate();
            }
            break;
        default:
            break;
        }
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIGradeEnchantWnd::ChooseRow(int row)
{
    if (row != m_selected)
    {
        if (m_chanceUpUsed > 0)
            g_windowMgr.ErrorMsg(MsgStr(gep::kChoiceReset));
        m_selected = row;
        m_chanceUpUsed = 0;
        m_secondFlag = 0;
    }
    Invalidate();
}

void UIGradeEnchantWnd::OnLBtnUp(int x, int y)
{
    if ((y < 80 && x > 141) || IsDragging())
    {
        UIFrameWnd::OnLBtnUp(x, y);
        return;
    }
    const int row = HitTestMaterialSlot(x, y);
    if (row >= 0)
        ChooseRow(row);
}

void UIGradeEnchantWnd::OnMouseHover(int x, int y)
{
    const int hovered = HitTestMaterialSlot(x, y);
    if (hovered != m_hovered)
    {
        m_hovered = hovered;
        Invalidate();
    }
}

void UIGradeEnchantWnd::OnLBtnDown(int x, int y)
{
    if (y < 38 && x > 141)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (m_stage == STAGE_READY && HasItem() &&
        gep::InBox(x, y, gep::kDragLeft, gep::kDragTop, gep::kSlotSize))
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
            mode->StartItemDrag(33, m_item, 1, -1);
}

void UIGradeEnchantWnd::OnLBtnDblClk(int x, int y)
{
    if (HasItem() && gep::InBox(x, y, gep::kSlotLeft, gep::kSlotTop, gep::kSlotSize))
        Reset();
}

void UIGradeEnchantWnd::OnDrop(int x, int y, UIDragInfo* /*drag*/)
{
    const auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
    if (mode && mode->m_drag.sourceKind == 1 &&
        gep::InBox(x, y, gep::kSlotLeft, gep::kSlotTop, gep::kSlotSize))
        SendMsg(this, kPutItemMsg, mode->m_drag.itemNumber);
    gep::CancelDrag();
}

void UIGradeEnchantWnd::OnRBtnDown(int /*x*/, int /*y*/) {}

void UIGradeEnchantWnd::ShowDescription(const ITEM_RECORD& item)
{
    ITEM_RECORD copy = item;
    if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        description->SendMsg(this, gep::kDescriptionMsg, reinterpret_cast<intptr_t>(&copy));
}

void UIGradeEnchantWnd::OnRBtnUp(int x, int y)
{
    if (y <= 79 && x > 141)
        return;
    if (m_stage == STAGE_READY)
    {
        const int row = HitTestMaterialSlot(x, y);
        if (row >= 0)
        {
            ShowDescription(g_sessionMgr.FindInventoryItemById(
                static_cast<int>(m_materials[static_cast<size_t>(row)].itemId), false));
            return;
        }
        if (m_chanceUpItemId > 0 && x >= 195 && x <= 219 && y >= 228 && y <= 252)
        {
            ShowDescription(g_sessionMgr.FindInventoryItemById(m_chanceUpItemId, false));
            return;
        }
    }
    if (HasItem() && gep::InBox(x, y, gep::kSlotLeft, gep::kSlotTop, gep::kSlotSize))
        ShowDescription(m_item);
}

void UIGradeEnchantWnd::DrawCautionLine(int y, int msgId, uint32_t rgb)
{
    DrawBitmap(152, y, GetUIBitmap(gep::GradePicture("caution.bmp")), 0);
    uint32_t colour = TextColour(rgb);
    const std::string text = MsgStr(msgId);
    TextOutWithColorCodesEx(166, y, text.c_str(), static_cast<int>(text.size()), &colour, 0, 11, true, false,
                            false);
}

void UIGradeEnchantWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, GetUIBitmap(gep::GradePicture("bg_grade_enchant.bmp")), 0);
    for (int row = 0; row < 3; ++row)
        DrawBitmap(gep::kRowLeft, gep::kRowTop + gep::kRowPitch * row,
                   GetUIBitmap(gep::GradePicture("btn_material.bmp")), 0);
    if (m_stage == STAGE_EMPTY)
    {
        DrawCautionLine(46, 3870, gep::kCautionRed);
        DrawCautionLine(62, 3871, gep::kCautionGreen);
        DrawCautionLine(78, 3872, gep::kCautionGreen);
    }
    if (m_stage == STAGE_READY || m_stage == STAGE_RESULT)
    {
        DrawBitmap(192, 225, GetUIBitmap(gep::GradePicture("btn_unbroken.bmp")), 0);
        DrawBitmap(24, 54,
                   GetUIBitmap(gep::GradePicture("bg_gradeitem" + std::to_string(m_itemFrame) + ".bmp")), 0);
        if (m_hovered >= 0 && m_hovered != m_selected)
            DrawBitmap(gep::kRowLeft, gep::kRowTop + gep::kRowPitch * m_hovered,
                       GetUIBitmap(gep::GradePicture("btn_material_over.bmp")), 0);
        if (m_selected >= 0)
            DrawBitmap(gep::kRowLeft, gep::kRowTop + gep::kRowPitch * m_selected,
                       GetUIBitmap(gep::GradePicture("btn_material_pick.bmp")), 0);
        for (size_t i = 0; i < m_materials.size() && i < 3; ++i)
        {
            const ITEM_RECORD material = gep::ItemOf(m_materials[i].itemId);
            const int row = static_cast<int>(i);
            DrawItemIcon(170, 109 + gep::kRowPitch * row, &material, true);
            const std::string text = FormatMsgText(
                MsgStr(gep::kAmountText), {material.GetItemName(), std::to_string(m_materials[i].amount)});
            TextOutA(203, 118 + gep::kRowPitch * row, text.c_str(), 0, 0, 11, TextColour(gep::kBlack), false,
                     false);
        }
        if (m_chanceUpItemId > 0)
        {
            const ITEM_RECORD chanceUp = gep::ItemOf(static_cast<uint32_t>(m_chanceUpItemId));
            DrawItemIcon(195, 228, &chanceUp, true);
            const std::string text = FormatMsgText(MsgStr(gep::kAmountText),
                                                   {chanceUp.GetItemName(), std::to_string(m_chanceUpUsed)});
            TextOutWithOutline(228, 237, text.c_str(), 0, TextColour(gep::kWhite), TextColour(gep::kBlack), 0,
                               11, true, false);
        }
        int y = 46;
        for (int caution : BuildCautions())
        {
            DrawCautionLine(y, caution,
                            caution == 3711 || caution == 3822 ? gep::kCautionGreen : gep::kCautionRed);
            y += 16;
        }
        const std::string cost = std::to_string(GetSelectedCost());
        TextOutRightAligned(307, 303, cost.c_str(), 0, 0, 16, TextColour(gep::kBlack), true);
    }
    DrawBitmap(56, 268,
               GetUIBitmap(gep::GradePicture(
                   "gradewheel" + std::to_string(m_stage == STAGE_RESULT ? m_wheelFrame : 1) + ".bmp")),
               0);
    if (HasItem())
    {
        DrawItemIcon(64, 125, &m_item, true);
        if (m_item.grade > 0)
            DrawBitmap(64, 137,
                       GetUIBitmap(gep::GradePicture("grade_icon" + std::to_string(m_item.grade) + ".bmp")),
                       0);
    }
    if (m_stage == STAGE_READY || m_stage == STAGE_RESULT)
    {
        const std::string chance = std::to_string(GetSuccessChance()) + "%";
        TextOutWithOutlineCentered(39, 88, chance.c_str(), 74, 0, TextColour(gep::kWhite),
                                   TextColour(gep::kBlack), 29, 28, true);
    }
}
