#include "windows/crafting/UIEnchant_Info.h"

#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "ui/UITagTextViewer.h"
#include "windows/crafting/EnchantPictures.h"
#include "windows/crafting/UIEnchant_Button.h"
#include "windows/crafting/UIEnchant_Item.h"
#include "windows/crafting/UIEnchant_List.h"

#include <string>

namespace
{

constexpr uint32_t kPageShortRed = 0xE63C5A;
constexpr uint32_t kPageHeldWhite = 0xF0F0F0;
constexpr uint32_t kPageLabelBlue = 0x325596;
constexpr int kPageAppendTextMsg = 29;

struct PageSocketPlace
{
    int x, y;       // the picture
    int frameX, frameY;
    int labelX, labelY;
    uint8_t hAlign, vAlign;
};
constexpr PageSocketPlace kPageSocketPlaces[4] = {
    {75, 55, 6, 10, 6, 6, 1, 5},
    {98, 116, 29, 105, 29, 149, 1, 3},
    {177, 116, 164, 105, 174, 149, 0, 3},
    {200, 55, 187, 10, 197, 6, 0, 5},
};

ITEM_RECORD PageIdentifiedRecord(int itemId)
{
    ITEM_RECORD record;
    record.SetItemId(itemId);
    record.identified = true;
    return record;
}

UIEnchant_Item* PageMakePicture(UIWindow* parent, int w, int h, int x, int y)
{
    auto* picture = new UIEnchant_Item;
    picture->Create(w, h);
    picture->Move(x, y);
    parent->AddChild(picture);
    return picture;
}

// Held below needed, counted as the unsigned amounts they are.
bool PageShort(int32_t itemId, int32_t needed)
{
    return static_cast<uint32_t>(g_sessionMgr.CountInventoryItemsById(itemId)) < static_cast<uint32_t>(needed);
}

} // namespace

void UIEnchant_Info::OnCreate(int /*cx*/, int /*cy*/)
{
    m_target = PageMakePicture(this, 75, 100, 112, 5);
    m_target->m_large = 1;
    for (int slot = 0; slot < 4; ++slot)
    {
        const PageSocketPlace& place = kPageSocketPlaces[slot];
        m_sockets[slot] = PageMakePicture(this, 24, 24, place.x, place.y);
        auto* label = new UITagTextViewer;
        label->Create(96, 40);
        label->Move(place.labelX, place.labelY);
        label->m_textColor = TextColour(kPageLabelBlue);
        label->m_fontSize = 12;
        label->m_style = 1;
        label->m_bgColor = 0xFF00FF;
        label->m_wrapWidth = 96;
        label->m_lineSpacing = 1;
        label->m_leftMargin = 0;
        label->m_topMargin = 0;
        label->SetAlign(place.hAlign);
        label->SetAlign(place.vAlign);
        AddChild(label);
        m_labels[slot] = label;
    }
    for (int i = 0; i < kMaterialPictures; ++i)
        m_materials.push_back(PageMakePicture(this, 24, 24, (i % 4) * 74 + 10, (i / 4) * 52 + 210));
    m_button = new UIEnchant_Button;
    m_button->Create(140, 40);
    m_button->Move(80, 330);
    m_button->m_id = kRequestId;
    m_button->m_page = m_id;
    m_button->m_disabled = true;
    AddChild(m_button);
    m_list = new UIEnchant_List;
    m_list->Create(169, 377);
    m_list->Move(300, 0);
    AddChild(m_list);
}

void UIEnchant_Info::OnDraw()
{
    ClearDC(kTransparentKey);
    for (const auto& [slot, picture] : m_sockets)
        if (picture->ItemId() > 0 && slot >= 0 && slot < 4)
            DrawBitmap(kPageSocketPlaces[slot].frameX, kPageSocketPlaces[slot].frameY,
                       EnchantPictures::Picture("btn_socket" + std::to_string(slot) + ".bmp"), 0);
    for (size_t i = 0; i < m_materials.size(); ++i)
    {
        const UIEnchant_Item* picture = m_materials[i];
        const int itemId = picture->ItemId();
        if (itemId < 1)
            continue;
        const int owned = g_sessionMgr.CountInventoryItemsById(itemId);
        const int needed = picture->m_item.count;
        const int x = static_cast<int>(i % 4) * 74, y = static_cast<int>(i / 4) * 52;
        const bool shortOf = static_cast<uint32_t>(owned) < static_cast<uint32_t>(needed);
        DrawBitmap(x + 4, y + 200, EnchantPictures::Picture(shortOf ? "bg_enc_off.bmp" : "bg_enc_on.bmp"), 0);
        const std::string held = std::to_string(owned), need = "/" + std::to_string(needed);
        if (shortOf)
        {
            TextOutCentered(x + 34, y + 218, held.c_str(), 40, 0, 12, TextColour(kPageShortRed), true);
            TextOutCentered(x + 34, y + 232, need.c_str(), 40, 0, 12, TextColour(kPageShortRed), true);
        }
        else
        {
            TextOutWithOutlineCentered(x + 34, y + 218, held.c_str(), 40, 0, TextColour(kPageHeldWhite),
                                       TextColour(kPageLabelBlue), 0, 12, true);
            TextOutWithOutlineCentered(x + 34, y + 232, need.c_str(), 40, 0, TextColour(kPageHeldWhite),
                                       TextColour(kPageLabelBlue), 0, 12, true);
        }
    }
    const std::string cost = std::to_string(m_cost);
    TextOutRightAligned(250, 310, cost.c_str(), 0, 0, 14, 0, true);
}

void UIEnchant_Info::SetTargetItem(const ITEM_RECORD& item)
{
    m_target->SetItem(item);
    for (const auto& [slot, picture] : m_sockets)
    {
        const ITEM_RECORD socket = PageIdentifiedRecord(slot >= 0 && slot < 4 ? item.cards[static_cast<size_t>(slot)] : 0);
        picture->SetItem(socket);
        if (UITagTextViewer* label = m_labels[slot])
        {
            label->Clear();
            const std::string line = socket.GetItemId() >= 1 ? socket.GetDisplayName() : std::string();
            label->SendMsg(this, kPageAppendTextMsg, reinterpret_cast<intptr_t>(line.c_str()));
        }
    }
    ClearMaterials();
    m_list->SendMsg(this, UIEnchant_List::kClearMsg);
    m_selectedSlot = -1;
    Invalidate();
}

void UIEnchant_Info::SetMaterials(const Materials& materials, uint32_t costLow, uint32_t costHigh)
{
    ClearMaterials();
    m_required = materials;
    size_t i = 0;
    for (const auto& [itemId, count] : materials)
    {
        if (i >= m_materials.size())
            break;
        ITEM_RECORD record = PageIdentifiedRecord(itemId);
        record.count = count;
        m_materials[i++]->SetItem(record);
    }
    m_cost = static_cast<uint64_t>(costHigh) << 32 | costLow;
    Invalidate();
}

void UIEnchant_Info::ClearMaterials()
{
    for (UIEnchant_Item* picture : m_materials)
        picture->SetItem(ITEM_RECORD());
    m_required.clear();
    m_cost = 0;
    m_button->m_disabled = true;
    m_button->Invalidate();
}

void UIEnchant_Info::SetResultList(const std::vector<ResultRow>& rows, bool locked)
{
    m_list->SendMsg(this, UIEnchant_List::kClearMsg);
    for (const ResultRow& row : rows)
    {
        const ITEM_RECORD record = PageIdentifiedRecord(row.itemId);
        m_list->SendMsg(this, UIEnchant_List::kAppendMsg, reinterpret_cast<intptr_t>(&record), row.available ? 1 : 0);
    }
    m_list->m_locked = locked ? 1 : 0;
    m_list->Invalidate();
    Invalidate();
}

void UIEnchant_Info::UpdateButton()
{
    // Every material counts, also those past the eight pictures.
    bool enabled = true;
    for (const auto& [itemId, count] : m_required)
        if (itemId >= 1 && PageShort(itemId, count))
        {
            enabled = false;
            break;
        }
    if (enabled)
    {
        const auto money = static_cast<uint64_t>(static_cast<int64_t>(g_playerParams.money));
        enabled = money >= m_cost;
    }
    m_button->m_disabled = !enabled;
    m_button->Invalidate();
}

void UIEnchant_Info::SetSocketsLocked(bool locked)
{
    for (const auto& [slot, picture] : m_sockets)
        picture->m_locked = locked ? 1 : 0;
}

void UIEnchant_Info::Lock()
{
    SetSocketsLocked(true);
    m_list->m_locked = 1;
    m_button->m_disabled = true;
    m_button->Invalidate();
    Invalidate();
}

int UIEnchant_Info::SlotOf(const UIWindow* picture) const
{
    for (const auto& [slot, socket] : m_sockets)
        if (socket == picture)
            return slot;
    return -1;
}

int UIEnchant_Info::SocketItemId(int slot) const
{
    const auto found = m_sockets.find(slot);
    return found != m_sockets.end() ? found->second->ItemId() : 0;
}

int64_t UIEnchant_Info::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    if (!m_parent)
        return 0;
    if (a == kRequestId && sender == m_button)
        m_parent->SendMsg(this, 6, kRequestId);
    else if (a == kSocketId)
    {
        const int slot = SlotOf(sender);
        if (slot >= 0)
            m_parent->SendMsg(this, 6, kSocketId, slot, SocketItemId(slot));
    }
    else if (a == kChosenId && sender == m_list)
        m_parent->SendMsg(this, 6, kChosenId, b);
    return 0;
}
