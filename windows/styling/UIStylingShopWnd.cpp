#include "windows/styling/UIStylingShopWnd.h"

#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/styling/StylingShopArt.h"
#include "windows/styling/UI2ndCostumeWnd.h"
#include "windows/styling/UIAccessoryCusWnd.h"
#include "windows/styling/UIBasicStylingWnd.h"
#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UIMyStyleWnd.h"
#include "windows/styling/UIShowInfoWnd.h"
#include "windows/styling/UISlotOfMyStyleWnd.h"
#include "windows/styling/UIStylingShopButton.h"

namespace
{

constexpr int kTitleMsg = 2813;
constexpr int kMoneyMsg = 2773;
constexpr int kAskBuyMsg = 2818;
constexpr int kAnswerNo = 183;
constexpr int kHairTipMsg = 2837;
constexpr int kAccessoryTipMsg = 2831;
constexpr int kCostumeTipMsg = 2832;
constexpr int kMyStyleTipMsg = 2833;

bool CostumeAllowed()
{
    return CSessionMgr::IsRuneKnightTierJob(g_sessionMgr.GetMountedJob());
}

} // namespace

UIStylingShopWnd::~UIStylingShopWnd()
{
    UIWindowPackets::SendId(kClosePacket);
}

std::string UIStylingShopWnd::MoneyText(int vodo)
{
    return std::string(MsgStr(kMoneyMsg)) + " " + FormatThousands(static_cast<int64_t>(vodo)) + "\tz";
}

UIStylingShopButton* UIStylingShopWnd::AddTab(int tabId, UIStylingshopTabParentWnd* page, const char* normal,
                                              const char* over, const char* pressed, const char* toolTip)
{
    auto* button = new UIStylingShopButton;
    StylingShopArt::Dress(button, normal, over, pressed);
    button->Move(3, 21 + static_cast<int>(m_tabs.size()) * button->m_height);
    button->m_id = tabId;
    button->SetToolTip(toolTip);
    AddChild(button);
    page->Create(static_cast<int>(400 * 0.905), static_cast<int>(250 * 0.885 - 17));
    page->Move(40, 17);
    page->SetShow(0);
    AddChild(page);
    m_tabs.emplace_back(button, page);
    return button;
}

void UIStylingShopWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton("", m_width);
    AddTab(kHairTab, new UIBasicStylingWnd, "tab_hair_off.bmp", "tab_hair_off.bmp", "tab_hair_on.bmp",
           MsgStr(kHairTipMsg));
    m_tabs.front().second->SetShow(1);
    m_tabs.front().first->m_state = 2;
    AddTab(kAccessoryTab, new UIAccessoryCusWnd, "tab_accessories_off.bmp", "tab_accessories_off_over.bmp",
           "tab_accessories_on.bmp", MsgStr(kAccessoryTipMsg));
    const bool costume = CostumeAllowed();
    AddTab(kCostumeTab, new UI2ndCostumeWnd, "tab_2ndcostume_off.bmp",
           costume ? "tab_2ndcostume_on_over.bmp" : "tab_2ndcostume_off.bmp",
           costume ? "tab_2ndcostume_on.bmp" : "tab_2ndcostume_off.bmp", MsgStr(kCostumeTipMsg));
    AddTab(kMyStyleTab, new UIMyStyleWnd, "tab_favorite_off.bmp", "tab_favorite_off_over.bmp",
           "tab_favorite_on.bmp", MsgStr(kMyStyleTipMsg));

    m_holder = new UIDisplayCharacter;
    m_holder->Create(120, 120);
    m_holder->SetShow(0);
    AddChild(m_holder);

    m_buy = StylingShopArt::AddButton(this, new UIBitmapButton, kBuyId, 316, 226, "btn_buy_out.bmp",
                                      "btn_buy_over.bmp", "btn_buy_down.bmp");

    m_money = new UIStaticText;
    m_money->Create(200, 12);
    m_money->Move(9, 230);
    m_money->SetFont(0, 11, false, false);
    m_money->SetTextColor(132, 90, 90);
    m_money->SetText(MoneyText(g_playerParams.money).c_str(), 0);
    AddChild(m_money);
}

UIStylingshopTabParentWnd* UIStylingShopWnd::GetPage(int tabId) const
{
    for (const auto& [button, page] : m_tabs)
        if (button->m_id == tabId)
            return page;
    return nullptr;
}

UIStylingshopTabParentWnd* UIStylingShopWnd::GetShownPage() const
{
    for (const auto& [button, page] : m_tabs)
        if (page->m_show != 0)
            return page;
    return nullptr;
}

UIMyStyleWnd* UIStylingShopWnd::GetMyStylePage() const
{
    return dynamic_cast<UIMyStyleWnd*>(GetPage(kMyStyleTab));
}

void UIStylingShopWnd::SwitchTab(int tabId)
{
    if (tabId == kCostumeTab && !CostumeAllowed())
        return;
    UIStylingshopTabParentWnd* shown = GetShownPage();
    if (shown && shown != GetMyStylePage() && shown->GetPreview())
        m_holder->CopyStyle(*shown->GetPreview());
    for (const auto& [button, page] : m_tabs)
    {
        if (button->m_id != tabId)
        {
            button->m_state = 0;
            button->Invalidate();
            page->SetShow(0);
            continue;
        }
        if (page != GetMyStylePage() && page->GetPreview())
            page->GetPreview()->CopyStyle(*m_holder);
        if (auto* costume = dynamic_cast<UI2ndCostumeWnd*>(page))
            costume->SetBoxesFromPreview();
        button->m_state = 2;
        page->SetShow(1);
        page->InvalidateAll();
    }
    Invalidate();
}

int UIStylingShopWnd::ShownCanBuy(const UIShowInfoWnd* list) const
{
    UIMyStyleWnd* mine = GetMyStylePage();
    if (mine && GetShownPage() == mine)
    {
        UISlotOfMyStyleWnd* slot = mine->GetSlot(mine->GetSelected());
        return slot && slot->GetInfo() ? slot->GetInfo()->GetCanBuy() : 0;
    }
    return list ? list->GetCanBuy() : 0;
}

void UIStylingShopWnd::Buy()
{
    if (!m_buy || m_buy->m_value == 1)
        return;
    if (g_windowMgr.ErrorMsg(MsgStr(kAskBuyMsg), 2, 0, 0, 0, nullptr, 280, 120) == kAnswerNo)
        return;
    UIStylingshopTabParentWnd* shown = GetShownPage();
    UIMyStyleWnd* mine = GetMyStylePage();
    if (shown && shown == mine)
    {
        const int selected = mine->GetSelected();
        UISlotOfMyStyleWnd* slot = mine->GetSlot(selected);
        if (slot && slot->GetInfo() && slot->GetInfo()->SendPurchase())
            mine->EmptySlot(selected, false);
    }
    else if (shown && shown->GetInfo())
        shown->GetInfo()->SendPurchase();
    Invalidate();
}

int64_t UIStylingShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6)
        switch (a)
        {
        case kHairTab:
        case kMyStyleTab:
        case kAccessoryTab:
        case kCostumeTab:
            SwitchTab(static_cast<int>(a));
            return 0;
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        case kBuyId:
            Buy();
            return 0;
        default:
            break;
        }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIStylingShopWnd::UpdateBuyButton(bool enabled)
{
    if (!m_buy)
        return;
    // The lists ask on every draw: only a change repaints the button.
    const std::string normal = StylingShopArt::Path(enabled ? "btn_buy_out.bmp" : "btn_buy_disable.bmp");
    if (m_buy->m_value == (enabled ? 0 : 1) && m_buy->m_bitmapNames[0] == normal)
        return;
    m_buy->m_value = enabled ? 0 : 1;
    if (enabled)
        StylingShopArt::SetStates(m_buy, "btn_buy_out.bmp", "btn_buy_over.bmp", "btn_buy_down.bmp");
    else
        StylingShopArt::SetStates(m_buy, "btn_buy_disable.bmp", "btn_buy_disable.bmp", "btn_buy_disable.bmp");
    m_buy->Invalidate();
}

bool UIStylingShopWnd::AddCurrentStyleToMyStyle()
{
    UIStylingshopTabParentWnd* shown = GetShownPage();
    UIMyStyleWnd* mine = GetMyStylePage();
    if (!shown || !shown->GetPreview() || !mine)
        return false;
    return mine->AddStyle(*shown->GetPreview());
}

void UIStylingShopWnd::RefreshFavoriteButton()
{
    UIStylingshopTabParentWnd* shown = GetShownPage();
    UIMyStyleWnd* mine = GetMyStylePage();
    if (!shown || shown == mine || !shown->GetPreview())
        return;
    UIDisplayCharacter* preview = shown->GetPreview();
    bool saved = false;
    if (mine)
        for (int i = 0; i < UIMyStyleWnd::kSlots; ++i)
        {
            const UISlotOfMyStyleWnd* slot = mine->GetSlot(i);
            if (!slot || !slot->GetPreview())
                continue;
            UIDisplayCharacter::Look a = slot->GetPreview()->m_look;
            UIDisplayCharacter::Look b = preview->m_look;
            // The robe is not part of a saved look's likeness.
            a.robe = b.robe = 0;
            saved = saved || a == b;
        }
    UIBitmapButton* favourite = preview->GetFavouriteButton();
    if (!favourite)
        return;
    if (mine && mine->HasFreeSlot())
        favourite->SetToolTip("");
    favourite->m_value = saved ? 1 : 0;
    const char* picture = saved ? "btn_favorite_on.bmp" : "btn_favorite_off.bmp";
    StylingShopArt::SetStates(favourite, picture, picture, picture);
    favourite->Invalidate();
}

void UIStylingShopWnd::OnDraw()
{
    RefreshFavoriteButton();
    ClearDC(StylingShopArt::kPageColour);
    DrawTitleBar(true, MsgStr(kTitleMsg), m_width);
    DrawBitmap(0, 0, StylingShopArt::Bitmap("bg_styling.bmp"), 0);
}

void UIStylingShopWnd::OnProcess()
{
    UIStylingshopTabParentWnd* shown = GetShownPage();
    if (shown && shown != GetMyStylePage() && shown->GetPreview())
        shown->GetPreview()->Invalidate();
}
