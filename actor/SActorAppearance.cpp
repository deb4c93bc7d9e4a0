#include "actor/SActorAppearance.h"

#include "actor/SActorEntryInfo.h"
#include "actor/SActorMoveEntryInfo.h"

namespace
{

template <typename Record> void Copy(const Record& r, SActorAppearance& out)
{
    out.aid = r.aid;
    out.gid = r.gid;
    out.job = r.job;
    out.sex = r.sex;
    out.speed = r.speed;
    out.headStyle = r.headStyle;
    out.weapon = r.weapon;
    out.shield = r.shield;
    out.accessory1 = r.accessory1;
    out.accessory2 = r.accessory2;
    out.accessory3 = r.accessory3;
    out.bodyState = r.bodyState;
    out.healthState = r.healthState;
    out.option = r.option;
    out.actorFlag = r.actorFlag;
    out.npcEmblemVersion = r.npcEmblemVersion;
    out.headPalette = r.headPalette;
    out.bodyPalette = r.bodyPalette;
    out.headDir = r.headDir;
    out.guildId = r.guildId;
    out.emblemVersion = r.emblemVersion;
    out.conduct = r.conduct;
    out.effectFlags = r.effectFlags;
    out.robe = r.robe;
    out.bodyStyle = r.bodyStyle;
}

} // namespace

SActorAppearance::SActorAppearance(const SActorEntryInfo& entry)
{
    Copy(entry, *this);
}

SActorAppearance::SActorAppearance(const SActorMoveEntryInfo& entry)
{
    Copy(entry, *this);
}
