#include "actor/CActorOverlays.h"

#include "platform/time/Clock.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <cmath>

namespace
{

int OverlayPixel(float value)
{
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

} // namespace

CActorOverlays::~CActorOverlays()
{
    Release();
}

CActorOverlays::Watch CActorOverlays::Make(ActorOverlayKind kind, int width, int height)
{
    UIWindow* window = g_actorOverlayHooks.makeWindow ? g_actorOverlayHooks.makeWindow(kind) : nullptr;
    if (!window)
        window = new UIWindow;
    window->Create(width, height);
    g_windowMgr.AddWorldWindow(window);
    return std::make_unique<UIWindowWatch>(g_windowMgr, window);
}

void CActorOverlays::Drop(Watch& window)
{
    // A window the manager has let go of but not deleted yet is not handed back twice.
    if (UIWindow* live = Live(window); live && g_windowMgr.IsListed(live))
        g_windowMgr.RemoveWindow(live);
    window.reset();
}

void CActorOverlays::Release()
{
    DropSign();
    Drop(m_gauge);
    Drop(m_playerGauge);
    Drop(m_castGauge);
    Drop(m_balloon);
}

// ---- Signs -------------------------------------------------------------------------------

void CActorOverlays::DropSign()
{
    Drop(m_sign);
    m_signKind = SignKind::None;
    m_shopTitle.clear();
    m_hasChatRoom = false;
    m_chatRoom = SChatRoomInfo{};
}

void CActorOverlays::ShowChatRoom(const SChatRoomInfo& room, int style)
{
    DropSign();
    m_chatRoom = room;
    m_hasChatRoom = true;
    m_signKind = SignKind::ChatRoom;
    m_sign = Make(ActorOverlayKind::ChatRoomSign, kSignWidth, kSignHeight);
    m_sign->get()->SendMsg(nullptr, kSignContentsMessage, reinterpret_cast<intptr_t>(&m_chatRoom), style, 0,
                           0);
}

void CActorOverlays::CloseChatRoom()
{
    if (m_signKind == SignKind::ChatRoom)
        DropSign();
}

void CActorOverlays::ShowShopTitle(const std::string& title, int ownerId, int style, bool buyingStore)
{
    DropSign();
    m_signKind = buyingStore ? SignKind::BuyingStore : SignKind::Shop;
    m_shopTitle = title;
    m_sign = Make(buyingStore ? ActorOverlayKind::BuyingStoreSign : ActorOverlayKind::ShopSign, kSignWidth,
                  kSignHeight);
    UIWindow* sign = m_sign->get();
    sign->SetId(kShopSignWindowId);
    sign->SendMsg(nullptr, kSignContentsMessage, reinterpret_cast<intptr_t>(title.c_str()), style, 0, 0);
    sign->SendMsg(nullptr, kShopOwnerMessage, ownerId, 0, 0, 0);
    // A window of a sign may go while it is told its contents.
    if ((sign = Live(m_sign)))
        sign->SetShow(g_shopTitleSwitch && g_windowMgr.m_shopTitlesShown ? 1 : 0);
}

void CActorOverlays::RemoveShopTitle(bool buyingStore)
{
    if (m_signKind == (buyingStore ? SignKind::BuyingStore : SignKind::Shop))
        DropSign();
}

// ---- Gauges ------------------------------------------------------------------------------

void CActorOverlays::MakeGauge(bool monster)
{
    m_gauge =
        Make(monster ? ActorOverlayKind::MonsterGauge : ActorOverlayKind::PcGauge, kGaugeWidth, kGaugeHeight);
}

void CActorOverlays::SetHp(int hp, int maxHp, int recreate)
{
    const bool remove = hp == -1 || maxHp == -1;
    if (remove || recreate == 1)
        Drop(m_gauge);
    if (remove)
        return;
    if (!Live(m_gauge))
        MakeGauge(true);
    if (g_actorOverlayHooks.setGaugeHp)
        g_actorOverlayHooks.setGaugeHp(m_gauge->get(), hp, maxHp);
}

void CActorOverlays::SetStatus(int hp, int maxHp, int sp, int maxSp)
{
    if (!Live(m_gauge))
        MakeGauge(false);
    if (g_actorOverlayHooks.setGaugeHp)
        g_actorOverlayHooks.setGaugeHp(m_gauge->get(), hp, maxHp);
    if (UIWindow* gauge = Live(m_gauge); gauge && g_actorOverlayHooks.setGaugeSp)
        g_actorOverlayHooks.setGaugeSp(gauge, sp, maxSp);
}

namespace
{

// One 3-pixel bar, two or three, with a 1-pixel frame between and around them.
int PlayerGaugeHeight(int mode)
{
    switch (mode)
    {
    case 7:
    case 13:
    case 14:
        return 5;
    case 8:
        return 13;
    default:
        return 9;
    }
}

} // namespace

void CActorOverlays::ShowPlayerGauge(int mode, int sourceId)
{
    if (!g_actorOverlayHooks.hasPlayerGaugeValues || !g_actorOverlayHooks.hasPlayerGaugeValues(sourceId))
    {
        Drop(m_playerGauge);
        return;
    }
    UIWindow* gauge = Live(m_playerGauge);
    if (!gauge || gauge->m_height != PlayerGaugeHeight(mode))
    {
        Drop(m_playerGauge);
        m_playerGauge = Make(ActorOverlayKind::PlayerGauge, kPlayerGaugeWidth, PlayerGaugeHeight(mode));
        gauge = m_playerGauge->get();
    }
    if (g_actorOverlayHooks.bindPlayerGauge)
        g_actorOverlayHooks.bindPlayerGauge(gauge, mode, sourceId);
    if ((gauge = Live(m_playerGauge)))
        gauge->Invalidate();
}

void CActorOverlays::RefreshGauge()
{
    if (UIWindow* gauge = Live(m_gauge))
        gauge->Invalidate();
    if (UIWindow* gauge = Live(m_playerGauge))
        gauge->Invalidate();
}

void CActorOverlays::ShowCastGauge(int castMs)
{
    if (castMs <= 0 || Live(m_castGauge))
        return;
    m_castGauge = Make(ActorOverlayKind::CastGauge, kGaugeWidth, kGaugeHeight);
    m_castStart = platform::Clock::Milliseconds();
    m_castMs = castMs;
    if (g_actorOverlayHooks.setCastGaugeValue)
        g_actorOverlayHooks.setCastGaugeValue(m_castGauge->get(), 0, castMs);
}

int CActorOverlays::CastGaugeMsLeft(uint32_t now) const
{
    if (!Live(m_castGauge))
        return -1;
    const uint32_t elapsed = now - m_castStart;
    return elapsed >= static_cast<uint32_t>(m_castMs) ? 0 : m_castMs - static_cast<int>(elapsed);
}

// ---- Balloon -----------------------------------------------------------------------------

void CActorOverlays::Say(const std::string& text, uint32_t colour)
{
    if (text.empty())
    {
        Drop(m_balloon);
        return;
    }
    if (UIWindow* balloon = Live(m_balloon))
        g_windowMgr.BringToTop(balloon);
    else
        m_balloon = Make(ActorOverlayKind::SayBalloon, kBalloonStartSize, kBalloonStartSize);
    if (g_actorOverlayHooks.setBalloonText)
        g_actorOverlayHooks.setBalloonText(m_balloon->get(), text, colour);
    m_balloonStart = platform::Clock::Milliseconds();
}

// ---- Each step ---------------------------------------------------------------------------

void CActorOverlays::Follow(float screenX, float screenY, float zoom)
{
    const uint32_t now = platform::Clock::Milliseconds();
    const int x = OverlayPixel(screenX);
    const int y = OverlayPixel(screenY);
    const int head = OverlayPixel(screenY - static_cast<float>(kHeadLift) * zoom);

    // Above the head: the sign, and the balloon over it.
    int above = head;
    if (UIWindow* sign = Live(m_sign))
    {
        above = head - sign->m_height;
        sign->Move(x - kSignLeft, above);
        if (!g_shopTitleSwitch && m_signKind != SignKind::ChatRoom)
            sign->SetShow(0);
    }
    if (UIWindow* balloon = Live(m_balloon))
    {
        if (now - m_balloonStart >= kSayBalloonMs)
            Drop(m_balloon);
        else
            balloon->Move(x - balloon->m_width / 2, above - balloon->m_height);
    }

    // Under the feet: the HP gauge, and the cast gauge under it.
    int below = y + kGaugeDrop;
    if (UIWindow* gauge = Live(m_gauge))
    {
        gauge->Move(x - gauge->m_width / 2, below);
        below += gauge->m_height + 1;
    }
    if (UIWindow* gauge = Live(m_playerGauge))
    {
        gauge->Move(x - gauge->m_width / 2, below);
        below += gauge->m_height + 1;
    }
    if (UIWindow* cast = Live(m_castGauge))
    {
        const uint32_t elapsed = now - m_castStart;
        if (elapsed >= static_cast<uint32_t>(m_castMs))
        {
            Drop(m_castGauge);
            return;
        }
        if (g_actorOverlayHooks.setCastGaugeValue)
            g_actorOverlayHooks.setCastGaugeValue(cast, static_cast<int>(elapsed), m_castMs);
        if ((cast = Live(m_castGauge)))
            cast->Move(x - cast->m_width / 2, below);
    }
}
