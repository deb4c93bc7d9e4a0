#include "windows/styling/UIDisplayCharacter.h"

#include "controls/buttons/UIBitmapButton.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/styling/StylingCatalogue.h"
#include "windows/styling/StylingShopArt.h"
#include "windows/styling/UIStylingShopWnd.h"
#include "world/FuncDrawWNDChar.h"

namespace
{

constexpr int kSavedMsg = 2819;
constexpr int kSlotsFullMsg = 2817;
// Jobs outside the dragon-knight tier cycle through the first cloth colours only.
constexpr int kPlainClothColours = 3;

bool IsBodyPaletteTable(const std::string& table)
{
    return table == "BodyPalette" || table == "DoramBodyPalette";
}

int StepSize(const std::string& table)
{
    int size = StylingCatalogue::GetSizeInTable(table);
    if (size != 0 && !CSessionMgr::IsDragonKnightTierJob(g_sessionMgr.GetMountedJob()) &&
        IsBodyPaletteTable(table))
        size = kPlainClothColours;
    return size;
}

} // namespace

void UIDisplayCharacter::OnCreate(int cx, int cy)
{
    Resize(cx, cy);
    m_startTime = platform::Clock::Milliseconds();
    if (!m_noArrows)
        CreateButtons();
    ResetToCurrentLook();
    SetShadowPos(32, 76);
}

void UIDisplayCharacter::CreateButtons()
{
    const struct
    {
        int id, x, y;
        const char *normal, *over, *pressed;
    } buttons[] = {
        {kPrevHairStyle, 15, 30, "arrow_chr_l_upper_out.bmp", "arrow_chr_l_upper_over.bmp",
         "arrow_chr_l_upper_over.bmp"},
        {kNextHairStyle, 95, 30, "arrow_chr_r_upper_out.bmp", "arrow_chr_r_upper_over.bmp",
         "arrow_chr_r_upper_over.bmp"},
        {kPrevClothColour, 15, 59, "arrow_chr_l_upper_out.bmp", "arrow_chr_l_upper_over.bmp",
         "arrow_chr_l_upper_over.bmp"},
        {kNextClothColour, 95, 59, "arrow_chr_r_upper_out.bmp", "arrow_chr_r_upper_over.bmp",
         "arrow_chr_r_upper_over.bmp"},
        {kFavourite, 7, 83, "btn_favorite_off.bmp", "btn_favorite_off_over.bmp", "btn_favorite_on.bmp"},
        {kRefresh, 7, 101, "btn_refresh_out.bmp", "btn_refresh_over.bmp", "btn_refresh_press.bmp"},
        {kTurnLeft, 39, 108, "btn_rotatearrow_l_out.bmp", "btn_rotatearrow_l_over.bmp",
         "btn_rotatearrow_l_press.bmp"},
        {kTurnRight, 60, 108, "btn_rotatearrow_r_out.bmp", "btn_rotatearrow_r_over.bmp",
         "btn_rotatearrow_r_press.bmp"},
    };
    for (const auto& b : buttons)
    {
        UIBitmapButton* made =
            StylingShopArt::AddButton(this, new UIBitmapButton, b.id, b.x, b.y, b.normal, b.over, b.pressed);
        if (b.id == kFavourite)
            m_favourite = made;
    }
}

UIDisplayCharacter::Look UIDisplayCharacter::CurrentLook()
{
    Look look;
    look.robe = g_sessionMgr.m_robeId;
    look.hairStyle = g_sessionMgr.m_headStyle;
    look.bodyStyle = g_playerLook.bodyStyle;
    look.hairColour = g_sessionMgr.m_headPalette;
    look.clothColour = g_sessionMgr.m_bodyPalette;
    // The player's headgear is kept lower, top, middle.
    look.headgear[TOP] = g_playerLook.headgear[1];
    look.headgear[MID] = g_playerLook.headgear[2];
    look.headgear[BOTTOM] = g_playerLook.headgear[0];
    return look;
}

void UIDisplayCharacter::ResetToCurrentLook()
{
    m_look = CurrentLook();
}

void UIDisplayCharacter::CopyStyle(const UIDisplayCharacter& other)
{
    m_slot = other.m_slot;
    m_direction = other.m_direction;
    m_look = other.m_look;
    m_accessoryItems = other.m_accessoryItems;
    Invalidate();
}

int UIDisplayCharacter::StepNext(const std::string& table, int value)
{
    const int size = StepSize(table);
    if (size == 0)
        return value;
    int n = StylingCatalogue::GetSeqNumber(table, value) + 1;
    if (n > size)
        n = 1;
    return StylingCatalogue::GetGoods(table, n, value);
}

int UIDisplayCharacter::StepPrev(const std::string& table, int value)
{
    const int size = StepSize(table);
    if (size == 0)
        return value;
    int n = StylingCatalogue::GetSeqNumber(table, value) - 1;
    if (n < 1)
        n = size;
    if (n < 1)
        n = 1;
    return StylingCatalogue::GetGoods(table, n, value);
}

int UIDisplayCharacter::GetGoods(int category) const
{
    switch (category)
    {
    case StylingCatalogue::HEAD_PALETTE:
        return m_look.hairColour;
    case StylingCatalogue::HEAD_STYLE:
        return m_look.hairStyle;
    case StylingCatalogue::BODY_PALETTE:
        return m_look.clothColour;
    case StylingCatalogue::TOP_ACCESSORY:
        return m_accessoryItems[TOP];
    case StylingCatalogue::MID_ACCESSORY:
        return m_accessoryItems[MID];
    case StylingCatalogue::BOTTOM_ACCESSORY:
        return m_accessoryItems[BOTTOM];
    case StylingCatalogue::BODY_STYLE:
        return m_look.bodyStyle;
    default:
        return 0;
    }
}

void UIDisplayCharacter::SetSelectedShadow(bool selected)
{
    m_shadowName = selected ? "shadow_chr_on.bmp" : "shadow_chr_off.bmp";
}

void UIDisplayCharacter::OnDraw()
{
    ClearDC(StylingShopArt::kPageColour);
    DrawBitmap(m_shadowX, m_shadowY, StylingShopArt::Bitmap(m_shadowName), 1);
    const int job = g_sessionMgr.GetMountedJob();
    FuncDrawWNDChar(this, m_width / 2 + 1, m_height - 33, g_sessionMgr.GetSex(), job, job,
                    static_cast<int16_t>(m_look.bodyStyle), static_cast<int16_t>(m_look.hairStyle),
                    static_cast<int16_t>(m_look.headgear[BOTTOM]), static_cast<int16_t>(m_look.headgear[TOP]),
                    static_cast<int16_t>(m_look.headgear[MID]), m_look.robe, 0, 0, m_look.clothColour,
                    m_look.hairColour, m_direction, 0, m_startTime)
        .Draw(false);
}

void UIDisplayCharacter::SaveAsFavourite()
{
    if (!m_favourite || m_favourite->m_value != 0)
        return;
    auto* shop = dynamic_cast<UIStylingShopWnd*>(g_windowMgr.GetWindow(WID_STYLING_SHOP));
    if (shop && shop->AddCurrentStyleToMyStyle())
        g_windowMgr.ErrorMsg(MsgStr(kSavedMsg), 0, 0, 0, 0, nullptr, 280, 120);
    else
        m_favourite->SetToolTip(MsgStr(kSlotsFullMsg));
}

int64_t UIDisplayCharacter::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kPrevHairStyle:
        m_look.hairStyle =
            StepPrev(StylingCatalogue::GetStyleCategoryName(StylingCatalogue::HEAD_STYLE), m_look.hairStyle);
        break;
    case kNextHairStyle:
        m_look.hairStyle =
            StepNext(StylingCatalogue::GetStyleCategoryName(StylingCatalogue::HEAD_STYLE), m_look.hairStyle);
        break;
    case kPrevClothColour:
        m_look.clothColour = StepPrev(StylingCatalogue::GetStyleCategoryName(StylingCatalogue::BODY_PALETTE),
                                      m_look.clothColour);
        break;
    case kNextClothColour:
        m_look.clothColour = StepNext(StylingCatalogue::GetStyleCategoryName(StylingCatalogue::BODY_PALETTE),
                                      m_look.clothColour);
        break;
    case kFavourite:
        SaveAsFavourite();
        break;
    case kRefresh:
        ResetToCurrentLook();
        break;
    case kTurnLeft:
        m_direction = (m_direction + 1) % 8;
        break;
    case kTurnRight:
        m_direction = (m_direction + 7) % 8;
        break;
    default:
        break;
    }
    Invalidate();
    if (UIWindow* shop = g_windowMgr.GetWindow(WID_STYLING_SHOP))
        shop->InvalidateAll();
    return 0;
}
