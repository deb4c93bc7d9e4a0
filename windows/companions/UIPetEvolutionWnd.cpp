#include "windows/companions/UIPetEvolutionWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UITextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "data/pet/CPetEvolutionMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"

#include <cstdio>
#include <string>

namespace UIPetEvolutionWndParts
{

constexpr uint32_t PetRgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | g << 8 | b << 16;
}
constexpr uint32_t kNameColour = PetRgb(100, 100, 255);
constexpr uint32_t kMaterialHover = PetRgb(155, 155, 155);
constexpr uint32_t kShadow = PetRgb(155, 155, 155);
constexpr uint32_t kRedLine = 0x0000FF;
constexpr int kShortMaterials = 2574;
constexpr int kAccessoryWorn = 2607;
constexpr int kItemDescription = 12;

UIBitmapButton* BigButton(UIWindow* parent, int id, const char* base)
{
    auto* b = new UIBitmapButton;
    const bool loaded =
        b->SetBitmapName(UIPath((std::string(base) + ".bmp").c_str()).c_str(), UIBitmapButton::NORMAL, true);
    b->SetBitmapName(UIPath((std::string(base) + "_a.bmp").c_str()).c_str(), UIBitmapButton::OVER, false);
    b->SetBitmapName(UIPath((std::string(base) + "_b.bmp").c_str()).c_str(), UIBitmapButton::PRESSED, false);
    b->Create(loaded ? b->m_bitmapWidth : 60, loaded ? b->m_bitmapHeight : 22);
    b->m_id = id;
    parent->AddChild(b);
    return b;
}

UITextButton* NameButton(UIWindow* parent, int id, const std::string& text)
{
    auto* b = new UITextButton;
    b->SetText(text.c_str(), kNameColour, 0, 12, true, true);
    b->FitToText();
    b->m_id = id;
    parent->AddChild(b);
    return b;
}

void RedLine(int msgId)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), kRedLine, 0, 0);
}

} // namespace UIPetEvolutionWndParts

using namespace UIPetEvolutionWndParts;

UIPetEvolutionWnd::~UIPetEvolutionWnd() = default;

void UIPetEvolutionWnd::OnCreate(int cx, int cy)
{
    AddCloseButton("", cx);
    UIBitmapButton* ok = BigButton(this, kOk, "btn_big_ok");
    ok->Move(cx - 2 * ok->m_width - 20, cy - ok->m_height - 10);
    UIBitmapButton* cancel = BigButton(this, kCancel, "btn_big_cancel");
    cancel->Move(cx - cancel->m_width - 10, cy - cancel->m_height - 10);
}

void UIPetEvolutionWnd::RemoveButtons()
{
    for (UITextButton* b : m_materialButtons)
        RemoveChild(b, true);
    for (UITextButton* b : m_petButtons)
        RemoveChild(b, true);
    m_materialButtons.clear();
    m_petButtons.clear();
}

void UIPetEvolutionWnd::BuildControls()
{
    RemoveButtons();
    const int eggs[2] = {m_petEgg, m_evolvedEgg};
    for (int side = 0; side < 2; ++side)
    {
        const int job = g_sessionMgr.GetPetJobByEggItem(eggs[side]);
        const char* name = job == -1 ? nullptr : g_sessionMgr.GetPetString(job);
        if (!name || !*name)
            continue;
        UITextButton* b = NameButton(this, eggs[side], name);
        b->Move(side == 0 ? 10 : m_width - 100, 171);
        b->CenterIn(90, b->m_height);
        m_petButtons.push_back(b);
    }
    for (size_t i = 0; i < m_materials.size(); ++i)
    {
        ITEM_RECORD item;
        item.SetItemId(m_materials[i].first);
        item.identified = true;
        UITextButton* b = NameButton(this, m_materials[i].first, item.GetItemName());
        b->m_hoverColor = kMaterialHover;
        b->Move(10, 230 + 20 * static_cast<int>(i));
        m_materialButtons.push_back(b);
    }
}

std::vector<uint8_t> UIPetEvolutionWnd::BuildRequest()
{
    // The body is sized by the recipe; a recipe longer than one request can carry is
    // refused rather than cut.
    if (m_materials.size() > kMaxMaterials)
        return {};
    std::vector<uint8_t> body;
    body.reserve(4 * m_materials.size());
    for (const auto& [itemId, count] : m_materials)
    {
        const ITEM_RECORD item = g_sessionMgr.FindInventoryItemById(itemId, true);
        if (item.count < count)
        {
            RedLine(kShortMaterials);
            return {};
        }
        UIWindowPackets::Put16(body, item.index);
        UIWindowPackets::Put16(body, count);
    }
    if (g_sessionMgr.m_petAccessory != 0)
    {
        RedLine(kAccessoryWorn);
        return {};
    }
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kRequest);
    UIWindowPackets::Put16(packet, static_cast<int>(8 + body.size()));
    UIWindowPackets::Put32(packet, m_evolvedEgg);
    packet.insert(packet.end(), body.begin(), body.end());
    return packet;
}

void UIPetEvolutionWnd::DrawPet(int eggItem, bool right)
{
    const int job = g_sessionMgr.GetPetJobByEggItem(eggItem);
    if (job == -1)
        return;
    const CBitmapRes* picture = GetBitmapByName(g_sessionMgr.GetPetIllustName(job, true));
    if (!picture)
        picture = GetBitmapByName("userinterface\\illust\\pet_noimage.bmp");
    if (!picture)
        return;
    const int w = static_cast<int>(picture->GetWidth()), h = static_cast<int>(picture->GetHeight());
    const int x = right ? m_width - w - 10 : 10;
    FillRect(x + 2, 29, w, h, kShadow);
    DrawBitmap(x, 27, picture, 0);
    DrawRectFrame(x - 1, 26, w + 2, h + 2, 0);
}

void UIPetEvolutionWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawTitleBar(false, MsgStr(2567), 0);
    DrawPet(m_petEgg, false);
    if (const CBitmapRes* arrow = GetUIBitmap(UIPath("img_next.bmp")))
        DrawBitmap((m_width - static_cast<int>(arrow->GetWidth())) / 2,
                   (134 - static_cast<int>(arrow->GetHeight())) / 2 + 27, arrow, 1);
    DrawPet(m_evolvedEgg, true);
    TextOutA(10, 200, MsgStr(2569), 0, 0, 12, 0, false, false);
    for (size_t i = 0; i < m_materialButtons.size() && i < m_materials.size(); ++i)
    {
        const UITextButton* b = m_materialButtons[i];
        char text[32];
        std::snprintf(text, sizeof text, "%d", m_materials[i].second);
        const std::string count = text + std::string(ClientText::Get(ClientText::PiecesSuffix));
        TextOutA(b->m_x + b->m_width + 10, b->m_y + 1, count.c_str(), 0, 0, 12, 0, true, false);
    }
    TextOutA(10, m_height - 52, MsgStr(2570), 0, 0, 12, 0, false, false);
}

int64_t UIPetEvolutionWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kSetPetsMsg:
    {
        m_petEgg = static_cast<int>(a);
        m_evolvedEgg = static_cast<int>(b);
        m_materials.clear();
        if (g_petEvolutionMgr)
            for (const CPetEvolutionMgr::Material& m :
                 g_petEvolutionMgr->GetMaterials(m_petEgg, m_evolvedEgg))
                m_materials.emplace_back(m.itemId, m.amount);
        BuildControls();
        Invalidate();
        return 0;
    }
    case UIButton::kClickMsg:
        if (a == kOk)
        {
            std::vector<uint8_t> request = BuildRequest();
            if (!request.empty())
            {
                UIWindowPackets::Send(std::move(request));
                g_windowMgr.DeleteWindow(kWindowId);
            }
            Invalidate();
            return 0;
        }
        if (a == kCancel || a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        }
        break;
    case UITextButton::kClickLinkMsg:
    {
        UIWindow* description = g_windowMgr.GetWindow(kItemDescription);
        if (!description)
            description = g_windowMgr.MakeWindow(kItemDescription);
        if (description)
        {
            ITEM_RECORD item;
            item.SetItemId(static_cast<int>(a));
            item.identified = true;
            description->SendMsg(this, 24, reinterpret_cast<intptr_t>(&item));
        }
        Invalidate();
        return 0;
    }
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
