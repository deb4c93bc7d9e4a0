#include "windows/crafting/UIRefiningWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/crafting/UIRefining_BtnAgain.h"
#include "windows/crafting/UIRefining_BtnRefining.h"
#include "windows/crafting/UIRefining_BtnReturn.h"
#include "windows/crafting/UIRefining_Notice.h"

#include <cstdio>

namespace UIRefiningWndParts
{

// Messages.
constexpr int kCannotRefine = 2970;
constexpr int kShortVodo = 2968;
constexpr int kShortBlessings = 2969;
constexpr int kBlessingInUse = 2967;
constexpr int kAgainShortVodo = 3244;
constexpr int kAgainChooseAgain = 3242;
constexpr int kAgainShortBlessings = 3245;
constexpr int kAgainShortStones = 3243;
constexpr int kOptionName = 2600;
constexpr int kCancelCaption = 218;
constexpr int kTitle = 2966;
constexpr int kSuccessWord = 2974;
constexpr int kRefineSucceeded = 2971;
constexpr int kRefineFailed = 2972;
constexpr int kItemDestroyed = 3246;
constexpr int kChatSucceeded = 498;
constexpr int kChatFailed = 499;
constexpr int kChatLowered = 1537;

constexpr int kInputNoticeMs = 3000;
constexpr int kAgainNoticeMs = 5000;
constexpr uint32_t kChatCyan = 0xFFFF00;    // the chat takes its colours as BGR
constexpr uint32_t kFrameGrey = 0xFFC2C2C2; // the surface takes ARGB
constexpr uint32_t kStatusColour = 0x172146;
constexpr uint32_t kWordColour = 0x1F2B42;
constexpr uint32_t kPercentColour = 0x2A61DE;
constexpr uint32_t kMissingCode = 0xCA152E;
constexpr int kTextHeight = 12;

// Frames of each stage and the frame the animation goes back to at its end (-1: the end
// of the processing).
constexpr int kFrameCounts[] = {4, 3, 14, 17, 20, 20, 20};
constexpr int kLoopFrames[] = {0, 2, -1, 13, 18, 18, 18};

// The material band: five cells of 47 pixels with 2-pixel gaps.
constexpr int kBandLeft = 11, kBandRight = 253, kBandTop = 55, kBandBottom = 107;
constexpr int kCellPitch = 49, kCellWidth = 47;
// The item slot and the big material and blessing slots.
constexpr int kSlotLeft = 109, kSlotTop = 201, kSlotSize = 47;
constexpr int kBigMaterialX = 81, kBigBlessingX = 161, kBigTop = 150, kBigSize = 25;

constexpr int kDescriptionMsg = 24;

void PlaySound(const UIRefiningWnd::SoundSink& sink, const char* name)
{
    if (sink)
    {
        sink(name);
        return;
    }
    // At the listener, as the interface's sounds are.
    if (g_soundMgr)
        g_soundMgr->PlayWave(name, 0, 0, 0, 250, 40, 1.0f);
}

void ChatLine(int msgId)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), kChatCyan, 0, 0);
}

int HeldCount(uint32_t itemId)
{
    const ITEM_RECORD held = g_sessionMgr.FindInventoryItemById(static_cast<int>(itemId), false);
    return held.index != 0 ? held.count : 0;
}

std::string ItemNameOf(uint32_t itemId)
{
    ITEM_RECORD item;
    item.SetItemId(static_cast<int>(itemId));
    item.identified = true;
    return item.GetItemName();
}

bool InBox(int x, int y, int left, int top, int size)
{
    return x >= left && x < left + size && y >= top && y < top + size;
}

bool InItemSlot(int x, int y)
{
    return InBox(x, y, kSlotLeft, kSlotTop, kSlotSize);
}

std::string RefinePicture(const char* format, const char* look, int frame)
{
    char name[96];
    if (look)
        std::snprintf(name, sizeof name, format, look, frame);
    else
        std::snprintf(name, sizeof name, format, frame);
    return UIPath((std::string("refining_renewal\\") + name).c_str());
}

CGameMode* GameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
}

void CancelDrag()
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(CGameMode::MSG_CANCEL_DRAG);
}

} // namespace UIRefiningWndParts

std::vector<RefineMaterial> RefineMaterial::Read(const uint8_t* records, int count)
{
    std::vector<RefineMaterial> out;
    if (!records || count <= 0)
        return out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const uint8_t* r = records + static_cast<size_t>(i) * kWireSize;
        RefineMaterial m;
        m.itemId = static_cast<uint32_t>(r[0]) | static_cast<uint32_t>(r[1]) << 8 |
                   static_cast<uint32_t>(r[2]) << 16 | static_cast<uint32_t>(r[3]) << 24;
        m.chance = r[4];
        m.cost = static_cast<uint32_t>(r[5]) | static_cast<uint32_t>(r[6]) << 8 |
                 static_cast<uint32_t>(r[7]) << 16 | static_cast<uint32_t>(r[8]) << 24;
        out.push_back(m);
    }
    return out;
}

UIRefiningWnd::SoundSink& UIRefiningWnd::SoundSlot()
{
    static SoundSink sink;
    return sink;
}

void UIRefiningWnd::OnCreate(int cx, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton("", cx);
    m_cancel = new UIBasicButton;
    m_cancel->Create(56, 20);
    m_cancel->SetText(56, MsgStr(UIRefiningWndParts::kCancelCaption));
    m_cancel->Move(204, 322);
    m_cancel->m_id = kCancelId;
    AddChild(m_cancel);

    m_refine = new UIRefining_BtnRefining;
    m_refine->Create(1, 1);
    m_refine->UpdateBitmaps();
    m_refine->Move(84, 262);
    m_refine->m_id = kRefineId;
    AddChild(m_refine);
    m_refine->SetActive(true);
    m_refine->m_disabled = true;

    m_return = new UIRefining_BtnReturn;
    m_return->Create(1, 1);
    m_return->SetSuccessStyle(true);
    m_return->Move(20, 267);
    m_return->m_id = kReturnId;
    AddChild(m_return);
    m_return->SetActive(false);

    m_again = new UIRefining_BtnAgain;
    m_again->Create(1, 1);
    m_again->SetSuccessStyle(true);
    m_again->Move(142, 267);
    m_again->m_id = kAgainId;
    AddChild(m_again);
    m_again->SetActive(false);

    m_notice = new UIRefining_Notice;
    m_notice->Create(194, 22);
    m_notice->Move(6, 322);
    AddChild(m_notice);
    m_lastFrameTime = platform::Clock::Milliseconds();
}

bool UIRefiningWnd::ValidSelection() const
{
    return HasItem() && m_selected >= 0 && m_selected < static_cast<int>(m_materials.size());
}

int UIRefiningWnd::GetSelectedCost() const
{
    return ValidSelection() ? static_cast<int>(m_materials[static_cast<size_t>(m_selected)].cost) : 0;
}

int UIRefiningWnd::GetSelectedChance() const
{
    return ValidSelection() ? m_materials[static_cast<size_t>(m_selected)].chance : 0;
}

int UIRefiningWnd::HitTestMaterialSlot(int x, int y)
{
    if (x < UIRefiningWndParts::kBandLeft || x > UIRefiningWndParts::kBandRight ||
        y < UIRefiningWndParts::kBandTop || y > UIRefiningWndParts::kBandBottom)
        return -1;
    const int cell = (x - UIRefiningWndParts::kBandLeft) / UIRefiningWndParts::kCellPitch;
    if (cell >= kCellCount || x > UIRefiningWndParts::kBandLeft + UIRefiningWndParts::kCellPitch * cell +
                                      UIRefiningWndParts::kCellWidth - 1)
        return -1;
    return cell;
}

int UIRefiningWnd::FailureWarning(uint32_t itemId)
{
    switch (itemId)
    {
    case 984:
    case 985:
    case 1010:
    case 1011:
    case 7619:
    case 7620:
    case 1000335:
    case 1000336:
    case 1000368:
    case 1000369:
    case 1000370:
    case 1000371:
        return 2988;
    case 6223:
    case 6224:
        return 2990;
    case 6225:
    case 6226:
    case 6240:
    case 6241:
    case 6327:
    case 6906:
    case 6910:
    case 6911:
    case 1000331:
    case 1000332:
    case 1000333:
    case 1000334:
        return 2989;
    default:
        return 0;
    }
}

std::string UIRefiningWnd::ComposeName(const ITEM_RECORD& item)
{
    std::string name = CSessionMgr::GetItemDisplayName(item);
    if (item.identified && item.randomOptionCount > 0)
        name = FormatMsgText(MsgStr(UIRefiningWndParts::kOptionName),
                             {name, std::to_string(item.randomOptionCount)});
    return name;
}

void UIRefiningWnd::ReadyButtons()
{
    if (m_refine)
    {
        m_refine->SetActive(true);
        m_refine->m_disabled = true;
    }
    if (m_return)
        m_return->SetActive(false);
    if (m_again)
        m_again->SetActive(false);
}

void UIRefiningWnd::SetItemAndMaterials(int itemIndex, const std::vector<RefineMaterial>& materials,
                                        int blessingCount)
{
    if (m_stage == STAGE_WAITING || m_stage == STAGE_READY)
    {
        if (itemIndex == -1 || materials.empty())
        {
            if (m_notice)
                m_notice->SetNotice(MsgStr(UIRefiningWndParts::kCannotRefine),
                                    UIRefiningWndParts::kInputNoticeMs, true);
            return;
        }
        const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(itemIndex);
        if (item.index == 0)
            return;
        m_item = item;
        m_itemName = ComposeName(item);
        m_materials = materials;
        m_selected = -1;
        m_blessingCount = blessingCount;
        m_blessingInUse = false;
        if (m_notice)
            m_notice->Clear();
        m_stage = STAGE_READY;
        m_result = RESULT_NONE;
        m_frame = 0;
        m_lastFrameTime = platform::Clock::Milliseconds();
        ReadyButtons();
        Invalidate();
        m_requestPending = false;
        return;
    }
    if (itemIndex == -1 || itemIndex != m_item.index)
        return;
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(itemIndex);
    if (item.index == 0)
        return;
    m_pendingItem = item;
    m_pendingItemName = ComposeName(item);
    m_pendingMaterials = materials;
    m_pendingBlessingCount = blessingCount;
    m_pendingArrived = true;
}

void UIRefiningWnd::SetStage(int stage, int result)
{
    m_stage = stage;
    m_result = result;
    m_frame = 0;
    m_lastFrameTime = platform::Clock::Milliseconds();
    switch (stage)
    {
    case STAGE_SUCCESS:
        UIRefiningWndParts::ChatLine(UIRefiningWndParts::kChatSucceeded);
        break;
    case STAGE_DESTROYED:
    case STAGE_KEPT:
        UIRefiningWndParts::ChatLine(UIRefiningWndParts::kChatFailed);
        break;
    case STAGE_LOWERED:
        UIRefiningWndParts::ChatLine(UIRefiningWndParts::kChatLowered);
        break;
    default:
        break;
    }
    if (stage == STAGE_WAITING || stage == STAGE_READY)
        m_result = RESULT_NONE;
    if (stage >= STAGE_WAITING && stage <= STAGE_PROCESSING)
        ReadyButtons();
    Invalidate();
}

void UIRefiningWnd::Reset()
{
    m_requestPending = false;
    m_item = ITEM_RECORD();
    m_itemName.clear();
    m_selected = -1;
    m_materials.clear();
    m_blessingInUse = false;
    m_blessingCount = 0;
    if (m_notice)
        m_notice->Clear();
    if (m_refine)
    {
        m_refine->m_cost = 0;
        m_refine->m_disabled = true;
    }
    m_stage = STAGE_WAITING;
    m_result = RESULT_NONE;
    m_frame = 0;
    m_lastFrameTime = platform::Clock::Milliseconds();
    ReadyButtons();
    Invalidate();
}

void UIRefiningWnd::ApplyResult()
{
    m_notice->Clear();
    // Without a list during the processing the item and list in hand stay.
    if (!m_pendingArrived)
    {
        m_pendingItem = m_item;
        m_pendingItemName = m_itemName;
        m_pendingMaterials = m_materials;
        m_pendingBlessingCount = m_blessingCount;
    }
    m_item = m_pendingItem;
    m_itemName = m_pendingItemName;
    m_refine->SetActive(false);
    m_return->SetActive(true);
    m_again->SetActive(true);
    const bool success = m_result == STAGE_SUCCESS;
    if (m_result >= STAGE_SUCCESS && m_result <= STAGE_KEPT)
    {
        m_return->SetSuccessStyle(success);
        m_again->SetSuccessStyle(success);
        if (m_result == STAGE_DESTROYED)
            m_again->m_disabled = true;
    }
    // Where the chosen material stands in the new list (its size when it is gone).
    int position = static_cast<int>(m_pendingMaterials.size());
    const bool hadSelection = ValidSelection();
    const uint32_t chosenId = hadSelection ? m_materials[static_cast<size_t>(m_selected)].itemId : 0;
    if (hadSelection)
        for (size_t i = 0; i < m_pendingMaterials.size(); ++i)
            if (m_pendingMaterials[i].itemId == chosenId)
            {
                position = static_cast<int>(i);
                break;
            }
    if (g_playerParams.money < GetSelectedCost())
    {
        m_notice->SetNotice(MsgStr(UIRefiningWndParts::kAgainShortVodo), UIRefiningWndParts::kAgainNoticeMs,
                            true);
        m_again->m_disabled = true;
    }
    else
        m_again->m_cost = GetSelectedCost();
    m_again->Invalidate();

    m_blessingCount = m_pendingBlessingCount;
    if (m_blessingInUse)
    {
        if (m_blessingCount == 0)
        {
            m_blessingInUse = false;
            m_notice->SetNotice(MsgStr(UIRefiningWndParts::kAgainChooseAgain),
                                UIRefiningWndParts::kAgainNoticeMs, true);
            m_again->m_disabled = true;
        }
        else
        {
            m_notice->SetNotice(MsgStr(UIRefiningWndParts::kBlessingInUse), 0, false);
            if (UIRefiningWndParts::HeldCount(static_cast<uint32_t>(m_blessingItemId)) < m_blessingCount)
            {
                m_blessingInUse = false;
                m_notice->SetNotice(MsgStr(UIRefiningWndParts::kAgainShortBlessings),
                                    UIRefiningWndParts::kAgainNoticeMs, true);
                m_again->m_disabled = true;
            }
        }
    }
    if (m_pendingMaterials.empty())
    {
        m_materials.clear();
        m_selected = -1;
        m_notice->SetNotice(MsgStr(UIRefiningWndParts::kCannotRefine), UIRefiningWndParts::kAgainNoticeMs,
                            true);
        m_again->m_disabled = true;
        m_requestPending = false;
        Invalidate();
        return;
    }
    bool match = m_materials.size() == m_pendingMaterials.size();
    for (size_t i = 0; match && i < m_materials.size(); ++i)
    {
        bool found = false;
        for (const RefineMaterial& m : m_pendingMaterials)
            found = found || m.itemId == m_materials[i].itemId;
        match = found;
    }
    m_materials = m_pendingMaterials;
    // The choice follows its material into the new order before its chance is read.
    if (!match)
    {
        m_selected = -1;
        m_again->m_chance = 0;
        m_notice->SetNotice(MsgStr(UIRefiningWndParts::kAgainChooseAgain), UIRefiningWndParts::kAgainNoticeMs,
                            true);
        m_again->m_disabled = true;
    }
    else if (hadSelection && position < static_cast<int>(m_materials.size()))
    {
        m_selected = position;
        const RefineMaterial& chosen = m_materials[static_cast<size_t>(m_selected)];
        m_again->m_chance = chosen.chance;
        m_again->SetToolTip(UIRefiningWndParts::ItemNameOf(chosen.itemId).c_str());
        if (UIRefiningWndParts::HeldCount(chosen.itemId) <= 0)
        {
            m_notice->SetNotice(MsgStr(UIRefiningWndParts::kAgainShortStones),
                                UIRefiningWndParts::kAgainNoticeMs, true);
            m_again->m_disabled = true;
        }
    }
    else
    {
        m_selected = -1;
        m_again->m_chance = 0;
    }
    m_again->Invalidate();
    m_requestPending = false;
    Invalidate();
}

void UIRefiningWnd::OnProcess()
{
    if (m_notice)
        m_notice->OnProcess();
    if (m_stage == STAGE_READY && m_refine && m_refine->m_disabled && ValidSelection())
    {
        m_refine->m_disabled = false;
        m_refine->m_cost = GetSelectedCost();
        m_refine->Invalidate();
        Invalidate();
    }
    if (m_stage < STAGE_WAITING || m_stage > STAGE_KEPT)
        return;
    const int count = UIRefiningWndParts::kFrameCounts[m_stage];
    const uint32_t now = platform::Clock::Milliseconds();
    if (m_frame >= count ||
        static_cast<int32_t>(now - (m_lastFrameTime + static_cast<uint32_t>(m_frameInterval))) <= 0)
        return;
    ++m_frame;
    if (m_stage == STAGE_PROCESSING && m_frame == 7)
        UIRefiningWndParts::PlaySound(SoundSlot(), "effect\\refine\\bs_refine_1.wav");
    if (m_stage == STAGE_PROCESSING && m_frame == 12)
        UIRefiningWndParts::PlaySound(SoundSlot(), "effect\\refine\\bs_refine_2.wav");
    if (m_frame < count)
    {
        m_lastFrameTime = now;
        Invalidate();
        return;
    }
    if (m_stage != STAGE_PROCESSING)
    {
        m_frame = UIRefiningWndParts::kLoopFrames[m_stage];
        m_lastFrameTime = now;
        Invalidate();
        return;
    }
    if (m_result == STAGE_SUCCESS)
        UIRefiningWndParts::PlaySound(SoundSlot(), "effect\\refine\\bs_refine_success.wav");
    else if (m_result >= STAGE_DESTROYED && m_result <= STAGE_KEPT)
        UIRefiningWndParts::PlaySound(SoundSlot(), "effect\\refine\\bs_refine_failed.wav");
    ApplyResult();
    SetStage(m_result, RESULT_NONE);
}

void UIRefiningWnd::PutItem(int index)
{
    const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
    if (item.index == 0)
        return;
    if (!item.identified)
    {
        m_notice->SetNotice(MsgStr(UIRefiningWndParts::kCannotRefine), UIRefiningWndParts::kInputNoticeMs,
                            true);
        return;
    }
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kAskListPacket);
    UIWindowPackets::Put16(packet, index);
    UIWindowPackets::Send(packet);
}

void UIRefiningWnd::Refine()
{
    // A press without a chosen material (a replayed or forwarded one) asks nothing.
    if (m_requestPending || !ValidSelection())
        return;
    if (g_playerParams.money < GetSelectedCost())
    {
        m_notice->SetNotice(MsgStr(UIRefiningWndParts::kShortVodo), UIRefiningWndParts::kInputNoticeMs, true);
        return;
    }
    m_requestPending = true;
    m_pendingArrived = false;
    m_pendingMaterials.clear();
    m_pendingBlessingCount = 0;
    m_pendingItem = ITEM_RECORD();
    m_pendingItemName.clear();
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kRefinePacket);
    UIWindowPackets::Put16(packet, m_item.index);
    UIWindowPackets::Put32(packet, static_cast<int>(m_materials[static_cast<size_t>(m_selected)].itemId));
    packet.push_back(m_blessingInUse ? 1 : 0);
    UIWindowPackets::Send(packet);
}

void UIRefiningWnd::ReturnToChoice()
{
    m_notice->Clear();
    m_selected = -1;
    m_blessingInUse = false;
    if (m_stage == STAGE_DESTROYED)
    {
        Reset();
        return;
    }
    m_stage = STAGE_READY;
    m_result = RESULT_NONE;
    m_frame = 0;
    m_lastFrameTime = platform::Clock::Milliseconds();
    ReadyButtons();
    Invalidate();
}

int64_t UIRefiningWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kPutItemMsg && (m_stage == STAGE_WAITING || m_stage == STAGE_READY))
    {
        const int index = static_cast<int>(a);
        if (g_sessionMgr.IsInSwapEquipment(index))
        {
            UIRefiningWndParts::CancelDrag();
            return -1;
        }
        PutItem(index);
    }
    else if (msg == kClickMsg)
    {
        switch (a)
        {
        case kRefineId:
            if (HasItem())
                Refine();
            break;
        case kCancelId:
        case kCloseId:
            UIWindowPackets::SendId(kClosedPacket);
            g_windowMgr.DeleteWindow(WID_REFINING);
            return 0;
        case kReturnId:
            ReturnToChoice();
            break;
        case kAgainId:
            SendMsg(this, kClickMsg, kRefineId);
            break;
        default:
            break;
        }
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIRefiningWnd::ChooseCell(int cell)
{
    if (cell < static_cast<int>(m_materials.size()))
    {
        const RefineMaterial& m = m_materials[static_cast<size_t>(cell)];
        if (UIRefiningWndParts::HeldCount(m.itemId) <= 0)
            return;
        m_selected = cell;
        m_refine->m_cost = static_cast<int>(m.cost);
        m_refine->Invalidate();
        if (m.chance < 100 && !m_blessingInUse)
            if (const int warning = FailureWarning(m.itemId))
                m_notice->SetNotice(MsgStr(warning), 0, false);
    }
    else if (cell == kCellCount - 1)
    {
        if (m_blessingCount < 1)
            return;
        if (UIRefiningWndParts::HeldCount(static_cast<uint32_t>(m_blessingItemId)) < m_blessingCount)
            m_notice->SetNotice(MsgStr(UIRefiningWndParts::kShortBlessings),
                                UIRefiningWndParts::kInputNoticeMs, true);
        else
        {
            m_blessingInUse = !m_blessingInUse;
            m_notice->SetNotice(m_blessingInUse ? MsgStr(UIRefiningWndParts::kBlessingInUse) : "", 0, false);
        }
    }
    else
        return;
    Invalidate();
}

void UIRefiningWnd::OnLBtnUp(int x, int y)
{
    if (y <= 16 || IsDragging())
    {
        UIFrameWnd::OnLBtnUp(x, y);
        return;
    }
    if (m_stage != STAGE_READY)
        return;
    const int cell = HitTestMaterialSlot(x, y);
    if (cell >= 0)
        ChooseCell(cell);
}

void UIRefiningWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (m_stage == STAGE_READY && HasItem() && UIRefiningWndParts::InItemSlot(x, y))
        if (CGameMode* mode = UIRefiningWndParts::GameMode())
            mode->StartItemDrag(28, m_item, 1, -1);
}

void UIRefiningWnd::OnLBtnDblClk(int x, int y)
{
    if (HasItem() && UIRefiningWndParts::InItemSlot(x, y))
        Reset();
}

void UIRefiningWnd::OnDrop(int x, int y, UIDragInfo* /*drag*/)
{
    const CGameMode* mode = UIRefiningWndParts::GameMode();
    if (mode && UIRefiningWndParts::InItemSlot(x, y) && mode->m_drag.sourceKind == 1)
        SendMsg(this, kPutItemMsg, mode->m_drag.itemNumber);
    UIRefiningWndParts::CancelDrag();
}

void UIRefiningWnd::OnMouseHover(int x, int y)
{
    if (m_stage != STAGE_READY)
        return;
    uint32_t itemId = 0;
    int bx = 0, by = 0;
    const int cell = HitTestMaterialSlot(x, y);
    if (UIRefiningWndParts::InBox(x, y, UIRefiningWndParts::kBigMaterialX, UIRefiningWndParts::kBigTop,
                                  UIRefiningWndParts::kBigSize) &&
        ValidSelection())
        itemId = m_materials[static_cast<size_t>(m_selected)].itemId, bx = UIRefiningWndParts::kBigMaterialX,
        by = 130;
    else if (UIRefiningWndParts::InBox(x, y, UIRefiningWndParts::kBigBlessingX, UIRefiningWndParts::kBigTop,
                                       UIRefiningWndParts::kBigSize) &&
             m_blessingInUse)
        itemId = static_cast<uint32_t>(m_blessingItemId), bx = UIRefiningWndParts::kBigBlessingX, by = 130;
    else if (cell >= 0 && cell < static_cast<int>(m_materials.size()))
        itemId = m_materials[static_cast<size_t>(cell)].itemId,
        bx = UIRefiningWndParts::kBandLeft + UIRefiningWndParts::kCellPitch * cell, by = 35;
    else if (cell == kCellCount - 1 && m_blessingCount > 0)
        itemId = static_cast<uint32_t>(m_blessingItemId),
        bx = UIRefiningWndParts::kBandLeft + UIRefiningWndParts::kCellPitch * cell, by = 35;
    if (itemId == 0)
        return;
    const std::string name = UIRefiningWndParts::ItemNameOf(itemId);
    CMode* mode = g_modeMgr.GetCurMode();
    if (name.empty() || !mode)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(name.c_str(), ax + bx, ay + by, 0xFFFFFFFFu, 0, true);
}

void UIRefiningWnd::OnRBtnDown(int /*x*/, int /*y*/) {}

void UIRefiningWnd::ShowDescription(uint32_t itemId, bool onlyWhenHeld)
{
    ITEM_RECORD held = g_sessionMgr.FindInventoryItemById(static_cast<int>(itemId), false);
    if (onlyWhenHeld && held.index == 0)
        return;
    if (held.index == 0)
    {
        held.SetItemId(static_cast<int>(itemId));
        held.identified = true;
    }
    if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        description->SendMsg(this, UIRefiningWndParts::kDescriptionMsg, reinterpret_cast<intptr_t>(&held));
}

void UIRefiningWnd::OnRBtnUp(int x, int y)
{
    if (y < 17)
        return;
    if (m_stage == STAGE_READY)
    {
        const int cell = HitTestMaterialSlot(x, y);
        if (UIRefiningWndParts::InBox(x, y, UIRefiningWndParts::kBigMaterialX, UIRefiningWndParts::kBigTop,
                                      UIRefiningWndParts::kBigSize) &&
            ValidSelection())
            return ShowDescription(m_materials[static_cast<size_t>(m_selected)].itemId, false);
        if (UIRefiningWndParts::InBox(x, y, UIRefiningWndParts::kBigBlessingX, UIRefiningWndParts::kBigTop,
                                      UIRefiningWndParts::kBigSize) &&
            m_blessingInUse)
            return ShowDescription(static_cast<uint32_t>(m_blessingItemId), false);
        if (cell >= 0 && cell < static_cast<int>(m_materials.size()))
            return ShowDescription(m_materials[static_cast<size_t>(cell)].itemId, true);
        if (cell == kCellCount - 1)
        {
            if (m_blessingCount >= 1)
                ShowDescription(static_cast<uint32_t>(m_blessingItemId), true);
            return;
        }
    }
    if (HasItem() && UIRefiningWndParts::InItemSlot(x, y))
        if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        {
            ITEM_RECORD copy = m_item;
            description->SendMsg(this, UIRefiningWndParts::kDescriptionMsg,
                                 reinterpret_cast<intptr_t>(&copy));
        }
}

std::string UIRefiningWnd::BackgroundName() const
{
    switch (m_stage)
    {
    case STAGE_WAITING:
        return UIRefiningWndParts::RefinePicture("bg_refining_wait_%02d.bmp", nullptr, m_frame);
    case STAGE_READY:
        return UIRefiningWndParts::RefinePicture("bg_refining%s_ready_%02d.bmp",
                                                 m_blessingCount <= 0 ? "B" : "A", m_frame);
    case STAGE_PROCESSING:
        if (m_frame <= 8)
            return UIRefiningWndParts::RefinePicture("bg_refining%s_process_%02d.bmp",
                                                     m_blessingInUse ? "A" : "B", m_frame);
        return UIRefiningWndParts::RefinePicture("bg_refining_process_%02d.bmp", nullptr, m_frame);
    case STAGE_SUCCESS:
        return UIRefiningWndParts::RefinePicture("bg_refining_success_%02d.bmp", nullptr, m_frame);
    case STAGE_DESTROYED:
    case STAGE_LOWERED:
    case STAGE_KEPT:
        return UIRefiningWndParts::RefinePicture("bg_refining_fail_%02d.bmp", nullptr, m_frame);
    default:
        return {};
    }
}

void UIRefiningWnd::DrawMaterials()
{
    if (m_selected >= 0)
        DrawBitmap(
            UIRefiningWndParts::kBandLeft + UIRefiningWndParts::kCellPitch * m_selected,
            UIRefiningWndParts::kBandTop,
            GetUIBitmap(UIRefiningWndParts::RefinePicture("slot_select_blue%d.bmp", nullptr, m_selected)), 0);
    if (m_blessingInUse)
        DrawBitmap(207, UIRefiningWndParts::kBandTop,
                   GetUIBitmap(UIPath("refining_renewal\\slot_select_red.bmp")), 0);
    const auto countText = [this](int x, const std::string& text)
    {
        uint32_t colour = 0;
        std::string plain;
        StripColorCodes(plain, text.c_str());
        const int width = GetTextWidth(plain.c_str(), static_cast<int>(plain.size()), 0,
                                       UIRefiningWndParts::kTextHeight, false, false);
        TextOutWithColorCodes(x + (48 - width) / 2, 107, text.c_str(), static_cast<int>(text.size()), &colour,
                              0, UIRefiningWndParts::kTextHeight, false);
    };
    char code[8];
    std::snprintf(code, sizeof code, "^%06X", UIRefiningWndParts::kMissingCode);
    for (size_t i = 0; i < m_materials.size() && i < kCellCount; ++i)
    {
        ITEM_RECORD icon;
        icon.SetItemId(static_cast<int>(m_materials[i].itemId));
        icon.identified = true;
        const int x = 22 + UIRefiningWndParts::kCellPitch * static_cast<int>(i);
        DrawItemIcon(x, 69, &icon, true);
        const int held = UIRefiningWndParts::HeldCount(m_materials[i].itemId);
        countText(10 + UIRefiningWndParts::kCellPitch * static_cast<int>(i),
                  std::string(held <= 0 ? code : "") + std::to_string(held) + "^000000/1");
        if (static_cast<int>(i) == m_selected)
            DrawItemIcon(UIRefiningWndParts::kBigMaterialX, UIRefiningWndParts::kBigTop, &icon, true);
    }
    if (m_blessingItemId > 0 && m_blessingCount > 0)
    {
        ITEM_RECORD blessing;
        blessing.SetItemId(m_blessingItemId);
        blessing.identified = true;
        DrawItemIcon(218, 69, &blessing, true);
        const int held = UIRefiningWndParts::HeldCount(static_cast<uint32_t>(m_blessingItemId));
        countText(206, std::string(held < m_blessingCount ? code : "") + std::to_string(held) + "^000000/" +
                           std::to_string(m_blessingCount));
        if (m_blessingInUse)
            DrawItemIcon(UIRefiningWndParts::kBigBlessingX, UIRefiningWndParts::kBigTop, &blessing, true);
    }
}

void UIRefiningWnd::DrawChanceLine()
{
    const bool chance =
        m_stage == STAGE_WAITING || m_stage == STAGE_READY || (m_stage == STAGE_PROCESSING && m_frame <= 3);
    if (chance)
    {
        const std::string word = MsgStr(UIRefiningWndParts::kSuccessWord);
        const std::string percent = std::to_string(GetSelectedChance()) + "%";
        const std::string whole = word + " " + percent;
        const int x =
            (m_width - GetTextWidth(whole.c_str(), 0, 0, UIRefiningWndParts::kTextHeight, true, false)) / 2;
        TextOutA(x, 31, word.c_str(), 0, 0, UIRefiningWndParts::kTextHeight,
                 TextColour(UIRefiningWndParts::kWordColour), true, false);
        const int after =
            x + GetTextWidth((word + " ").c_str(), 0, 0, UIRefiningWndParts::kTextHeight, true, false);
        TextOutA(after, 31, percent.c_str(), 0, 0, UIRefiningWndParts::kTextHeight,
                 TextColour(UIRefiningWndParts::kPercentColour), true, false);
        return;
    }
    if (m_stage < STAGE_SUCCESS || m_stage > STAGE_KEPT)
        return;
    const int msgId =
        m_stage == STAGE_SUCCESS ? UIRefiningWndParts::kRefineSucceeded : UIRefiningWndParts::kRefineFailed;
    TextOutCentered(0, 31, MsgStr(msgId), m_width, 0, UIRefiningWndParts::kTextHeight,
                    TextColour(UIRefiningWndParts::kWordColour), true);
}

void UIRefiningWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawRectFrame(0, 17, 264, 302, UIRefiningWndParts::kFrameGrey);
    DrawBitmap(1, 17, GetUIBitmap(BackgroundName()), 0);
    if (m_stage == STAGE_READY)
        DrawMaterials();
    if (HasItem())
    {
        DrawItemIcon(120, 212, &m_item, true);
        if (m_item.grade > 0)
        {
            char grade[48];
            std::snprintf(grade, sizeof grade, "grade_enchant\\grade_icon%d.bmp", m_item.grade);
            DrawBitmap(120, 224, GetUIBitmap(UIPath(grade)), 0);
        }
    }
    const uint32_t status = TextColour(UIRefiningWndParts::kStatusColour);
    if (m_stage == STAGE_READY)
        TextOutCentered(0, 246, m_itemName.c_str(), m_width, 0, UIRefiningWndParts::kTextHeight, status,
                        true);
    else if (m_stage == STAGE_SUCCESS || m_stage == STAGE_LOWERED || m_stage == STAGE_KEPT)
        TextOutCentered(0, 249, m_itemName.c_str(), m_width, 0, UIRefiningWndParts::kTextHeight, status,
                        true);
    else if (m_stage == STAGE_DESTROYED)
        TextOutCentered(0, 249, MsgStr(UIRefiningWndParts::kItemDestroyed), m_width, 0,
                        UIRefiningWndParts::kTextHeight, status, true);
    DrawChanceLine();
    DrawButtonBar(2, m_width, 1);
    DrawTitleBar(false, MsgStr(UIRefiningWndParts::kTitle), m_width);
}
