#include "windows/styling/UIAccessoryShowCase.h"

#include "controls/pictures/UIStaticBitmap.h"
#include "data/item/ItemTables.h"
#include "foundation/data/ITEM_RECORD.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemCollectionWnd.h"
#include "windows/styling/StylingCatalogue.h"
#include "windows/styling/StylingShopArt.h"
#include "windows/styling/UIAccBitmapButton.h"
#include "windows/styling/UIDisplayCharacter.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kGap = 7;

int ViewOf(int itemId)
{
    return GetItemDesc(itemId)->viewNumber;
}

} // namespace

const char* UIAccessoryShowCase::PositionTable(int position)
{
    static const char* const tables[3] = {"TopAccessory", "MidAccessory", "BottomAccessory"};
    return position >= 0 && position < 3 ? tables[position] : "";
}

UIAccessoryShowCase::UIAccessoryShowCase(int width, int height) : UIScrollWnd(width, height)
{
    FillAll(width, height);
}

void UIAccessoryShowCase::FillAll(int w, int h)
{
    const bool doram = StylingCatalogue::IsDoramPlayer();
    int k = 0;
    for (int position = 0; position < 3; ++position)
    {
        const std::string table = PositionTable(position);
        const int count = StylingCatalogue::GetSizeInTable(table);
        for (int e = 1; e <= count; ++e)
        {
            const int item = StylingCatalogue::GetGoods(table, e, 0);
            if (doram && !StylingCatalogue::GetIsDoram(table, item))
                continue;
            auto* button = new UIAccBitmapButton;
            const std::string icon = g_sessionMgr.GetItemBmpPathById(std::to_string(item).c_str(), true);
            for (int state = 0; state < 3; ++state)
                button->SetBitmapName(icon.c_str(), state, state == 0);
            const int bw = std::max(button->m_bitmapWidth, 1);
            const int bh = std::max(button->m_bitmapHeight, 1);
            button->Create(bw, bh);
            const int columns = std::max(w / (bw + kGap) - 1, 1);
            auto* shadow = new UIStaticBitmap;
            shadow->SetBitmap(StylingShopArt::Path("shadow_item_off.bmp").c_str());
            shadow->Create(std::max(shadow->m_width, 1), std::max(shadow->m_height, 1));
            shadow->Move(static_cast<int>((k % columns) * (bw + kGap) + w * 0.03),
                         static_cast<int>((k / columns) * (bh + kGap) + h * 0.03 + 10));
            AddScrollChild(shadow);
            button->Move(static_cast<int>((k % columns) * (bw + kGap) + w * 0.03 + 2.5),
                         static_cast<int>((k / columns) * (bh + kGap) + h * 0.03));
            button->m_id = kButtonId;
            button->m_value = k + 1;
            button->m_position = position;
            button->m_itemId = item;
            const char* name = GetItemDesc(item)->identifiedDisplayName;
            button->SetToolTip(name ? name : "");
            AddScrollChild(button);
            m_buttons.push_back(button);
            m_shadows.push_back(shadow);
            ++k;
        }
    }
    UpdateScrollBars();
}

void UIAccessoryShowCase::OnDraw()
{
    ClearDC(StylingShopArt::kPageColour);
}

void UIAccessoryShowCase::OnAccessoryClick(UIAccBitmapButton* sender)
{
    for (size_t j = 0; j < m_shadows.size(); ++j)
    {
        const bool lit = sender->m_value == static_cast<int>(j) + 1;
        m_shadows[j]->SetBitmap(
            StylingShopArt::Path(lit ? "shadow_item_on.bmp" : "shadow_item_off.bmp").c_str());
        m_shadows[j]->Invalidate();
    }
    if (StylingCatalogue::IsDoramPlayer() &&
        !StylingCatalogue::GetIsDoram(PositionTable(sender->m_position), sender->m_itemId))
        return;
    if (!m_preview || sender->m_position < 0 || sender->m_position > 2)
        return;
    const auto at = static_cast<size_t>(sender->m_position);
    const int view = ViewOf(sender->m_itemId);
    if (view == m_preview->m_look.headgear[at])
    {
        m_preview->m_look.headgear[at] = 0;
        m_preview->m_accessoryItems[at] = 0;
    }
    else
    {
        m_preview->m_accessoryItems[at] = sender->m_itemId;
        m_preview->m_look.headgear[at] = view;
    }
    if (m_parent)
        m_parent->InvalidateAll();
}

void UIAccessoryShowCase::ShowInformation(const UIAccBitmapButton& button)
{
    ITEM_RECORD item;
    item.SetItemId(button.m_itemId);
    const ITEM_DESC* desc = GetItemDesc(button.m_itemId);
    item.name = desc->identifiedDisplayName ? desc->identifiedDisplayName : "";
    item.identified = true;
    // Where it is worn, so that the description window sets the headgear worn there beside
    // it when the player's option asks for the comparison.
    item.locationBits = desc->equipLocation;
    if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        description->SendMsg(nullptr, UIItemCollectionWnd::kMsgShow, reinterpret_cast<intptr_t>(&item), 0);
}

int64_t UIAccessoryShowCase::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                     intptr_t d)
{
    auto* button = dynamic_cast<UIAccBitmapButton*>(sender);
    if (msg == 6 && a == kButtonId && button)
    {
        OnAccessoryClick(button);
        return 0;
    }
    if (msg == UIAccBitmapButton::kInfoMsg && button)
    {
        ShowInformation(*button);
        return 0;
    }
    if (UIWindow* shop = g_windowMgr.GetWindow(WID_STYLING_SHOP))
    {
        shop->Invalidate();
        shop->InvalidateAll();
    }
    return UIScrollWnd::SendMsg(sender, msg, a, b, c, d);
}
