#include "windows/equipment/UIPreviewEquipWnd.h"

#include "actor/CPc.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIStaticText.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CCharacterRender.h"
#include "world/CWorld.h"
#include "world/FuncDrawWNDChar.h"

namespace
{

// The composer's layers by the equipment slot that fills them: slot 0 (location 1),
// slot 8 (location 256) and slot 9 (location 512).
constexpr CCharacterRender::HeadgearPlace kPlaceOfSlot0 = CCharacterRender::LOWER;
constexpr CCharacterRender::HeadgearPlace kPlaceOfSlot8 = CCharacterRender::UPPER;
constexpr CCharacterRender::HeadgearPlace kPlaceOfSlot9 = CCharacterRender::MIDDLE;

constexpr int kPreviewTurnSteps = 8;
constexpr float kPreviewOffsetX = -5.0f, kPreviewOffsetY = 136.0f;

const CWorld* PreviewWorld()
{
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    return mode ? mode->GetWorld() : nullptr;
}

const CPc* PreviewPlayer()
{
    const CWorld* world = PreviewWorld();
    return world ? dynamic_cast<const CPc*>(world->GetPlayer()) : nullptr;
}

// The composer's layers and masks in one place, so the cover rules read as the table.
class PreviewCover
{
public:
    explicit PreviewCover(CCharacterRender& c) : m_c(c) {}

    int& Mask(CCharacterRender::HeadgearPlace p) { return m_c.headgearMask[p]; }
    int View(CCharacterRender::HeadgearPlace p) const { return m_c.GetHeadgear(p); }
    void Put(CCharacterRender::HeadgearPlace p, int view, int mask)
    {
        m_c.SetHeadgear(p, view);
        Mask(p) = mask;
    }
    void Clear(CCharacterRender::HeadgearPlace p) { Put(p, 0, 0); }
    void ClearWhenCovering(CCharacterRender::HeadgearPlace p, int place)
    {
        if (Mask(p) & place)
            Clear(p);
    }
    void ClearUnlessExactly(CCharacterRender::HeadgearPlace p, int mask)
    {
        if (Mask(p) != mask)
            Clear(p);
    }
    void SetAllMasks(int mask)
    {
        for (int& m : m_c.headgearMask)
            m = mask;
    }

private:
    CCharacterRender& m_c;
};

// The masks a worn piece in the slot that fills the layer gives, by its location
// (equipment and costume values alike); other locations give none.
void CoverOfWorn(PreviewCover& cover, CCharacterRender::HeadgearPlace layer, int location)
{
    const CCharacterRender::HeadgearPlace s0 = kPlaceOfSlot0, s8 = kPlaceOfSlot8, s9 = kPlaceOfSlot9;
    if (layer == s0)
    {
        cover.Mask(s0) = 1;
        if (location == 769 || location == 7168)
            cover.SetAllMasks(769);
    }
    else if (layer == s8)
    {
        if (location == 256 || location == 1024)
            cover.Mask(s8) = 256;
        else if (location == 257 || location == 5120)
            cover.Mask(s8) = cover.Mask(s0) = 257;
        else if (location == 768 || location == 3072)
            cover.Mask(s8) = cover.Mask(s9) = 768;
        else if (location == 769 || location == 7168)
            cover.SetAllMasks(769);
    }
    else if (location == 512 || location == 2048)
        cover.Mask(s9) = 512;
    else if (location == 513 || location == 6144)
        cover.Mask(s9) = cover.Mask(s0) = 513;
}

} // namespace

UIPreviewEquipWnd::UIPreviewEquipWnd()
{
    // Its children and drawings go through its own primitive list.
    m_isRenderTarget = true;
}

UIPreviewEquipWnd::~UIPreviewEquipWnd() = default;

void UIPreviewEquipWnd::SaveInfo()
{
    if (!m_layout)
        return;
    m_layout->x = m_x;
    m_layout->y = m_y;
}

void UIPreviewEquipWnd::OnCreate(int cx, int cy)
{
    m_startTime = platform::Clock::Milliseconds();
    AddSystemButton();
    AddCloseButton(nullptr, cx);
    const char* title = MsgStr(kTitleMsgId);
    auto* shadow = new UIStaticText;
    shadow->Create(GetTextWidth(title, 0, 0, 12, false, false), 12);
    shadow->SetTextColor(255, 255, 255);
    shadow->SetText(title, 0);
    shadow->Move(19, 4);
    AddChild(shadow);
    auto* label = new UIStaticText;
    label->Create(shadow->m_width, 12);
    label->SetText(title, 0);
    label->Move(18, 3);
    AddChild(label);

    if (!PreviewWorld())
        return;
    m_composer = std::make_unique<CCharacterRender>(cx, cy);
    AddStateButton(kRotateLeftId, 13, 151, "equip_preview\\chr_arrow_rotate_l", nullptr);
    m_rotateRight = AddStateButton(kRotateRightId, 0, 151, "equip_preview\\chr_arrow_rotate_r", nullptr);
    m_rotateRight->Move(cx - m_rotateRight->m_width - 13, 151);
    m_restore = new UIBasicButton;
    m_restore->SetText(80, MsgStr(kRestoreMsgId));
    m_restore->Move((cx - m_restore->m_width) / 2, cy - 30);
    m_restore->m_id = kRestoreId;
    m_restore->m_redrawParent = true;
    AddChild(m_restore);
    CopyPlayerLook();
}

void UIPreviewEquipWnd::OnProcess()
{
    Invalidate();
}

void UIPreviewEquipWnd::OnMouseHover(int /*x*/, int /*y*/) {}

void UIPreviewEquipWnd::CopyPlayerLook()
{
    if (!m_composer)
        return;
    m_composer->shadow = false;
    if (const CPc* player = PreviewPlayer())
    {
        m_composer->CopyLook(player->GetLook(), player->GetSpriteJob(-1));
        m_composer->offsetX = kPreviewOffsetX;
        m_composer->offsetY = kPreviewOffsetY;
        // The real look's covers come from the worn pieces alone.
        for (int& mask : m_composer->headgearMask)
            mask = 0;
        SyncHeadgearCover();
    }
    Invalidate();
}

void UIPreviewEquipWnd::SyncHeadgearCover()
{
    if (!m_composer)
        return;
    PreviewCover cover(*m_composer);
    const std::pair<CCharacterRender::HeadgearPlace, unsigned> layers[] = {
        {kPlaceOfSlot0, 0}, {kPlaceOfSlot8, 8}, {kPlaceOfSlot9, 9}};
    for (const auto& [layer, slot] : layers)
    {
        const int view = cover.View(layer);
        if (view == 0)
            continue;
        for (const ITEM_RECORD& worn : {g_sessionMgr.GetEquipItem(slot), g_sessionMgr.GetCostumeEquipItem(slot)})
            if (worn.index != 0 && worn.viewId == view)
                CoverOfWorn(cover, layer, worn.locationBits);
    }
}

void UIPreviewEquipWnd::Preview(const ITEM_RECORD& item)
{
    if (!m_composer)
        return;
    PreviewCover cover(*m_composer);
    const CCharacterRender::HeadgearPlace s0 = kPlaceOfSlot0, s8 = kPlaceOfSlot8, s9 = kPlaceOfSlot9;
    const int view = item.viewId;
    switch (item.locationBits)
    {
    case 1:
    case 4096:
        cover.Put(s0, view, 1);
        cover.ClearWhenCovering(s8, 1);
        cover.ClearWhenCovering(s9, 1);
        break;
    case 256:
    case 1024:
        cover.Put(s8, view, 256);
        cover.ClearWhenCovering(s0, 256);
        cover.ClearWhenCovering(s9, 256);
        break;
    case 512:
    case 2048:
        cover.Put(s9, view, 512);
        cover.ClearWhenCovering(s0, 512);
        cover.ClearWhenCovering(s8, 512);
        break;
    case 257:
    case 5120:
        cover.Put(s8, view, 257);
        cover.Put(s0, 0, 257);
        cover.ClearUnlessExactly(s9, 512);
        break;
    case 513:
    case 6144:
        cover.Put(s9, view, 513);
        cover.Put(s0, 0, 513);
        cover.ClearUnlessExactly(s8, 256);
        break;
    case 768:
    case 3072:
        cover.Put(s8, view, 768);
        cover.Put(s9, 0, 768);
        cover.ClearUnlessExactly(s0, 1);
        break;
    case 769:
    case 7168:
        cover.Put(s0, view, 769);
        cover.Put(s8, 0, 769);
        cover.Put(s9, 0, 769);
        break;
    case 4:
    case 8192:
        m_composer->SetRobe(view);
        break;
    default:
        return;
    }
    Invalidate();
}

void UIPreviewEquipWnd::Turn(int step)
{
    if (!m_composer)
        return;
    m_composer->direction = (m_composer->direction + step + kPreviewTurnSteps) % kPreviewTurnSteps;
    Invalidate();
}

void UIPreviewEquipWnd::DrawCharacter()
{
    if (!m_composer)
        return;
    const CCharacterRender& c = *m_composer;
    float x = 0.0f, y = 0.0f;
    c.GetFeetPoint(x, y);
    const SCharacterLook& look = c.look;
    FuncDrawWNDChar figure(this, static_cast<int>(x), static_cast<int>(y), c.sex, c.job, c.job, look.bodyStyle,
                           look.hairStyle, look.headgear[0], look.headgear[1], look.headgear[2], c.robe, 0,
                           g_sessionMgr.m_statusExtras.mountFlag, look.bodyPalette, look.hairPalette,
                           c.direction, 0, m_startTime);
    figure.SetWeapon(look.weapon);
    figure.SetShield(look.shield);
    figure.Draw(true);
}

void UIPreviewEquipWnd::OnDraw()
{
    SetColorRP(m_width, m_height, 0);
    AddTextureRPByName(0, 0, UIPath("equip_preview\\bg_mounting2.bmp"), 0xFFFFFFFF, 0, 0);
    DrawCharacter();
}

int64_t UIPreviewEquipWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kLayoutMsg:
        if (UIRectInfo* record = g_windowMgr.LayoutAt(a))
        {
            m_layout = record;
            if (!record->IsValid())
                record->SetDefault();
            Move(record->x, record->y);
        }
        break;
    case kPreviewMsg:
        if (a)
            Preview(*reinterpret_cast<const ITEM_RECORD*>(a));
        break;
    case kClickMsg:
        switch (a)
        {
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(WID_PREVIEW_EQUIP);
            return 0;
        case kRestoreId:
            CopyPlayerLook();
            break;
        case kRotateLeftId:
            Turn(1);
            break;
        case kRotateRightId:
            Turn(-1);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
