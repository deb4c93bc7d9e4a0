#include "effect/EffectAllocators.h"

#include "effect/CAllocator.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEZ2STREffectEx.h"
#include "effect/CPlaceholderEffect.h"
#include "effect/CWarningPlaneEffect.h"
#include "effect/classes/CAMachineEffect.h"
#include "effect/classes/CAcidifiedThrow.h"
#include "effect/classes/CAnimatedEmitterEffect.h"
#include "effect/classes/CAstralStrikeEffect.h"
#include "effect/classes/CAxeBoomerang.h"
#include "effect/classes/CBindTrapEffect.h"
#include "effect/classes/CBlastForge.h"
#include "effect/classes/CBrisingamenEffect.h"
#include "effect/classes/CCaneOfEvilEyeEffect.h"
#include "effect/classes/CCartCannon.h"
#include "effect/classes/CCellRangeEffect.h"
#include "effect/classes/CChangeSizeEffect.h"
#include "effect/classes/CChargingPierceEffect.h"
#include "effect/classes/CCherryBlossomEffect.h"
#include "effect/classes/CClimaxEffect.h"
#include "effect/classes/CCloud.h"
#include "effect/classes/CCloudKillEffect.h"
#include "effect/classes/CCommonFloorEffect.h"
#include "effect/classes/CCompetentia.h"
#include "effect/classes/CCresciveBolt.h"
#include "effect/classes/CCrimsonArrowEffect.h"
#include "effect/classes/CCurseOfCubeEffect.h"
#include "effect/classes/CCylinderEffect.h"
#include "effect/classes/CDancingKnifeEffect.h"
#include "effect/classes/CEmitterEffect.h"
#include "effect/classes/CEnergyOrbEffect.h"
#include "effect/classes/CEternalSlashAttackEffect.h"
#include "effect/classes/CEternalSlashCountEffect.h"
#include "effect/classes/CEvilLandEffect.h"
#include "effect/classes/CEvilsPawEffect.h"
#include "effect/classes/CFallenAngelEffect.h"
#include "effect/classes/CFloralFlareRoad.h"
#include "effect/classes/CFriggSongEffect.h"
#include "effect/classes/CFromTheAbyssEffect.h"
#include "effect/classes/CFullScreenEffect.h"
#include "effect/classes/CFuumaShouakuEffect.h"
#include "effect/classes/CGaleStorm.h"
#include "effect/classes/CHawkVumerangEffect.h"
#include "effect/classes/CHealEffect.h"
#include "effect/classes/CItemDropEffect.h"
#include "effect/classes/CJupitelThunderHit.h"
#include "effect/classes/CJupitelThunderStormEffect.h"
#include "effect/classes/CLevel150Effect.h"
#include "effect/classes/CLevel150SubEffect.h"
#include "effect/classes/CLevel99Effect.h"
#include "effect/classes/CLevel99Orb1Effect.h"
#include "effect/classes/CLevel99Orb2Effect.h"
#include "effect/classes/CLightSphereEffect.h"
#include "effect/classes/CMagicFloorEffect.h"
#include "effect/classes/CMapChainEffect.h"
#include "effect/classes/CMeteorEffect.h"
#include "effect/classes/CNewCloudKillEffect.h"
#include "effect/classes/CNyanggrassEffect.h"
#include "effect/classes/COrbanetControlEffect.h"
#include "effect/classes/CPetitioEffect.h"
#include "effect/classes/CPneumaticusProcellaEffect.h"
#include "effect/classes/CPowderingEffect.h"
#include "effect/classes/CRandomHitEffect.h"
#include "effect/classes/CRandomOptEffect.h"
#include "effect/classes/CRectUpEffect.h"
#include "effect/classes/CRichsCoinEffect.h"
#include "effect/classes/CRootTwistEffect.h"
#include "effect/classes/CRotateItemEffect.h"
#include "effect/classes/CRotateLineEffect.h"
#include "effect/classes/CSavageImpactEffect.h"
#include "effect/classes/CScatterEffect.h"
#include "effect/classes/CServantWeaponEffect.h"
#include "effect/classes/CSevereRainStorm.h"
#include "effect/classes/CShadowExceed.h"
#include "effect/classes/CShowEffect.h"
#include "effect/classes/CSmokeEffect.h"
#include "effect/classes/CSoulCollectEffect.h"
#include "effect/classes/CSoulUnityEffect.h"
#include "effect/classes/CSpriteEffect.h"
#include "effect/classes/CSpriteMableEffect.h"
#include "effect/classes/CSquareRangeEffect.h"
#include "effect/classes/CStarEmperorEffect.h"
#include "effect/classes/CStemSpearEffect.h"
#include "effect/classes/CStormCannonEffect.h"
#include "effect/classes/CStormKickEffect.h"
#include "effect/classes/CSunStanceEffect.h"
#include "effect/classes/CSvgSpiritEffect.h"
#include "effect/classes/CTalismanMarkEffect.h"
#include "effect/classes/CTetraBallEffect.h"
#include "effect/classes/CThrowItemEffect.h"
#include "effect/classes/CTriangleShotArrow.h"
#include "effect/classes/CTunaPartyEffect.h"
#include "effect/classes/CViolentQuakeEffect.h"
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
