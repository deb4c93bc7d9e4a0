#include "effect/EffectAllocators.h"

#include "effect/CAllocator.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEZ2STREffectEx.h"
#include "effect/CPlaceholderEffect.h"
#include "effect/CWarningPlaneEffect.h"
#include "effect/classes/CEmitterEffect.h"

#include <cstring>
#include <new>

std::unique_ptr<CAllocator> MakeEffectAllocator(const char* className)
{
    CAllocator* allocator = nullptr;
    if (std::strcmp(className, CEZ2STREffect::kClassName) == 0)
        allocator = new (std::nothrow) CEffectAllocator<CEZ2STREffect>();
    else if (std::strcmp(className, CEZ2STREffectEx::kClassName) == 0)
        allocator = new (std::nothrow) CEffectAllocator<CEZ2STREffectEx>();
    else if (std::strcmp(className, CWarningPlaneEffect::kClassName) == 0)
        allocator = new (std::nothrow) CEffectAllocator<CWarningPlaneEffect>();
    else if (std::strcmp(className, CEmitterEffect::kClassName) == 0)
        allocator = new (std::nothrow) CEffectAllocator<CEmitterEffect>();
    else
        allocator = new (std::nothrow) CPlaceholderAllocator(className);
    return std::unique_ptr<CAllocator>(allocator);
}
