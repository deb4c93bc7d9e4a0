#include "effect/EffectAllocators.h"

#include "effect/CAllocator.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEZ2STREffectEx.h"
#include "effect/CPlaceholderEffect.h"
#include "effect/CWarningPlaneEffect.h"
#include "effect/classes/CAnimatedEmitterEffect.h"
#include "effect/classes/CBindTrapEffect.h"
#include "effect/classes/CCellRangeEffect.h"
#include "effect/classes/CCherryBlossomEffect.h"
#include "effect/classes/CCloud.h"
#include "effect/classes/CCloudKillEffect.h"
#include "effect/classes/CCommonFloorEffect.h"
#include "effect/classes/CCylinderEffect.h"
#include "effect/classes/CEmitterEffect.h"
#include "effect/classes/CEnergyOrbEffect.h"
#include "effect/classes/CEvilLandEffect.h"
#include "effect/classes/CEvilsPawEffect.h"
#include "effect/classes/CFriggSongEffect.h"
#include "effect/classes/CFullScreenEffect.h"
#include "effect/classes/CJupitelThunderHit.h"
#include "effect/classes/CLevel150Effect.h"
#include "effect/classes/CLevel150SubEffect.h"
#include "effect/classes/CMagicFloorEffect.h"
#include "effect/classes/CMapChainEffect.h"
#include "effect/classes/CMeteorEffect.h"
#include "effect/classes/CNewCloudKillEffect.h"
#include "effect/classes/CPowderingEffect.h"
#include "effect/classes/CRandomOptEffect.h"
#include "effect/classes/CRectUpEffect.h"
#include "effect/classes/CRichsCoinEffect.h"
#include "effect/classes/CRootTwistEffect.h"
#include "effect/classes/CSoulCollectEffect.h"
#include "effect/classes/CSoulUnityEffect.h"
#include "effect/classes/CSpriteMableEffect.h"
#include "effect/classes/CSquareRangeEffect.h"
#include "effect/classes/CStarEmperorEffect.h"
#include "effect/classes/CStemSpearEffect.h"
#include "effect/classes/CSunStanceEffect.h"
#include "effect/classes/CSvgSpiritEffect.h"
#include "effect/classes/CTunaPartyEffect.h"
#include "effect/classes/CWindEffect.h"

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
    {CCylinderEffect::kClassName, MakeAllocator<CCylinderEffect>},
    {CFullScreenEffect::kClassName, MakeAllocator<CFullScreenEffect>},
    {CJupitelThunderHit::kClassName, MakeAllocator<CJupitelThunderHit>},
    {CNewCloudKillEffect::kClassName, MakeAllocator<CNewCloudKillEffect>},
    {CRandomOptEffect::kClassName, MakeAllocator<CRandomOptEffect>},
    {CWindEffect::kClassName, MakeAllocator<CWindEffect>},
    {CRichsCoinEffect::kClassName, MakeAllocator<CRichsCoinEffect>},
    {CSoulCollectEffect::kClassName, MakeAllocator<CSoulCollectEffect>},
    {CSoulUnityEffect::kClassName, MakeAllocator<CSoulUnityEffect>},
    {CSunStanceEffect::kClassName, MakeAllocator<CSunStanceEffect>},
    {CEnergyOrbEffect::kClassName, MakeAllocator<CEnergyOrbEffect>},
    {CCherryBlossomEffect::kClassName, MakeAllocator<CCherryBlossomEffect>},
    {CMapChainEffect::kClassName, MakeAllocator<CMapChainEffect>},
    {CMagicFloorEffect::kClassName, MakeAllocator<CMagicFloorEffect>},
    {CSquareRangeEffect::kClassName, MakeAllocator<CSquareRangeEffect>},
    {CCellRangeEffect::kClassName, MakeAllocator<CCellRangeEffect>},
    {CAnimatedEmitterEffect::kClassName, MakeAllocator<CAnimatedEmitterEffect>},
    {CEvilsPawEffect::kClassName, MakeAllocator<CEvilsPawEffect>},
    {CCommonFloorEffect::kClassName, MakeAllocator<CCommonFloorEffect>},
    {CBindTrapEffect::kClassName, MakeAllocator<CBindTrapEffect>},
    {CLevel150SubEffect::kClassName, MakeAllocator<CLevel150SubEffect>},
    {CLevel150Effect::kClassName, MakeAllocator<CLevel150Effect>},
    {CEvilLandEffect::kClassName, MakeAllocator<CEvilLandEffect>},
    {CCloud::kClassName, MakeAllocator<CCloud>},
    {CCloudKillEffect::kClassName, MakeAllocator<CCloudKillEffect>},
    {CRectUpEffect::kClassName, MakeAllocator<CRectUpEffect>},
    {CPowderingEffect::kClassName, MakeAllocator<CPowderingEffect>},
    {CMeteorEffect::kClassName, MakeAllocator<CMeteorEffect>},
    {CSpriteMableEffect::kClassName, MakeAllocator<CSpriteMableEffect>},
    {CTunaPartyEffect::kClassName, MakeAllocator<CTunaPartyEffect>},
    {CRootTwistEffect::kClassName, MakeAllocator<CRootTwistEffect>},
    {CStemSpearEffect::kClassName, MakeAllocator<CStemSpearEffect>},
    {CSvgSpiritEffect::kClassName, MakeAllocator<CSvgSpiritEffect>},
};

} // namespace

std::unique_ptr<CAllocator> MakeEffectAllocator(const char* className)
{
    for (const WrittenClass& written : kWrittenClasses)
        if (std::strcmp(className, written.className) == 0)
            return std::unique_ptr<CAllocator>(written.make());
    return std::unique_ptr<CAllocator>(new (std::nothrow) CPlaceholderAllocator(className));
}
