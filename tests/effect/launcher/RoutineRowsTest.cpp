#include "effect/launcher/CLauncherCaseTable.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/CLauncherRoutines.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"
#include "tests/effect/launcher/CLauncherCaseTableAccess.h"
#include "tests/effect/launcher/LauncherTestRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// What an effect id's case must call: the routine, its arguments as written (one text a
// call, in order) and the frame whose calls are compared. Only the calls of that routine
// count, so a case may call other routines around it.
struct RoutineRow
{
    int id;
    std::string routine;
    std::vector<std::string> calls;
    int frame = 0;
};

// A call as the routine table reads it: numbers in one form, texts quoted as written.
std::string Canonical(const std::string& call)
{
    std::string name;
    CLauncherRoutines::Args args;
    if (!CLauncherRoutines::ParseCall(call, name, args))
        return "unreadable: " + call;
    std::string out = name + "(";
    for (int i = 0; i < args.Count(); ++i)
    {
        const auto& value = args.values[static_cast<size_t>(i)];
        if (i != 0)
            out += ", ";
        if (value.isText)
        {
            out += "\"" + value.text + "\"";
        }
        else
        {
            char number[32];
            std::snprintf(number, sizeof number, "%g", value.number);
            out += number;
        }
    }
    return out + ")";
}

class RoutineRowsTest : public ::testing::Test
{
protected:
    // The calls of `routine` that the case of `id` makes on `frame`, canonical.
    std::vector<std::string> CallsOf(int id, const std::string& routine, int frame)
    {
        rig.env.durations[id] = 100000;
        rig.calls.clear();
        CVelEffect* effect = rig.Launch(id);
        if (effect == nullptr)
            return {"no effect"};
        std::vector<std::string> out;
        for (int f = 0; f <= frame; ++f)
        {
            rig.calls.clear();
            const bool kept = effect->OnProcess();
            if (f == frame)
                for (const std::string& line : rig.calls)
                {
                    // "<id> f<frame> <call>"
                    const std::string call = line.substr(line.find(' ', line.find(' ') + 1) + 1);
                    if (call.compare(0, routine.size() + 1, routine + "(") == 0)
                        out.push_back(Canonical(call));
                }
            if (!kept)
                break;
        }
        return out;
    }

    void Check(const std::vector<RoutineRow>& rows)
    {
        for (const RoutineRow& row : rows)
        {
            std::vector<std::string> expected;
            for (const std::string& args : row.calls)
                expected.push_back(Canonical(row.routine + "(" + args + ")"));
            EXPECT_EQ(CallsOf(row.id, row.routine, row.frame), expected) << "effect " << row.id;
        }
    }

    LauncherTestRig rig;
};

std::vector<std::string> Times(int count, std::initializer_list<std::string> group)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.insert(out.end(), group.begin(), group.end());
    return out;
}

using IdPairs = std::initializer_list<std::pair<int, int>>;
using IdTriples = std::initializer_list<std::tuple<int, int, int>>;

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The rings and pillars, the ring-segment launches, slashes and lines, the kind-chosen
// launches, letters and icons, billboards, ambient fields, sprays and coins.
std::vector<RoutineRow> CastingAndFieldRows()
{
    std::vector<RoutineRow> rows;
    const auto ringPair = [&rows](int id, const std::string& texture, int code)
    {
        rows.push_back({id,
                        "ProcessEffect12",
                        {"45, " + Quoted(texture) + ", " + std::to_string(code),
                         "25, " + Quoted(texture) + ", " + std::to_string(code)}});
    };
    ringPair(12, "effect\\ring_yellow.tga", 1);
    ringPair(58, "effect\\ring_white.tga", 0);
    rows.push_back(
        {1418, "ProcessEffect12", {R"(45, "effect\new_comet\new_comet_cast_ring\ring_rainbow.tga", 20)"}});
    rows.push_back({1556,
                    "ProcessEffect12",
                    {R"(45, "effect\ring_blue.tga", 20)", R"(25, "effect\ring_blue.tga", 21)"}});
    ringPair(1560, "effect\\ring_white.tga", 22);
    ringPair(1565, "effect\\ring_yellow.tga", 23);
    const int whiteIds[] = {1677, 1872, 1876, 1963, 1986, 1998, 2240, 2249, 2255};
    const int whiteCodes[] = {31, 42, 43, 45, 46, 47, 48, 49, 50};
    for (int i = 0; i < 9; ++i)
        ringPair(whiteIds[i], "effect\\ring_white.tga", whiteCodes[i]);
    ringPair(1923, "effect\\ring_red.tga", 44);
    rows.push_back({1932, "ProcessEffect12", {R"(90, "effect\new_pramen\ring_blue.tga", 5)"}});
    ringPair(1902, "effect\\new_abr_mother\\abr_mother.tga", 0);
    ringPair(1910, "effect\\new_abr_infinity\\ring_infinty.tga", 0);
    ringPair(1918, "effect\\new_d_cannon\\ABR_DUAL_CANNON.tga", 0);
    ringPair(1938, "effect\\new_battle_w\\ABR_BATTLE_WARIOR.tga", 0);
    ringPair(1959, "effect\\pneumaticusprocella\\pneumaticusprocella_cast\\ring_yellow.tga", 0);
    ringPair(2367, "effect\\ring_yellow.tga", 0);
    rows.push_back({367, "ProcessEffect367", {""}});
    rows.push_back({441, "ProcessEffect441", {""}});
    rows.push_back({342, "ProcessEffect342", {R"("effect\ring_red.tga")"}});
    rows.push_back({564, "ProcessEffect342", {R"("effect\ring_red.tga")"}});
    rows.push_back({454, "ProcessEffect454", {"0"}});
    rows.push_back({826, "ProcessEffect454", {"2"}});
    const auto pillar = [&rows](int id, const std::string& texture, int code) {
        rows.push_back({id, "ProcessEffect54", {Quoted(texture) + ", " + std::to_string(code)}});
    };
    pillar(54, "effect\\ring_blue.tga", 2);
    pillar(55, "effect\\ring_yellow.tga", 1);
    pillar(56, "effect\\Magic_Green.tga", 33);
    pillar(57, "effect\\ring_yellow.tga", 0);
    pillar(59, "effect\\Magic_Violet.tga", 33);
    const char* const pillarColours[] = {"black", "red",   "blue",  "yellow",
                                         "jadu",  "brown", "white", "purple"};
    for (int i = 0; i < 8; ++i)
        pillar(172 + i, std::string("effect\\ring_") + pillarColours[i] + ".tga", 3);
    pillar(1449, "effect\\new_jackfrost\\ring_ice.tga", 2);
    pillar(1664, "effect\\ring_yellow.tga", 33);
    pillar(1709, "effect\\new_earthdrive\\ring_brown.tga", 33);

    // Ring-segment launches.
    rows.push_back(
        {374, "ProcessEffect374", {R"("effect\alpha_down.tga", 0)", R"("effect\alpha_down.tga", 1)"}});
    for (int id : {715, 716})
        rows.push_back(
            {id, "ProcessEffect374", {R"("effect\ring_blue.tga", 10)", R"("effect\ring_blue.tga", 11)"}});
    rows.push_back(
        {802, "ProcessEffect374", {R"("effect\alpha_down.tga", 20)", R"("effect\alpha_down.tga", 21)"}});
    rows.push_back({438, "ProcessEffect438", {R"("effect\cloud11.tga")"}});
    rows.push_back({437, "ProcessEffect437", {R"("effect\ring_blue.tga")"}});
    rows.push_back({487, "ProcessEffect487", {R"("effect\ring_black.tga")"}});
    rows.push_back({537, "ProcessFireWall", {R"("effect\ring_black.tga", 33)"}});
    rows.push_back({222, "ProcessEffect222", {R"("effect\ring_black.tga")"}});
    rows.push_back({252, "ProcessEffect222", {R"("effect\ring_yellow.tga")"}});
    rows.push_back({939, "ProcessEffect939", {R"("effect\ring_blue.tga", 0)"}});
    rows.push_back({239, "ProcessEffect239", {R"("effect\ring_red.tga", 0)"}});
    rows.push_back({240, "ProcessEffect239", {R"("effect\ring_blue.tga", 0)"}});
    rows.push_back({241, "ProcessEffect239", {R"("effect\magic_green.tga", 0)"}});
    rows.push_back({620, "ProcessEffect239", {R"("effect\ring_blue.tga", 14)"}});

    // Slashes, lines and aimed bursts.
    rows.push_back({439, "ProcessEffect439", Times(4, {"0", "1"})});
    for (int id : {512, 835})
        rows.push_back({id, "ProcessEffect439", Times(4, {"10", "11"})});
    rows.push_back({623, "ProcessEffect439", Times(4, {"20", "21"})});
    rows.push_back({303, "ProcessEffect303", {"0", "1"}});
    rows.push_back({300, "ProcessEffect300", {"30", "60"}});
    rows.push_back({416, "ProcessEffect416", {R"("effect\emp shock.tga")"}});
    rows.push_back({703, "ProcessEffect703", {R"("effect\alpha_upper.tga", 0)"}});
    for (int id : {791, 928})
        rows.push_back({id, "ProcessEffect791", Times(3, {"0"})});

    // Kind-chosen single launches.
    rows.push_back({318, "ProcessEffect318", {R"("effect\ring_red.tga", 0)"}});
    rows.push_back({319, "ProcessEffect318", {R"("effect\alpha_down.tga", 1)"}});
    rows.push_back({405, "ProcessEffect318", {R"("effect\ring_white.tga", 2)"}});
    rows.push_back({1088, "ProcessEffect318", {R"("effect\ring_yellow.tga", 4)"}});
    const int sacrificeIds[][3] = {{366, 0, 5}, {377, 2, 8}, {386, 3, 12}, {399, 4, 6},
                                   {400, 5, 6}, {618, 2, 2}, {628, 5, 6},  {885, 6, 8}};
    for (const auto& s : sacrificeIds)
    {
        RoutineRow row{s[0], "ProcessEffect366", {}};
        for (int i = 0; i < s[2]; ++i)
            row.calls.push_back(R"("effect\alpha_center.tga", )" + std::to_string(i) + ", " +
                                std::to_string(s[1]));
        rows.push_back(row);
    }
    rows.push_back({557, "ProcessEffect557", {"0, 0, 0"}});
    rows.push_back({558, "ProcessEffect557", {"1, 0, 0"}});
    rows.push_back({559, "ProcessEffect557", {"0, 1, 0"}});
    rows.push_back({560, "ProcessEffect557", {"1, 1, 0"}});
    rows.push_back({711, "ProcessEffect557", {"0, 10, 10"}});
    rows.push_back({517, "ProcessEffect517", {R"("effect\white02.bmp")"}});
    rows.push_back({242, "ProcessEffect242", {R"("effect\aaa copy.bmp", 1)"}});
    rows.push_back({404, "ProcessEffect242", {R"("effect\spiderweb.tga", 2)"}});
    rows.push_back({671, "ProcessEffect242", {R"("effect\hanmoon1.tga", 3)"}});
    rows.push_back({672, "ProcessEffect242", {R"("effect\hanmoon2.tga", 3)"}});
    rows.push_back({822, "ProcessEffect242", {R"("effect\twirl.bmp", 4)"}});
    rows.push_back({825, "ProcessEffect242", {R"("effect\구체15.bmp", 4)"}});
    rows.push_back({828,
                    "ProcessEffect242",
                    {R"("effect\new_maelstrom\new_maelstrom\mae_flare_00.bmp", 10)",
                     R"("effect\new_maelstrom\new_maelstrom\mae_ring_00.tga", 11)",
                     R"("effect\new_maelstrom\new_maelstrom\mae_ring_01.tga", 12)"}});
    rows.push_back({280, "ProcessEffect280", {R"("effect\twirl.bmp", 8)"}});
    rows.push_back({285, "ProcessEffect280", {R"("effect\twirl.bmp", 4)"}});
    rows.push_back({783, "ProcessEffect280", {R"("effect\slash01.tga", 8)"}});
    rows.push_back({784, "ProcessEffect280", {R"("effect\썬더스톰파티클.tga", 8)"}});
    rows.push_back({277, "ProcessEffect277", {R"("effect\ring_blue.tga", 0)"}});
    rows.push_back({287, "ProcessEffect277", {R"("effect\ring_red.tga", 1)"}});
    rows.push_back({290, "ProcessEffect277", {R"("effect\ring_red.tga", 0)"}});
    rows.push_back({292, "ProcessEffect277", {R"("effect\magic_green.tga", 2)"}});
    rows.push_back({294, "ProcessEffect277", {R"("effect\safeline.bmp", 4)"}});
    rows.push_back({334, "ProcessEffect334", {"0"}});
    for (int level = 1; level <= 10; ++level)
        rows.push_back({474 + level, "ProcessEffect334", {std::to_string(level)}});

    // Letters, icons and floating glyphs.
    rows.push_back({328, "ProcessAsura", {"0"}});
    rows.push_back({510, "ProcessAsura", {"1"}});
    rows.push_back({503, "ProcessSoulLink", {"0"}});
    const char* const moons[] = {"1", "2", "3", "4", "7", "5", "6"};
    for (int i = 0; i < 7; ++i)
        rows.push_back(
            {467 + i, "ProcessEffect467", {"\"effect\\hanmoon" + std::string(moons[i]) + ".tga\", 0, 0"}});
    RoutineRow randomIcons{803, "ProcessEffect467", {}};
    for (int i = 0; i < 10; ++i)
        randomIcons.calls.push_back("\"\", " + std::to_string(30 * i + 1) + ", 0");
    rows.push_back(randomIcons);
    RoutineRow skillIcons{808, "ProcessEffect467", {}};
    for (int i = 0; i < 5; ++i)
        skillIcons.calls.push_back("\"\", " + std::to_string(30 * i + 1) + ", 2");
    rows.push_back(skillIcons);
    rows.push_back({726, "ProcessEffect726", {R"("effect\freeze_a.bmp")"}});
    const std::pair<int, const char*> melodies[] = {
        {278, R"("effect\zz.bmp", 1)"},
        {279, R"("effect\pocket.bmp", 3)"},
        {281, R"("", 2)"},
        {282, R"("effect\twirl.bmp", 7)"},
        {284, R"("", 5)"},
        {286, R"("effect\melody_b.bmp", 0)"},
        {288, R"("", 8)"},
        {289, R"("effect\idun_apple.bmp", 6)"},
        {291, R"("effect\melody_a.bmp", 0)"},
        {293, R"("effect\kiss.bmp", 4)"},
        {370, R"("effect\cross_old.bmp", 9)"},
        {674, R"("effect\curse.bmp", 6)"},
    };
    for (const auto& [id, args] : melodies)
        rows.push_back({id, "ProcessMelodyA", {args}});
    rows.push_back({283, "ProcessEffect283", {R"("effect\safeline.bmp", 0)"}});
    rows.push_back({418, "ProcessEffect418", {"2, 2"}});
    rows.push_back({485, "ProcessEffect418", {"2, 1"}});
    rows.push_back({486, "ProcessEffect418", {"2, 0"}});

    // Billboards over the carrier and sprite launches.
    for (int id : {348, 381})
        rows.push_back({id, "ProcessEffect348", {R"("effect\thunder_center.bmp", 0)"}});
    for (int i = 0; i < 14; ++i)
    {
        char name[40];
        std::snprintf(name, sizeof name, "\"effect\\Tarot%02d.tga\", 1", i + 1);
        rows.push_back({523 + i, "ProcessEffect348", {name}});
    }
    const std::pair<int, std::vector<std::string>> billboards[] = {
        {554, {R"("effect\freeze_a.bmp", 2)"}},
        {610, {R"("effect\success.bmp", 3)"}},
        {611, {R"("effect\failed.bmp", 3)"}},
        {676, {R"("effect\blast_mine##clock.bmp", 4)"}},
        {681,
         {R"("effect\구체2.bmp", 12)", R"("effect\구체3.bmp", 13)", R"("effect\구체4.bmp", 11)",
          R"("effect\구체5.bmp", 10)"}},
        {693, {R"("effect\glow01.bmp", 14)"}},
        {694, {R"("effect\glow02.bmp", 14)"}},
        {700,
         {R"("effect\구체12.bmp", 12)", R"("effect\구체3.bmp", 13)", R"("effect\구체14.bmp", 11)",
          R"("effect\구체15.bmp", 10)"}},
        {701, {R"("effect\glow11.bmp", 15)"}},
        {702, {R"("effect\glow12b .bmp", 14)"}},
        {710, {R"("effect\b.bmp", 18)", R"("effect\glow02.bmp", 16)", R"("effect\glow02.bmp", 17)"}},
        {712, {R"("effect\b.bmp", 18)", R"("effect\glow03.bmp", 16)", R"("effect\glow03.bmp", 17)"}},
        {755, {R"("effect\마법진1-3.bmp", 19)"}},
        {786, {R"("effect\target3.bmp", 21)"}},
        {788, {R"("effect\베놈_상태.bmp", 22)"}},
        {789, {R"("effect\빙결_상태.bmp", 22)"}},
        {790, {R"("effect\발화_상태.bmp", 22)"}},
        {902, {R"("pe_fur1_01.bmp", 1)"}},
        {940, {R"("effect\얼음결정체1.tga", 22)"}},
        {1525, {R"("effect\Buff_Prison.bmp", 31)"}},
        {1601, {R"("effect\마법진1-3.bmp", 32)"}},
    };
    for (const auto& [id, calls] : billboards)
        rows.push_back({id, "ProcessEffect348", calls});
    for (auto [id, kind] : IdPairs{{689, 0}, {690, 1}, {691, 2}, {696, 3}})
        rows.push_back({id, "ProcessTorchGreen", {std::to_string(kind)}});
    for (auto [id, kind] : IdPairs{{267, 0}, {606, 2}, {607, 1}, {723, 12}})
        rows.push_back({id, "ProcessEffect267", {std::to_string(kind)}});
    rows.push_back({302, "ProcessEffect302", {""}});

    // Ambient fields, sprays, coins and petals.
    const int stars[][3] = {{229, 0, 40}, {230, 1, 60},  {233, 2, 40},  {515, 3, 80},
                            {516, 4, 80}, {592, 5, 80},  {697, 7, 80},  {698, 8, 80},
                            {945, 9, 65}, {1045, 5, 30}, {1145, 15, 65}};
    for (const auto& s : stars)
        rows.push_back({s[0], "ProcessStar", Times(s[2], {std::to_string(s[1])})});
    rows.push_back({1115, "ProcessStar", Times(40, {"11", "12", "13", "14"})});
    for (int id : {757, 1122})
        rows.push_back({id, "ProcessEffect757", {R"("effect\emp shock.tga", 0)"}});
    for (auto [id, kind] : IdPairs{{456, 0}, {777, 2}, {779, 3}})
        rows.push_back({id, "ProcessIncAgility456", {std::to_string(kind)}});
    for (auto [id, kind] :
         IdPairs{{228, 0}, {504, 1}, {629, 3}, {735, 10}, {736, 11}, {737, 12}, {738, 13}, {1135, 4}})
        rows.push_back({id, "ProcessRcoin", {std::to_string(kind)}});
    rows.push_back({347, "ProcessWedding", Times(50, {R"("effect\white02.bmp", 0)"})});
    rows.push_back({1038, "ProcessWedding", Times(50, {R"("effect\white02.bmp", 1)"})});
    rows.push_back({665, "ProcessEffect665", {""}});
    rows.push_back({340, "ProcessEffect340", {R"("effect\white02.bmp")"}});
    return rows;
}

// The sprite table, the sprite particles and copies, the ring columns, rings and waves,
// clouds and circles, the flat effects and the beams, arcs and sparks.
std::vector<RoutineRow> SpriteColumnAndStrokeRows()
{
    std::vector<RoutineRow> rows;
    // Selector by effect id; 921 makes two calls.
    std::vector<std::pair<int, int>> selectors = {
        {570, 0},   {571, 1},   {576, 2},   {577, 3},   {578, 4},   {579, 5},   {580, 6},   {583, 7},
        {584, 8},   {585, 9},   {586, 10},  {587, 11},  {588, 12},  {589, 13},  {612, 14},  {630, 15},
        {631, 16},  {632, 17},  {633, 18},  {634, 19},  {637, 20},  {638, 21},  {639, 22},  {640, 23},
        {641, 24},  {642, 25},  {643, 26},  {644, 27},  {645, 28},  {647, 29},  {648, 30},  {666, 31},
        {682, 32},  {683, 33},  {684, 34},  {685, 35},  {686, 36},  {707, 37},  {729, 38},  {730, 39},
        {743, 50},  {741, 51},  {740, 52},  {739, 53},  {742, 54},  {797, 60},  {912, 61},  {919, 63},
        {1610, 63}, {961, 82},  {962, 83},  {1026, 84}, {1028, 85}, {1041, 86}, {1053, 87}, {1054, 88},
        {1120, 90}, {1531, 91}, {2309, 92}, {2310, 93}, {2346, 94}, {2347, 95},
    };
    for (int i = 0; i < 12; ++i)
        selectors.emplace_back(947 + i, 70 + i);
    for (int i = 0; i < 10; ++i)
        selectors.emplace_back(2356 + i, 96 + i);
    for (const auto& [id, selector] : selectors)
        rows.push_back({id, "ProcessHBloodLust", {std::to_string(selector)}});
    rows.push_back({921, "ProcessHBloodLust", {"64", "65"}});

    // Sprite particles, debris and after-images.
    for (auto [id, kind] : IdPairs{{383, 0}, {1207, 1}})
        rows.push_back({id, "ProcessEffect383", {std::to_string(kind)}});
    for (auto [id, kind] : IdPairs{{358, 0}, {359, 1}, {360, 2}})
        rows.push_back({id, "ProcessEffect358", {std::to_string(kind)}});
    for (int id : {378, 618, 522, 617, 752})
        rows.push_back({id, "ProcessEffect" + std::to_string(id), {""}});
    rows.push_back({244, "ProcessSageMagicRod", {""}});

    // Ring columns.
    rows.push_back({313, "ProcessEffect253", {R"("effect\ring_white.tga", 0)"}});
    rows.push_back({325, "ProcessEffect253", {R"("effect\ring_white.tga", 1)"}});
    rows.push_back({253, "ProcessEffect253", {R"("effect\ring_blue.tga", 2)"}});
    rows.push_back({312, "ProcessEffect312", {R"("effect\alpha_down.tga", 0)"}});
    rows.push_back({320, "ProcessEffect312", {R"("effect\alpha_down.tga", 1)"}});
    rows.push_back({344, "ProcessPortal", {""}});
    rows.push_back({314, "ProcessTeleportation314", {R"("effect\ring_purple.tga")"}});
    rows.push_back({315, "ProcessGlassWall315", {R"("effect\alpha_down.tga")"}});
    rows.push_back({754, "ProcessGlassWall754", {R"("effect\alpha_down.tga", 0)"}});
    rows.push_back({883, "ProcessGlassWall754", {R"("effect\alpha_down.tga", 1)"}});
    const float heart[][2] = {{0, 9.99f},        {-3.51f, 11.88f}, {-7.83f, 12.96f},  {-12.42f, 11.34f},
                              {-15.12f, 7.02f},  {-15.39f, 1.62f}, {-13.77f, -3.24f}, {-10.8f, -7.02f},
                              {-6.75f, -10.26f}, {-2.7f, -12.69f}, {0, -16.2f},       {2.97f, -12.69f},
                              {7.02f, -10.26f},  {11.07f, -7.02f}, {14.04f, -3.24f},  {15.66f, 1.62f},
                              {15.39f, 7.02f},   {12.69f, 11.34f}, {8.1f, 12.96f},    {3.78f, 11.88f}};
    RoutineRow heartRow{343, "ProcessEffect343", {}};
    for (const auto& offset : heart)
    {
        char args[80];
        std::snprintf(args, sizeof args, "\"effect\\ring_red.tga\", %g, %g", static_cast<double>(offset[0]),
                      static_cast<double>(offset[1]));
        heartRow.calls.push_back(args);
    }
    rows.push_back(heartRow);
    for (int id : {200, 397})
        rows.push_back({id, "ProcessEffect200", {R"("effect\ring_blue.tga", 0)"}});
    rows.push_back({679, "ProcessEffect200", {R"("effect\ring_white.tga", 1)"}});
    rows.push_back({650, "ProcessEffect650", {R"("effect\ring_blue.tga")"}});

    // Rings and waves.
    rows.push_back({339, "ProcessPermeterAttack", {R"("effect\ring_yellow.tga")"}});
    rows.push_back({231, "ProcessEffect231", {R"("effect\ring_blue.tga", 0)"}});
    rows.push_back({247, "ProcessEffect231", {R"("effect\ring_blue.tga", 1)"}});
    rows.push_back({259, "ProcessEffect231", {R"("effect\magic_green.tga", 2)"}});
    rows.push_back({260, "ProcessEffect231", {R"("effect\ring_red.tga", 3)"}});
    rows.push_back(
        {488, "ProcessEffect488", {R"("effect\ring_blue.tga", 4, 0)", R"("effect\ring_blue.tga", 4, 1)"}});
    rows.push_back({514, "ProcessEffect514", {R"("effect\ring_blue.tga")"}});
    rows.push_back({226, "ProcessEffect226", {"0"}});
    rows.push_back({450, "ProcessEffect226", {"1"}});
    rows.push_back({226, "ProcessCruGrandCross", {"0, 0"}});
    rows.push_back({450, "ProcessCruGrandCross", {"0, 1"}});
    for (int id : {337, 834})
        rows.push_back({id, "ProcessEffect337", {"0", "45"}});
    rows.push_back({590, "ProcessEffect590", {}, 14});
    rows.push_back({590, "ProcessEffect590", {"0", "45"}, 15});
    rows.push_back({590, "ProcessEffect590", {}, 16});

    // Clouds, flashes and ice circles.
    for (auto [id, kind] : IdPairs{{202, 0}, {362, 1}, {678, 2}, {692, 3}, {703, 4}, {710, 5}, {712, 7}})
        rows.push_back({id, "ProcessFreezingCircle", {std::to_string(kind)}});
    rows.push_back({711, "ProcessFreezingCircle", {"6", "6"}});
    for (auto [id, kind] : IdPairs{{307, 0}, {322, 1}, {323, 2}, {324, 10}, {581, 11}, {719, 12}, {825, 13}})
        rows.push_back({id, "ProcessEffect307", {R"("effect\cloud11.tga", )" + std::to_string(kind)}});
    for (auto [id, kind, count] : IdTriples{{227, 0, 20}, {798, 2, 16}, {807, 3, 20}, {810, 4, 10}})
        rows.push_back({id, "ProcessEffect227", Times(count, {std::to_string(kind)})});
    for (int id : {201, 398})
        rows.push_back({id, "ProcessEffect201", {R"("effect\pikapika2.bmp", 0)"}});
    rows.push_back({680, "ProcessEffect201", {R"("effect\pikapika2.bmp", 1)"}});
    rows.push_back({881, "ProcessEffect201", {R"("effect\emp shock.tga", 2)", R"("effect\cir0002.bmp", 3)"}});
    for (int id : {348, 381})
        rows.push_back({id, "ProcessEffect348B", Times(80, {R"("effect\white02.bmp")"})});

    // Single-element flat effects.
    rows.push_back({787, "ProcessEffect787", {"0"}});
    for (int id : {365, 906})
        rows.push_back({id, "ProcessEffect365", {R"("effect\explosive_1_128.bmp", -28, 0)"}});
    rows.push_back({497, "ProcessEffect365", {R"("effect\bbbb.bmp", -16, 1)"}});
    rows.push_back({498, "ProcessEffect365", {R"("effect\bbbb.bmp", -16, 2)"}});
    rows.push_back({499, "ProcessEffect365", {R"("effect\bbbb.bmp", -16, 0)"}});
    rows.push_back({894, "ProcessEffect365", {R"("effect\explosive_1_128.bmp", 0, 4)"}});
    rows.push_back({905, "ProcessEffect365", {R"("effect\explosive_1_128.bmp", 0, 10)"}});
    RoutineRow thunderBalls{799, "ProcessEffect365", {}};
    for (int i = 0; i < 6; ++i)
        thunderBalls.calls.push_back("\"effect\\thunder_ball_000" + std::to_string(i + 1) + ".bmp\", " +
                                     std::to_string(-10 - 4 * i) + ", 3");
    rows.push_back(thunderBalls);
    rows.push_back({326, "ProcessEffect326", {R"("effect\foot_l_b.tga", 0)"}});
    rows.push_back({327, "ProcessEffect326", {R"("effect\foot_r_b.tga", 0)"}});
    rows.push_back({447, "ProcessEffect326", {R"("effect\foot_l2.tga", 1)"}});
    rows.push_back({448, "ProcessEffect326", {R"("effect\foot_r2.tga", 1)"}});
    rows.push_back({496, "ProcessBlackMaximizePowerSwordBic", {R"("effect\a01.bmp")"}});
    rows.push_back({782, "ProcessBlackMaximizePowerSwordBic", {R"("effect\성체강복.tga")"}});
    for (auto [id, kind] : IdPairs{{336, 0}, {675, 2}, {1032, 3}, {1149, 4}, {1600, 5}})
        rows.push_back({id, "ProcessKyrieGuard", {R"("effect\guardK.tga", )" + std::to_string(kind)}});
    rows.push_back({513, "ProcessEffect513", {""}});
    rows.push_back({309, "ProcessPikapika", {""}});
    for (int id : {436, 437})
        rows.push_back({id, "ProcessEffect436", {R"("effect\white02.bmp")"}});
    rows.push_back({650, "ProcessEffect650B", {R"("effect\mjin2.tga", 0)", R"("effect\mjin.tga", 1)"}});
    rows.push_back({651, "ProcessEffect650B", {R"("effect\mjin2.tga", 2)", R"("effect\mjin.tga", 3)"}});
    rows.push_back(
        {687,
         "ProcessEffect650B",
         {R"("effect\마법진1-1.bmp", 4)", R"("effect\마법진1-2.bmp", 14)", R"("effect\마법진1-3.bmp", 4)"}});
    rows.push_back(
        {688,
         "ProcessEffect650B",
         {R"("effect\마법진2-1.bmp", 4)", R"("effect\마법진2-2.bmp", 14)", R"("effect\마법진2-3.bmp", 4)"}});
    rows.push_back({695, "ProcessEffect650B", {R"("effect\glow04.bmp", 5)"}});
    rows.push_back({203, "ProcessEffect203", {"1, 0"}});
    rows.push_back({254, "ProcessEffect203", {"4, 0"}});
    rows.push_back({455, "ProcessEffect203", {"2, 1"}});

    // Beams, arcs and sparks.
    rows.push_back({384, "ProcessEffect384", {""}});
    rows.push_back({395, "ProcessEffect395", {""}});
    for (auto [id, kind] : IdPairs{{232, 0}, {819, 2}, {1210, 0}})
        rows.push_back({id, "ProcessEffect232", {std::to_string(kind)}});
    rows.push_back({433, "ProcessEffect433", {"0, 0", "0, 0"}});
    for (int id : {781, 888, 432})
        rows.push_back({id, "ProcessEffect" + std::to_string(id), {"0, 0", "0, 180"}});
    for (auto [id, kind] : IdPairs{{428, 0}, {431, 3}, {434, 1}})
        rows.push_back({id, "ProcessEffect428", {std::to_string(kind)}});
    rows.push_back({429, "ProcessEffect429", {"3"}});
    rows.push_back({430, "ProcessEffect430", {"3"}});
    for (auto [id, kind] : IdPairs{{330, 0}, {887, 8}, {376, 2}})
        rows.push_back({id, "ProcessEffect330", {std::to_string(kind)}});
    return rows;
}

// Bursts, circles and discs, the later sprites, throws and shots, wind and storm, layered
// rings, pulses, streaks, columns, sprays, sprite primitives and the screen sparkles.
std::vector<RoutineRow> LaterRoutineRows()
{
    std::vector<RoutineRow> rows;
    const auto one = [&rows](int id, const std::string& routine, const std::string& args) {
        rows.push_back({id, routine, {args}});
    };
    const auto kinds = [&rows](const std::string& routine, IdPairs pairs)
    {
        for (auto [id, kind] : pairs)
            rows.push_back({id, routine, {std::to_string(kind)}});
    };
    const auto none = [&rows](const std::string& routine, std::initializer_list<int> ids)
    {
        for (int id : ids)
            rows.push_back({id, routine, {""}});
    };

    // Random segment bursts.
    for (auto [id, code] : IdPairs{{651, 0}, {695, 2}})
    {
        RoutineRow row{id, "ProcessEffect651", {}};
        for (int b = 2; b <= 20; b += 2)
            row.calls.push_back(R"("effect\mpa3.tga", )" + std::to_string(b) + ", " + std::to_string(code));
        rows.push_back(row);
    }
    rows.push_back({310, "ProcessEffect310", Times(20, {""})});
    one(556, "ProcessThunderBall", R"("effect\thunder_ball_0001.bmp", 1)");
    for (auto [id, kind] : IdPairs{{543, 1}, {546, 2}, {572, 3}})
        one(id, "ProcessEffect543", R"("effect\white02.bmp", )" + std::to_string(kind));
    rows.push_back({518, "ProcessEffect518", Times(4, {R"("effect\whitelight.tga", 0)"})});
    for (auto [id, code] : IdPairs{{411, 0}, {1150, 1}})
    {
        RoutineRow row{id, "ProcessEffect411", {}};
        for (int angle : {0, 90, 180, 270})
            for (int picture : {1, 2, 3, 2})
                row.calls.push_back("\"effect\\peong" + std::to_string(picture) + ".tga\", " +
                                    std::to_string(angle) + ", " + std::to_string(code));
        rows.push_back(row);
    }
    rows.push_back({411, "ProcessEffect411B", Times(30, {R"("effect\whitelight.tga", 0)"})});
    for (int id : {1150, 462, 463})
        rows.push_back({id, "ProcessEffect411B", Times(30, {R"("effect\whitelight.tga", 1)"})});
    none("ProcessEffect297", {297});
    one(503, "ProcessEffect503", R"("effect\whitelight.tga")");
    for (auto [id, kind] : IdPairs{{506, 0}, {850, 2}, {932, 3}})
        one(id, "ProcessEffect506", R"("effect\whitelight.tga", )" + std::to_string(kind));
    for (auto [id, kind] : IdPairs{{573, 0}, {574, 1}, {575, 2}})
        rows.push_back({id, "ProcessEffect573", Times(80, {std::to_string(kind)})});
    for (int id = 349; id <= 356; ++id)
    {
        const int bits = id - 349;
        rows.push_back({id, "ProcessEffect349B",
                        Times((bits & 2) != 0 ? 20 : 40,
                              {std::to_string(bits & 1) + ", " + std::to_string((bits >> 1) & 1)})});
        one(id, "ProcessEffect349",
            "\"\", " + std::to_string(bits & 1) + ", " + std::to_string((bits >> 1) & 1) + ", " +
                std::to_string((bits >> 2) & 1));
    }
    kinds("ProcessEffect713", {{713, 0}, {714, 1}, {946, 2}});

    // Rings, circles and layered discs.
    kinds("ProcessEffect317", {{317, 0}, {341, 3}});
    kinds("ProcessEffect561", {{561, 0}, {562, 1}});
    kinds("ProcessEffect389", {{389, 0}, {402, 1}});
    for (int id : {435, 459, 460, 461, 464, 465})
        rows.push_back({id, "ProcessEffect389", {"2", "3"}});
    one(650, "ProcessEffect650C", R"("effect\pikapika2.bmp")");
    one(248, "ProcessEffect248", R"("effect\ring_yellow.tga", 0)");
    one(410, "ProcessEffect410", R"("effect\alpha_center.tga", 0)");
    none("ProcessReadyPortal", {316});
    none("ProcessEffect754", {754, 883});
    rows.push_back({444, "ProcessEffect444", {"0", "45"}});
    one(304, "ProcessTeleportation304", R"("effect\Magic_Violet.tga", 0)");
    one(261, "ProcessEffect261", R"("effect\ring_yellow.tga", 0)");
    const std::pair<int, const char*> circles[] = {
        {223, R"("effect\ring_white.tga", 2)"},  {225, R"("effect\ring_red.tga", 0)"},
        {236, R"("effect\ring_blue.tga", 0)"},   {237, R"("effect\magic_green.tga", 0)"},
        {238, R"("effect\ring_white.tga", 0)"},  {263, R"("effect\ring_yellow.tga", 1)"},
        {773, R"("effect\ring_purple.tga", 1)"}, {886, R"("effect\ring_blue.tga", 3)"},
        {934, R"("effect\ring_white.tga", 4)"},  {936, R"("effect\ring_red.tga", 4)"},
        {937, R"("effect\ring_yellow.tga", 4)"}, {938, R"("effect\ring_brown.tga", 4)"},
        {2373, R"("effect\ring_black.tga", 4)"},
    };
    for (const auto& [id, args] : circles)
        one(id, "ProcessEffect223", args);
    none("ProcessEffect224", {224});
    rows.push_back({880, "ProcessWBubble880", {R"(45, "", 1)", R"(25, "", 1)"}});
    one(552, "ProcessEffect552", R"("effect\ring_blue.tga")");
    none("ProcessEffect1205", {1205});

    // Sprites of the later routines.
    rows.push_back({338, "ProcessEffect338", {"0", "1", "2", "3"}});
    rows.push_back({582, "ProcessEffect338", {"11", "10"}});
    none("ProcessEffect333", {333});
    none("ProcessEffect163", {163});
    kinds("ProcessEffect453", {{453, 0}, {604, 2}});
    kinds("ProcessVallentine", {{363, 0}, {364, 1}, {509, 2}, {519, 3}, {545, 4}});
    one(321, "ProcessEffect321", R"("effect\ring_blue.tga", 0)");
    one(1185, "ProcessEffect321", R"("effect\ring_red.tga", 1)");

    // Thrown objects, icons and shots toward the target.
    const std::pair<int, std::vector<std::string>> throws[] = {
        {298, {R"("유저인터페이스\item\빈병.bmp", 0)"}},
        {299, {R"("유저인터페이스\item\빈포션병.bmp", 1)"}},
        {308, {R"("유저인터페이스\item\돌.bmp", 2)"}},
        {539, {R"("유저인터페이스\item\화염병.bmp", 10)", R"("유저인터페이스\item\염산병.bmp", 11)"}},
        {541, {R"("유저인터페이스\item\버서크포션.bmp", 1)"}},
        {600, {R"("유저인터페이스\item\베넘나이프.bmp", 3)"}},
        {613, {R"("유저인터페이스\item\수리검.bmp", 3)"}},
        {614, {R"("유저인터페이스\item\쿠나이_독.bmp", 3)"}},
        {615, {R"("유저인터페이스\item\풍마_열화.bmp", 3)"}},
        {616, {R"("effect\coin_a.bmp", 3)"}},
        {914, {R"("유저인터페이스\item\폭탄버섯포자.bmp", 1)"}},
    };
    for (const auto& [id, calls] : throws)
        rows.push_back({id, "ProcessEffect298", calls});
    one(249, "ProcessCruShieldBoomerang249", R"("effect\shield_boomerang.bmp")");
    one(494, "ProcessCruShieldBoomerang249", R"("effect\토마.bmp")");
    one(774, "ProcessCruShieldBoomerang249", R"("유저인터페이스\item\배틀액스.bmp")");
    one(520, "ProcessCruShieldBoomerang520", R"("effect\shield_boomerang.bmp")");
    none("ProcessBlueIvy412", {412});
    none("ProcessBlueIvy265", {265});
    one(365, "ProcessEffect365B", R"("effect\cross_old.bmp", 0)");
    one(497, "ProcessEffect365B", R"("유저인터페이스\item\레드슬림포션.bmp", 1)");
    one(498, "ProcessEffect365B", R"("유저인터페이스\item\옐로우슬림포션.bmp", 2)");
    one(499, "ProcessEffect365B", R"("유저인터페이스\item\화이트슬림포션.bmp", 3)");
    one(906, "ProcessEffect365B", R"("effect\shield.bmp", 0)");
    rows.push_back({930,
                    "ProcessEffect365B",
                    {R"("유저인터페이스\item\스피어.bmp", 4)", R"("유저인터페이스\item\파이크.bmp", 4)",
                     R"("유저인터페이스\item\궁그닐.bmp", 4)"}});
    rows.push_back(
        {495, "ProcessEffect495", Times(4, {R"("effect\shield.bmp", 5, 0)", R"("effect\sword.bmp", 9, 0)"})});
    rows.push_back(
        {627,
         "ProcessEffect495",
         {R"("유저인터페이스\item\골드룩스.bmp", 5, 0)", R"("유저인터페이스\item\더개리슨.bmp", 5, 0)",
          R"("유저인터페이스\item\더블샷건.bmp", 5, 0)", R"("유저인터페이스\item\더스크.bmp", 5, 0)"}});
    rows.push_back(
        {770,
         "ProcessEffect495",
         {R"("유저인터페이스\item\루드라의활.bmp", 5, 0)",
          R"("유저인터페이스\item\아트로스의흉기.bmp", 5, 0)", R"("유저인터페이스\item\모닝스타.bmp", 5, 0)",
          R"("유저인터페이스\item\바스타드소드.bmp", 5, 0)", R"("유저인터페이스\item\글레이브.bmp", 5, 0)",
          R"("유저인터페이스\item\블레이드휩.bmp", 5, 0)",
          R"("유저인터페이스\item\드래곤슬레이어.bmp", 5, 0)",
          R"("유저인터페이스\item\배틀액스.bmp", 5, 0)"}});
    rows.push_back(
        {820,
         "ProcessEffect495",
         {R"("유저인터페이스\item\갈색반지.bmp", 5, 1)", R"("유저인터페이스\item\금반지.bmp", 5, 1)",
          R"("유저인터페이스\item\금방울.bmp", 5, 1)", R"("유저인터페이스\item\꽃반지.bmp", 5, 1)",
          R"("유저인터페이스\item\낡은펜던트.bmp", 5, 1)", R"("유저인터페이스\item\눈구슬반지.bmp", 5, 1)",
          R"("유저인터페이스\item\상자.bmp", 4, 1)", R"("유저인터페이스\item\수제초콜렛.bmp", 5, 1)"}});
    rows.push_back({869, "ProcessEffect495",
                    Times(2, {R"("effect\melody_a.bmp", 6, 1)", R"("effect\melody_b.bmp", 6, 1)"})});
    rows.push_back(
        {907, "ProcessEffect495", Times(4, {R"("effect\shield.bmp", 5, 7)", R"("effect\sword.bmp", 9, 7)"})});
    rows.push_back({274, "ProcessEffect274", Times(30, {R"("effect\coin_a.bmp")"})});
    rows.push_back({262, "ProcessEffect262", Times(20, {R"("effect\alpha_center.tga", 0)"})});
    rows.push_back({266, "ProcessEffect262", Times(24, {R"("effect\lens1.tga", 1)"})});
    rows.push_back({889, "ProcessEffect262", Times(20, {R"("effect\alpha_center.tga", 2)"})});
    rows.push_back({276, "ProcessEffect276", Times(20, {R"("effect\lens2.tga", 2)"})});
    rows.push_back({264, "ProcessEffect264", Times(5, {""})});
    rows.push_back({275, "ProcessEffect264", Times(20, {""})});
    for (int id : {388, 393, 329})
        none("ProcessEffect" + std::to_string(id), {id});
    rows.push_back(
        {969, "ProcessEffect969", Times(2, {R"("effect\melody_a.bmp", 1)", R"("effect\melody_b.bmp", 1)"})});
    rows.push_back({1594,
                    "ProcessEffect969",
                    {R"("effect\new_reverberation\rev_note_01.tga", 3)",
                     R"("effect\new_reverberation\rev_note_02.tga", 3)"}});

    // Wind, slashes, ivy, storm, waterfall and counters.
    one(624, "ProcessEffect624", R"("effect\270바람.tga")");
    one(547, "ProcessEffect547", R"("effect\270바람.tga")");
    rows.push_back({553, "ProcessEffect553", {R"("effect\270바람.tga", 0)", R"("effect\270바람.tga", 1)"}});
    rows.push_back({1206, "ProcessEffect553", {R"("effect\270바람.tga", 4)", R"("effect\270바람.tga", 5)"}});
    kinds("ProcessEffect551", {{551, 0}, {555, 1}, {1204, 99}});
    kinds("ProcessSonicWave", {{361, 0}, {720, 1}, {733, 1}, {1082, 2}});
    rows.push_back({409, "ProcessEffect409", {"0", "45", "90", "135", "180", "225", "270", "315"}});
    RoutineRow fireIvy{408, "ProcessEffect408", {}};
    RoutineRow blueIvy{346, "ProcessEffect346", {}};
    RoutineRow burningIvy{394, "ProcessEffect346", {}};
    for (int angle = 0; angle <= 36; angle += 9)
    {
        fireIvy.calls.push_back(R"("effect\fire_ivy.bmp", )" + std::to_string(angle) + ", 0");
        blueIvy.calls.push_back(R"("effect\blue_ivy.bmp", )" + std::to_string(angle) + ", 0");
        burningIvy.calls.push_back(R"("effect\fire_ivy.bmp", )" + std::to_string(angle) + ", 1");
    }
    rows.insert(rows.end(), {fireIvy, blueIvy, burningIvy});
    for (auto [id, kind] :
         IdPairs{{435, 0}, {459, 1}, {460, 6}, {461, 3}, {464, 11}, {465, 2}, {753, 8}, {796, 10}})
        one(id, "ProcessEffect435", R"("effect\storm2.tga", )" + std::to_string(kind));
    one(345, "ProcessEffect345", R"("effect\wing003.bmp")");
    for (int i = 1; i <= 10; ++i)
        one(757 + i, "ProcessEffect758", "\"effect\\회전카운터" + std::to_string(i) + ".tga\", 0, 0");
    one(859, "ProcessEffect758", R"("effect\priest_spell.bmp", 1, 0)");
    one(862, "ProcessEffect758", R"("effect\priest_spell.bmp", 2, 0)");
    one(879, "ProcessEffect758", R"("effect\kiss2.bmp", 2, 0)");

    // Layered rings.
    rows.push_back({830, "ProcessWBubble830", {R"(45, "", 1)", R"(25, "", 0)"}});
    for (auto [id, kind] : IdPairs{{831, 0},
                                   {840, 3},
                                   {841, 4},
                                   {842, 5},
                                   {843, 6},
                                   {844, 7},
                                   {845, 8},
                                   {1656, 9},
                                   {903, 10},
                                   {2368, 11}})
        one(id, "ProcessYBfire", R"(45, "", )" + std::to_string(kind));
    rows.push_back(
        {1286, "ProcessMusic", {R"(45, "", 3, 3)", R"(45, "", 3, 3)", R"(45, "", 3, 8)", R"(45, "", 3, 8)"}});
    for (int id : {805, 2369})
        rows.push_back({id,
                        "ProcessEffect805",
                        {R"(25, "effect\ring_white.tga", 0)", R"(45, "effect\ring_white.tga", 0)"}});
    one(884, "ProcessEffect884", R"("effect\white02.bmp")");
    one(2338, "ProcessEffect2338", R"("effect\the_one_fighter_rises\the_one_fighter_rises\the_ring_00.tga")");
    none("ProcessEffect911", {911});
    one(832, "ProcessEffect832", R"("effect\ring_white.tga", 0)");
    one(943, "ProcessEffect832", R"("effect\ring_white.tga", 1)");
    rows.push_back({1678,
                    "ProcessEffect1678",
                    {R"("effect\new_sonicwave\new_sonicwave\son_wave_01.tga", 1)",
                     R"("effect\new_sonicwave\new_sonicwave\son_wave_00.tga", 0)"}});

    // Pulses, shockwaves and bursts.
    rows.push_back({718, "ProcessEffect718", Times(3, {R"("effect\ring_white.tga", 11)"})});
    rows.push_back({800, "ProcessEffect718", Times(3, {R"("effect\ring_red.tga", 3)"})});
    rows.push_back({899, "ProcessEffect718", Times(6, {R"("effect\ring_blue.tga", 12)"})});
    for (int id : {804, 970, 971, 972, 973})
    {
        rows.push_back({id, "ProcessEffect804", Times(7, {R"("effect\ring_red.tga", 10)"})});
        one(id, "ProcessWizardMeteo", "4");
    }
    for (int id : {896, 897, 898, 900})
        one(id, "ProcessEffect" + std::to_string(id), R"("effect\shockwave_c.bmp", 0, 0)");
    one(895, "ProcessEffect895", R"("effect\alpha_center.tga", 0, 0)");
    kinds("ProcessEffect822", {{822, 0}, {825, 0}, {827, 1}, {829, 2}});
    kinds("ProcessEffect1569", {{1569, 28}, {1655, 29}});
    for (auto [id, colour] : IdPairs{{861, 2}, {865, 3}, {867, 4}, {871, 5}, {873, 6}, {875, 7}, {877, 8}})
        one(id, "ProcessEffect861", R"("effect\freeze_a.bmp", )" + std::to_string(colour));
    kinds("ProcessEffect833", {{833, 3}});
    for (auto [id, sub] : IdPairs{{882, 0}, {908, 1}, {909, 2}, {910, 3}})
        rows.push_back({id, "ProcessEffect882",
                        Times(40, {R"("effect\alpha_center.tga", )" + std::to_string(sub) + ", 0"})});

    // Streaks and lines.
    rows.push_back({893, "ProcessEffect893", Times(4, {"0", "1"})});
    for (int id : {836, 904})
        rows.push_back(
            {id, "ProcessEffect836", Times(4, {R"(10, "effect\throw.bmp")", R"(11, "effect\throw.bmp")"})});
    rows.push_back({1568, "ProcessEffect836",
                    Times(2, {R"(10, "effect\new_crossimpact\new_crossimpact_line\line_pitch.tga")",
                              R"(11, "effect\new_crossimpact\new_crossimpact_line\line_pitch.tga")",
                              R"(10, "effect\new_crossimpact\new_crossimpact_line\line_red.tga")",
                              R"(11, "effect\new_crossimpact\new_crossimpact_line\line_red.tga")"})});
    rows.push_back({1575, "ProcessEffect836",
                    Times(4, {R"(10, "effect\new_gateofhell\line_hell.tga")",
                              R"(11, "effect\new_gateofhell\line_hell.tga")"})});
    rows.push_back({1409, "ProcessEffect1409", Times(4, {"0", "1"})});
    one(854, "ProcessEffect854", R"(0, "effect\line3.tga")");
    one(858, "ProcessEffect854", R"(1, "effect\line3.tga")");
    one(863, "ProcessEffect854", R"(2, "effect\line3.tga")");
    one(1584, "ProcessEffect854",
        R"(2, "effect\new_metalicsound\new_metalicsound_line\met_damege_line_1.tga")");
    rows.push_back(
        {854, "ProcessEffect854B", {R"("effect\melody_a.bmp", 0)", R"("effect\melody_b.bmp", 0)"}});
    rows.push_back(
        {858, "ProcessEffect854B", {R"("effect\melody_a.bmp", 1)", R"("effect\melody_b.bmp", 1)"}});
    rows.push_back({1584,
                    "ProcessEffect854B",
                    {R"("effect\new_metalicsound\new_metalicsound_icon\met_particle_1.tga", 2)",
                     R"("effect\new_metalicsound\new_metalicsound_icon\met_particle_2.tga", 2)",
                     R"("effect\new_metalicsound\new_metalicsound_icon\met_particle_3.tga", 2)"}});
    one(856, "ProcessEffect856", R"("effect\melody_a.bmp", 0)");
    one(860, "ProcessEffect856", R"("effect\melody_a.bmp", 1)");
    one(1569, "ProcessEffect856", R"("effect\new_reverberation\melody_a.bmp", 2)");
    one(857, "ProcessEffect857", R"("effect\번개1.bmp", 0)");
    one(944, "ProcessEffect857", R"("effect\stone_part.bmp", 0)");
    rows.push_back({794, "ProcessEffect794", {"0, 0", "0, 1"}});

    // Ground, column and standing effects.
    one(883, "ProcessEffect883", R"("effect\ef_epitree.tga", 30)");
    one(811, "ProcessEffect811", R"("effect\freezing_stick.bmp", 0)");
    one(796, "ProcessEffect796", R"("effect\white01.bmp", 0)");
    one(849, "ProcessEffect849", R"("effect\whitelight.tga", 0)");
    rows.push_back(
        {931, "ProcessEffect849", {R"("effect\whitelight.tga", 2)", R"("effect\whitelight.tga", 1)"}});
    one(831, "ProcessEffect831", R"("effect\cir0002.bmp", 3)");
    one(839, "ProcessEffect839", R"("effect\W_Comp_00.tga", "effect\W_Comp_24.tga", 0)");
    one(827, "ProcessTorchRed", R"("", 0, 0)");
    rows.push_back({829, "ProcessTorchRed", {R"("", 1, 0)", R"("", 1, 120)", R"("", 1, 240)"}});
    one(838, "ProcessTorchRed", R"("", 2, 0)");
    kinds("ProcessWCWater", {{821, 0}});

    // Sprays and scatters.
    rows.push_back({846, "ProcessEffect846", Times(40, {"0, 0"})});
    none("ProcessEffect892", {892});
    none("ProcessEffect1030", {1030});
    for (auto [id, kind] : IdPairs{{331, 0}, {332, 1}, {753, 1}, {793, 3}})
        one(id, "ProcessEffect331", R"("effect\white02.bmp", )" + std::to_string(kind));
    one(785, "ProcessEffect331", R"("유저인터페이스\item\스패너.bmp", 2)");
    one(726, "ProcessEffect726B", R"("", 1)");

    // Sprite primitive effects.
    none("ProcessFireBall891", {891});
    none("ProcessFireBall913", {913});
    none("ProcessEffect806", {806});
    none("ProcessEffect935", {935});
    kinds("ProcessEffect901", {{901, 9}, {923, 10}, {941, 20}});
    kinds("ProcessEffect1240", {{1240, 1240}});
    kinds("ProcessEffect851", {{851, 0}, {852, 2}});
    kinds("ProcessEffect853", {{853, 0},
                               {866, 2},
                               {868, 3},
                               {870, 4},
                               {872, 5},
                               {874, 6},
                               {876, 7},
                               {878, 8},
                               {915, 9},
                               {916, 10},
                               {917, 11},
                               {918, 12},
                               {922, 13},
                               {927, 14},
                               {929, 15}});

    // Screen sparkles and what acts on the master.
    kinds("ProcessEffect813", {{813, 0}, {814, 1}, {815, 2}, {816, 3}, {817, 4}, {818, 5}, {864, 6}});
    kinds("ProcessEffect847", {{847, 1}, {848, 2}, {864, 2}});
    const char* const statuses[] = {"C_rate", "H_plus", "Mres", "P_atk", "Res", "S_matk"};
    for (int i = 0; i < 6; ++i)
    {
        one(2288 + 2 * i, "ProcessIncAgility2288",
            std::string("1, \"effect\\status_effect\\") + statuses[i] + "_Up.bmp\"");
        one(2289 + 2 * i, "ProcessIncAgility2288",
            std::string("0, \"effect\\status_effect\\") + statuses[i] + "_Down.bmp\"");
    }
    one(2300, "ProcessIncAgility2288", R"(1, "effect\status_effect\P_atk_S_matk_Up.bmp")");
    none("ProcessAssasinCloaking", {809});
    none("ProcessEffect920", {920});
    return rows;
}

TEST_F(RoutineRowsTest, CastingRingsFieldsAndSpraysCallTheirRoutinesWithTheirArguments)
{
    Check(CastingAndFieldRows());
}

TEST_F(RoutineRowsTest, SpritesColumnsWavesAndStrokesCallTheirRoutinesWithTheirArguments)
{
    Check(SpriteColumnAndStrokeRows());
}

TEST_F(RoutineRowsTest, LaterRoutinesAreCalledWithTheirArguments)
{
    Check(LaterRoutineRows());
}

} // namespace

namespace
{

// Every case row of a single id, in each table, with the sounds, quakes and routine calls
// its effect makes over its first 40 frames and the frame it ends on, "<table> <id>:
// f<frame> <what>; ...", one line a row, against
// the list kept in golden/single_id_calls.txt (VELKARIS_UPDATE_GOLDEN=1 writes it anew).
// A row that calls another routine, other arguments or on another frame shows here.
TEST_F(RoutineRowsTest, EverySingleIdRowCallsWhatTheListSays)
{
    constexpr int kFrames = 40;
    fixtures::StrFile clip;
    clip.layers = {StrLayerOf({StrKeyAt(0), StrKeyAt(kFrames + 20)})};
    std::string listed;
    const struct
    {
        CLauncherCaseTable::Table table;
        const char* name;
    } tables[] = {{CLauncherCaseTable::kMain, "main"},
                  {CLauncherCaseTable::kLow, "low"},
                  {CLauncherCaseTable::kHigh, "high"}};
    int rows = 0;
    for (const auto& t : tables)
        for (const CLauncherCaseTable::Row& row : TestAccess<CLauncherCaseTable>::Rows(t.table))
        {
            if (row.ids.size() != 1)
                continue;
            ++rows;
            const int id = row.ids.front();
            platform::Random::Seed(static_cast<uint32_t>(id)); // each row draws the same numbers alone
            // The clip under each name the id may choose, longer than the frames run.
            for (int i = 0; i < 16; ++i)
                if (const std::string name = CVelEffect::ChooseStrFile(id, false).name; !name.empty())
                    rig.AddClip(name, clip);
            rig.env.durations[id] = 100000;
            CVelEffect* effect = rig.Launch(id);
            std::string line = std::string(t.name) + " " + std::to_string(id) + ":";
            rig.env.sounds.clear();
            rig.env.quakes.clear();
            // Frames in a row that do the same are written once, as "f<first>..<last>".
            std::string previous;
            int since = 0;
            const auto flush = [&line, &previous, &since](int last)
            {
                if (!previous.empty())
                    line += " f" + std::to_string(since) + (last > since ? ".." + std::to_string(last) : "") + " " +
                            previous;
            };
            int f = 0;
            for (; effect && f < kFrames; ++f)
            {
                rig.calls.clear();
                const bool kept = effect->OnProcess();
                std::string events;
                // The sound manager is asked by the code-page name; the list is in UTF-8.
                for (const auto& sound : rig.env.sounds)
                    events += "sound " + platform::CodePage::ToUtf8(sound.name) + "; ";
                for (int kind : rig.env.quakes)
                    events += "quake " + std::to_string(kind) + "; ";
                for (const std::string& call : rig.calls)
                    events += Canonical(call.substr(call.find(' ', call.find(' ') + 1) + 1)) + "; ";
                if (!kept)
                    events += "end";
                rig.env.sounds.clear();
                rig.env.quakes.clear();
                if (events != previous)
                {
                    flush(f - 1);
                    previous = events;
                    since = f;
                }
                if (!kept)
                    break;
            }
            flush(std::min(f, kFrames - 1));
            listed += line + "\n";
            rig.env.world.ClearObjects();
            rig.master = rig.env.AddActor(7, Vec3f{40.0f, 0.0f, 70.0f});
        }
    const std::string path =
        (std::filesystem::path(__FILE__).parent_path() / "golden" / "single_id_calls.txt").string();
    if (std::getenv("VELKARIS_UPDATE_GOLDEN"))
    {
        std::ofstream out(path, std::ios::binary);
        out << listed;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const auto lines = [](std::istream& text)
    {
        std::vector<std::string> out;
        for (std::string l; std::getline(text, l);)
            out.push_back(l);
        return out;
    };
    std::istringstream got(listed);
    const std::vector<std::string> wanted = lines(in), made = lines(got);
    for (size_t i = 0; i < std::max(wanted.size(), made.size()); ++i)
        EXPECT_EQ(i < made.size() ? made[i] : "(none)", i < wanted.size() ? wanted[i] : "(none)")
            << "line " << i + 1;
    EXPECT_GT(rows, 600);
}

} // namespace
