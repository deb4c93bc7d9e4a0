#include "effect/EffectAllocators.h"

#include "effect/CAllocator.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEZ2STREffectEx.h"
#include "effect/CPlaceholderEffect.h"
#include "effect/CWarningPlaneEffect.h"
#include "effect/classes/CEmitterEffect.h"
#include "effect/classes/CFriggSongEffect.h"
#include "effect/classes/CStarEmperorEffect.h"

#include <cstring>
#include <new>

namespace
{

template <typename T> CAllocator* MakeAllocator()
{
    return new (std::nothrow) CEffectAllocator<T>();
}

struct WrittenClass
{
    const char* className;
    CAllocator* (*make)();
};

// The effect classes that are written, by the name the class table gives them.
constexpr WrittenClass kWrittenClasses[] = {
    {CEZ2STREffect::kClassName, MakeAllocator<CEZ2STREffect>},
    {CEZ2STREffectEx::kClassName, MakeAllocator<CEZ2STREffectEx>},
    {CWarningPlaneEffect::kClassName, MakeAllocator<CWarningPlaneEffect>},
    {CEmitterEffect::kClassName, MakeAllocator<CEmitterEffect>},
    {CFriggSongEffect::kClassName, MakeAllocator<CFriggSongEffect>},
    {CStarEmperorEffect::kClassName, MakeAllocator<CStarEmperorEffect>},
};

} // namespace

std::unique_ptr<CAllocator> MakeEffectAllocator(const char* className)
{
    for (const WrittenClass& written : kWrittenClasses)
        if (std::strcmp(className, written.className) == 0)
            return std::unique_ptr<CAllocator>(written.make());
    return std::unique_ptr<CAllocator>(new (std::nothrow) CPlaceholderAllocator(className));
}
