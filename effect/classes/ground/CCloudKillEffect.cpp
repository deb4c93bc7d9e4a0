#include "effect/classes/ground/CCloudKillEffect.h"

#include "effect/CEffectMemoryMgr.h"
#include "effect/CSpriteParticle.h"
#include "effect/EffectUtility.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"

#include <algorithm>

namespace
{

constexpr int kPuffRenderFlags = 1;
// The puff's sprite and action, named in the data files' code page.
constexpr const char* kPuffSprite = "이팩트\\particle3.spr";
constexpr const char* kPuffAction = "이팩트\\particle3.act";
constexpr int kRisingEvery = 5;
constexpr int kGroundEvery = 9;
// The grid of the ground puffs, on both axes, around the centre.
constexpr int kGroundGrid[6] = {-10, -6, -2, 2, 6, 10};
constexpr float kPuffSpin = 3.0f;
constexpr float kPuffFadeIn = 25.4f;
constexpr float kPuffMaxAlpha = 254.0f;

// A puff's common start: straight up, its speed and slowing, size, roll, opacity, fade
// age, sprite and life.
void StartPuff(CSpriteParticle& puff, int effectId, float speed, float slowing, float size, int32_t alpha,
               float fadeAge, int32_t life)
{
    puff.ownerEffectId = effectId;
    puff.motionMatrix.MakeRotateX(EffectRadians(90.0f));
    puff.frameDelay = speed;     // the rise speed, below 1: a new sprite frame every tick
    puff.effectFloat3 = slowing; // the change of speed per tick
    puff.size = size;
    puff.scalar = kPuffSpin; // roll per tick
    puff.alpha = alpha;
    puff.fparam[0] = kPuffFadeIn; // alpha change per tick
    puff.fparam[1] = fadeAge;
    puff.SetSprite(platform::AcpLiteral(kPuffSprite).c_str());
    puff.SetAction(platform::AcpLiteral(kPuffAction).c_str());
    puff.lifeSeconds = static_cast<float>(life) / 60.0f;
}

} // namespace

CCloudKillEffect::CCloudKillEffect() : CEffect(kEffectId)
{
    m_duration = 9999;
}

void CCloudKillEffect::SpawnRisingPuff()
{
    CSpriteParticle* puff = AllocSpriteParticle(m_position, kPuffRenderFlags);
    if (!puff)
        return;
    // A turn about y is drawn and replaced at once by the straight rise.
    RandomModulo(360);
    const float speed = static_cast<float>(RandomModulo(20) + 20) / 80.0f;
    StartPuff(*puff, m_effectId, speed, speed / 10.0f * -0.5f, 0.8f, 70, 8.0f, m_risingLife);
    m_risingPuffs.push_back(puff);
}

void CCloudKillEffect::SpawnGroundPuffs()
{
    for (int z : kGroundGrid)
        for (int x : kGroundGrid)
        {
            CSpriteParticle* puff = AllocSpriteParticle(m_position, kPuffRenderFlags);
            if (!puff)
                continue;
            const int direction = RandomModulo(360);
            const int distance = RandomModulo(6) + 2;
            puff->offset2 = {static_cast<float>(distance) * SinDeg(direction) + static_cast<float>(x), 0.0f,
                             static_cast<float>(distance) * CosDeg(direction) + static_cast<float>(z)};
            const float speed = static_cast<float>(RandomModulo(30) + 30) / 100.0f;
            const float size = static_cast<float>(RandomModulo(50) + 40) / 170.0f;
            StartPuff(*puff, m_effectId, speed, speed / 40.0f * -0.5f, size, 0, 32.0f, m_groundLife);
            m_groundPuffs.push_back(puff);
        }
}

void CCloudKillEffect::StepPuffs(std::list<CSpriteParticle*>& puffs, int32_t life, bool fromBasePoint)
{
    for (auto it = puffs.begin(); it != puffs.end();)
    {
        CSpriteParticle& puff = **it;
        if (puff.lifeSeconds != 0.0f && !(puff.lifeSeconds * 60.0f > static_cast<float>(puff.age)))
        {
            FreeParticle(&puff);
            it = puffs.erase(it);
            continue;
        }
        puff.frameDelay += puff.effectFloat3;
        puff.offset += puff.motionMatrix.TransformVector({0.0f, 0.0f, puff.frameDelay});
        puff.position = m_position + (fromBasePoint ? puff.offset2 : Vec3f{}) + puff.offset;
        puff.angle += puff.scalar;
        const float change = puff.age == static_cast<int32_t>(puff.fparam[1])
                                 ? -(static_cast<float>(puff.alpha) / static_cast<float>(life - puff.age))
                                 : puff.fparam[0];
        puff.alpha = static_cast<int32_t>(std::clamp(static_cast<float>(puff.alpha) + change, 0.0f, kPuffMaxAlpha));
        puff.fparam[0] = change;
        ++puff.age;
        ++it;
    }
}

void CCloudKillEffect::Update()
{
    if (m_isSpawning && m_frameCounter % kRisingEvery == 0)
        SpawnRisingPuff();
    StepPuffs(m_risingPuffs, m_risingLife, false);
    if (m_isSpawning && m_frameCounter % kGroundEvery == 0)
        SpawnGroundPuffs();
    StepPuffs(m_groundPuffs, m_groundLife, true);
    if (m_isSpawning && !IsOwnerAlive())
    {
        m_isSpawning = false;
        m_duration = m_frameCounter + kDrainTicks;
    }
}

void CCloudKillEffect::Render()
{
    for (CSpriteParticle* puff : m_risingPuffs)
        puff->Render();
    for (CSpriteParticle* puff : m_groundPuffs)
        puff->Render();
}

void CCloudKillEffect::Release()
{
    for (CSpriteParticle* puff : m_risingPuffs)
        FreeParticle(puff);
    for (CSpriteParticle* puff : m_groundPuffs)
        FreeParticle(puff);
    m_risingPuffs.clear();
    m_groundPuffs.clear();
}
