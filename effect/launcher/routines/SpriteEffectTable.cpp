// One routine for many effect ids: an animated sprite at the master chosen by a one-byte
// selector, with the sprite's settings, its action (fixed, random or turned toward the
// target as the camera sees it) and a sound.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "platform/text/CodePage.h"

#include <iterator>
#include <string>

using routine_steps::Direction;
using routine_steps::R;

namespace sprite_effect_table
{

// The frame the sprite of selector 30 waits for; every other selector shows at once.
constexpr int kLateSelector = 30;
constexpr int kLateFrame = 30;

enum class ActionRule : uint8_t
{
    kNone,      // no action is set
    kFixed,     // action a
    kCoin,      // a when r%2 is 0, otherwise b
    kRandom,    // r%a
    kDirection, // by the quarter of the heading toward the target: a table per selector
};

enum class SoundRule : uint8_t
{
    kNone,
    kPlayerBefore, // relative to the player, before the sprite is set
    kListener,     // at the listener, after the action
};

// What a selector changes of the sprite primitive's defaults; a negative value (NaN for
// the floats) leaves the default.
struct Row
{
    int selector;
    const char* stem;
    float relPosY = 1.0f; // above 0: unset
    bool relPosAfterAct = false;
    int renderFlags = -1;
    int frameInterval = -1;
    int frameIntervalSpread = 0; // plus r%spread
    int loopFrames = -1;
    bool loopAfterAct = false;
    int flags = -1;
    int alpha = -1;
    int alphaSpread = 0;
    float height = -1.0f;
    int heightSteps = 0; // plus 0.04 x r%steps
    int red = -1, green = -1, blue = -1;
    ActionRule action = ActionRule::kNone;
    int a = 0, b = 0;
    int actionArg = 16;
    SoundRule soundRule = SoundRule::kNone;
    const char* sound = nullptr;
};

// clang-format off
const Row kRows[] = {
    {.selector = 0, .stem = "이팩트\\캐슬링"},
    {.selector = 1, .stem = "이팩트\\블러드러스트", .soundRule = SoundRule::kPlayerBefore, .sound = "effect\\h_blood_lust.wav"},
    {.selector = 2, .stem = "이팩트\\item_thunder"},
    {.selector = 3, .stem = "이팩트\\item_cloud"},
    {.selector = 4, .stem = "이팩트\\item_curse"},
    {.selector = 5, .stem = "이팩트\\item_zzz"},
    {.selector = 6, .stem = "이팩트\\item_rain"},
    {.selector = 7, .stem = "이팩트\\m_ef01", .frameInterval = 3, .flags = 0, .alpha = 220, .soundRule = SoundRule::kPlayerBefore, .sound = "effect\\ef_firehit.wav"},
    {.selector = 8, .stem = "이팩트\\m_ef02", .frameInterval = 4, .action = ActionRule::kDirection, .a = 8},
    {.selector = 9, .stem = "이팩트\\m_ef03", .frameInterval = 4},
    {.selector = 10, .stem = "이팩트\\m_ef04", .frameInterval = 4, .loopFrames = 1, .loopAfterAct = true},
    {.selector = 11, .stem = "이팩트\\m_ef05", .frameInterval = 4},
    {.selector = 12, .stem = "이팩트\\m_ef06", .frameInterval = 4},
    {.selector = 13, .stem = "이팩트\\m_ef07", .frameInterval = 4},
    {.selector = 14, .stem = "이팩트\\합격_"},
    {.selector = 15, .stem = "이팩트\\그림자베기", .frameInterval = 4, .action = ActionRule::kCoin, .a = 4, .b = 0},
    {.selector = 16, .stem = "이팩트\\다다미", .relPosY = -6.0f, .renderFlags = 1, .frameInterval = 6, .action = ActionRule::kFixed},
    {.selector = 17, .stem = "이팩트\\안개베기", .frameInterval = 4, .action = ActionRule::kCoin, .a = 2, .b = 0},
    {.selector = 18, .stem = "이팩트\\일섬", .relPosY = -6.0f, .frameInterval = 2, .action = ActionRule::kFixed},
    {.selector = 19, .stem = "이팩트\\화염진", .relPosY = -1.0f, .renderFlags = 1, .frameInterval = 3, .frameIntervalSpread = 5, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 20, .stem = "이팩트\\데스페라도", .frameInterval = 4, .action = ActionRule::kFixed},
    {.selector = 21, .stem = "이팩트\\라이트닝스피어", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 22, .stem = "이팩트\\블라인드스피어", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 23, .stem = "이팩트\\포이즌스피어", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 24, .stem = "이팩트\\프리징스피어", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 25, .stem = "이팩트\\플레어스피어", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 26, .stem = "이팩트\\래피드샤워", .frameInterval = 4, .action = ActionRule::kFixed},
    {.selector = 27, .stem = "이팩트\\매지컬불릿", .frameInterval = 2, .action = ActionRule::kFixed},
    {.selector = 28, .stem = "이팩트\\스프레드", .frameInterval = 4, .action = ActionRule::kDirection, .a = 28},
    {.selector = 29, .stem = "이팩트\\트래킹", .frameInterval = 2, .action = ActionRule::kFixed},
    {.selector = 30, .stem = "이팩트\\트리플액션", .frameInterval = 2, .action = ActionRule::kFixed},
    {.selector = 31, .stem = "이팩트\\어스퀘이크", .frameInterval = 4, .action = ActionRule::kFixed},
    {.selector = 32, .stem = "이팩트\\폭죽_러브", .frameInterval = 4, .action = ActionRule::kFixed, .soundRule = SoundRule::kListener, .sound = "effect\\itempokjuk.wav"},
    {.selector = 33, .stem = "이팩트\\폭죽_화이트데이", .frameInterval = 4, .action = ActionRule::kFixed, .soundRule = SoundRule::kListener, .sound = "effect\\itempokjuk.wav"},
    {.selector = 34, .stem = "이팩트\\폭죽_발렌타인", .frameInterval = 4, .action = ActionRule::kFixed, .soundRule = SoundRule::kListener, .sound = "effect\\itempokjuk.wav"},
    {.selector = 35, .stem = "이팩트\\폭죽_생일", .frameInterval = 4, .action = ActionRule::kFixed, .soundRule = SoundRule::kListener, .sound = "effect\\itempokjuk.wav"},
    {.selector = 36, .stem = "이팩트\\폭죽_크리스마스", .frameInterval = 4, .action = ActionRule::kFixed, .soundRule = SoundRule::kListener, .sound = "effect\\itempokjuk.wav"},
    {.selector = 37, .stem = "이팩트\\mobile_ef04", .frameInterval = 4, .action = ActionRule::kFixed},
    {.selector = 38, .stem = "이팩트\\mashofa", .frameInterval = 4, .action = ActionRule::kFixed, .soundRule = SoundRule::kListener, .sound = "effect\\t_에너지방출.wav"},
    {.selector = 39, .stem = "이팩트\\soule", .frameInterval = 4, .action = ActionRule::kFixed, .soundRule = SoundRule::kListener, .sound = "effect\\매직 크래쉬.wav"},
    {.selector = 50, .stem = "이팩트\\기본트랩", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 51, .stem = "이팩트\\담황색트랩", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 52, .stem = "이팩트\\암청색트랩", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 53, .stem = "이팩트\\자홍색트랩", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 54, .stem = "이팩트\\청록색트랩", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 60, .stem = "몬스터\\stapo", .relPosY = -8.0f, .relPosAfterAct = true, .frameInterval = 4, .action = ActionRule::kCoin, .a = 0, .b = 7},
    {.selector = 61, .stem = "몬스터\\Ancient_tree", .relPosY = -1.0f, .renderFlags = 5, .frameInterval = 8, .frameIntervalSpread = 3, .loopFrames = 1, .flags = 0, .alpha = 70, .alphaSpread = 71, .height = 0.4f, .heightSteps = 11, .red = 85, .green = 255, .blue = 85, .action = ActionRule::kRandom, .a = 8},
    {.selector = 63, .stem = "몬스터\\mavka_bullet", .relPosY = -12.0f, .renderFlags = 5, .frameInterval = 6, .loopFrames = 1, .flags = 0, .alpha = 255, .height = 0.7f, .red = 155, .green = 255, .blue = 155, .action = ActionRule::kRandom, .a = 8},
    {.selector = 64, .stem = "몬스터\\breeze", .relPosY = -1.0f, .renderFlags = 5, .frameInterval = 3, .loopFrames = 1, .flags = 0, .alpha = 205, .height = 2.5f, .red = 155, .green = 155, .blue = 155, .action = ActionRule::kFixed},
    {.selector = 65, .stem = "몬스터\\breeze", .relPosY = -1.0f, .renderFlags = 5, .frameInterval = 2, .loopFrames = 1, .flags = 0, .alpha = 205, .height = 2.5f, .red = 155, .green = 155, .blue = 155, .action = ActionRule::kFixed, .a = 4},
    {.selector = 70, .stem = "이팩트\\거스트", .loopFrames = 1},
    {.selector = 71, .stem = "이팩트\\블래스트", .loopFrames = 1},
    {.selector = 72, .stem = "이팩트\\아쿠아플레이", .loopFrames = 1},
    {.selector = 73, .stem = "이팩트\\업히벌", .loopFrames = 1},
    {.selector = 74, .stem = "이팩트\\와일드스톰", .loopFrames = 1},
    {.selector = 75, .stem = "이팩트\\칠리에어", .loopFrames = 1},
    {.selector = 76, .stem = "이팩트\\커즈드소일", .loopFrames = 1},
    {.selector = 77, .stem = "이팩트\\쿨러", .loopFrames = 1},
    {.selector = 78, .stem = "이팩트\\트로픽", .loopFrames = 1},
    {.selector = 79, .stem = "이팩트\\파이로테크닉", .loopFrames = 1},
    {.selector = 80, .stem = "이팩트\\페트롤로지", .loopFrames = 1},
    {.selector = 81, .stem = "이팩트\\히터", .loopFrames = 1},
    {.selector = 82, .stem = "이팩트\\silent_brz", .frameInterval = 4, .loopFrames = 1},
    {.selector = 83, .stem = "이팩트\\magma_flow", .frameInterval = 4, .loopFrames = 0},
    {.selector = 84, .stem = "이팩트\\icemine", .relPosY = -1.0f, .renderFlags = 1, .frameInterval = 10, .loopFrames = 1},
    {.selector = 85, .stem = "이팩트\\icemine_", .relPosY = -1.0f, .renderFlags = 1, .frameInterval = 10, .loopFrames = 0, .action = ActionRule::kFixed, .actionArg = 10},
    {.selector = 86, .stem = "이팩트\\RK_DRAGONBREATH_WATER", .frameInterval = 4},
    {.selector = 87, .stem = "이팩트\\wideweb", .frameInterval = 4},
    {.selector = 88, .stem = "이팩트\\burnt", .frameInterval = 4, .loopFrames = 1},
    {.selector = 90, .stem = "이팩트\\그라운드드리프트", .relPosY = -1.0f, .renderFlags = 1, .loopFrames = 1, .action = ActionRule::kFixed},
    {.selector = 91, .stem = "이팩트\\나뭇잎_완성", .relPosY = -4.0f, .frameInterval = 4, .loopFrames = 1},
    {.selector = 92, .stem = "이팩트\\메비우스이펙트", .relPosY = -4.0f, .frameInterval = 4, .loopFrames = 1},
    {.selector = 93, .stem = "이팩트\\Cons_Of_Poison", .frameInterval = 4, .loopFrames = 1},
    {.selector = 94, .stem = "이팩트\\Black_Thunder\\Black_Thunder", .relPosY = -4.0f, .frameInterval = 4, .loopFrames = 1},
    {.selector = 95, .stem = "이팩트\\Black_Thunder\\Black_Thunder_Dark", .relPosY = -4.0f, .frameInterval = 4, .loopFrames = 1},
    {.selector = 96, .stem = "이팩트\\Barmund_Magic_Circle\\Angel_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 97, .stem = "이팩트\\Barmund_Magic_Circle\\Animal_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 98, .stem = "이팩트\\Barmund_Magic_Circle\\Devil_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 99, .stem = "이팩트\\Barmund_Magic_Circle\\Dragon_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 100, .stem = "이팩트\\Barmund_Magic_Circle\\Fish_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 101, .stem = "이팩트\\Barmund_Magic_Circle\\Human_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 102, .stem = "이팩트\\Barmund_Magic_Circle\\Insect_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 103, .stem = "이팩트\\Barmund_Magic_Circle\\Nothing_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 104, .stem = "이팩트\\Barmund_Magic_Circle\\Plant_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
    {.selector = 105, .stem = "이팩트\\Barmund_Magic_Circle\\Undead_Magic_Circle", .renderFlags = 13, .frameInterval = 4, .loopFrames = 1},
};
// clang-format on

const Row* Find(int selector)
{
    for (const Row& row : kRows)
        if (row.selector == selector)
            return &row;
    return nullptr;
}

// The action of a quarter of the heading (0..89, 90..179, 180..269, 270..359).
int DirectionAction(int selector, int seen)
{
    static constexpr int kSpread[4] = {0, 3, 2, 1};
    static constexpr int kWide[4] = {0, 6, 4, 2};
    const int quarter = seen / 90;
    return selector == 28 ? kWide[quarter] : kSpread[quarter];
}

} // namespace sprite_effect_table

void CVelEffect::ProcessHBloodLust(uint8_t selector)
{
    using namespace sprite_effect_table;
    FollowMaster();
    // A restart shows the sprite again; the duration stays.
    if (m_frame == kRestartFrame)
        m_frame = 0;
    if (m_frame != (selector == kLateSelector ? kLateFrame : 0))
        return;
    const Row* row = Find(selector);
    if (!row)
        return;
    CEffectPrim* prim = LaunchEffectPrim(5, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    prim->duration = m_duration;
    prim->relPos.y = 0.0f;
    prim->renderFlags |= 0x200;
    prim->flags |= 0x200;
    prim->frameInterval = 2;
    prim->loopFrames = 0;
    prim->alphaSpeed = 0.0f;
    if (row->relPosY < 0.0f && !row->relPosAfterAct)
        prim->relPos.y = row->relPosY;
    if (row->renderFlags >= 0)
        prim->renderFlags = row->renderFlags;
    if (row->loopFrames >= 0 && !row->loopAfterAct)
        prim->loopFrames = static_cast<uint8_t>(row->loopFrames);
    if (row->frameInterval >= 0)
        prim->frameInterval =
            row->frameInterval + (row->frameIntervalSpread > 0 ? R(row->frameIntervalSpread) : 0);
    if (row->flags >= 0)
        prim->flags = static_cast<uint32_t>(row->flags);
    if (row->alpha >= 0)
        prim->alpha = static_cast<float>(row->alpha + (row->alphaSpread > 0 ? R(row->alphaSpread) : 0));
    if (row->height >= 0.0f)
        prim->height =
            row->height + (row->heightSteps > 0 ? 0.04f * static_cast<float>(R(row->heightSteps)) : 0.0f);
    if (row->red >= 0)
    {
        prim->red = row->red;
        prim->green = row->green;
        prim->blue = row->blue;
    }
    if (row->soundRule == SoundRule::kPlayerBefore)
        PlayEffectSound(row->sound);
    const std::string stem = platform::AcpLiteral(row->stem);
    prim->SetSpr((stem + ".spr").c_str());
    prim->SetAct((stem + ".act").c_str());
    if (row->loopAfterAct)
        prim->loopFrames = static_cast<uint8_t>(row->loopFrames);
    if (row->relPosAfterAct)
        prim->relPos.y = row->relPosY;
    switch (row->action)
    {
    case ActionRule::kNone:
        break;
    case ActionRule::kFixed:
        prim->SetAction(row->a, row->actionArg, 1);
        break;
    case ActionRule::kCoin:
        prim->SetAction(R(2) == 0 ? row->a : row->b, row->actionArg, 1);
        break;
    case ActionRule::kRandom:
        prim->SetAction(R(row->a), row->actionArg, 1);
        break;
    case ActionRule::kDirection:
    {
        const int camera = static_cast<int>(CEffectEnvironment::Current().GetCameraLongitude());
        int seen = static_cast<int16_t>(Direction(m_targetPos, position) + camera) % 360;
        if (seen < 0)
            seen += 360;
        prim->SetAction(DirectionAction(selector, seen), row->actionArg, 1);
        break;
    }
    }
    if (row->soundRule == SoundRule::kListener)
        PlayListenerSound(row->sound);
    prim->ResetSegments();
}
