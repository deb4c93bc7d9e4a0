#pragma once

#include "actor/IPcSpriteNames.h"

// Player-character names from the session's sprite-path builder and, for weapons, the
// interface resource manager's weapon tables.
class CSessionPcSpriteNames : public IPcSpriteNames
{
public:
    std::string Body(int kind, int job, int sex, int bodyStyle) override;
    std::string BodyPalette(int job, int sex, int palette, int bodyStyle) override;
    std::string Head(int kind, int job, int sex, int hairStyle) override;
    std::string HairPalette(int hairStyle, int job, int sex, int palette) override;
    std::string Headgear(int kind, int job, int sex, int headgearId) override;
    std::string Weapon(int kind, int job, int sex, int weaponId) override;
    std::string WeaponGlow(int kind, int job, int sex, int weaponId) override;
    std::string Shield(int kind, int job, int sex, int shieldId) override;
    std::string Robe(int kind, int job, int sex, int robeId, bool mounted) override;
    std::string LayerOffsets(int job, int sex) override;
    std::string Monster(int kind, int job) override;
};
