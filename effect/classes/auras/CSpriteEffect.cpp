#include "effect/classes/auras/CSpriteEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "actor/CGameActor.h"
#include "actor/CHalluPC2.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "platform/text/CodePage.h"
#include "world/CWorld.h"

#include <memory>
#include <string>

namespace
{

constexpr int kSpriteFxRenderFlags = 512;
constexpr int kSpriteFxRenderFlagsFront = 257;
constexpr int kSpriteFxRenderFlagsPlain = 1;
constexpr int kSpriteFxDuration = 100;
constexpr int kSpriteFxAfterImageId = 1241;
constexpr int kSpriteFxAfterImageEvery = 5;
constexpr int kSpriteFxGroundItemId = 1192;
constexpr int kSpriteFxTimedId = 990;
constexpr float kSpriteFxBias = 0.0003f;
constexpr float kSpriteFxBiasFine = 0.0001f;
// A row's frame delay, end mode and render flags: -1 keeps Init's value.
constexpr int kSpriteFxKeep = -1;

struct SpriteRow
{
    int firstId;
    int lastId;
    const char* sprite; // UTF-8; the action has the same name with ".act"
    int frameDelay;
    int endMode;
    int renderFlags;
    float depthBias;
    float size;
    int actionIndex;
};

constexpr SpriteRow kSpriteFxRows[] = {
    {990, 990, "이팩트\\m_ef03.spr", 4, kSpriteFxKeep, kSpriteFxKeep, 0.0f, 1.5f, 0},
    {1130, 1130, "이팩트\\bakuretsu_hadou\\bakuretsu_hadou.spr", 8, 0, kSpriteFxRenderFlagsFront,
     kSpriteFxBias, 1.0f, 0},
    {1147, 1147, "이팩트\\EF_POPCORN\\EF_POPCORN.spr", 8, 1, kSpriteFxKeep, kSpriteFxBias, 1.0f, 0},
    {1151, 1151, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_NOTHING.spr", kSpriteFxKeep, 0,
     kSpriteFxKeep, kSpriteFxBias, 1.0f, 0},
    {1152, 1152, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_WATER.spr", kSpriteFxKeep, 0, kSpriteFxKeep,
     kSpriteFxBias, 1.0f, 0},
    {1153, 1153, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_GROUND.spr", kSpriteFxKeep, 0, kSpriteFxKeep,
     kSpriteFxBias, 1.0f, 0},
    {1154, 1154, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_FIRE.spr", kSpriteFxKeep, 0, kSpriteFxKeep,
     kSpriteFxBias, 1.0f, 0},
    {1155, 1155, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_WIND.spr", kSpriteFxKeep, 0, kSpriteFxKeep,
     kSpriteFxBias, 1.0f, 0},
    {1156, 1156, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_POISON.spr", kSpriteFxKeep, 0, kSpriteFxKeep,
     kSpriteFxBias, 1.0f, 0},
    {1157, 1157, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_SAINT.spr", kSpriteFxKeep, 0, kSpriteFxKeep,
     kSpriteFxBias, 1.0f, 0},
    {1158, 1158, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_DARKNESS.spr", kSpriteFxKeep, 0,
     kSpriteFxKeep, kSpriteFxBias, 1.0f, 0},
    {1159, 1159, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_TELEKINESIS.spr", kSpriteFxKeep, 0,
     kSpriteFxKeep, kSpriteFxBias, 1.0f, 0},
    {1160, 1160, "이팩트\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_UNDEAD.spr", kSpriteFxKeep, 0, kSpriteFxKeep,
     kSpriteFxBias, 1.0f, 0},
    {1184, 1184, "이팩트\\crow_aura\\crow_aura.spr", 8, 0, kSpriteFxKeep, kSpriteFxBias, 1.0f, 0},
    {1192, 1192, "이팩트\\random_opt_spr\\yellow.spr", 4, 0, kSpriteFxKeep, 0.0f, 1.0f, 0},
    {1211, 1211, "이팩트\\subject_aura\\subject_aura.spr", 8, 0, kSpriteFxRenderFlagsFront, kSpriteFxBias,
     1.0f, 2},
    {1212, 1212, "이팩트\\subject_aura\\subject_aura.spr", 8, 0, kSpriteFxRenderFlagsFront, kSpriteFxBias,
     1.0f, 0},
    {1213, 1213, "이팩트\\subject_aura\\subject_aura.spr", 8, 0, kSpriteFxRenderFlagsFront, kSpriteFxBias,
     1.0f, 1},
    {1231, 1231, "이팩트\\book_of_dimension\\book_of_dimension.spr", 4, 1, kSpriteFxRenderFlagsFront, 0.0f,
     1.0f, 0},
    {1232, 1232, "이팩트\\book_of_creatingstar\\book_of_creatingstar.spr", 4, 1, kSpriteFxRenderFlagsFront,
     0.0f, 1.0f, 0},
    {1233, 1233, "이팩트\\curse_explosion\\curse_explosion.spr", 4, 1, kSpriteFxRenderFlagsFront, 0.0f, 1.0f,
     0},
    {1234, 1234, "이팩트\\soul_reaper\\soul_reaper.spr", 4, 1, kSpriteFxRenderFlagsFront, 0.0f, 1.0f, 0},
    {1235, 1235, "이팩트\\soul_shadow\\soul_shadow.spr", 4, 1, kSpriteFxRenderFlagsFront, kSpriteFxBias, 1.0f,
     0},
    {1236, 1236, "이팩트\\soul_fairy\\soul_fairy.spr", 4, 1, kSpriteFxRenderFlagsFront, kSpriteFxBias, 1.0f,
     0},
    {1237, 1237, "이팩트\\soul_falcon\\soul_falcon.spr", 4, 1, kSpriteFxRenderFlagsFront, kSpriteFxBias, 1.0f,
     0},
    {1241, 1241, "이팩트\\sleipnir\\sleipnir.spr", 4, 0, kSpriteFxRenderFlagsFront, 0.0f, 1.0f, 0},
    {1242, 1242, "이팩트\\soul_explosion\\soul_explosion.spr", 4, 1, kSpriteFxRenderFlagsFront, kSpriteFxBias,
     1.0f, 0},
    {1377, 1377, "이팩트\\valkyrie_wing\\valkyrie_wing.spr", 6, 0, kSpriteFxRenderFlagsFront, 0.001f, 1.0f,
     0},
    {1419, 1419, "이팩트\\c_amdarais_effect.spr", 6, 0, kSpriteFxRenderFlagsPlain, kSpriteFxBiasFine, 1.0f,
     0},
    {1617, 1617, "이팩트\\black_bubble\\small\\blackbubble_small.spr", 6, 0, kSpriteFxRenderFlagsPlain,
     kSpriteFxBiasFine, 1.0f, 0},
    {1618, 1618, "이팩트\\black_bubble\\midium\\blackbubble_midium.spr", 6, 0, kSpriteFxRenderFlagsPlain,
     kSpriteFxBiasFine, 1.0f, 0},
    {1619, 1619, "이팩트\\black_bubble\\large\\blackbubble_large.spr", 6, 0, kSpriteFxRenderFlagsPlain,
     kSpriteFxBiasFine, 1.0f, 0},
    {2203, 2203, "이팩트\\c_amdarais_effect.spr", 6, 0, kSpriteFxRenderFlagsPlain, kSpriteFxBiasFine, 1.0f,
     0},
};

const SpriteRow* FindSpriteRow(int effectId)
{
    for (const SpriteRow& row : kSpriteFxRows)
        if (effectId >= row.firstId && effectId <= row.lastId)
            return &row;
    return nullptr;
}

bool IdInRange(int id, int first, int last)
{
    return id >= first && id <= last;
}

// The ids that live exactly as long as their owner.
bool SpriteLivesWithOwner(int id)
{
    return id == 1130 || IdInRange(id, 1151, 1160) || id == 1184 || IdInRange(id, 1211, 1213) ||
           id == kSpriteFxAfterImageId || id == 1377 || id == 1419 || IdInRange(id, 1617, 1619) || id == 2203;
}

} // namespace

bool CSpriteEffect::Init()
{
    m_duration = kSpriteFxDuration;
    CSpriteParticle* sprite = AllocSpriteParticle(m_position, kSpriteFxRenderFlags);
    if (!sprite)
        return true;
    sprite->ownerEffectId = m_effectId;
    sprite->index = 1;
    sprite->group = 0;
    sprite->state = 1; // the kind
    // Each layer keeps its own colour; the particle's alpha scales the layer's.
    sprite->styleFlags |= CParticle::kStyleClipColours;
    sprite->frameDelay = 2.0f;
    sprite->alpha = 255;
    if (const SpriteRow* row = FindSpriteRow(m_effectId))
    {
        const std::string spriteName = platform::AcpLiteral(row->sprite);
        const std::string actionName = spriteName.substr(0, spriteName.size() - 4) + ".act";
        sprite->SetSprite(spriteName.c_str());
        sprite->SetAction(actionName.c_str());
        if (row->frameDelay != kSpriteFxKeep)
            sprite->frameDelay = static_cast<float>(row->frameDelay);
        if (row->endMode != kSpriteFxKeep)
            sprite->playMode = row->endMode;
        if (row->renderFlags != kSpriteFxKeep)
            sprite->renderFlags = row->renderFlags;
        sprite->depthBias = row->depthBias;
        sprite->size = row->size;
        sprite->actionIndex = row->actionIndex;
        // A play-once animation that cannot be shown has been shown: without its files
        // it would never reach its end and the effect would stay for ever.
        if (sprite->playMode == CSpriteParticle::PLAY_ONCE && (!sprite->GetSprite() || !sprite->GetAction()))
            sprite->lifeSeconds = -1.0f;
    }
    m_sprites.push_back(sprite);
    return true;
}

Vec3f CSpriteEffect::SpritePosition(const CAbleToMakeEffect* owner, const Vec3f& current) const
{
    // What floats above an owner rises further by the height of its mount.
    const CGameActor* actor = owner ? owner->AsActor() : nullptr;
    const float mount = actor ? actor->GetMountHeightOffset() : 0.0f;
    auto raised = [this](float by) {
        return m_position - Vec3f{0.0f, static_cast<float>(static_cast<int>(by)), 0.0f};
    };
    const int id = m_effectId;
    if (id == 1130)
        return raised(owner ? mount + 8.0f : 8.0f);
    if (id == 1147 || id == kSpriteFxGroundItemId)
        return raised(10.0f);
    if (IdInRange(id, 1151, 1160))
        return raised(owner ? mount + 25.0f : 25.0f);
    // These follow only while their owner is there; without it the sprite stays put.
    if (IdInRange(id, 1211, 1213))
        return owner ? raised(mount + 8.0f) : current;
    if (id == 1377)
        return owner ? raised(mount + 3.0f) : current;
    if (id == kSpriteFxAfterImageId)
        return m_position - Vec3f{0.0f, 2.5f, 0.0f};
    if (id == 2203)
        return raised(13.0f);
    return m_position;
}

void CSpriteEffect::Update()
{
    const CAbleToMakeEffect* owner = FindEffectOwner(m_ownerGid);
    for (CSpriteParticle* sprite : m_sprites)
    {
        ++sprite->age;
        sprite->position = SpritePosition(owner, sprite->position);
        if (m_effectId == kSpriteFxAfterImageId && owner && sprite->age % kSpriteFxAfterImageEvery == 0)
            LeaveAfterImage(*owner);
    }
}

void CSpriteEffect::LeaveAfterImage(const CAbleToMakeEffect& owner)
{
    const CGameActor* actor = owner.AsActor();
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (!actor || !world)
        return;
    // The world owns the copy once it is filed.
    auto copy = std::make_unique<CHalluPC2>(*actor);
    if (world->AddGameObject(copy.get()))
        copy.release();
}

void CSpriteEffect::Render()
{
    for (CSpriteParticle* sprite : m_sprites)
        if (sprite->age > 0)
            sprite->Render();
}

void CSpriteEffect::Release()
{
    for (CSpriteParticle* sprite : m_sprites)
        FreeParticle(sprite);
    m_sprites.clear();
}

bool CSpriteEffect::IsAlive()
{
    if (SpriteLivesWithOwner(m_effectId))
        return IsOwnerAlive();
    if (m_effectId == kSpriteFxTimedId)
        return m_frameCounter < m_duration;
    if (m_effectId == kSpriteFxGroundItemId)
    {
        const CWorld* world = CEffectEnvironment::Current().GetWorld();
        return m_ownerGid != 0 && world && world->GetItem(m_ownerGid) != nullptr;
    }
    // Play-once animations: alive while a sprite is endless or its time has not run out.
    for (const CSpriteParticle* sprite : m_sprites)
        if (sprite->lifeSeconds == 0.0f || sprite->lifeSeconds * 60.0f > static_cast<float>(sprite->age))
            return true;
    return false;
}
