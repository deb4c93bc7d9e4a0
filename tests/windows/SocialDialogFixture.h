#pragma once

#include "game/handlers/PartyGuildPackets.h"
#include "game/messages/SocialMessages.h"
#include "game/mode/WindowPacketHooks.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "ui/ChatRoomInfo.h"
#include "ui/UITagTextHooks.h"
#include "windows/chat/SocialDialogWindows.h"

#include <string>
#include <vector>

// A game mode stand-in for the social dialogs: besides what the chat windows' stand-in
// keeps, it copies the room settings of 43 and 44 and the texts of 45, 59 and 285 while
// they still live.
class SocialModeStub : public ChatGameModeStub
{
public:
    struct Request
    {
        int msg = 0;
        intptr_t a = 0, b = 0, c = 0;
        std::string text;
        ChatRoomInfo room;
    };
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        Request r{msg, a, b, c, {}, {}};
        if ((msg == 43 || msg == 44) && a)
            r.room = *reinterpret_cast<const ChatRoomInfo*>(a);
        if ((msg == 59 || msg == 285) && a)
            r.text = reinterpret_cast<const char*>(a);
        if (msg == 45 && b)
            r.text = reinterpret_cast<const char*>(b);
        requests.push_back(r);
        return ChatGameModeStub::SendMsg(msg, a, b, c, d);
    }
    std::vector<Request> requests;
};

// The chat windows' fixture with the social dialogs registered and the stand-in above as
// the current mode; the party state is cleared before and after.
class SocialDialogFixture : public ChatWindowsFixture
{
protected:
    SocialDialogFixture()
    {
        SocialDialogWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&social, CModeMgr::MODE_GAME);
        party_packets::g_partyState = party_packets::SPartyState{};
        g_sessionMgr.ClearParty();
    }
    ~SocialDialogFixture() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(SocialDialogWindows::RegisterWindowClasses);
        party_packets::g_partyState = party_packets::SPartyState{};
        g_sessionMgr.ClearParty();
    }
    // The window of the id is gone or queued for deletion.
    static bool Gone(int id) { return Closed(id); }
    std::vector<int> Sent() const
    {
        std::vector<int> msgs;
        for (const auto& r : social.requests)
            msgs.push_back(r.msg);
        return msgs;
    }

    SocialModeStub social;
};
