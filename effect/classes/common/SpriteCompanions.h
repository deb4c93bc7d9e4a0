#pragma once

#include "effect/CSpriteParticle.h"

#include <vector>

class CEffect;

// Takes a sprite particle of the effect with the sprite and action named in the data
// files' code page, index, group 0 and state 1; null when the pool has none.
CSpriteParticle* TakeEffectSprite(const CEffect& effect, int renderFlags, int index, const char* sprite,
                                  const char* action);
// Every sprite back to its pool; the list emptied.
void FreeEffectSprites(std::vector<CSpriteParticle*>& sprites);
