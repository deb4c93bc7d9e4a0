#include "effect/EffectAllocators.h"

#include "effect/CAllocator.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEZ2STREffectEx.h"
#include "effect/CPlaceholderEffect.h"
#include "effect/CWarningPlaneEffect.h"
#include "effect/classes/auras/CAMachineEffect.h"
#include "effect/classes/auras/CBrisingamenEffect.h"
#include "effect/classes/auras/CChangeSizeEffect.h"
#include "effect/classes/auras/CChargingPierceEffect.h"
#include "effect/classes/auras/CCherryBlossomEffect.h"
#include "effect/classes/auras/CClimaxEffect.h"
#include "effect/classes/auras/CCurseOfCubeEffect.h"
#include "effect/classes/auras/CCylinderEffect.h"
#include "effect/classes/auras/CDancingKnifeEffect.h"
#include "effect/classes/auras/CEnergyOrbEffect.h"
#include "effect/classes/auras/CEternalSlashAttackEffect.h"
#include "effect/classes/auras/CEternalSlashCountEffect.h"
#include "effect/classes/auras/CEvilsPawEffect.h"
#include "effect/classes/auras/CFallenAngelEffect.h"
#include "effect/classes/auras/CFriggSongEffect.h"
#include "effect/classes/auras/CFromTheAbyssEffect.h"
#include "effect/classes/auras/CHealEffect.h"
#include "effect/classes/auras/CLevel150Effect.h"
#include "effect/classes/auras/CLevel150SubEffect.h"
#include "effect/classes/auras/CLevel99Effect.h"
#include "effect/classes/auras/CLevel99Orb1Effect.h"
#include "effect/classes/auras/CLevel99Orb2Effect.h"
#include "effect/classes/auras/COrbanetControlEffect.h"
#include "effect/classes/auras/CPetitioEffect.h"
#include "effect/classes/auras/CRandomHitEffect.h"
#include "effect/classes/auras/CRichsCoinEffect.h"
#include "effect/classes/auras/CRootTwistEffect.h"
#include "effect/classes/auras/CRotateItemEffect.h"
#include "effect/classes/auras/CRotateLineEffect.h"
#include "effect/classes/auras/CServantWeaponEffect.h"
#include "effect/classes/auras/CShadowExceed.h"
#include "effect/classes/auras/CShowEffect.h"
#include "effect/classes/auras/CSoulCollectEffect.h"
#include "effect/classes/auras/CSoulUnityEffect.h"
#include "effect/classes/auras/CSpriteEffect.h"
#include "effect/classes/auras/CSpriteMableEffect.h"
#include "effect/classes/auras/CStarEmperorEffect.h"
#include "effect/classes/auras/CStormKickEffect.h"
#include "effect/classes/auras/CSunStanceEffect.h"
#include "effect/classes/auras/CTalismanMarkEffect.h"
#include "effect/classes/auras/CTetraBallEffect.h"
#include "effect/classes/auras/CTunaPartyEffect.h"
#include "effect/classes/ground/CAstralStrikeEffect.h"
#include "effect/classes/ground/CBindTrapEffect.h"
#include "effect/classes/ground/CBlastForge.h"
#include "effect/classes/ground/CCaneOfEvilEyeEffect.h"
#include "effect/classes/ground/CCellRangeEffect.h"
#include "effect/classes/ground/CCloudKillEffect.h"
#include "effect/classes/ground/CCommonFloorEffect.h"
#include "effect/classes/ground/CCompetentia.h"
#include "effect/classes/ground/CEvilLandEffect.h"
#include "effect/classes/ground/CFloralFlareRoad.h"
#include "effect/classes/ground/CGaleStorm.h"
#include "effect/classes/ground/CJupitelThunderHit.h"
#include "effect/classes/ground/CMagicFloorEffect.h"
#include "effect/classes/ground/CMapChainEffect.h"
#include "effect/classes/ground/CMeteorEffect.h"
#include "effect/classes/ground/CNewCloudKillEffect.h"
#include "effect/classes/ground/CNyanggrassEffect.h"
#include "effect/classes/ground/CPneumaticusProcellaEffect.h"
#include "effect/classes/ground/CRectUpEffect.h"
#include "effect/classes/ground/CSevereRainStorm.h"
#include "effect/classes/ground/CSquareRangeEffect.h"
#include "effect/classes/missiles/CAcidifiedThrow.h"
#include "effect/classes/missiles/CAxeBoomerang.h"
#include "effect/classes/missiles/CCartCannon.h"
#include "effect/classes/missiles/CCresciveBolt.h"
#include "effect/classes/missiles/CCrimsonArrowEffect.h"
#include "effect/classes/missiles/CFuumaShouakuEffect.h"
#include "effect/classes/missiles/CHawkVumerangEffect.h"
#include "effect/classes/missiles/CJupitelThunderStormEffect.h"
#include "effect/classes/missiles/CSavageImpactEffect.h"
#include "effect/classes/missiles/CStemSpearEffect.h"
#include "effect/classes/missiles/CStormCannonEffect.h"
#include "effect/classes/missiles/CSvgSpiritEffect.h"
#include "effect/classes/missiles/CThrowItemEffect.h"
#include "effect/classes/missiles/CTriangleShotArrow.h"
#include "effect/classes/missiles/CViolentQuakeEffect.h"
#include "effect/classes/particles/CAnimatedEmitterEffect.h"
#include "effect/classes/particles/CCloud.h"
#include "effect/classes/particles/CEmitterEffect.h"
#include "effect/classes/particles/CFullScreenEffect.h"
#include "effect/classes/particles/CItemDropEffect.h"
#include "effect/classes/particles/CLightSphereEffect.h"
#include "effect/classes/particles/CPowderingEffect.h"
#include "effect/classes/particles/CRandomOptEffect.h"
#include "effect/classes/particles/CScatterEffect.h"
#include "effect/classes/particles/CSmokeEffect.h"
#include "effect/classes/particles/CWindEffect.h"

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
    {CAcidifiedThrow::kClassName, MakeAllocator<CAcidifiedThrow>},
    {CAxeBoomerang::kClassName, MakeAllocator<CAxeBoomerang>},
    {CCartCannon::kClassName, MakeAllocator<CCartCannon>},
    {CAstralStrikeEffect::kClassName, MakeAllocator<CAstralStrikeEffect>},
    {CAMachineEffect::kClassName, MakeAllocator<CAMachineEffect>},
    {CBlastForge::kClassName, MakeAllocator<CBlastForge>},
    {CBrisingamenEffect::kClassName, MakeAllocator<CBrisingamenEffect>},
    {CClimaxEffect::kClassName, MakeAllocator<CClimaxEffect>},
    {CNyanggrassEffect::kClassName, MakeAllocator<CNyanggrassEffect>},
    {CCompetentia::kClassName, MakeAllocator<CCompetentia>},
    {CCurseOfCubeEffect::kClassName, MakeAllocator<CCurseOfCubeEffect>},
    {CChangeSizeEffect::kClassName, MakeAllocator<CChangeSizeEffect>},
    {CPetitioEffect::kClassName, MakeAllocator<CPetitioEffect>},
    {CPneumaticusProcellaEffect::kClassName, MakeAllocator<CPneumaticusProcellaEffect>},
    {CRandomHitEffect::kClassName, MakeAllocator<CRandomHitEffect>},
    {CSavageImpactEffect::kClassName, MakeAllocator<CSavageImpactEffect>},
    {CViolentQuakeEffect::kClassName, MakeAllocator<CViolentQuakeEffect>},
    {CSevereRainStorm::kClassName, MakeAllocator<CSevereRainStorm>},
    {CDancingKnifeEffect::kClassName, MakeAllocator<CDancingKnifeEffect>},
    {CEternalSlashAttackEffect::kClassName, MakeAllocator<CEternalSlashAttackEffect>},
    {CEternalSlashCountEffect::kClassName, MakeAllocator<CEternalSlashCountEffect>},
    {CFloralFlareRoad::kClassName, MakeAllocator<CFloralFlareRoad>},
    {COrbanetControlEffect::kClassName, MakeAllocator<COrbanetControlEffect>},
    {CFallenAngelEffect::kClassName, MakeAllocator<CFallenAngelEffect>},
    {CGaleStorm::kClassName, MakeAllocator<CGaleStorm>},
    {CHawkVumerangEffect::kClassName, MakeAllocator<CHawkVumerangEffect>},
    {CItemDropEffect::kClassName, MakeAllocator<CItemDropEffect>},
    {CStormCannonEffect::kClassName, MakeAllocator<CStormCannonEffect>},
    {CTriangleShotArrow::kClassName, MakeAllocator<CTriangleShotArrow>},
    {CShadowExceed::kClassName, MakeAllocator<CShadowExceed>},
    {CChargingPierceEffect::kClassName, MakeAllocator<CChargingPierceEffect>},
    {CFuumaShouakuEffect::kClassName, MakeAllocator<CFuumaShouakuEffect>},
    {CJupitelThunderStormEffect::kClassName, MakeAllocator<CJupitelThunderStormEffect>},
    {CCresciveBolt::kClassName, MakeAllocator<CCresciveBolt>},
    {CCrimsonArrowEffect::kClassName, MakeAllocator<CCrimsonArrowEffect>},
    {CFromTheAbyssEffect::kClassName, MakeAllocator<CFromTheAbyssEffect>},
    {CCaneOfEvilEyeEffect::kClassName, MakeAllocator<CCaneOfEvilEyeEffect>},
    {CServantWeaponEffect::kClassName, MakeAllocator<CServantWeaponEffect>},
    {CTetraBallEffect::kClassName, MakeAllocator<CTetraBallEffect>},
    {CTalismanMarkEffect::kClassName, MakeAllocator<CTalismanMarkEffect>},
    {CShowEffect::kClassName, MakeAllocator<CShowEffect>},
    {CSpriteEffect::kClassName, MakeAllocator<CSpriteEffect>},
    {CRotateItemEffect::kClassName, MakeAllocator<CRotateItemEffect>},
    {CRotateLineEffect::kClassName, MakeAllocator<CRotateLineEffect>},
    {CThrowItemEffect::kClassName, MakeAllocator<CThrowItemEffect>},
    {CScatterEffect::kClassName, MakeAllocator<CScatterEffect>},
    {CSmokeEffect::kClassName, MakeAllocator<CSmokeEffect>},
    {CHealEffect::kClassName, MakeAllocator<CHealEffect>},
    {CLevel99Effect::kClassName, MakeAllocator<CLevel99Effect>},
    {CLevel99Orb1Effect::kClassName, MakeAllocator<CLevel99Orb1Effect>},
    {CLevel99Orb2Effect::kClassName, MakeAllocator<CLevel99Orb2Effect>},
    {CLightSphereEffect::kClassName, MakeAllocator<CLightSphereEffect>},
    {CStormKickEffect::kClassName, MakeAllocator<CStormKickEffect>},
};

} // namespace

std::unique_ptr<CAllocator> MakeEffectAllocator(const char* className)
{
    for (const WrittenClass& written : kWrittenClasses)
        if (std::strcmp(className, written.className) == 0)
            return std::unique_ptr<CAllocator>(written.make());
    return std::unique_ptr<CAllocator>(new (std::nothrow) CPlaceholderAllocator(className));
}
