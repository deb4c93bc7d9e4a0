#pragma once

#include <cstdint>
#include <string>
#include <vector>

class UIWindow;
struct PARTY_MEMBER_INFO;

// The commands the messenger and the mini-party cards share on one member: whisper,
// expel, delete a friend, leave, hand over the lead, mail, invite; their confirmations
// (question boxes that go on only on yes) and the pop-up menu they open.
class MessengerCommands
{
public:
    // The menu's action codes.
    enum Action
    {
        ACTION_EXPEL = 0,
        ACTION_INFO = 3,
        ACTION_INVITE = 5,
        ACTION_WHISPER = 7,
        ACTION_LEAVE = 9,
        ACTION_DELETE_FRIEND = 19,
        ACTION_SELF_MENU = 20,
        ACTION_HAND_OVER = 43,
        ACTION_MAIL = 58,
        ACTION_ADD_CARD = 60,
        ACTION_REMOVE_CARD = 61,
    };
    struct Entry
    {
        std::string label;
        int action = 0;
    };

    // The messenger lock: while on, the messenger and the cards offer no member commands.
    // It outlives the windows.
    static bool Locked() { return s_locked; }
    static void SetLocked(bool on) { s_locked = on; }
    // The game mode's answer; 0 without a running game.
    static int64_t SendToGame(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0);
    // A question box titled "메시지"; true on yes.
    static bool Confirm(int msgId);

    // A whisper window for a member other than the player, labelled as a friend, a guild
    // member or nothing.
    static void Whisper(const PARTY_MEMBER_INFO& member);
    static void Expel(const PARTY_MEMBER_INFO& member);
    static void DeleteFriend(const PARTY_MEMBER_INFO& member);
    // Only the player's own entry leaves.
    static void Leave(const PARTY_MEMBER_INFO& member);
    static void HandOver(const PARTY_MEMBER_INFO& member);
    static void NotSupported(const PARTY_MEMBER_INFO& member);

    // Closes an open menu and, with entries, opens window 18 for the owner (its id and
    // key) at the mouse, kept on the screen.
    static void OpenMenu(UIWindow* owner, int ownerId, int ownerKey, const std::vector<Entry>& entries);
    // The party entries a member offers: mail; leave for the player, else whisper and,
    // for the leader, expel and hand over.
    static void AddPartyEntries(const PARTY_MEMBER_INFO& member, std::vector<Entry>* entries);
    static bool PlayerLeadsParty();
    // The menu actions the messenger and the cards share: the member commands go to the
    // owner as its control messages (so its lock applies), the rest straight to the game
    // or the window manager. False for an action the owner handles itself.
    static bool RunSharedAction(int action, const PARTY_MEMBER_INFO& member, UIWindow* owner);

private:
    static inline bool s_locked = false;
};
