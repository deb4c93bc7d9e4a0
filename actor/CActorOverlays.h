#pragma once

#include "actor/ActorOverlayHooks.h"
#include "actor/SChatRoomInfo.h"
#include "ui/UIWindowWatch.h"

#include <cstdint>
#include <memory>
#include <string>

class UIWindow;

// The windows an actor shows with itself: the sign of its chat room or shop over its
// head, the line it said in a balloon above, its HP gauge under its feet and the gauge of
// a cast running. They are top-level windows of the window manager, which owns and draws
// them; the actor makes them, feeds them and moves them with its screen point on every
// step, and takes them away when it goes. The manager may delete every window at once (a
// map change): the actor holds each window through a watch that forgets a deleted one.
// The windows know their actor by id only.
class CActorOverlays
{
public:
    static constexpr int kSignWidth = 140;
    static constexpr int kSignHeight = 34;
    // The sign hangs centred over the actor: half its width to the left.
    static constexpr int kSignLeft = 70;
    static constexpr int kGaugeWidth = 60;
    static constexpr int kGaugeHeight = 5;
    static constexpr int kPlayerGaugeWidth = 62;
    // From the actor's screen point (its feet) to above its head, at zoom 1.
    static constexpr int kHeadLift = 100;
    // From the screen point down to the gauges.
    static constexpr int kGaugeDrop = 5;
    // How long a said line stays.
    static constexpr uint32_t kSayBalloonMs = 5000;
    // The size a balloon starts at before its text sizes it.
    static constexpr int kBalloonStartSize = 8;
    // Sign messages: a sign's contents (record or title, font style); a shop's owner.
    static constexpr int kSignContentsMessage = 34;
    static constexpr int kShopOwnerMessage = 28;
    // The window id of shop signs (the window manager shows and hides them by it).
    static constexpr int kShopSignWindowId = 189;

    enum class SignKind
    {
        None,
        ChatRoom,
        Shop,
        BuyingStore,
    };

    CActorOverlays() = default;
    ~CActorOverlays();
    CActorOverlays(const CActorOverlays&) = delete;
    CActorOverlays& operator=(const CActorOverlays&) = delete;

    // ---- Signs: one at a time; a new one replaces the old ---------------------------
    // The chat room's sign, filled with the record in the font style; the record is kept.
    void ShowChatRoom(const SChatRoomInfo& room, int style);
    // The room closed: its sign and record go (nothing when the sign is not a room's).
    void CloseChatRoom();
    const SChatRoomInfo* GetChatRoom() const { return m_hasChatRoom ? &m_chatRoom : nullptr; }
    // A shop's sign with its title and owner; shown only while shop titles may show.
    void ShowShopTitle(const std::string& title, int ownerId, int style, bool buyingStore);
    // The shop (or buying store) closed: its sign goes.
    void RemoveShopTitle(bool buyingStore);
    SignKind GetSignKind() const { return m_signKind; }
    // The title of the shop or buying-store sign shown; empty for other signs.
    const std::string& GetShopTitle() const { return m_shopTitle; }

    // ---- Gauges ------------------------------------------------------------------------
    // HP and maximum HP: -1 in either takes the gauge away; recreate 1 makes it anew;
    // otherwise a missing gauge is made (a monster gauge) and takes the values.
    void SetHp(int hp, int maxHp, int recreate);
    // A player character's HP and SP in its gauge, made when missing.
    void SetStatus(int hp, int maxHp, int sp, int maxSp);
    // The thin-bar gauge of a record the session keeps values for (the followed NPC, an
    // owned object), in the display mode: made when missing, bound to the record and
    // redrawn; it goes when the session keeps nothing for the record.
    void ShowPlayerGauge(int mode, int sourceId);
    // The gauges redraw (their values come from elsewhere).
    void RefreshGauge();
    // A cast of that many ms shows its gauge, unless one shows already.
    void ShowCastGauge(int castMs);
    // The ms the shown cast gauge has still to run at now; -1 when none shows.
    int CastGaugeMsLeft(uint32_t now) const;

    // ---- Balloon -------------------------------------------------------------------------
    // The line said shows over the actor for kSayBalloonMs (an empty line takes it away).
    void Say(const std::string& text, uint32_t colour);

    // ---- Each step -----------------------------------------------------------------------
    // Moves every window to the actor's screen point (x, y at zoom), feeds the cast gauge,
    // ends the cast gauge and the balloon when their time is up and keeps shop signs
    // hidden while shop titles are switched off.
    void Follow(float screenX, float screenY, float zoom);
    // Every window goes from the window manager; the chat-room record goes with its sign.
    void Release();

    UIWindow* Sign() const { return Live(m_sign); }
    UIWindow* Gauge() const { return Live(m_gauge); }
    UIWindow* CastGauge() const { return Live(m_castGauge); }
    UIWindow* PlayerGauge() const { return Live(m_playerGauge); }
    UIWindow* Balloon() const { return Live(m_balloon); }

private:
    using Watch = std::unique_ptr<UIWindowWatch>;

    // A new window of the kind, created at the size and added to the window manager.
    static Watch Make(ActorOverlayKind kind, int width, int height);
    // The window while it lives, else null.
    static UIWindow* Live(const Watch& window) { return window ? window->get() : nullptr; }
    // The window leaves the window manager (which deletes it) and the watch goes.
    static void Drop(Watch& window);
    void DropSign();
    void MakeGauge(bool monster);

    Watch m_sign;
    SignKind m_signKind = SignKind::None;
    std::string m_shopTitle;
    SChatRoomInfo m_chatRoom;
    bool m_hasChatRoom = false;

    Watch m_gauge;
    Watch m_playerGauge;
    Watch m_castGauge;
    uint32_t m_castStart = 0;
    int32_t m_castMs = 0;

    Watch m_balloon;
    uint32_t m_balloonStart = 0;
};
