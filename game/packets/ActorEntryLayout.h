#pragma once

#include "actor/SActorEntryInfo.h"
#include "actor/SActorMoveEntryInfo.h"

#include <cstdint>
#include <string>

class CGameActor;
class CGameMode;
class PacketReader;

// The layouts of the actor entry forms and the one reader that fills the entry records
// from any of them. Every form names where its fields lie; a field a form does not carry
// (-1) reads 0.
namespace CGameModeActorEntry
{

// Object types of the entries, and the appear modes of a player who has just arrived and
// of any other new actor.
constexpr int kTypePlayer = 0;
constexpr int kTypePet = 7;
constexpr int kTypeHomun = 8;
constexpr int kTypeMerc = 9;
constexpr int kAppearArrived = 2;
constexpr int kAppearNew = 1;

// Where each field of an entry form lies; -1 for a field the form does not carry.
struct Layout
{
    enum Family : uint8_t
    {
        NEWEST,   // object type and name; messages by kind
        OLDER,    // no type byte; 121/124 to every kind
        OLDEST,   // 0x0079 / 0x0078: messages 4/3, the weapon word widened
    };
    Family family = OLDER;
    bool stance = false;     // the stance family: appear mode 0 always, no arrival effect
    bool setsView = false;   // the actor's view id is set by the handler itself
    int type = -1;
    int aid = 2;
    int speed = 6, state1 = 8, state2 = 10, option = 12;
    bool option32 = false;
    int job = 14, head = 16, weapon = 18, shield = 22; // shield -1: widened weapon word
    int acc2 = 26, emblemCopy = -1, acc3 = 28, acc4 = 30;
    int look1 = 32, look2 = 34, look3 = 36, robe = -1;
    int guild = 38, emblemVersion = 42, extraWord = 44, effectBits = 46;
    bool effect32 = false;
    int extra3 = 48, sex = 49, cell = 50, extra1 = 53, extra2 = 54;
    // The word after the cell: the view id of the older forms, the level of the forms
    // that carry HP; and the word after it (player-only value, or the font).
    int stanceAt = -1, view = 55, playerOnly = -1, nameAt = -1, moveTick = -1;
    // The forms with HP gauges: character id, HP, maximum HP, boss byte and body style.
    int gid = -1, maxHp = -1, hp = -1, boss = -1, bodyStyle = -1;
    // The look words (head, accessories, palettes, head direction, robe, conduct, states)
    // are taken unsigned; job, speed and emblem version are always sign-extended.
    bool unsignedWords = false;
};

// 0x07F8 / 0x0858 and the stance forms 0x07F9 / 0x0857.
constexpr Layout kEntryNew = [] {
    Layout l;
    l.family = Layout::NEWEST;
    l.type = 4, l.aid = 5, l.speed = 9, l.state1 = 11, l.state2 = 13, l.option = 15, l.option32 = true;
    l.job = 19, l.head = 21, l.weapon = 23, l.shield = 27, l.acc2 = 31, l.acc3 = 33, l.acc4 = 35;
    l.look1 = 37, l.look2 = 39, l.look3 = 41, l.robe = 43, l.guild = 45, l.emblemVersion = 49;
    l.extraWord = 51, l.effectBits = 53, l.effect32 = true, l.extra3 = 57, l.sex = 58, l.cell = 59;
    l.extra1 = 62, l.extra2 = 63, l.view = 64, l.playerOnly = 66, l.nameAt = 68;
    return l;
}();
constexpr Layout kEntryNewB = [] {
    Layout l = kEntryNew;
    l.stance = true;
    l.stanceAt = 64, l.view = 65, l.playerOnly = 67, l.nameAt = 69;
    return l;
}();
// 0x02EC, 0x07F7, 0x0856: walking, the move field at 63.
constexpr Layout kMove3 = [] {
    Layout l;
    l.family = Layout::NEWEST;
    l.setsView = true;
    l.type = 4, l.aid = 5, l.speed = 9, l.state1 = 11, l.state2 = 13, l.option = 15, l.option32 = true;
    l.job = 19, l.head = 21, l.weapon = 23, l.shield = 27, l.acc2 = 31, l.moveTick = 33, l.acc3 = 37;
    l.acc4 = 39, l.look1 = 41, l.look2 = 43, l.look3 = 45, l.robe = 47, l.guild = 49, l.emblemVersion = 53;
    l.extraWord = 55, l.effectBits = 57, l.effect32 = true, l.extra3 = 61, l.sex = 62, l.cell = 63;
    l.extra1 = -1, l.extra2 = -1, l.view = 71, l.playerOnly = 73, l.nameAt = 75;
    return l;
}();
// The fields every form shares, read once.
struct Fields
{
    int type = -1; // -1: the form carries none
    int aid = 0, job = 0, head = 0, acc2 = 0, acc3 = 0, acc4 = 0, guild = 0, emblemVersion = 0, emblemCopy = 0;
    int option = 0, effectBits = 0, view = 0, playerOnly = 0, sexByte = 0, stance = 0;
    int weapon = 0, shield = 0;
    std::string name;
    bool hasName = false;
};

int EntryWord(const PacketReader& p, int at);
int EntryByte(const PacketReader& p, int at);
int EntryLong(const PacketReader& p, int at);
Fields ReadFields(const PacketReader& p, const Layout& l);
SActorEntryInfo StandingRecord(const PacketReader& p, const Layout& l, const Fields& f);
SActorMoveEntryInfo MovingRecord(const PacketReader& p, const Layout& l, const Fields& f);

// A pet's accessory: the own pet's is kept in the session, and a pet with an accessory
// wears its action file (only without a guild id when asked).
void ApplyPetAccessory(CGameActor* actor, int aid, int accessory, bool onlyWithoutGuild);
// Marks a player actor tracked when the party or guild position map holds its id.
void TrackIfMember(CGameMode& mode, CGameActor* actor, int aid);
// Moves the id's entries of the party and guild position maps to the cell.
void MoveTrackedEntries(CGameMode& mode, int aid, int x, int y);

} // namespace CGameModeActorEntry
