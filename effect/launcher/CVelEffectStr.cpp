#include "effect/launcher/CVelEffect.h"

#include "3dlib/CTexture.h"
#include "3dlib/renderer/CRenderer.h"
#include "effect/CEffectEnvironment.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace vel_effect_str
{

// The .str file of a run of effect ids: the name (with "%d" for a random number from 1
// to randomCount), the name while effects are simplified (null: the same), the passes
// the animation may repeat after its first.
struct StrFileRow
{
    int first;
    int last;
    const char* name;
    const char* minName;
    int randomCount;
    int loopLimit;
};

// In ascending id order.
constexpr StrFileRow kStrFiles[] = {
    {10, 10, "Maemor.str", "memor_min.str", 0, 0},
    {13, 13, "SafetyWall.str", nullptr, 0, 0},
    {23, 23, "StoneCurse.str", nullptr, 0, 0},
    {25, 25, "Firewall%d.str", nullptr, 2, 0},
    {29, 29, "Lightning.str", nullptr, 0, 0},
    {30, 30, "ThunderStorm.str", nullptr, 0, 0},
    {40, 40, "Cross.str", nullptr, 0, 0},
    {41, 41, "Angelus.str", "jong_mini.str", 0, 0},
    {49, 49, "FireHit%d.str", nullptr, 3, 0},
    {52, 52, "WindHit%d.str", nullptr, 3, 0},
    {64, 64, "ArrowShot.str", nullptr, 0, 0},
    {65, 65, "Invenom.str", nullptr, 0, 0},
    {66, 66, "Cure.str", "cure_min.str", 0, 0},
    {67, 67, "Provoke.str", nullptr, 0, 0},
    {68, 68, "Mvp.str", nullptr, 0, 0},
    {69, 69, "SkidTrap.str", nullptr, 0, 0},
    {70, 70, "Brandish.str", nullptr, 0, 0},
    {75, 75, "Gloria.str", "gloria_min.str", 0, 0},
    {76, 76, "Magnificat.str", "magnificat_min.str", 0, 0},
    {77, 77, "Resurrection.str", "resurrection_min.str", 0, 0},
    {78, 78, "Recovery.str", nullptr, 0, 0},
    {83, 83, "Sanctuary.str", nullptr, 0, 0},
    {84, 84, "Impositio.str", nullptr, 0, 0},
    {85, 85, "LexAeterna.str", "lexaeterna_min.str", 0, 0},
    {86, 86, "Aspersio.str", nullptr, 0, 0},
    {87, 87, "LexDivina.str", nullptr, 0, 0},
    {88, 88, "Suffragium.str", "suffragium_min.str", 0, 0},
    {89, 89, "StormGust.str", nullptr, 0, 0},
    {90, 90, "Lord.str", nullptr, 0, 0},
    {91, 91, "Benedictio.str", nullptr, 0, 0},
    {92, 92, "Meteor%d.str", nullptr, 3, 0},
    {95, 95, "Quagmire.str", nullptr, 0, 0},
    {96, 96, "FirePillar.str", nullptr, 0, 0},
    {97, 97, "FirePillarBomb.str", nullptr, 0, 0},
    {101, 101, "RepairWeapon.str", nullptr, 0, 0},
    {102, 102, "CrashEarth.str", nullptr, 0, 0},
    {103, 103, "WeaponPerfection.str", "WeaponPerfection_min.str", 0, 0},
    {104, 104, "MaximizePower.str", "maximize_min.str", 0, 0},
    {106, 106, "BlastMine.str", nullptr, 0, 0},
    {107, 107, "Claymore.str", nullptr, 0, 0},
    {108, 108, "Freezing.str", nullptr, 0, 0},
    {109, 109, "Bubble%d.str", nullptr, 4, 0},
    {110, 110, "GasPush.str", nullptr, 0, 0},
    {111, 111, "Spring.str", nullptr, 0, 0},
    {112, 112, "Kyrie.str", "kyrie_min.str", 0, 0},
    {113, 113, "Magnus.str", nullptr, 0, 0},
    {124, 124, "VenomDust.str", nullptr, 0, 0},
    {126, 126, "PoisonReact_1st.str", nullptr, 0, 0},
    {127, 127, "PoisonReact.str", nullptr, 0, 0},
    {129, 129, "VenomSplasher.str", nullptr, 0, 0},
    {130, 130, "TwoHand.str", nullptr, 0, 0},
    {131, 131, "AutoCounter.str", nullptr, 0, 0},
    {133, 133, "Freeze.str", nullptr, 0, 0},
    {134, 134, "Freezed.str", nullptr, 0, 0},
    {135, 135, "IceCrash.str", nullptr, 0, 0},
    {136, 136, "slowp.str", nullptr, 0, 0},
    {139, 139, "SandMan.str", nullptr, 0, 0},
    {141, 141, "Pneuma%d.str", nullptr, 3, 0},
    {143, 143, "SonicBlow.str", nullptr, 0, 0},
    {144, 144, "Brandish2.str", nullptr, 0, 0},
    {145, 145, "ShockWave.str", nullptr, 0, 0},
    {146, 146, "ShockWaveHit.str", nullptr, 0, 0},
    {147, 147, "EarthHit.str", nullptr, 0, 0},
    {148, 148, "Pierce.str", nullptr, 0, 0},
    {149, 149, "Bowling.str", nullptr, 0, 0},
    {150, 150, "SpearStab.str", nullptr, 0, 0},
    {151, 151, "SpearBoomerang.str", nullptr, 0, 0},
    {152, 152, "HolyHit.str", nullptr, 0, 0},
    {153, 153, "Concentration.str", nullptr, 0, 0},
    {154, 154, "bs_RefineSuccess.str", nullptr, 0, 0},
    {155, 155, "bs_RefineFailed.str", nullptr, 0, 0},
    {156, 156, "JobChange.str", nullptr, 0, 0},
    {157, 157, "LevelUP.str", nullptr, 0, 0},
    {158, 158, "JobLvUP.str", nullptr, 0, 0},
    {167, 167, "TamingSuccess.str", nullptr, 0, 0},
    {168, 168, "TamingFailed.str", nullptr, 0, 0},
    {169, 169, "EnergyCoat.str", nullptr, 0, 0},
    {170, 170, "CartRevolution.str", nullptr, 0, 0},
    {181, 181, "MentalBreak.str", nullptr, 0, 0},
    {182, 182, "magical.str", nullptr, 0, 0},
    {183, 183, "sui_explosion.str", nullptr, 0, 0},
    {185, 185, "suicide.str", nullptr, 0, 0},
    {186, 186, "yunta_1.str", nullptr, 0, 0},
    {187, 187, "yunta_2.str", nullptr, 0, 0},
    {188, 188, "yunta_3.str", nullptr, 0, 0},
    {189, 189, "yunta_4.str", nullptr, 0, 0},
    {190, 190, "yunta_5.str", nullptr, 0, 0},
    {191, 191, "homing.str", nullptr, 0, 0},
    {192, 192, "poison.str", nullptr, 0, 0},
    {193, 193, "silence.str", nullptr, 0, 0},
    {194, 194, "stun.str", nullptr, 0, 0},
    {195, 195, "StoneCurse.str", nullptr, 0, 0},
    {197, 197, "sleep.str", nullptr, 0, 0},
    {199, 199, "Pong%d.str", nullptr, 3, 0},
    {204, 204, "빨간포션.str", nullptr, 0, 0},
    {205, 205, "주홍포션.str", nullptr, 0, 0},
    {206, 206, "노란포션.str", nullptr, 0, 0},
    {207, 207, "하얀포션.str", nullptr, 0, 0},
    {208, 208, "파란포션.str", nullptr, 0, 0},
    {209, 209, "초록포션.str", nullptr, 0, 0},
    {210, 210, "fruit.str", nullptr, 0, 0},
    {211, 211, "fruit_.str", nullptr, 0, 0},
    {213, 213, "Deffender.str", nullptr, 0, 0},
    {214, 214, "Keeping.str", nullptr, 0, 0},
    {218, 218, "집중.str", nullptr, 0, 0},
    {219, 219, "각성.str", nullptr, 0, 0},
    {220, 220, "버서크.str", nullptr, 0, 0},
    {234, 234, "spell.str", nullptr, 0, 0},
    {235, 235, "디스펠.str", nullptr, 0, 0},
    {244, 244, "매직로드.str", nullptr, 0, 0},
    {245, 245, "holy_cross.str", nullptr, 0, 0},
    {246, 246, "shield_charge.str", nullptr, 0, 0},
    {248, 248, "providence.str", nullptr, 0, 0},
    {250, 250, "TwoHand.str", nullptr, 0, 0},
    {251, 251, "devotion.str", nullptr, 0, 0},
    {255, 255, "enc_fire.str", nullptr, 0, 0},
    {256, 256, "enc_ice.str", nullptr, 0, 0},
    {257, 257, "enc_wind.str", nullptr, 0, 0},
    {258, 258, "enc_earth.str", nullptr, 0, 0},
    {268, 268, "steal_coin.str", nullptr, 0, 0},
    {269, 269, "strip_weapon.str", nullptr, 0, 0},
    {270, 270, "strip_shield.str", nullptr, 0, 0},
    {271, 271, "strip_armor.str", nullptr, 0, 0},
    {272, 272, "strip_helm.str", nullptr, 0, 0},
    {273, 273, "연환.str", nullptr, 0, 0},
    {305, 305, "p_success.str", nullptr, 0, 0},
    {306, 306, "p_failed.str", nullptr, 0, 0},
    {311, 311, "loud.str", nullptr, 0, 0},
    {315, 315, "SafetyWall.str", nullptr, 0, 0},
    {337, 337, "JobLvUP.str", nullptr, 0, 0},
    {369, 369, "TwoHand.str", nullptr, 0, 0},
    {371, 371, "angel.str", nullptr, 0, 0},
    {372, 372, "devil.str", nullptr, 0, 0},
    {390, 390, "melt.str", nullptr, 0, 0},
    {391, 391, "cart.str", nullptr, 0, 0},
    {392, 392, "sword.str", nullptr, 0, 0},
    {406, 406, "소울번.str", nullptr, 0, 0},
    {407, 407, "사람효과.str", nullptr, 0, 0},
    {440, 440, "asum.str", nullptr, 0, 0},
    {491, 491, "찹쌀떡.str", nullptr, 0, 0},
    {492, 492, "ramadan.str", nullptr, 0, 0},
    {507, 507, "mapae.str", nullptr, 0, 0},
    {508, 508, "itempokjuk.str", nullptr, 0, 0},
    {565, 565, "moonlight_1.str", nullptr, 0, 0},
    {566, 566, "moonlight_2.str", nullptr, 0, 0},
    {567, 567, "moonlight_3.str", nullptr, 0, 0},
    {568, 568, "h_levelup.str", nullptr, 0, 0},
    {569, 569, "defense.str", nullptr, 0, 0},
    {593, 593, "food_str.str", nullptr, 0, 0},
    {594, 594, "food_int.str", nullptr, 0, 0},
    {595, 595, "food_vit.str", nullptr, 0, 0},
    {596, 596, "food_agi.str", nullptr, 0, 0},
    {597, 597, "food_dex.str", nullptr, 0, 0},
    {598, 598, "food_luk.str", nullptr, 0, 0},
    {603, 603, "FireHit%d.str", nullptr, 3, 0},
    {608, 608, "cook_suc.str", nullptr, 0, 0},
    {609, 609, "cook_fail.str", nullptr, 0, 0},
    {612, 612, "itempokjuk.str", nullptr, 0, 0},
    {635, 635, "fire dragon.str", nullptr, 0, 0},
    {636, 636, "icy.str", nullptr, 0, 0},
    {646, 646, "트랙킹.str", nullptr, 0, 0},
    {649, 649, "불스아이.str", nullptr, 0, 0},
    {668, 668, "dfear.str", nullptr, 0, 0},
    {669, 669, "wideb.str", nullptr, 0, 0},
    {670, 670, "dfear.str", nullptr, 0, 0},
    {677, 677, "cwound.str", nullptr, 0, 0},
    {699, 699, "flower_leaf.str", nullptr, 0, 0},
    {704, 704, "mobile_ef02.str", nullptr, 0, 0},
    {705, 705, "mobile_ef01.str", nullptr, 0, 0},
    {706, 706, "mobile_ef03.str", nullptr, 0, 0},
    {708, 708, "storm_min.str", nullptr, 0, 0},
    {709, 709, "pokjuk_jap.str", nullptr, 0, 0},
    {717, 717, "Angelus.str", "jong_mini.str", 0, 0},
    {721, 721, "ado.str", nullptr, 0, 0},
    {722, 722, "이그니션브레이크.str", nullptr, 0, 0},
    {727, 727, "crimson_r.str", nullptr, 0, 0},
    {728, 728, "hell_in.str", nullptr, 0, 0},
    {731, 731, "dragon_h.str", nullptr, 0, 0},
    {734, 734, "chainlight.str", nullptr, 0, 0},
    {745, 745, "aimed.str", nullptr, 0, 0},
    {746, 746, "arrowstorm.str", nullptr, 0, 0},
    {747, 747, "laulamus.str", nullptr, 0, 0},
    {748, 748, "lauagnus.str", nullptr, 0, 0},
    {749, 749, "mil_shield.str", nullptr, 0, 0},
    {750, 750, "Concentration.str", nullptr, 0, 0},
    {756, 756, "버서크.str", nullptr, 0, 0},
    {795, 795, "powerswing.str", nullptr, 0, 0},
    {813, 813, "enervation.str", nullptr, 0, 0},
    {814, 814, "groomy.str", nullptr, 0, 0},
    {815, 815, "ignorance.str", nullptr, 0, 0},
    {816, 816, "laziness.str", nullptr, 0, 0},
    {817, 817, "unlucky.str", nullptr, 0, 0},
    {818, 818, "weakness.str", nullptr, 0, 0},
    {920, 920, "Firewall_per.str", nullptr, 0, 0},
    {926, 926, "hunter_shockwave_blue.str", nullptr, 0, 0},
    {959, 959, "poison_mist.str", nullptr, 0, 0},
    {960, 960, "eraser_cutter.str", nullptr, 0, 0},
    {964, 964, "lava_slide.str", nullptr, 0, 0},
    {965, 965, "sonic_claw.str", nullptr, 0, 0},
    {966, 966, "tinder.str", nullptr, 0, 0},
    {967, 967, "mid_frenzy.str", nullptr, 0, 0},
    {975, 975, "vash00.str", nullptr, 0, 0},
    {987, 987, "vwc2011.str", nullptr, 0, 0},
    {988, 988, "vwc2011_2.str", nullptr, 0, 0},
    {1006, 1006, "100.str", nullptr, 0, 0},
    {1015, 1015, "rune_success.str", nullptr, 0, 0},
    {1016, 1016, "rune_fail.str", nullptr, 0, 0},
    {1017, 1017, "changematerial_su.str", nullptr, 0, 0},
    {1018, 1018, "changematerial_fa.str", nullptr, 0, 0},
    {1019, 1019, "Guardian.str", nullptr, 0, 0},
    {1020, 1020, "bubble%d_1.str", nullptr, 4, 0},
    {1021, 1021, "dust.str", nullptr, 0, 10},
    {1029, 1029, "dancingblade.str", nullptr, 0, 0},
    {1031, 1031, "INVINCIBLEOFF2.str", nullptr, 0, 0},
    {1033, 1033, "devil.str", nullptr, 0, 0},
    {1040, 1040, "gc_darkcrow.str", nullptr, 0, 9999},
    {1042, 1042, "all_full_throttle.str", nullptr, 0, 0},
    {1043, 1043, "sr_flashcombo.str", nullptr, 0, 0},
    {1044, 1044, "rk_luxanima.str", nullptr, 0, 0},
    {1046, 1046, "so_elemental_shield.str", nullptr, 0, 0},
    {1047, 1047, "AB_OFFERTORIUM.str", nullptr, 0, 0},
    {1048, 1048, "WL_TELEKINESIS_INTENSE.str", nullptr, 0, 9999},
    {1049, 1049, "GN_ILLUSIONDOPING.str", nullptr, 0, 0},
    {1050, 1050, "NC_MAGMA_ERUPTION.str", nullptr, 0, 9999},
    {1055, 1055, "chill.str", nullptr, 0, 9999},
    {1057, 1057, "AB_OFFERTORIUM_ring.str", nullptr, 0, 9999},
};

// The depth every layer is drawn at: in front of the scene.
constexpr uint32_t kLayerDepthBits = 0x38021CC8u;
// Angle units per degree (1024 to a turn).
constexpr float kAngleUnitsPerDegree = 2.8444444444444f;

uint32_t LowByte(float value)
{
    // Only the low 8 bits of the whole part count; a value outside the integers counts
    // as 0.
    if (!std::isfinite(value) || std::fabs(value) > 2.0e9f)
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(value)) & 0xFFu;
}

} // namespace vel_effect_str

CVelEffect::StrChoice CVelEffect::ChooseStrFile(int effectId, bool minEffect)
{
    StrChoice choice;
    const auto found =
        std::find_if(std::begin(vel_effect_str::kStrFiles), std::end(vel_effect_str::kStrFiles),
                     [effectId](const vel_effect_str::StrFileRow& row)
                     { return effectId >= row.first && effectId <= row.last; });
    if (found == std::end(vel_effect_str::kStrFiles))
        return choice;
    const char* name = minEffect && found->minName ? found->minName : found->name;
    if (found->randomCount > 0)
    {
        char built[64];
        std::snprintf(built, sizeof built, name, platform::Random::Next() % found->randomCount + 1);
        choice.name = platform::AcpLiteral(built);
    }
    else
        choice.name = platform::AcpLiteral(name);
    choice.loopLimit = found->loopLimit;
    return choice;
}

void CVelEffect::LoadStrFor(int effectId)
{
    CEffectEnvironment& env = CEffectEnvironment::Current();
    const StrChoice choice = ChooseStrFile(effectId, env.IsMinEffect());
    if (choice.name.empty())
        return;
    CEZeffectRes* clip = env.GetStrClip(choice.name);
    if (!clip)
        return;
    clip->Lock();
    m_strRes = clip;
    m_strAnim = clip;
    m_loopLimit = choice.loopLimit;
    m_layersToFinish = StrLayerCount();
    if (m_layersToFinish > 0 && clip->GetKeyFrameCount(0) <= 0)
        --m_layersToFinish;
}

int CVelEffect::StrLayerCount() const
{
    // The launcher keeps the states of 128 layers; a clip holds at most 60.
    return m_strAnim ? std::min(m_strAnim->GetLayerCount(), kMaxLayers) : 0;
}

void CVelEffect::RewindStrAnimation()
{
    m_finishedLayers = 0;
    m_frame = 0;
    m_layersToFinish = StrLayerCount();
    if (m_layersToFinish > 0 && m_strAnim->GetKeyFrameCount(0) <= 0)
        --m_layersToFinish;
    m_layerKey.fill(0);
}

bool CVelEffect::ProcessStrAnimation(float offsetX, float offsetY, float offsetZ)
{
    if (!m_strRes)
        return false;
    if (m_finishedLayers >= m_layersToFinish)
    {
        ++m_loopCount;
        if (m_loopCount > m_loopLimit)
            return false;
        RewindStrAnimation();
    }
    if (g_renderer && m_master)
    {
        TLVertex projected{};
        g_renderer->ProjectVertexTL(m_master->position, CEffectEnvironment::Current().GetViewMatrix(),
                                    projected);
        m_screenPos = Vec3f{projected.x + offsetX, projected.y + offsetY, projected.z + offsetZ};
    }
    const int layers = StrLayerCount();
    for (int layer = 0; layer < layers; ++layer)
        StepLayer(layer);
    return true;
}

void CVelEffect::StepLayer(int layer)
{
    m_layerVisible[layer] = 0;
    const int keyCount = m_strAnim->GetKeyFrameCount(layer);
    int& index = m_layerKey[layer];
    if (keyCount <= 0 || index < 0 || index >= keyCount)
        return;
    CEZeffectRes::lcKeyFrame key;
    if (!m_strAnim->GetKeyFrame(layer, index, key))
        return;
    // A key's frame is any 32-bit value from the file: the frames since it in 64 bits.
    const int64_t d = int64_t{m_frame} - key.frame;
    if (d < 0)
        return;
    CEZeffectRes::lcKeyFrame next;
    if (d > 0 && index + 1 < keyCount && m_strAnim->GetKeyFrame(layer, index + 1, next) &&
        next.frame == m_frame)
    {
        ++index;
        key = next;
        if (index == keyCount - 1)
        {
            // The last key is still applied in this frame.
            index = -1;
            ++m_finishedLayers;
        }
    }
    ApplyKey(layer, key, d);
    // A base key followed by a key of the same frame hands over to it at once; that key
    // is applied from the next frame on.
    if (key.type == 0 && index >= 0 && index + 1 < keyCount &&
        m_strAnim->GetKeyFrame(layer, index + 1, next) && next.frame == key.frame)
        ++index;
    m_layerVisible[layer] = 1;
}

void CVelEffect::ApplyKey(int layer, const CEZeffectRes::lcKeyFrame& key, int64_t d)
{
    CEZeffectRes::lcKeyFrame& s = m_layerStates[layer];
    if (key.type == 0)
    {
        s = key;
        return;
    }
    for (int i = 0; i < 2; ++i)
        s.pos[i] += key.pos[i];
    for (int i = 0; i < 4; ++i)
    {
        s.uv[i] += key.uv[i];
        s.extra[i] += key.extra[i];
        s.xOffset[i] += key.xOffset[i];
        s.yOffset[i] += key.yOffset[i];
        s.colour[i] += key.colour[i];
    }
    s.angle += key.angle;
    const float n = static_cast<float>(m_strAnim->GetTextureCount(layer));
    float& tf = s.textureFrame;
    switch (key.animType)
    {
    case 1:
        tf += key.textureFrame;
        break;
    case 2:
        tf += key.animSpeed;
        if (tf >= n)
            tf = std::max(n - 1.0f, 0.0f);
        break;
    case 3:
        // Without textures there is nothing to wrap into: the frame stays.
        if (n < 1.0f)
            break;
        tf += key.animSpeed;
        if (tf >= n)
            tf = std::fmod(tf, n);
        break;
    case 4:
        if (n < 1.0f)
            break;
        tf -= key.animSpeed;
        if (tf < 0.0f)
        {
            tf = std::fmod(tf, n) + n;
            if (tf >= n)
                tf = 0.0f;
        }
        break;
    case 5:
    {
        // The ping-pong divides by the texture count minus one.
        const int span = static_cast<int>(n) - 1;
        if (span < 1)
            break;
        const double raw = static_cast<double>(d) * key.animSpeed + tf;
        if (!std::isfinite(raw) || std::fabs(raw) > 1.0e9)
            break;
        const int e = static_cast<int>(raw);
        const int q = e / span;
        tf = static_cast<float>(q % 2 != 0 ? (q + 1) * span - e : e - q * span);
        break;
    }
    default:
        break;
    }
}

void CVelEffect::RenderStrLayer(int layer, const CEZeffectRes::lcKeyFrame& s, const Matrix& view)
{
    if (!g_renderer || !m_master || !m_strRes)
        return;
    float px = 0.0f, py = 0.0f, w = 0.0f;
    g_renderer->ProjectVertex(m_master->position, view, px, py, w);
    const float zoom = g_renderer->GetSpriteScale(w);
    RenderPrimitive* primitive = g_renderer->GetPooledQuad();
    if (!primitive || !primitive->vertices)
        return;
    TLVertex* v = primitive->vertices;

    const float uL = s.uv[0], uR = s.uv[0] + s.uv[2];
    const float vT = s.uv[1], vB = s.uv[1] + s.uv[3];
    const float* cx = s.xOffset; // corners a, b, c, d
    const float* cy = s.yOffset;
    float x[4], y[4], u[4], vv[4];
    if (cx[1] > cx[0])
    {
        x[0] = cx[3], u[0] = uL, x[1] = cx[0], u[1] = uL, x[2] = cx[2], u[2] = uR, x[3] = cx[1], u[3] = uR;
    }
    else
    {
        x[0] = cx[2], u[0] = uR, x[1] = cx[1], u[1] = uR, x[2] = cx[3], u[2] = uL, x[3] = cx[0], u[3] = uL;
    }
    if (cy[2] > cy[1])
    {
        y[0] = cy[3], vv[0] = vB, y[1] = cy[0], vv[1] = vT, y[2] = cy[2], vv[2] = vB, y[3] = cy[1],
        vv[3] = vT;
    }
    else
    {
        y[0] = cy[0], vv[0] = vT, y[1] = cy[3], vv[1] = vB, y[2] = cy[1], vv[2] = vT, y[3] = cy[2],
        vv[3] = vB;
    }

    const float frame = std::isfinite(s.textureFrame) ? std::clamp(s.textureFrame, 0.0f, 1.0e6f) : 0.0f;
    CTexture* texture = m_strRes->GetTexture(layer, static_cast<int>(frame));
    float uScale = 1.0f, vScale = 1.0f;
    if (texture && texture->textureWidth > 0 && texture->textureHeight > 0)
    {
        uScale = static_cast<float>(texture->imageWidth) / static_cast<float>(texture->textureWidth);
        vScale = static_cast<float>(texture->imageHeight) / static_cast<float>(texture->textureHeight);
    }

    const float radians = s.angle / vel_effect_str::kAngleUnitsPerDegree / 180.0f * 3.141592f;
    const float sn = std::sin(radians), c = std::cos(radians);
    const float ax = m_screenPos.x, ay = m_screenPos.y;
    const bool mirrored = CEffectEnvironment::Current().IsScreenWaveHeld();
    const uint32_t colour = vel_effect_str::LowByte(s.colour[3]) << 24 |
                            vel_effect_str::LowByte(s.colour[0]) << 16 |
                            vel_effect_str::LowByte(s.colour[1]) << 8 | vel_effect_str::LowByte(s.colour[2]);
    const float depth = std::bit_cast<float>(vel_effect_str::kLayerDepthBits);
    for (int i = 0; i < 4; ++i)
    {
        const float xr = x[i] * c - y[i] * sn;
        const float yr = y[i] * c + x[i] * sn;
        v[i].x = (xr + s.pos[0] - 320.0f) * zoom + ax;
        const float down = (s.pos[1] - 240.0f + yr) * zoom;
        v[i].y = mirrored ? ay - down + 2.0f * (py - ay) : down + ay;
        v[i].u = u[i] * uScale;
        v[i].v = vv[i] * vScale;
        v[i].z = depth;
        v[i].rhw = w;
        v[i].diffuse = colour;
        v[i].specular = 0xFFFFFFFFu;
    }
    primitive->texture = texture;
    primitive->srcBlend = static_cast<uint32_t>(s.srcBlend);
    primitive->destBlend = static_cast<uint32_t>(s.destBlend);
    primitive->textureBlendMode = static_cast<uint32_t>(s.blendPreset);
    g_renderer->AddRP(primitive, 5);
}
