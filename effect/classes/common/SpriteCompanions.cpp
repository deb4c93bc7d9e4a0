#include "effect/classes/common/SpriteCompanions.h"

#include "effect/CEffect.h"
#include "effect/CEffectMemoryMgr.h"
#include "platform/text/CodePage.h"

CSpriteParticle* TakeEffectSprite(const CEffect& effect, int renderFlags, int index, const char* sprite,
                                  const char* action)
{
    CSpriteParticle* particle = AllocSpriteParticle(effect.m_position, renderFlags);
    if (!particle)
        return nullptr;
    particle->ownerEffectId = effect.m_effectId;
    particle->index = index;
    particle->group = 0;
    particle->state = 1;
    particle->SetSprite(platform::AcpLiteral(sprite).c_str());
    particle->SetAction(platform::AcpLiteral(action).c_str());
    return particle;
}

void FreeEffectSprites(std::vector<CSpriteParticle*>& sprites)
{
    for (CSpriteParticle* sprite : sprites)
        FreeParticle(sprite);
    sprites.clear();
}
