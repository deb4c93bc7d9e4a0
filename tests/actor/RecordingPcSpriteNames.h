#pragma once

#include "actor/IPcSpriteNames.h"
#include "tests/support/IPcSpriteNamesAccess.h"

#include <string>
#include <vector>

// Names that spell out what they were asked with, so a test sees which look values a name
// follows; installed for the life of the object.
class RecordingPcSpriteNames : public IPcSpriteNames
{
public:
    RecordingPcSpriteNames() { TestAccess<IPcSpriteNames>::Install(this); }
    ~RecordingPcSpriteNames() override { TestAccess<IPcSpriteNames>::Install(nullptr); }

    std::string Body(int kind, int job, int sex, int bodyStyle) override
    {
        return Name("body", kind, job, sex, bodyStyle);
    }
    std::string BodyPalette(int job, int sex, int palette, int bodyStyle) override
    {
        return Name("bodypal", job, sex, palette, bodyStyle);
    }
    std::string Head(int kind, int job, int sex, int hairStyle) override
    {
        return Name("head", kind, job, sex, hairStyle);
    }
    std::string HairPalette(int hairStyle, int job, int sex, int palette) override
    {
        return Name("hairpal", hairStyle, job, sex, palette);
    }
    std::string Headgear(int kind, int job, int sex, int headgearId) override
    {
        return headgearId > kKnownIds ? std::string() : Name("headgear", kind, job, sex, headgearId);
    }
    std::string Weapon(int kind, int job, int sex, int weaponId) override
    {
        return Name("weapon", kind, job, sex, weaponId);
    }
    std::string WeaponGlow(int kind, int job, int sex, int weaponId) override
    {
        return Name("glow", kind, job, sex, weaponId);
    }
    std::string Shield(int kind, int job, int sex, int shieldId) override
    {
        return Name("shield", kind, job, sex, shieldId);
    }
    std::string Robe(int kind, int job, int sex, int robeId, bool mounted) override
    {
        return Name("robe", kind, job, sex, robeId) + (mounted ? "m" : "");
    }
    std::string LayerOffsets(int job, int sex) override { return Name("imf", job, sex, 0, 0); }
    std::string Monster(int kind, int job) override
    {
        monsterAsks.push_back(job);
        return Name("monster", kind, job, 0, 0);
    }

    // Headgear ids above this are unknown to the tables.
    static constexpr int kKnownIds = 1000;
    std::vector<int> monsterAsks;

private:
    static std::string Name(const char* what, int a, int b, int c, int d)
    {
        return std::string(what) + ":" + std::to_string(a) + ":" + std::to_string(b) + ":" + std::to_string(c) + ":" +
               std::to_string(d);
    }
};
