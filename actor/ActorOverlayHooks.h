#pragma once

#include <cstdint>
#include <functional>
#include <string>

class UIWindow;

// The windows an actor shows above or below itself. Their classes live with the
// controls, above the actors.
enum class ActorOverlayKind
{
    ChatRoomSign,    // UIChatRoomTitle
    ShopSign,        // UIMerchantShopTitle of a selling shop
    BuyingStoreSign, // UIMerchantShopTitle of a buying store
    MonsterGauge,    // UIMonsterGage
    PcGauge,         // UIPcGage
    CastGauge,       // UIRechargeGage
    PlayerGauge,     // UIPlayerGage, the thin bars of an owned or followed actor
    SayBalloon,      // the balloon of a line said
    EmblemWindow,        // UIEmblemWnd, bound by window message 34 (actor id, guild id)
    WordDisplayWindow,   // UIWordDisplayWnd, bound by window message 34 (actor id)
};

// What the actors ask of the control classes. Filled at start-up; with an entry empty
// the actor makes a plain window of the size in its place and sets no values.
struct ActorOverlayHooks
{
    // A new window of the kind, constructed but not created; null: a plain window.
    std::function<UIWindow*(ActorOverlayKind kind)> makeWindow;
    // A player or monster gauge's HP and SP (current, maximum).
    std::function<void(UIWindow* gauge, int current, int maximum)> setGaugeHp;
    std::function<void(UIWindow* gauge, int current, int maximum)> setGaugeSp;
    // A cast gauge's progress (current, maximum).
    std::function<void(UIWindow* gauge, int current, int maximum)> setCastGaugeValue;
    // Whether the session keeps values for the record id an actor's message 34 named (the
    // followed NPC, an owned object), and the player gauge's bars bound to them in the
    // display mode: the gauge reads them anew on every draw.
    std::function<bool(int sourceId)> hasPlayerGaugeValues;
    std::function<void(UIWindow* gauge, int mode, int sourceId)> bindPlayerGauge;
    // A balloon's line and its colour (0x00BBGGRR); the balloon sizes itself to it.
    std::function<void(UIWindow* balloon, const std::string& text, uint32_t colour)> setBalloonText;
};
extern ActorOverlayHooks g_actorOverlayHooks;

// The switch that lets shop signs show (the window manager's hide cycle reads it too).
extern uint8_t g_shopTitleSwitch;
// Set while the pending cooldown-gauge drawings of the status icons are to be dropped;
// the effect primitives read it. Nothing sets it yet (no state of the actors asks for the
// gauges to be hidden), so the gauges of running statuses always show.
extern int32_t g_gaugeSuppressFlag;
