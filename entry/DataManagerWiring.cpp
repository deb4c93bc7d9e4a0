#include "entry/DataManagerWiring.h"

#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "app/ManagerSingletons.h"
#include "app/login/CLoginMode.h"
#include "data/enchant/CEnchantMgr.h"
#include "data/hotkey/CUserHotkeyMgr.h"
#include "data/item/CItemDBToIDMgr.h"
#include "data/itemreform/CItemReformMgr.h"
#include "data/monster/CChampionMonsterMgr.h"
#include "data/repute/CReputeMgr.h"
#include "data/signboard/CSignBoardMgr.h"
#include "data/social/CClanInfo.h"
#include "data/social/CPlayerNameDictionary.h"
#include "data/social/CWhisperBlockMgr.h"
#include "data/sprite/CSpriteDataInfoMgr.h"
#include "effect/CEffectMgr.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemWindowHooks.h"
#include "session/CPartyBookingMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "windows/signboards/SignBoardPlacer.h"

#include <functional>
#include <string>
#include <utility>

namespace
{

// A monster as the champion effects see it: its display flags and effects, and the
// effect manager's effects of its owner.
class ChampionActor : public CChampionMonsterMgr::Target
{
public:
    explicit ChampionActor(CGameActor& actor)
        : m_actor(actor)
    {
    }

    bool IsShown() const override
    {
        return m_actor.isVisible && m_actor.isVisible2 && (m_actor.GetStateFlags() & 0x4) == 0;
    }
    bool OwnerHasEffect(int ownerGid, int effectId) const override
    {
        return g_effectMgr && g_effectMgr->FindEffect(ownerGid, effectId) != nullptr;
    }
    bool LaunchForOwner(int ownerGid, int effectId) override
    {
        if (!g_effectMgr)
            return false;
        SEffectLaunchInfo info;
        info.ownerGid = ownerGid;
        info.effectId = effectId;
        info.x = m_actor.position.x;
        info.y = m_actor.position.y;
        info.z = m_actor.position.z;
        return g_effectMgr->LaunchEffect(info) != nullptr;
    }
    bool ActorHasEffect(int effectId) const override { return m_actor.HasEffect(effectId); }
    void LaunchOnActor(int effectId) override { m_actor.LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0); }
    void SendEffectMsg(int effectId) override
    {
        m_actor.SendMsg(nullptr, CChampionMonsterMgr::kEffectMsg, effectId);
    }

private:
    CGameActor& m_actor;
};

void SetStep(const char* name, std::function<bool()> create, std::function<bool()> init,
             std::function<void()> destroy)
{
    if (ManagerStep* step = FindManagerStep(name))
    {
        step->create = std::move(create);
        step->init = std::move(init);
    }
    SetManagerDestroy(name, std::move(destroy));
}

} // namespace

void WireReputeWindow()
{
    CReputeMgr::s_window.window = [](bool make) {
        return (make ? g_windowMgr.MakeWindow(CReputeMgr::kWindowId) : g_windowMgr.GetWindow(CReputeMgr::kWindowId)) !=
               nullptr;
    };
    CReputeMgr::s_window.send = [](int msg, const char* text) {
        if (UIWindow* w = g_windowMgr.GetWindow(CReputeMgr::kWindowId))
            w->SendMsg(nullptr, msg, reinterpret_cast<intptr_t>(text));
    };
    CReputeMgr::s_window.invalidate = [] {
        if (UIWindow* w = g_windowMgr.GetWindow(CReputeMgr::kWindowId))
            w->Invalidate();
    };
}

void WireSignBoards()
{
    // The list is read once at start-up; every map entry places the boards of that map
    // through the game mode now running.
    SetStep(
        "CSignBoardMgr", [] { return CSignBoardMgr::CreateInstance(); },
        [] {
            g_signBoardMgr->Init();
            return true;
        },
        [] { CSignBoardMgr::DestroyInstance(); });
    CSignBoardMgr::s_hooks.worldName = [] {
        const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetCurMode());
        return mode ? std::string(mode->GetWorldNameText()) : std::string();
    };
    CSignBoardMgr::s_hooks.place = [](const SIGNBOARD_ENTRY& entry) {
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode()))
            SignBoardPlacer::Place(*mode, entry);
    };
}

void WireDataManagers()
{
    SetStep("CChampionMonsterMgr", [] { return CChampionMonsterMgr::CreateInstance(); },
            [] { return g_championMonsterMgr && g_championMonsterMgr->Load(); },
            [] { CChampionMonsterMgr::DestroyInstance(); });
    SetStep("CSpriteDataInfoMgr", [] { return CSpriteDataInfoMgr::CreateInstance(); },
            [] { return g_spriteDataInfoMgr && g_spriteDataInfoMgr->Init(); },
            [] { CSpriteDataInfoMgr::DestroyInstance(); });
    SetStep("CItemDBToIDMgr", [] { return CItemDBToIDMgr::GetInstance() != nullptr; },
            [] { return CItemDBToIDMgr::GetInstance()->Load(); }, [] { CItemDBToIDMgr::DestroyInstance(); });
    // The reform rules name their items by DB name, so they load after the name table.
    SetStep("CItemReformMgr", [] { return CItemReformMgr::GetInstance() != nullptr; },
            [] { return CItemReformMgr::GetInstance()->Init(); }, [] { CItemReformMgr::DestroyInstance(); });
    SetStep("CEnchantMgr", [] { return CEnchantMgr::GetInstance() != nullptr; },
            [] { return CEnchantMgr::GetInstance()->Init(); }, [] { CEnchantMgr::DestroyInstance(); });
    // The reputation files load once; start-up goes on without them after their box.
    SetStep("CReputeMgr", [] { return CReputeMgr::GetInstance() != nullptr; },
            [] { return CReputeMgr::GetInstance()->LoadReputeInfoData(); }, [] { CReputeMgr::DestroyInstance(); });
    WireReputeWindow();
    WireSignBoards();
    // The reform window opens for a tool item that has a list of reforms.
    g_itemWindowHooks.itemReformKnows = [](uint32_t toolItemId) {
        return CItemReformMgr::GetInstance()->HasReformList(static_cast<int>(toolItemId));
    };

    // Render objects ask by the bare action file name; 0 sends them to the file's own value.
    g_actorHooks.frameDelay = [](const std::string& actName, int index) {
        return g_spriteDataInfoMgr ? g_spriteDataInfoMgr->GetFrameDelay(actName, index) : 0.0f;
    };
    g_actorHooks.frameCount = [](const std::string& actName, int index) {
        return g_spriteDataInfoMgr ? g_spriteDataInfoMgr->GetFrameCount(actName, index) : 0;
    };

    // The player lists live for the whole run: made empty at start-up and at teardown.
    SetStep("CClanInfoMgr", [] {
        g_clanInfo.Reset();
        return true;
    }, nullptr, [] { g_clanInfo.Reset(); });
    SetStep("CWhisperBlockMgr", [] { return CWhisperBlockMgr::CreateInstance(); }, nullptr,
            [] { CWhisperBlockMgr::DestroyInstance(); });
    SetStep("CPlayerNameDictionary", [] {
        g_playerNameDictionary.Clear();
        return true;
    }, nullptr, [] { g_playerNameDictionary.Clear(); });
    // A new account login forgets the last server's player names and, as a new login
    // of the account, its whisper block list and its hotkey copy's state.
    g_loginServices.newLoginConnection = [] {
        g_playerNameDictionary.Clear();
        CWhisperBlockMgr::Instance().Reset();
        if (g_userHotkeyMgr)
            g_userHotkeyMgr->Reset();
    };
    g_loginServices.charServerEntry = [] { g_partyBookingMgr.Reset(); };

    g_actorHooks.championApplyEffects = [](int job, CGameActor& actor, int aid) {
        if (!g_championMonsterMgr)
            return;
        ChampionActor target(actor);
        g_championMonsterMgr->ApplyEffects(job, &target, aid);
    };
    // Only a job the champion table lists draws larger.
    g_actorEffectHooks.championSizeBonus = [](int job) {
        return g_championMonsterMgr && g_championMonsterMgr->HasEntry(job) ? g_championMonsterMgr->GetSizeBonus(job)
                                                                          : 0.0f;
    };
}
