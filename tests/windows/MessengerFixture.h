#pragma once

#include "game/handlers/PartyGuildPackets.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "tests/windows/MessengerMembers.h"
#include "windows/chat/SocialDialogWindows.h"
#include "windows/party/MessengerCommands.h"
#include "windows/party/MessengerWindows.h"

#include <list>
#include <string>
#include <vector>

// A game mode stand-in for the messenger: besides what the chat windows' stand-in keeps,
// it copies the name given with the requests 59 (invite), 62 (expel) and 268 (mail).
class MessengerModeStub : public ChatGameModeStub
{
public:
    struct Request
    {
        int msg = 0;
        intptr_t a = 0, b = 0;
        std::string text;
    };
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        Request r{msg, a, b, {}};
        if ((msg == 59 || msg == 62 || msg == 268) && a)
            r.text = reinterpret_cast<const char*>(a);
        requests.push_back(r);
        return ChatGameModeStub::SendMsg(msg, a, b, c, d);
    }
    std::vector<int> Msgs() const
    {
        std::vector<int> out;
        for (const Request& r : requests)
            out.push_back(r.msg);
        return out;
    }
    std::vector<Request> requests;
};

// The chat windows' fixture (800 x 600, message texts "m<id>") with the messenger windows
// and the party dialogs registered, the stand-in above as the current game mode, and
// the player "Tamsin" (account 2000001); the party, friends, mini-party entries, party
// state and the lock are put back afterwards.
class MessengerFixture : public ChatWindowsFixture
{
protected:
    static constexpr int kOwnAid = 2000001;

    MessengerFixture()
    {
        MessengerWindows::RegisterWindowClasses();
        SocialDialogWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&messenger, CModeMgr::MODE_GAME);
        party_packets::g_partyState = party_packets::SPartyState{};
        MessengerCommands::SetLocked(false);
    }
    ~MessengerFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(MessengerWindows::RegisterWindowClasses);
        UnregisterWindowClasses(SocialDialogWindows::RegisterWindowClasses);
        party_packets::g_partyState = party_packets::SPartyState{};
        MessengerCommands::SetLocked(false);
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
    }

    // A party member as the party packets leave it: the session entry and its kept look.
    static void Member(int aid, const char* name, int role, int job, int level, int state = 0,
                       const char* map = "")
    {
        messenger_members::AddMember(aid, aid + 100, name, role, job, level, state, map);
        if (aid == kOwnAid && role == 0)
            party_packets::g_partyState.leader = 1;
    }
    static void Friend(int aid, int gid, const char* name, int state)
    {
        messenger_members::AddFriend(aid, gid, name, state);
    }
    static int SessionCell(int aid)
    {
        CSessionMgr::MiniPartyEntry e;
        e.flag = 0;
        g_sessionMgr.GetMiniPartyInfo(&e, aid);
        return e.flag ? e.value : -1;
    }
    static std::vector<int> Actions(const std::vector<MessengerCommands::Entry>& entries)
    {
        std::vector<int> out;
        for (const auto& e : entries)
            out.push_back(e.action);
        return out;
    }

    MessengerModeStub messenger;
    ScopedRestore<int> ownAid{g_sessionMgr.m_accountId, kOwnAid};
    ScopedRestore<std::list<PARTY_MEMBER>> party{g_sessionMgr.m_partyMembers, {}};
    ScopedRestore<std::list<PARTY_MEMBER>> friends{g_sessionMgr.m_friends, {}};
    ScopedRestore<std::list<CSessionMgr::MiniPartyEntry>> cards{g_sessionMgr.m_miniPartyInfo, {}};
    ScopedRestore<std::string> partyName{g_sessionMgr.m_partyName, {}};
};
