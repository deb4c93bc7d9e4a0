#pragma once

#include "platform/system/TestAccess.h"

#include <string>

// Where a player character gets the sprite, action, palette and layer-offset names of its
// look. Kind 0 asks for the action file, 1 for the sprite file. An empty name means the
// layer is not drawn. The client's names come from the session's sprite-path builder
// (CSessionPcSpriteNames); tests install a recording fake.
class IPcSpriteNames
{
public:
    virtual ~IPcSpriteNames() = default;
    virtual std::string Body(int kind, int job, int sex, int bodyStyle) = 0;
    virtual std::string BodyPalette(int job, int sex, int palette, int bodyStyle) = 0;
    virtual std::string Head(int kind, int job, int sex, int hairStyle) = 0;
    virtual std::string HairPalette(int hairStyle, int job, int sex, int palette) = 0;
    virtual std::string Headgear(int kind, int job, int sex, int headgearId) = 0;
    virtual std::string Weapon(int kind, int job, int sex, int weaponId) = 0;
    // The weapon's swing glow, drawn over it (layer 6) when its files exist.
    virtual std::string WeaponGlow(int kind, int job, int sex, int weaponId) = 0;
    virtual std::string Shield(int kind, int job, int sex, int shieldId) = 0;
    virtual std::string Robe(int kind, int job, int sex, int robeId, bool mounted) = 0;
    virtual std::string LayerOffsets(int job, int sex) = 0;
    // The act and sprite of a monster job a transformed character is shown as.
    virtual std::string Monster(int kind, int job) = 0;

    // The names player characters use: the installed source, else the session's.
    static IPcSpriteNames& Get();

private:
    template <class> friend struct ::TestAccess;

    // The source installed in place of the session's; null for the session's.
    static IPcSpriteNames*& Installed();
};
