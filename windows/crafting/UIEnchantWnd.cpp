#include "windows/crafting/UIEnchantWnd.h"

#include "foundation/math/Vec3f.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/crafting/EnchantPictures.h"
#include "windows/crafting/UIEnchant_Button.h"
#include "windows/crafting/UIEnchant_Group.h"
#include "windows/crafting/UIEnchant_Info.h"
#include "windows/crafting/UIEnchant_Item.h"
#include "windows/crafting/UIEnchant_Tab.h"
#include "windows/crafting/UIEnchant_TargetList.h"

#include <string>
#include <vector>

namespace
{

constexpr int kEncTabLabels[] = {3833, 3834, 3835, 3836};
constexpr uint16_t kEncRequestPackets[] = {0x0B9B, 0x0B9C, 0x0B9D, 0x0B9E};
// The first effect of a page's outcome; the success follows one id later, the failure two.
constexpr int kEncFirstEffects[] = {2311, 2311, 2314, 2317};
constexpr int kEncOverweightMsg = 3837;
constexpr int kEncAppendTextMsg = 29;
constexpr int kEncChatMsg = 1;
constexpr uint32_t kEncCautionRed = 0xE63C50;
constexpr uint32_t kEncChatRed = 0xFF0000;

void EncChatRed(const char* text)
{
    g_windowMgr.SendMsg(kEncChatMsg, reinterpret_cast<intptr_t>(text), UIWindow::TextColour(kEncChatRed), 0, 0);
}

bool EncHoldsMaterials(const CEnchantMgr::Materials& materials)
{
    for (const auto& [itemId, count] : materials)
        if (g_sessionMgr.CountInventoryItemsById(itemId) < count)
            return false;
    return true;
}

bool EncAffords(uint64_t cost)
{
    return static_cast<uint64_t>(static_cast<int64_t>(g_playerParams.money)) >= cost;
}

uint32_t EncLow(uint64_t v)
{
    return static_cast<uint32_t>(v);
}

uint32_t EncHigh(uint64_t v)
{
    return static_cast<uint32_t>(v >> 32);
}

} // namespace

UIEnchantWnd::~UIEnchantWnd()
{
    UIWindowPackets::SendId(kClosedPacket);
}

void UIEnchantWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton("", 0);
    m_targetList = new UIEnchant_TargetList;
    m_targetList->Create(220, 400);
    m_targetList->Move(0, 17);
    AddChild(m_targetList);
    m_tabs = new UIEnchant_Group;
    m_tabs->Create(260, 23);
    m_tabs->Move(240, 17);
    AddChild(m_tabs);
    for (int page = 0; page < PAGE_COUNT; ++page)
    {
        auto* tab = new UIEnchant_Tab;
        tab->Create(56, 23);
        tab->Move(7 + 63 * page, 0);
        tab->m_id = page;
        tab->m_label = MsgStr(kEncTabLabels[page]);
        m_tabs->AddChild(tab);
        auto* info = new UIEnchant_Info;
        info->m_id = page;
        info->Create(469, 377);
        info->Move(220, 40);
        AddChild(info);
        m_pages[page] = info;
    }
    m_tabs->Select(PAGE_GENERAL);
    m_caution = new UITagTextViewer;
    m_caution->Create(675, 45);
    m_caution->Move(10, 422);
    m_caution->m_textColor = TextColour(kEncCautionRed);
    m_caution->m_fontSize = 12;
    m_caution->m_style = 1;
    m_caution->m_bgColor = 0xFF00FF;
    m_caution->m_lineSpacing = 2;
    m_caution->m_leftMargin = 10;
    m_caution->m_topMargin = 3;
    AddChild(m_caution);
}

void UIEnchantWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, EnchantPictures::Picture("bg_enchantUI.bmp"), 0);
}

UIEnchant_Info* UIEnchantWnd::PageAt(int page) const
{
    const auto found = m_pages.find(page);
    return found != m_pages.end() ? found->second : nullptr;
}

const CEnchantMgr::lcSlot* UIEnchantWnd::SlotInfo(int slot) const
{
    if (!m_list || slot < 0)
        return nullptr;
    const auto found = m_list->slots.find(static_cast<uint32_t>(slot));
    return found != m_list->slots.end() ? &found->second : nullptr;
}

int UIEnchantWnd::GetShownPage() const
{
    for (const auto& [page, info] : m_pages)
        if (info->m_show)
            return page;
    return PAGE_COUNT;
}

int UIEnchantWnd::FindEnchantSlot(const ITEM_RECORD& item) const
{
    if (!m_list)
        return -1;
    // Negative numbers name no card slot and are never free.
    for (int32_t slot : m_list->slotOrder)
        if (slot > 3 || (slot >= 0 && item.cards[static_cast<size_t>(slot)] == 0))
            return slot;
    return -1;
}

void UIEnchantWnd::Open(uint32_t listIdLow, uint32_t listIdHigh)
{
    m_list = CEnchantMgr::GetInstance()->FindGroup(static_cast<uint64_t>(listIdHigh) << 32 | listIdLow);
    if (!m_list)
    {
        g_windowMgr.DeleteWindow(WID_ENCHANT);
        return;
    }
    m_listIdLow = listIdLow;
    m_listIdHigh = listIdHigh;
    m_caution->SendMsg(this, kEncAppendTextMsg, reinterpret_cast<intptr_t>(m_list->caution.c_str()));
    for (int32_t itemId : m_list->targetItems)
    {
        std::vector<int> indices;
        g_sessionMgr.GetInventoryIndicesById(&indices, itemId, true);
        for (int index : indices)
        {
            if (g_sessionMgr.IsInSwapEquipment(index))
                continue;
            const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(index);
            if (static_cast<int64_t>(item.refineLevel) < static_cast<int64_t>(m_list->minRefine) ||
                static_cast<int64_t>(item.grade) < static_cast<int64_t>(m_list->minGrade) ||
                (!m_list->allowRandomOption && item.randomOptionCount >= 1))
                continue;
            m_targetList->SendMsg(this, UIEnchant_List::kAppendMsg, reinterpret_cast<intptr_t>(&item), 0);
        }
    }
}

void UIEnchantWnd::SetTargetItem(const ITEM_RECORD* item)
{
    UIEnchant_Info* general = PageAt(PAGE_GENERAL);
    // The general page gives way to the confirmed one when it has nothing to offer.
    bool givesWay = true;
    if (item && m_list)
    {
        general->SetTargetItem(*item);
        if (!m_list->slotOrder.empty())
        {
            const int slot = FindEnchantSlot(*item);
            // Without a free slot the page stays as setting the target left it.
            givesWay = slot != -1;
            const CEnchantMgr::lcSlot* info = slot != -1 ? SlotInfo(slot) : nullptr;
            if (slot != -1)
                general->m_selectedSlot = slot;
            if (info)
            {
                std::vector<UIEnchant_Info::ResultRow> rows;
                const auto byGrade = item->grade >= 0 ? info->enchants.find(static_cast<uint32_t>(item->grade))
                                                      : info->enchants.end();
                if (byGrade != info->enchants.end())
                    for (const auto& [enchantId, weight] : byGrade->second)
                        rows.push_back({enchantId, true});
                if (!rows.empty())
                {
                    general->SetResultList(rows, true);
                    general->SetMaterials(info->materials, EncLow(info->price), EncHigh(info->price));
                    general->UpdateButton();
                    general->Invalidate();
                    givesWay = false;
                }
            }
        }
    }
    if (givesWay && GetShownPage() == PAGE_GENERAL)
        m_tabs->Select(PAGE_PERFECT);
    if (!item || !m_list)
        return;

    UIEnchant_Info* perfect = PageAt(PAGE_PERFECT);
    perfect->SetTargetItem(*item);
    const int slot = m_list->slotOrder.empty() ? -1 : FindEnchantSlot(*item);
    if (slot != -1)
    {
        perfect->m_selectedSlot = slot;
        if (const CEnchantMgr::lcSlot* info = SlotInfo(slot))
        {
            std::vector<UIEnchant_Info::ResultRow> rows;
            for (const auto& [enchantId, offer] : info->perfectEnchants)
                rows.push_back({enchantId, EncHoldsMaterials(offer.materials) && EncAffords(offer.price)});
            perfect->SetResultList(rows, false);
        }
        perfect->Invalidate();
    }

    UIEnchant_Info* upgrade = PageAt(PAGE_UPGRADE);
    upgrade->SetTargetItem(*item);
    upgrade->SetSocketsLocked(false);
    upgrade->Invalidate();

    UIEnchant_Info* reset = PageAt(PAGE_RESET);
    reset->SetTargetItem(*item);
    for (int32_t s : m_list->slotOrder)
    {
        if (s < 0 || s >= 4 || item->cards[static_cast<size_t>(s)] == 0)
            continue;
        if (m_list->resetEnabled)
        {
            reset->SetMaterials(m_list->resetMaterials, EncLow(m_list->resetPrice), EncHigh(m_list->resetPrice));
            reset->UpdateButton();
        }
        reset->Invalidate();
        break;
    }
}

void UIEnchantWnd::ChoosePerfect(const EnchantListEntry& entry)
{
    UIEnchant_Info* perfect = PageAt(PAGE_PERFECT);
    const CEnchantMgr::lcSlot* info = SlotInfo(perfect->m_selectedSlot);
    if (!info)
        return;
    const auto offer = info->perfectEnchants.find(entry.item.GetItemId());
    if (offer == info->perfectEnchants.end())
        return;
    perfect->SetMaterials(offer->second.materials, EncLow(offer->second.price), EncHigh(offer->second.price));
    perfect->UpdateButton();
    Invalidate();
}

void UIEnchantWnd::ChooseSocket(int slot, int itemId)
{
    const CEnchantMgr::lcSlot* info = SlotInfo(slot);
    if (!info)
        return;
    UIEnchant_Info* upgrade = PageAt(PAGE_UPGRADE);
    upgrade->m_selectedSlot = slot;
    upgrade->Invalidate();
    upgrade->ClearMaterials();
    std::vector<UIEnchant_Info::ResultRow> rows;
    const auto growth = info->upgradeEnchants.find(itemId);
    if (growth != info->upgradeEnchants.end())
        rows.push_back({growth->second.resultItemId, true});
    upgrade->SetResultList(rows, true);
    upgrade->m_list->Select(0);
    upgrade->Invalidate();
    Invalidate();
}

void UIEnchantWnd::OnUpgradeResultChosen(const EnchantListEntry& entry)
{
    UIEnchant_Info* upgrade = PageAt(PAGE_UPGRADE);
    const CEnchantMgr::lcSlot* info = SlotInfo(upgrade->m_selectedSlot);
    if (!info)
        return;
    const auto growth = info->upgradeEnchants.find(upgrade->SocketItemId(upgrade->m_selectedSlot));
    if (growth == info->upgradeEnchants.end() || entry.item.GetItemId() != growth->second.resultItemId)
        return;
    upgrade->SetMaterials(growth->second.materials, EncLow(growth->second.price), EncHigh(growth->second.price));
    upgrade->UpdateButton();
    Invalidate();
}

void UIEnchantWnd::SendRequest(const UIWindow* sender)
{
    // A maximum weight not known yet counts as over the limit.
    const int64_t weight = g_sessionMgr.m_weight, maxWeight = g_sessionMgr.m_maxWeight;
    if (maxWeight <= 0 || weight * 100 / maxWeight >= 70)
    {
        EncChatRed(MsgStr(kEncOverweightMsg));
        return;
    }
    for (const auto& [page, info] : m_pages)
    {
        if (info != sender)
            continue;
        std::vector<uint8_t> packet;
        UIWindowPackets::Put16(packet, kEncRequestPackets[page]);
        UIWindowPackets::Put32(packet, static_cast<int>(m_listIdLow));
        UIWindowPackets::Put32(packet, static_cast<int>(m_listIdHigh));
        UIWindowPackets::Put16(packet, info->m_target->m_item.index);
        if (page == PAGE_PERFECT)
        {
            const int row = info->m_list->m_selected;
            UIWindowPackets::Put32(packet, row >= 0 && row < info->m_list->Count()
                                               ? info->m_list->Entries()[static_cast<size_t>(row)].item.GetItemId()
                                               : 0);
        }
        else if (page == PAGE_UPGRADE)
            UIWindowPackets::Put16(packet, info->m_selectedSlot);
        UIWindowPackets::Send(packet);
        break;
    }
    LockAll();
}

void UIEnchantWnd::LockAll()
{
    m_targetList->m_locked = 1;
    m_tabs->m_locked = 1;
    for (const auto& [page, info] : m_pages)
        info->Lock();
    Invalidate();
}

void UIEnchantWnd::ShowPage(int page)
{
    for (const auto& [number, info] : m_pages)
        info->SetShow(number == page ? 1 : 0);
    Invalidate();
}

void UIEnchantWnd::PlayEffects(int page, bool success)
{
    if (page < 0 || page >= PAGE_COUNT || !g_sessionMgr.HasSkillEffectHost())
        return;
    CSkillEffectHost& host = g_sessionMgr.SkillEffectHost();
    const int first = kEncFirstEffects[page];
    host.LaunchManagedEffect(g_sessionMgr.m_accountId, first, Vec3f{}, 0, -1, false, 0);
    CEffect* second =
        host.LaunchManagedEffect(g_sessionMgr.m_accountId, first + (success ? 1 : 2), Vec3f{}, 0, -1, false, 0);
    if (second)
        host.SetEffectStartDelay(second, kSecondEffectDelayMs);
}

void UIEnchantWnd::OnEnchantResult(int msgId, int value)
{
    if (msgId == kSuccessMsg || msgId == kFailureMsg)
    {
        const int page = GetShownPage();
        if (page == PAGE_COUNT)
            return;
        if (msgId == kSuccessMsg)
        {
            ITEM_RECORD item = g_sessionMgr.GetInventoryItem(PageAt(page)->m_target->m_item.index);
            if (item.index == 0)
                return;
            if (page == PAGE_RESET)
            {
                if (m_list)
                    for (int32_t s : m_list->slotOrder)
                        if (s >= 0 && s <= 3)
                            item.cards[static_cast<size_t>(s)] = 0;
            }
            else
            {
                const int slot = PageAt(page)->m_selectedSlot;
                if (slot < 0 || slot > 3)
                {
                    Close();
                    return;
                }
                item.cards[static_cast<size_t>(slot)] = value;
            }
            g_sessionMgr.SetInventoryItem(item, true);
            m_targetList->SendMsg(this, UIEnchant_List::kReloadMsg);
            m_targetList->Select(m_targetList->m_selected);
            LockAll();
        }
        PlayEffects(page, msgId == kSuccessMsg);
    }
    else
        EncChatRed(MsgStr(msgId));
    Close();
}

void UIEnchantWnd::Close()
{
    SendMsg(this, 6, kCloseId);
}

int64_t UIEnchantWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kPageMsg && sender && sender->m_parent == m_tabs)
    {
        ShowPage(static_cast<int>(a));
        return 0;
    }
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    const auto* entry = reinterpret_cast<const EnchantListEntry*>(b);
    switch (a)
    {
    case kRequestId:
        SendRequest(sender);
        break;
    case kCloseId:
        g_windowMgr.DeleteWindow(WID_ENCHANT);
        break;
    case kSocketId:
        if (sender == PageAt(PAGE_UPGRADE) && c != 0)
            ChooseSocket(static_cast<int>(b), static_cast<int>(c));
        break;
    case kChosenId:
        if (sender == m_targetList)
            SetTargetItem(entry ? &entry->item : nullptr);
        else if (entry && sender == PageAt(PAGE_PERFECT))
            ChoosePerfect(*entry);
        else if (entry && sender == PageAt(PAGE_UPGRADE))
            OnUpgradeResultChosen(*entry);
        break;
    default:
        break;
    }
    return 0;
}
