#include "effect/launcher/CLauncherCaseTable.h"

#include "effect/launcher/CLauncherRowText.h"
#include "effect/launcher/routines/CLauncherRoutines.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace launcher_case_rows
{

using Step = SLauncherStep;
using Row = CLauncherCaseTable::Row;
using Steps = std::vector<SLauncherStep>;

// ---- Step builders ------------------------------------------------------------------

Step Follow()
{
    return Step{};
}

Step Sound(const char* file, float height = 0.0f)
{
    Step step;
    step.kind = Step::kSound;
    step.text = file;
    step.a = height;
    return step;
}

Step ListenerSound(const char* file, float height = 0.0f)
{
    Step step = Sound(file, height);
    step.kind = Step::kListenerSound;
    return step;
}

Step OneInSound(int chances, const char* file, float height)
{
    Step step = Sound(file, height);
    step.kind = Step::kOneInSound;
    step.b = static_cast<float>(chances);
    return step;
}

Step HitSound()
{
    Step step;
    step.kind = Step::kHitSound;
    return step;
}

Step Quake(int kind)
{
    Step step;
    step.kind = Step::kQuake;
    step.a = static_cast<float>(kind);
    return step;
}

Step Str(float x = 0.0f, float y = -80.0f, float z = 0.0f)
{
    Step step;
    step.kind = Step::kStr;
    step.a = x;
    step.b = y;
    step.c = z;
    return step;
}

Step StrThen(Step::OnFalse onFalse)
{
    Step step = Str();
    step.onFalse = onFalse;
    return step;
}

Step StrOnTarget()
{
    Step step = Str();
    step.kind = Step::kStrOnTarget;
    return step.Arrowed();
}

Step Call(const char* routine)
{
    Step step;
    step.kind = Step::kCall;
    step.text = routine;
    return step;
}

// The part of the id's case written as code (CVelEffect::RunCodedCase).
Step Coded()
{
    Step step;
    step.kind = Step::kCoded;
    return step;
}

Step DurationUntilEnd()
{
    Step step;
    step.kind = Step::kDurationUntilEnd;
    return step;
}

// A sound on one frame, with the follow that comes right before it.
Steps FollowSound(int frame, const char* file, float height = 0.0f)
{
    return {Follow().At({frame}), Sound(file, height).At({frame})};
}

// Steps, then one more.
Steps Then(Steps steps, const Step& last)
{
    steps.push_back(last);
    return steps;
}

// The sound-cue pattern: the cues, then the animation's step, whose result ends the case.
Steps Cue(std::initializer_list<Step> cues)
{
    Steps steps(cues);
    steps.push_back(Str().Arrowed());
    return steps;
}

// The id's own routine (ProcessEffect30 for 30), with one int argument or none (-1).
Step OwnCall(int argument)
{
    Step step = Call(nullptr);
    step.a = static_cast<float>(argument);
    return step;
}

// The routine rows whose steps are no more than calls: each call is kept as its text.
std::vector<Row> CallRows(std::initializer_list<int> ids, const char* call, bool arrowed)
{
    return {Row{std::vector<int>(ids), {arrowed ? Call(call).Arrowed() : Call(call)}}};
}

void Append(std::vector<Row>& rows, std::vector<Row> more)
{
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

std::vector<int> Span(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> ids;
    for (const auto& part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

// ---- The main table (ids 0 to 490) -----------------------------------------------------

std::vector<Row> BuildMain()
{
    std::vector<Row> rows = {
        // The sound-cue routines over the animation.
        {{30}, Cue({Sound("effect\\magician_thunderstorm.wav").At({0})})},
        {{41}, Cue({Sound("effect\\EF_Angelus.wav").At({0})})},
        {{65}, Cue({Sound("effect\\thief_invenom.wav").At({0})})},
        {{66}, Cue({Sound("effect\\Acolyte_cure.wav").At({0})})},
        {{67}, Cue({Sound("effect\\swordman_provoke.wav").At({5, 30})})},
        {{68}, Cue({Sound("effect\\st_mvp.wav").At({0})})},
        {{69}, Cue({Sound("effect\\hunter_skidtrap.wav").At({0})})},
        {{75}, Cue({Sound("effect\\priest_gloria.wav", 1.0f).At({0})})},
        {{76}, Cue({Sound("effect\\priest_magnificat.wav").At({0})})},
        {{77}, Cue({Sound("effect\\priest_resurrection.wav").At({0})})},
        {{78}, Cue({Sound("effect\\priest_recovery.wav").At({0})})},
        {{83}, Cue({Sound("effect\\priest_sanctuary.wav").At({0})})},
        {{84}, Cue({Sound("effect\\priest_impositio.wav").At({60})})},
        {{85}, Cue({Sound("effect\\priest_lexaeterna.wav").At({15})})},
        {{87}, Cue({Sound("effect\\priest_lexdivina.wav").At({0, 20, 35, 60, 70})})},
        {{88}, Cue({Sound("effect\\priest_suffragium.wav").At({0})})},
        {{90},
         Cue({Sound("effect\\wizard_meteo.wav").At({0}), Sound("effect\\hunter_blastmine.wav").At({0, 10}),
              Sound("effect\\wizard_meteo.wav").At({20, 50, 80, 100, 130, 140, 180, 200}),
              Quake(0).At({50, 100, 150, 200, 250})})},
        {{91}, Cue({Sound("effect\\priest_benedictio.wav").At({0})})},
        {{92}, Cue({Sound("effect\\wizard_meteor.wav").At({0}), Quake(0).At({40})})},
        {{95}, Cue({OneInSound(12, "effect\\wizard_quagmire.wav", -100.0f).At({0})})},
        {{96}, Cue({Sound("effect\\wizard_fire_pillar_a.wav").At({75})})},
        {{97}, Cue({Sound("effect\\wizard_fire_pillar_b.wav").At({0})})},
        {{101}, Cue({Sound("effect\\black_weapon_repair_a.wav").At({20, 55})})},
        {{102}, Cue({Sound("effect\\wizard_fire_pillar_b.wav").At({30}), Quake(0).At({35})})},
        {{103}, Cue({Sound("effect\\black_weapon_perfection.wav").At({0})})},
        {{104},
         Cue({Sound("effect\\black_maximize_power_circle.wav").At({0}),
              Sound("effect\\black_maximize_power_sword.wav").At({40, 47}),
              Sound("effect\\black_maximize_power_sword_bic.wav").At({65})})},
        {{106}, Cue({Sound("effect\\hunter_blastmine.wav").At({20})})},
        {{107}, Cue({Sound("effect\\hunter_claymoretrap.wav").At({0})})},
        {{108}, Cue({Sound("effect\\hunter_freezingtrap.wav").At({0})})},
        {{111}, Cue({Sound("effect\\hunter_springtrap.wav").At({0})})},
        {{112},
         Cue({Sound("effect\\priest_kyrie_eleison_a.wav").At({0}),
              Sound("effect\\priest_kyrie_eleison_b.wav").At({15})})},
        {{113}, Cue({Sound("effect\\priest_magnus.wav", 1.0f).At({0})})},
        {{124, 127}, Cue({Sound("effect\\assasin_poisonreact.wav").At({0})})},
        {{129}, Cue({Sound("effect\\assasin_venomsplasher.wav").At({10})})},
        {{131}, Cue({Sound("effect\\knight_autocounter.wav").At({0})})},
        {{153}, Cue({Sound("effect\\ac_concentration.wav").At({0})})},
        {{154}, Cue({Sound("effect\\bs_refinesuccess.wav").At({15})})},
        {{155}, Cue({Sound("effect\\bs_refinefailed.wav").At({5})})},
        {{23, 195}, Cue({})},
        {{49}, Cue({HitSound().At({0})})},
        {{183}, Cue({Call("ProcessEffect1(1)").At({0}), Quake(1).At({3, 7, 9})})},
        {{185}, {StrOnTarget()}},
        // The routine sets the duration to 9999 and is meant to end with its animation's
        // passes: its result ends the effect.
        {{130, 250},
         {DurationUntilEnd().At({0}), Sound("effect\\knight_twohandquicken.wav").At({0}), Str().Arrowed()}},
        {{133, 134}, {StrThen(Step::kEndFrames)}},
        {{145}, {StrThen(Step::kRewind)}},
        // The animation alone.
        {{25, 29, 251}, {Str().Arrowed()}},
        {{136, 391, 406, 407}, {Str()}},
        {Join({{52, 64, 70, 109, 110, 126, 135, 139, 141, 143, 144},
               Span(146, 152),
               Span(156, 158),
               Span(167, 169),
               {181, 182},
               Span(186, 194),
               {197, 199, 213, 214, 235, 268}}),
         {Str().Arrowed()}},
        // Timed sounds before the animation.
        {{204, 205, 206, 207, 210}, Then(FollowSound(0, "_heal_effect.wav", -80.0f), Str().Arrowed())},
        {{208, 209, 211}, Then(FollowSound(0, "effect\\흡기.wav", -80.0f), Str().Arrowed())},
        {{234}, Then(FollowSound(0, "effect\\sage_spell breake.wav"), Str().Arrowed())},
        {{245}, {ListenerSound("effect\\cru_holy cross.wav").At({0}), Str().Arrowed()}},
        {{255, 256, 257, 258}, Then(FollowSound(10, "_enemy_hit_wind1.wav", -150.0f), Str().Arrowed())},
        {{269, 270, 271, 272}, Then(FollowSound(6, "effect\\복호격.wav"), Str().Arrowed())},
        {{273}, Then(FollowSound(0, "effect\\mon_연환.wav"), Str().Arrowed())},
        {{244}, {Str(), Call("ProcessSageMagicRod()")}},
        {{390}, Then(FollowSound(0, "effect\\black_overthrust.wav"), Str())},
        {{440}, Then(FollowSound(0, "effect\\아숨프티오.wav"), Str())},
        {{248}, {Call("ProcessEffect248(\"effect\\ring_yellow.tga\", 0)"), Str().Arrowed()}},
        // Casting rings.
        {{12},
         {Follow(), Sound("effect\\EF_BeginSpell.wav").At({0}),
          Call("ProcessEffect12(45, \"effect\\ring_yellow.tga\", 1)").At({0}),
          Call("ProcessEffect12(25, \"effect\\ring_yellow.tga\", 1)").At({0})}},
        {{58},
         {Follow(), Sound("effect\\EF_BeginSpell.wav").At({0}),
          Call("ProcessEffect12(45, \"effect\\ring_white.tga\", 0)").At({0}),
          Call("ProcessEffect12(25, \"effect\\ring_white.tga\", 0)").At({0})}},
        {{54},
         {Follow(), Sound("effect\\EF_BeginSpell.wav").At({0}),
          Call("ProcessEffect54(\"effect\\ring_blue.tga\", 2)").At({0})}},
        {{55},
         {Follow(), Sound("effect\\EF_BeginSpell.wav").At({0}),
          Call("ProcessEffect54(\"effect\\ring_yellow.tga\", 1)").At({0})}},
        {{56},
         {Follow(), Sound("effect\\EF_BeginSpell.wav").At({0}),
          Call("ProcessEffect54(\"effect\\Magic_Green.tga\", 33)").At({0})}},
        {{59},
         {Follow(), Sound("effect\\EF_BeginSpell.wav").At({0}),
          Call("ProcessEffect54(\"effect\\Magic_Violet.tga\", 33)").At({0})}},
        {{57},
         {Follow(), Sound("effect\\EF_BeginSpell.wav").At({0}),
          Call("ProcessEffect54(\"effect\\ring_yellow.tga\", 0)").At({0})}},
        {{172}, {Call("ProcessEffect54(\"effect\\ring_black.tga\", 3)").At({0})}},
        {{173}, {Call("ProcessEffect54(\"effect\\ring_red.tga\", 3)").At({0})}},
        {{174}, {Call("ProcessEffect54(\"effect\\ring_blue.tga\", 3)").At({0})}},
        {{175}, {Call("ProcessEffect54(\"effect\\ring_yellow.tga\", 3)").At({0})}},
        {{176}, {Call("ProcessEffect54(\"effect\\ring_jadu.tga\", 3)").At({0})}},
        {{177}, {Call("ProcessEffect54(\"effect\\ring_brown.tga\", 3)").At({0})}},
        {{178}, {Call("ProcessEffect54(\"effect\\ring_white.tga\", 3)").At({0})}},
        {{179}, {Call("ProcessEffect54(\"effect\\ring_purple.tga\", 3)").At({0})}},
        // Cases that do nothing; the frame is counted.
        {{105, 161, 198, 443, 489, 490}, {}},
    };
    // Routine rows: calls with fixed arguments.
    Append(rows, CallRows({1}, "ProcessEffect1(0)", false));
    Append(rows, CallRows({10}, "ProcessEffect10()", true));
    Append(rows, CallRows({13}, "ProcessEffect13()", true));
    Append(rows, CallRows({40}, "ProcessEffect40()", true));
    Append(rows, CallRows({86}, "ProcessEffect86()", true));
    Append(rows, CallRows({89}, "ProcessEffect89()", true));
    Append(rows, CallRows({170}, "ProcessEffect170()", true));
    Append(rows, CallRows({220}, "ProcessEffect220()", true));
    Append(rows, CallRows({246}, "ProcessEffect246()", true));
    Append(rows, CallRows({451}, "ProcessEffect15(1)", false));
    Append(rows, CallRows({452}, "ProcessEffect94(1)", false));
    Append(rows, CallRows({20, 125}, "ProcessEffect20(0)", false));
    Append(rows, CallRows({180, 184}, "ProcessEffect180()", false));
    Append(rows, CallRows({200, 397}, "ProcessEffect200(\"effect\\ring_blue.tga\", 0)", false));
    Append(rows, CallRows({201, 398}, "ProcessEffect201(\"effect\\pikapika2.bmp\", 0)", false));
    Append(rows, CallRows({202}, "ProcessFreezingCircle(0)", false));
    Append(rows, CallRows({203}, "ProcessEffect203(1, 0)", false));
    Append(rows, CallRows({254}, "ProcessEffect203(4, 0)", false));
    Append(rows, CallRows({455}, "ProcessEffect203(2, 1)", false));
    Append(rows, CallRows({216}, "ProcessEffect216(3)", false));
    Append(rows, CallRows({221}, "LaunchColumn(1.0, 50)", false));
    Append(rows, CallRows({222}, "ProcessEffect222(\"effect\\ring_black.tga\")", false));
    Append(rows, CallRows({252}, "ProcessEffect222(\"effect\\ring_yellow.tga\")", false));
    Append(rows, CallRows({228}, "ProcessRcoin(0)", false));
    Append(rows, CallRows({232}, "ProcessEffect232(0)", false));
    Append(rows, CallRows({249}, "ProcessCruShieldBoomerang249(\"effect\\shield_boomerang.bmp\")", false));
    Append(rows, CallRows({261}, "ProcessEffect261(\"effect\\ring_yellow.tga\", 0)", false));
    Append(rows, CallRows({265}, "ProcessBlueIvy265()", false));
    Append(rows, CallRows({412}, "ProcessBlueIvy412()", false));
    Append(rows, CallRows({267}, "ProcessEffect267(0)", false));
    Append(rows, CallRows({283}, "ProcessEffect283(\"effect\\safeline.bmp\", 0)", false));
    Append(rows, CallRows({295}, "ProcessEffect295(1)", false));
    Append(rows, CallRows({296}, "ProcessEffect295(0)", false));
    Append(rows, CallRows({405}, "ProcessEffect318(\"effect\\ring_white.tga\", 2)", false));
    Append(rows, CallRows({410}, "ProcessEffect410(\"effect\\alpha_center.tga\", 0)", false));
    Append(rows, CallRows({416}, "ProcessEffect416(\"effect\\emp shock.tga\")", false));
    Append(rows, CallRows({418}, "ProcessEffect418(2, 2)", false));
    Append(rows, CallRows({485}, "ProcessEffect418(2, 1)", false));
    Append(rows, CallRows({486}, "ProcessEffect418(2, 0)", false));
    Append(rows, CallRows({428}, "ProcessEffect428(0)", false));
    Append(rows, CallRows({431}, "ProcessEffect428(3)", false));
    Append(rows, CallRows({434}, "ProcessEffect428(1)", false));
    Append(rows, CallRows({436}, "ProcessEffect436(\"effect\\white02.bmp\")", false));
    Append(rows, CallRows({456}, "ProcessIncAgility456(0)", false));
    Append(rows, CallRows({487}, "ProcessEffect487(\"effect\\ring_black.tga\")", false));
    for (int id : {15, 27, 79, 93, 94, 119, 138, 453, 454})
        rows.push_back(Row{{id}, {OwnCall(0)}});
    for (int id : Join({{0},
                        Span(2, 9),
                        {11, 14},
                        Span(16, 18),
                        {21, 22, 24, 26, 28},
                        Span(31, 33),
                        Span(36, 38),
                        {42, 43, 45, 46, 48, 51},
                        Span(60, 62),
                        Span(72, 74),
                        Span(80, 82),
                        Span(98, 100),
                        Span(114, 117),
                        {120, 122, 123, 128, 132, 137, 142},
                        Span(162, 164),
                        {166, 215, 217, 224, 297, 441}}))
        rows.push_back(Row{{id}, {OwnCall(-1)}});
    // 475 to 484 run ProcessEffect334 with 1 to 10.
    for (int id : Span(475, 484))
    {
        Step step = Call("ProcessEffect334");
        step.a = static_cast<float>(id - 474);
        rows.push_back(Row{{id}, {step}});
    }
    return rows;
}

// ---- The high range (ids from 491) ------------------------------------------------------

// At frame 0 (or the frame given): follow, sound; then the animation whose result ends
// the case.
Steps FollowSoundStr(const char* file, int frame = 0)
{
    return Then(FollowSound(frame, file), Str().Arrowed());
}

std::vector<Row> BuildHigh()
{
    return {
        {{491, 492, 507, 508, 646, 649, 670, 699, 704, 705, 706, 709, 721, 731, 987, 988, 1006}, {Str()}},
        {{569, 603, 717, 959, 960, 964, 965, 966, 967, 975, 1019, 1020, 1021, 1029, 1031, 1033, 1055},
         {Str().Arrowed()}},
        {{1040}, {Str(0.0f, 40.0f, 0.0f).Arrowed()}},
        {{1048}, {Str(0.0f, 0.0f, 0.0f).Arrowed()}},
        {{1050}, {Str(0.0f, -25.0f, 0.0f).Arrowed()}},
        {{1057}, {Coded().Arrowed()}},
        {{565}, FollowSoundStr("effect\\h_moonlight_1.wav")},
        {{566}, FollowSoundStr("effect\\h_moonlight_2.wav")},
        {{567}, FollowSoundStr("effect\\h_moonlight_3.wav")},
        {{568}, FollowSoundStr("levelup.wav")},
        {Span(593, 598), FollowSoundStr("_heal_effect.wav")},
        {{608}, FollowSoundStr("_heal_effect.wav", 45)},
        {{609}, FollowSoundStr("caramel_die.wav", 50)},
        {{1015}, FollowSoundStr("effect\\p_success.wav")},
        {{1016, 1017, 1018}, FollowSoundStr("effect\\p_failed.wav")},
        {{1042}, Cue({Sound("effect\\all_full_throttle.wav").At({0})})},
        {{1043}, Cue({Sound("effect\\sr_flashcombo.wav").At({0})})},
        {{1044}, Cue({Sound("effect\\rk_luxanima.wav").At({0})})},
        {{1046}, Cue({Sound("effect\\so_elemental_shield.wav").At({0})})},
        {{1047}, Cue({Sound("effect\\ab_offertorium.wav").At({0})})},
        {{1049}, Cue({Sound("effect\\gn_illusiondoping.wav").At({0})})},
        {{635}, Then(FollowSound(0, "effect\\폭염룡.wav"), Str())},
        {{636}, Then(FollowSound(0, "effect\\빙정락.wav"), Str())},
        {{677}, Then(FollowSound(1, "effect\\wideb.wav"), Str())},
        {{668}, {Follow().At({1}), Sound("effect\\dragonfear.wav").At({1}), Quake(0).At({1}), Str()}},
        {{669},
         {Follow().At({1}), Sound("effect\\wideb.wav").At({1}), Call("ProcessEffect669(1, 255, 0, 0)"),
          Str()}},
        {{708}, {Sound("effect\\wizard_stormgust.wav").At({0}), Str()}},
        {{727}, {Follow(), Sound("crimson_r.wav").At({1}), Str()}},
        {{728}, {Follow(), Sound("hell_in.wav").At({1}), Str()}},
        {{734}, {Follow(), Sound("chainlight.wav").At({1}), Str()}},
        {{745}, {Follow(), Sound("aimed.wav").At({1}), Str()}},
        {{746}, {Follow(), Sound("arrowstorm.wav").At({1}), Str()}},
        {{747, 748}, {Follow(), Sound("lauagnus.wav").At({1}), Str()}},
        {{749}, {Follow(), Str()}},
        {{926}, {StrThen(Step::kRewind)}},
        {{795}, Cue({Sound("effect\\wizard_fire_pillar_b.wav").At({30}), Quake(0).At({35})})},
    };
}

using Index = CLauncherCaseTable::Index;

// A row that calls a routine not built would draw nothing: such a table is refused.
void RefuseUnbuiltCalls(const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        for (const Step& step : row.steps)
        {
            if (step.kind != Step::kCall)
                continue;
            std::vector<std::string> names;
            if (step.text)
                names.emplace_back(std::string(step.text).substr(0, std::string(step.text).find('(')));
            else
                for (int id : row.ids)
                    names.push_back("ProcessEffect" + std::to_string(id));
            for (const std::string& name : names)
                if (!CLauncherRoutines::IsBuilt(name))
                    throw std::logic_error("launcher case of id " + std::to_string(row.ids.front()) +
                                           " calls the routine " + name + ", which does not exist");
        }
}

Index MakeIndex(std::vector<Row> rows)
{
    RefuseUnbuiltCalls(rows);
    Index index;
    index.rows = std::move(rows);
    for (size_t i = 0; i < index.rows.size(); ++i)
        for (int id : index.rows[i].ids)
            index.byId.emplace(id, i); // the first row of an id holds
    return index;
}

// The rows built as steps, then those written as text.
std::vector<Row> WithText(std::vector<Row> rows, CLauncherCaseTable::Table table)
{
    Append(rows, CLauncherRowText::Parse(CLauncherCaseTable::RowText(table)));
    return rows;
}

} // namespace launcher_case_rows

const CLauncherCaseTable::Index& CLauncherCaseTable::IndexOf(Table table)
{
    using namespace launcher_case_rows;
    static const Index main = MakeIndex(WithText(BuildMain(), kMain));
    static const Index low = MakeIndex(WithText({}, kLow));
    static const Index high = MakeIndex(WithText(BuildHigh(), kHigh));
    switch (table)
    {
    case kMain:
        return main;
    case kLow:
        return low;
    default:
        return high;
    }
}

const std::vector<SLauncherStep>* CLauncherCaseTable::Find(Table table, int effectId)
{
    const Index& index = IndexOf(table);
    const auto found = index.byId.find(effectId);
    return found == index.byId.end() ? nullptr : &index.rows[found->second].steps;
}

bool CLauncherCaseTable::IsInvalidMainId(int effectId)
{
    return effectId == 19 || effectId == 243;
}
