#pragma once

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "game/mode/GameModeHooks.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/replay/PlayBarWindows.h"

#include <functional>
#include <vector>

// A game mode stand-in that keeps every message the windows send it, with a frame step
// for the tests that wait in a message box.
class PlayModeStub : public CMode
{
public:
    struct Sent
    {
        int msg;
        intptr_t a;
        intptr_t b;
    };
    void OnUpdate() override
    {
        ++frames;
        if (step)
            step(frames);
    }
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        sent.push_back({msg, a, b});
        if (msg == 113 && a)
            usedSkillLevels.push_back(reinterpret_cast<const CSkillInfo*>(a)->skillId * 100 + static_cast<int>(b));
        return answer ? answer(msg, a, b, c, d) : 0;
    }
    std::vector<int> Messages() const
    {
        std::vector<int> out;
        for (const Sent& s : sent)
            out.push_back(s.msg);
        return out;
    }
    // The (index, tab) pairs of the 0x0B21 requests, in order.
    std::vector<std::pair<int, int>> Announced() const
    {
        std::vector<std::pair<int, int>> out;
        for (const Sent& s : sent)
            if (s.msg == 313)
                out.emplace_back(static_cast<int>(s.a), static_cast<int>(s.b));
        return out;
    }
    int frames = 0;
    std::vector<Sent> sent;
    std::vector<int> usedSkillLevels;
    std::function<void(int frame)> step;
    std::function<int(int, intptr_t, intptr_t, intptr_t, intptr_t)> answer;
};

// What the bars' storing in the session reaches: the game mode's messages and the bars'
// cooldown overlays.
class PlayBarSessionHost : public CSessionHost
{
public:
    void SendGameModeMsg(int msg, int a, int b, int c, int d) override
    {
        if (CMode* current = g_modeMgr.GetCurMode())
            current->SendMsg(msg, a, b, c, d);
    }
    void RemoveShortcutGauge(int skillId, int displayIndex) override
    {
        UIShortcutSlots::RemoveShortcutGauge(skillId, displayIndex);
    }
};

// The window manager on an 800 x 600 screen with the play-bar classes, the stand-in as the
// game mode, a cooldown manager, a manual clock and empty shortcut tables, skills and
// inventory; all put back afterwards.
class PlayBarFixture : public UIManagerFixture
{
protected:
    // The ids whose classes the play bars register; other tests see the placeholders.
    static constexpr int kPlayBarIds[] = {WID_SHORT_CUT,    WID_QUIK_SLOT,          WID_ESC_OPTION,
                                          WID_BUTTONS_OF_BASIC, WID_BANK_NEW,       WID_TALKBOX_TRAP_INPUT,
                                          WID_ALLY_GUILD_ACCEPT, WID_MONSTER_INFO,  WID_SELECT_REPLAY_DATA,
                                          WID_REPLAY_CONTROL, WID_REPLAY_REC_CONTROL, WID_HOMUN_INFO,
                                          WID_MER_INFO,     WID_PET_INFO,           WID_REBIRTH,
                                          WID_MEMORIAL_DUN, WID_COLLECTION_SYSTEM,  WID_PET_EGG_LIST};

    PlayBarFixture() : UIManagerFixture(800, 600), clock(100000)
    {
        PlayBarWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        g_sessionMgr.SetHost(&sessionHost);
        CCooltimerMgr::DestroyInstance();
        CCooltimerMgr::CreateInstance();
        ResetSession();
    }
    ~PlayBarFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_sessionMgr.SetHost(savedHost);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        for (int id : kPlayBarIds)
            TestAccess<UIWindowFactory>::Remove(id);
        CCooltimerMgr::DestroyInstance();
        ResetSession();
    }
    static void ResetSession()
    {
        g_sessionMgr.ClearShortcutBar0();
        g_sessionMgr.ClearShortcutBar1();
        g_sessionMgr.ClearShortcutBarExtra();
        g_sessionMgr.m_shortcutPage0 = 0;
        g_sessionMgr.m_shortcutPage1 = 0;
        g_sessionMgr.m_shortcutItemPage = 0;
        g_sessionMgr.SetStateFlag({10, 0, 0});
        g_sessionMgr.SetStateFlag({5, 0, 0});
        g_sessionMgr.SetStateFlag({4, 0, 0});
        g_sessionMgr.m_playerSkills.skillList.clear();
        g_sessionMgr.m_playerSkills.useLevels.assign(g_sessionMgr.m_playerSkills.useLevels.size(), 0);
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.SetLevelUseTest(nullptr);
        g_sessionMgr.m_plainParams[4] = 0;
    }
    static CSkillInfo Learn(int id, int level, const char* idName = "TS_PULSE")
    {
        CSkillInfo skill;
        skill.skillId = id;
        skill.level = level;
        skill.idName = idName;
        skill.spCost = 12;
        g_sessionMgr.m_playerSkills.skillList.push_back(skill);
        return skill;
    }
    // An identified inventory item of an id, type and wear mask at an inventory index.
    static ITEM_RECORD Hold(int index, int itemId, int type, int mask = 0, int worn = 0, int count = 3)
    {
        ITEM_RECORD item;
        item.index = index;
        item.hasIndex = 1;
        item.SetItemId(itemId);
        item.typeCode = type;
        item.locationBits = mask;
        item.wearState = worn;
        item.count = count;
        item.identified = true;
        g_sessionMgr.AddInventoryItem(item, false);
        return item;
    }

    PlayModeStub mode;
    PlayBarSessionHost sessionHost;
    CSessionHost* savedHost = &g_sessionMgr.Host();
    testsupport::ManualClock clock;
    // The play bars' hooks a test installs go again with it.
    ScopedRestore<GameModeHooks> gameModeHooks{g_gameModeHooks};
};
