#include "effect/classes/ground/CMeteorEffect.h"

#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "effect/classes/common/GridLevel.h"
#include "platform/text/CodePage.h"

namespace
{

constexpr int kSpriteRenderFlags = 1;
constexpr const char* kCarrotSprite = "이팩트\\su_lunaticcarrotbeat\\su_lunaticcarrotbeat.spr";
constexpr const char* kCarrotAction = "이팩트\\su_lunaticcarrotbeat\\su_lunaticcarrotbeat.act";
constexpr const char* kMeteorSprite = "이팩트\\su_cn_meteor\\su_cn_meteor.spr";
constexpr const char* kMeteorAction = "이팩트\\su_cn_meteor\\su_cn_meteor.act";
// One animation frame every 4 ticks.
constexpr float kFrameTicks = 4.0f;
constexpr float kSpriteDepthBias = 0.00015f;
constexpr int32_t kFaintAlpha = 100;
// The ticks over which the carrots of a rain start, one after another.
constexpr int kRainTicks = 105;
// The game mode's default screen quake.
constexpr int kQuakeDefault = 0;

} // namespace

CMeteorEffect::CMeteorEffect() : CEffect(kCarrotId) {}

CSpriteParticle* CMeteorEffect::TakeSprite(int index, const char* sprite, const char* action)
{
    CSpriteParticle* particle = AllocSpriteParticle(m_position, kSpriteRenderFlags);
    if (!particle)
        return nullptr;
    particle->ownerEffectId = m_effectId;
    particle->index = index;
    particle->group = 0;
    particle->state = 1;
    particle->SetSprite(platform::AcpLiteral(sprite).c_str());
    particle->SetAction(platform::AcpLiteral(action).c_str());
    particle->styleFlags |= CParticle::kStyleClipColours;
    particle->frameDelay = kFrameTicks;
    particle->depthBias = kSpriteDepthBias;
    particle->playMode = CSpriteParticle::PLAY_ONCE;
    if (m_effectId == kCarrotId || m_effectId == kMeteorId)
        particle->alpha = kFaintAlpha;
    return particle;
}

bool CMeteorEffect::Init()
{
    if (m_effectId == kCarrotId || m_effectId == kBrightCarrotId)
    {
        m_gridSize = GridSizeOfLevel(m_colourParam, m_gridSize);
        const int side = 5 * m_gridSize;
        const int count = 2 * m_gridSize;
        for (int i = 0; i < count; ++i)
        {
            CSpriteParticle* carrot = TakeSprite(i, kCarrotSprite, kCarrotAction);
            if (!carrot)
                continue;
            const int x = RandomModulo(side) - side / 2;
            const int z = RandomModulo(side) - side / 2;
            carrot->offset = {static_cast<float>(x), 0.0f, static_cast<float>(z)};
            // Negative while the carrot waits for its turn.
            carrot->age = i * (-kRainTicks / count);
            m_sprites.push_back(carrot);
        }
        m_quakeAge = kQuakeAge;
    }
    else if (m_effectId == kMeteorId || m_effectId == kBrightMeteorId)
    {
        if (CSpriteParticle* meteor = TakeSprite(0, kMeteorSprite, kMeteorAction))
            m_sprites.push_back(meteor);
        m_quakeAge = kQuakeAge;
    }
    m_duration = 9999;
    return true;
}

void CMeteorEffect::Update()
{
    for (CSpriteParticle* sprite : m_sprites)
    {
        if (sprite->age >= 0)
        {
            sprite->position = m_position + sprite->offset;
            if (sprite->age == m_quakeAge)
                CEffectEnvironment::Current().SendQuake(kQuakeDefault);
        }
        ++sprite->age;
    }
}

void CMeteorEffect::Render()
{
    for (CSpriteParticle* sprite : m_sprites)
        if (sprite->age >= 0)
            sprite->Render();
}

bool CMeteorEffect::IsAlive()
{
    // A rain that is never drawn never finishes its sprites: it ends with its duration.
    if (IsFinished())
        return false;
    for (const CSpriteParticle* sprite : m_sprites)
        if (sprite->lifeSeconds == 0.0f || sprite->lifeSeconds * 60.0f > static_cast<float>(sprite->age))
            return true;
    return false;
}

void CMeteorEffect::Release()
{
    for (CSpriteParticle* sprite : m_sprites)
        FreeParticle(sprite);
    m_sprites.clear();
}
