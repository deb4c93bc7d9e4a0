#pragma once

#include <cstdint>
#include <string>

struct CActorNameCard;
class UIWindow;

// A name balloon as the game mode fills it: the window that shows an actor's name,
// party, guild and emblem over the actor. The window manager owns the window; the
// composition root makes the balloon control behind this.
class INameBalloon
{
public:
    virtual ~INameBalloon() = default;

    virtual UIWindow& Window() = 0;
    // A line added unless it is there already (a ground item's name).
    virtual void AddUniqueLine(const std::string& line) = 0;
    // The emblem bitmap shown beside the name (empty: none) and whether it is a guild's.
    virtual void SetName(const std::string& emblemPath, bool guildEmblem) = 0;
    // The lines of a card; cutAtHash cuts the name at its first '#'.
    virtual void SetLines(const CActorNameCard& card, bool cutAtHash, uint8_t style) = 0;
    virtual void SetColours(uint32_t colour, uint32_t secondColour) = 0;
};
