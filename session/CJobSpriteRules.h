#pragma once

#include <functional>

// Which weapon and shield layers a job draws and which of its two attack actions an
// attack uses; fixed tables over job families and weapon classes.
class CJobSpriteRules
{
public:
    // True when the weapon layer of a player with this sprite job is drawn.
    static bool HasWeaponSprite(int job, int weaponClass, int leftHand);
    // True when the job has sprites for a shield class 1..4 or a shield view id >= 2001.
    static bool HasShieldSprite(int job, int shield);
    // The weapon class of two weapons held together (0 when they combine to none).
    static int GetDualWieldClass(int rightItemId, int leftItemId);

    // The item description's view number of an item, and the Lua weapon-class mapping.
    using ViewIdQuery = std::function<int(int itemId)>;
    using RealWeaponQuery = std::function<int(int weaponClass)>;
    // True when an attack uses the second attack action (11) instead of the first (10).
    static bool UsesAlternateAttackMotion(int job, int sex, int rightWeapon, int leftWeapon,
                                          const ViewIdQuery& viewIdOf, const RealWeaponQuery& realWeaponId);
};
