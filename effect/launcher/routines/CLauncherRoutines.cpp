#include "effect/launcher/routines/CLauncherRoutines.h"

#include "effect/launcher/CVelEffect.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <utility>

namespace launcher_routines
{

using Args = CLauncherRoutines::Args;
using Handler = bool (*)(CVelEffect&, const Args&);

// The arcs fanned to both sides: the given call, or without arguments (0, 0) and (0, 180).
template <void (CVelEffect::*Routine)(int8_t, int16_t)> bool ArcPair(CVelEffect& effect, const Args& args)
{
    if (!args.Empty())
        (effect.*Routine)(args.Int8(0), static_cast<int16_t>(args.Int(1)));
    else
        for (int16_t base : {0, 180})
            (effect.*Routine)(0, base);
    return true;
}

// The shockwaves: a texture and two values they do not use.
template <void (CVelEffect::*Routine)(const char*, int32_t, int32_t)>
bool Shockwave(CVelEffect& effect, const Args& args)
{
    (effect.*Routine)(args.Text(0), args.Int(1), args.Int(2));
    return true;
}

// The routines without arguments, or with one small int, that their case's result does
// not read.
template <void (CVelEffect::*Routine)()> bool Plain(CVelEffect& effect, const Args&)
{
    (effect.*Routine)();
    return true;
}
template <void (CVelEffect::*Routine)(int8_t)> bool Variant(CVelEffect& effect, const Args& args)
{
    (effect.*Routine)(args.Int8(0));
    return true;
}
// The routines whose result ends their effect where the case reads it.
template <bool (CVelEffect::*Routine)()> bool Result(CVelEffect& effect, const Args&)
{
    return (effect.*Routine)();
}

// The routines built so far by name. A call without arguments is the id's own routine
// ("ProcessEffect374()" for effect 374): those routines take the arguments that go with
// the launcher's effect id.
const std::unordered_map<std::string, Handler>& Table()
{
    static const std::unordered_map<std::string, Handler> table = {
        {"ProcessEffect120", [](CVelEffect& e, const Args&) { e.ProcessEffect120(); return true; }},
        {"ProcessEffect1081", [](CVelEffect& e, const Args&) { e.ProcessEffect1081(); return true; }},
        // The shared ring and pillar launchers and the ring bursts.
        {"ProcessEffect12",
         [](CVelEffect& e, const Args& a) { e.ProcessEffect12(a.Int(0), a.Text(1), a.Int8(2)); return true; }},
        {"ProcessEffect54", [](CVelEffect& e, const Args& a) { e.ProcessEffect54(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect367", [](CVelEffect& e, const Args&) { e.ProcessEffect367(); return true; }},
        {"ProcessEffect441", [](CVelEffect& e, const Args&) { e.ProcessEffect441(); return true; }},
        {"ProcessEffect342",
         [](CVelEffect& e, const Args& a) { e.ProcessEffect342(a.Empty() ? "effect\\ring_red.tga" : a.Text(0)); return true; }},
        {"ProcessEffect454", [](CVelEffect& e, const Args& a) { e.ProcessEffect454(a.Int8(0)); return true; }},
        // Ring-segment launches.
        {"ProcessEffect374",
         [](CVelEffect& e, const Args& a)
         {
             if (!a.Empty())
                 e.ProcessEffect374(a.Text(0), a.Int8(1));
             else
                 for (int kind : {0, 1})
                     e.ProcessEffect374("effect\\alpha_down.tga", static_cast<int8_t>(kind));
             return true;
         }},
        {"ProcessEffect438",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect438(a.Empty() ? "effect\\cloud11.tga" : a.Text(0));
             return true;
         }},
        {"ProcessEffect437",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect437(a.Empty() ? "effect\\ring_blue.tga" : a.Text(0));
             return true;
         }},
        {"ProcessEffect487", [](CVelEffect& e, const Args& a) { e.ProcessEffect487(a.Text(0)); return true; }},
        {"ProcessFireWall", [](CVelEffect& e, const Args& a) { e.ProcessFireWall(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect222", [](CVelEffect& e, const Args& a) { e.ProcessEffect222(a.Text(0)); return true; }},
        {"ProcessEffect939", [](CVelEffect& e, const Args& a) { e.ProcessEffect939(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect239", [](CVelEffect& e, const Args& a) { e.ProcessEffect239(a.Text(0), a.Int8(1)); return true; }},
        // Slashes, lines and aimed bursts; effect 439 flies four lines to each side, the
        // slash and the shockwave come in mirrored pairs.
        {"ProcessEffect439",
         [](CVelEffect& e, const Args& a)
         {
             if (!a.Empty())
                 e.ProcessEffect439(static_cast<int16_t>(a.Int(0)));
             else
                 for (int i = 0; i < 4; ++i)
                     for (int16_t side : {0, 1})
                         e.ProcessEffect439(side);
             return true;
         }},
        {"ProcessEffect303",
         [](CVelEffect& e, const Args& a)
         {
             if (!a.Empty())
                 e.ProcessEffect303(static_cast<int16_t>(a.Int(0)));
             else
                 for (int16_t side : {0, 1})
                     e.ProcessEffect303(side);
             return true;
         }},
        {"ProcessEffect300",
         [](CVelEffect& e, const Args& a)
         {
             if (!a.Empty())
                 e.ProcessEffect300(static_cast<int16_t>(a.Int(0)));
             else
                 for (int16_t angle : {30, 60})
                     e.ProcessEffect300(angle);
             return true;
         }},
        {"ProcessEffect416", [](CVelEffect& e, const Args& a) { e.ProcessEffect416(a.Text(0)); return true; }},
        {"ProcessEffect703", [](CVelEffect& e, const Args& a) { e.ProcessEffect703(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect791", [](CVelEffect& e, const Args& a) { e.ProcessEffect791(a.Int8(0)); return true; }},
        // Single launches chosen by a kind; effect 366 launches five at once.
        {"ProcessEffect318", [](CVelEffect& e, const Args& a) { e.ProcessEffect318(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect366",
         [](CVelEffect& e, const Args& a)
         {
             if (!a.Empty())
                 e.ProcessEffect366(a.Text(0), a.Int8(1), a.Int8(2));
             else
                 for (int i = 0; i < 5; ++i)
                     e.ProcessEffect366("effect\\alpha_center.tga", static_cast<int8_t>(i), 0);
             return true;
         }},
        {"ProcessEffect557",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect557(a.Int8(0), a.Int8(1), a.Int8(2));
             return true;
         }},
        {"ProcessEffect517", [](CVelEffect& e, const Args& a) { e.ProcessEffect517(a.Text(0)); return true; }},
        {"ProcessEffect242", [](CVelEffect& e, const Args& a) { e.ProcessEffect242(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect280", [](CVelEffect& e, const Args& a) { e.ProcessEffect280(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect277", [](CVelEffect& e, const Args& a) { e.ProcessEffect277(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect334", [](CVelEffect& e, const Args& a) { e.ProcessEffect334(a.Int8(0)); return true; }},
        // Letters, icons and floating glyphs.
        {"ProcessAsura", [](CVelEffect& e, const Args& a) { e.ProcessAsura(a.Int8(0)); return true; }},
        {"ProcessSoulLink", [](CVelEffect& e, const Args& a) { e.ProcessSoulLink(a.Int(0)); return true; }},
        {"ProcessEffect467",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect467(a.Text(0), static_cast<int16_t>(a.Int(1)), static_cast<int16_t>(a.Int(2)));
             return true;
         }},
        {"ProcessEffect726",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect726(a.Empty() ? "effect\\freeze_a.bmp" : a.Text(0));
             return true;
         }},
        {"ProcessMelodyA", [](CVelEffect& e, const Args& a) { e.ProcessMelodyA(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect283", [](CVelEffect& e, const Args& a) { e.ProcessEffect283(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect418", [](CVelEffect& e, const Args& a) { e.ProcessEffect418(a.Int8(0), a.Int8(1)); return true; }},
        // Billboards over the carrier and sprite launches.
        {"ProcessEffect348", [](CVelEffect& e, const Args& a) { e.ProcessEffect348(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessTorchGreen", [](CVelEffect& e, const Args& a) { e.ProcessTorchGreen(a.Int8(0)); return true; }},
        {"ProcessEffect267", [](CVelEffect& e, const Args& a) { e.ProcessEffect267(a.Int8(0)); return true; }},
        {"ProcessEffect302", [](CVelEffect& e, const Args&) { e.ProcessEffect302(); return true; }},
        // Ambient fields, sprays, coins and petals.
        {"ProcessStar", [](CVelEffect& e, const Args& a) { e.ProcessStar(a.Int8(0)); return true; }},
        {"ProcessEffect757", [](CVelEffect& e, const Args& a) { e.ProcessEffect757(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessIncAgility456", [](CVelEffect& e, const Args& a) { e.ProcessIncAgility456(a.Int8(0)); return true; }},
        {"ProcessRcoin", [](CVelEffect& e, const Args& a) { e.ProcessRcoin(a.Int8(0)); return true; }},
        {"ProcessWedding", [](CVelEffect& e, const Args& a) { e.ProcessWedding(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect665", [](CVelEffect& e, const Args&) { e.ProcessEffect665(); return true; }},
        {"ProcessHBloodLust",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessHBloodLust(static_cast<uint8_t>(a.Int(0)));
             return true;
         }},
        {"ProcessEffect383", [](CVelEffect& e, const Args& a) { e.ProcessEffect383(a.Int8(0)); return true; }},
        {"ProcessEffect378", [](CVelEffect& e, const Args&) { e.ProcessEffect378(); return true; }},
        {"ProcessEffect358", [](CVelEffect& e, const Args& a) { e.ProcessEffect358(a.Int8(0)); return true; }},
        {"ProcessEffect618", [](CVelEffect& e, const Args&) { e.ProcessEffect618(); return true; }},
        {"ProcessEffect522", [](CVelEffect& e, const Args&) { e.ProcessEffect522(); return true; }},
        {"ProcessEffect617", [](CVelEffect& e, const Args&) { e.ProcessEffect617(); return true; }},
        {"ProcessEffect752", [](CVelEffect& e, const Args&) { e.ProcessEffect752(); return true; }},
        {"ProcessSageMagicRod", [](CVelEffect& e, const Args&) { e.ProcessSageMagicRod(); return true; }},
        // Ring columns.
        {"ProcessEffect253", [](CVelEffect& e, const Args& a) { e.ProcessEffect253(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect312", [](CVelEffect& e, const Args& a) { e.ProcessEffect312(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessPortal", [](CVelEffect& e, const Args&) { e.ProcessPortal(); return true; }},
        {"ProcessTeleportation314",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessTeleportation314(a.Text(0));
             return true;
         }},
        {"ProcessGlassWall315", [](CVelEffect& e, const Args& a) { return e.ProcessGlassWall315(a.Text(0)); }},
        {"ProcessGlassWall754", [](CVelEffect& e, const Args& a) { return e.ProcessGlassWall754(a.Text(0), a.Int8(1)); }},
        {"ProcessEffect343",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect343(a.Text(0), a.Float(1), a.Float(2));
             return true;
         }},
        {"ProcessEffect200", [](CVelEffect& e, const Args& a) { e.ProcessEffect200(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect650", [](CVelEffect& e, const Args& a) { e.ProcessEffect650(a.Text(0)); return true; }},
        // Rings and waves; effects 488 and 337 launch two at once.
        {"ProcessPermeterAttack",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessPermeterAttack(a.Text(0));
             return true;
         }},
        {"ProcessEffect231", [](CVelEffect& e, const Args& a) { e.ProcessEffect231(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect488",
         [](CVelEffect& e, const Args& a)
         {
             if (!a.Empty())
                 e.ProcessEffect488(a.Text(0), a.Int8(1), a.Int8(2));
             else
                 for (int layout : {0, 1})
                     e.ProcessEffect488("effect\\ring_blue.tga", 4, static_cast<int8_t>(layout));
             return true;
         }},
        {"ProcessEffect514", [](CVelEffect& e, const Args& a) { e.ProcessEffect514(a.Text(0)); return true; }},
        {"ProcessEffect226", [](CVelEffect& e, const Args& a) { e.ProcessEffect226(a.Int8(0)); return true; }},
        {"ProcessCruGrandCross",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessCruGrandCross(static_cast<int16_t>(a.Int(0)), a.Int8(1));
             return true;
         }},
        {"ProcessEffect337",
         [](CVelEffect& e, const Args& a)
         {
             // The dispatcher does not use the result.
             if (!a.Empty())
                 e.ProcessEffect337(static_cast<int16_t>(a.Int(0)));
             else
                 for (int16_t offset : {0, 45})
                     e.ProcessEffect337(offset);
             return true;
         }},
        {"ProcessEffect590",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect590(static_cast<int16_t>(a.Int(0)));
             return true;
         }},
        // Clouds, flashes and ice circles.
        {"ProcessFreezingCircle", [](CVelEffect& e, const Args& a) { e.ProcessFreezingCircle(a.Int8(0)); return true; }},
        {"ProcessEffect307", [](CVelEffect& e, const Args& a) { e.ProcessEffect307(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect227", [](CVelEffect& e, const Args& a) { e.ProcessEffect227(a.Int8(0)); return true; }},
        {"ProcessEffect201", [](CVelEffect& e, const Args& a) { e.ProcessEffect201(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect348B", [](CVelEffect& e, const Args& a) { e.ProcessEffect348B(a.Text(0)); return true; }},
        // Single-element flat effects.
        {"ProcessEffect787", [](CVelEffect& e, const Args& a) { e.ProcessEffect787(a.Int8(0)); return true; }},
        {"ProcessEffect365",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect365(a.Text(0), a.Int(1), a.Int8(2));
             return true;
         }},
        {"ProcessEffect326", [](CVelEffect& e, const Args& a) { e.ProcessEffect326(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessBlackMaximizePowerSwordBic",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessBlackMaximizePowerSwordBic(a.Text(0));
             return true;
         }},
        {"ProcessKyrieGuard", [](CVelEffect& e, const Args& a) { e.ProcessKyrieGuard(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect513", [](CVelEffect& e, const Args&) { e.ProcessEffect513(); return true; }},
        {"ProcessPikapika", [](CVelEffect& e, const Args&) { e.ProcessPikapika(); return true; }},
        {"ProcessEffect436", [](CVelEffect& e, const Args& a) { e.ProcessEffect436(a.Text(0)); return true; }},
        {"ProcessEffect650B", [](CVelEffect& e, const Args& a) { e.ProcessEffect650B(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect203", [](CVelEffect& e, const Args& a) { e.ProcessEffect203(a.Int8(0), a.Int8(1)); return true; }},
        // Electric arcs, sparks and beams; the arcs come in pairs of calls.
        {"ProcessEffect384", [](CVelEffect& e, const Args&) { e.ProcessEffect384(); return true; }},
        {"ProcessEffect395", [](CVelEffect& e, const Args&) { e.ProcessEffect395(); return true; }},
        {"ProcessEffect232", [](CVelEffect& e, const Args& a) { e.ProcessEffect232(a.Int8(0)); return true; }},
        {"ProcessEffect433",
         [](CVelEffect& e, const Args& a)
         {
             if (!a.Empty())
                 e.ProcessEffect433(a.Int8(0), a.Int(1));
             else
                 for (int i = 0; i < 2; ++i)
                     e.ProcessEffect433(0, 0);
             return true;
         }},
        {"ProcessEffect781", &launcher_routines::ArcPair<&CVelEffect::ProcessEffect781>},
        {"ProcessEffect888", &launcher_routines::ArcPair<&CVelEffect::ProcessEffect888>},
        {"ProcessEffect432", &launcher_routines::ArcPair<&CVelEffect::ProcessEffect432>},
        {"ProcessEffect428", [](CVelEffect& e, const Args& a) { e.ProcessEffect428(a.Int8(0)); return true; }},
        {"ProcessEffect429",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect429(a.Empty() ? int8_t{3} : a.Int8(0));
             return true;
         }},
        {"ProcessEffect430",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect430(a.Empty() ? int8_t{3} : a.Int8(0));
             return true;
         }},
        {"ProcessEffect330", [](CVelEffect& e, const Args& a) { e.ProcessEffect330(a.Int8(0)); return true; }},
        {"ProcessEffect340",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect340(a.Empty() ? "effect\\white02.bmp" : a.Text(0));
             return true;
         }},
        // Random segment bursts.
        {"ProcessEffect651",
         [](CVelEffect& e, const Args& a) { e.ProcessEffect651(a.Text(0), a.Int8(1), a.Int8(2)); return true; }},
        {"ProcessEffect310", [](CVelEffect& e, const Args&) { e.ProcessEffect310(); return true; }},
        {"ProcessThunderBall", [](CVelEffect& e, const Args& a) { e.ProcessThunderBall(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect543", [](CVelEffect& e, const Args& a) { e.ProcessEffect543(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect518", [](CVelEffect& e, const Args& a) { e.ProcessEffect518(a.Text(0), a.Int(1)); return true; }},
        {"ProcessEffect411",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect411(a.Text(0), static_cast<int16_t>(a.Int(1)), static_cast<int16_t>(a.Int(2)));
             return true;
         }},
        {"ProcessEffect411B", [](CVelEffect& e, const Args& a) { e.ProcessEffect411B(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect297", [](CVelEffect& e, const Args&) { e.ProcessEffect297(); return true; }},
        {"ProcessEffect503", [](CVelEffect& e, const Args& a) { e.ProcessEffect503(a.Text(0)); return true; }},
        {"ProcessEffect506", [](CVelEffect& e, const Args& a) { e.ProcessEffect506(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect573", [](CVelEffect& e, const Args& a) { e.ProcessEffect573(a.Int8(0)); return true; }},
        {"ProcessEffect349B", [](CVelEffect& e, const Args& a) { e.ProcessEffect349B(a.Int8(0), a.Int8(1)); return true; }},
        {"ProcessEffect713", [](CVelEffect& e, const Args& a) { e.ProcessEffect713(a.Int8(0)); return true; }},
        // Rings, circles and layered discs; effect 444 lays two crosses.
        {"ProcessEffect317", [](CVelEffect& e, const Args& a) { e.ProcessEffect317(a.Int8(0)); return true; }},
        {"ProcessEffect561", [](CVelEffect& e, const Args& a) { e.ProcessEffect561(a.Int8(0)); return true; }},
        {"ProcessEffect389", [](CVelEffect& e, const Args& a) { e.ProcessEffect389(a.Int8(0)); return true; }},
        {"ProcessEffect650C", [](CVelEffect& e, const Args& a) { e.ProcessEffect650C(a.Text(0)); return true; }},
        {"ProcessEffect248", [](CVelEffect& e, const Args& a) { e.ProcessEffect248(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect410", [](CVelEffect& e, const Args& a) { e.ProcessEffect410(a.Text(0), a.Int(1)); return true; }},
        {"ProcessReadyPortal", [](CVelEffect& e, const Args&) { e.ProcessReadyPortal(); return true; }},
        {"ProcessEffect754", [](CVelEffect& e, const Args&) { e.ProcessEffect754(); return true; }},
        {"ProcessEffect444",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect444(static_cast<int16_t>(a.Int(0)));
             return true;
         }},
        {"ProcessTeleportation304",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessTeleportation304(a.Text(0), static_cast<int16_t>(a.Int(1)));
             return true;
         }},
        {"ProcessEffect261", [](CVelEffect& e, const Args& a) { e.ProcessEffect261(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect223", [](CVelEffect& e, const Args& a) { e.ProcessEffect223(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect224", [](CVelEffect& e, const Args&) { e.ProcessEffect224(); return true; }},
        {"ProcessWBubble880",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessWBubble880(static_cast<int16_t>(a.Int(0)), a.Text(1), a.Int8(2));
             return true;
         }},
        {"ProcessEffect552", [](CVelEffect& e, const Args& a) { e.ProcessEffect552(a.Text(0)); return true; }},
        {"ProcessEffect1205", [](CVelEffect& e, const Args&) { e.ProcessEffect1205(); return true; }},
        // Wind, slashes, ivy, storm, waterfall and counters.
        {"ProcessEffect624", [](CVelEffect& e, const Args& a) { e.ProcessEffect624(a.Text(0)); return true; }},
        {"ProcessEffect547", [](CVelEffect& e, const Args& a) { e.ProcessEffect547(a.Text(0)); return true; }},
        {"ProcessEffect553", [](CVelEffect& e, const Args& a) { e.ProcessEffect553(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect621", [](CVelEffect& e, const Args& a) { e.ProcessEffect621(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect551", [](CVelEffect& e, const Args& a) { e.ProcessEffect551(a.Int8(0)); return true; }},
        {"ProcessSonicWave", [](CVelEffect& e, const Args& a) { e.ProcessSonicWave(a.Int8(0)); return true; }},
        {"ProcessEffect409",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect409(static_cast<int16_t>(a.Int(0)));
             return true;
         }},
        {"ProcessEffect408",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect408(a.Text(0), static_cast<int16_t>(a.Int(1)), a.Int(2));
             return true;
         }},
        {"ProcessEffect346",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect346(a.Text(0), static_cast<int16_t>(a.Int(1)), a.Int8(2));
             return true;
         }},
        {"ProcessEffect435", [](CVelEffect& e, const Args& a) { e.ProcessEffect435(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect345", [](CVelEffect& e, const Args& a) { e.ProcessEffect345(a.Text(0)); return true; }},
        {"ProcessEffect349",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect349(a.Text(0), a.Int8(1), a.Int8(2), a.Int8(3));
             return true;
         }},
        {"ProcessEffect758",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect758(a.Text(0), static_cast<int16_t>(a.Int(1)), a.Int(2));
             return true;
         }},
        // Sprites of the later routines.
        {"ProcessEffect338", [](CVelEffect& e, const Args& a) { e.ProcessEffect338(a.Int8(0)); return true; }},
        {"ProcessEffect333", [](CVelEffect& e, const Args&) { e.ProcessEffect333(); return true; }},
        {"ProcessEffect163", [](CVelEffect& e, const Args&) { e.ProcessEffect163(); return true; }},
        {"ProcessEffect453", [](CVelEffect& e, const Args& a) { e.ProcessEffect453(a.Int8(0)); return true; }},
        {"ProcessVallentine", [](CVelEffect& e, const Args& a) { e.ProcessVallentine(a.Int8(0)); return true; }},
        {"ProcessEffect321", [](CVelEffect& e, const Args& a) { e.ProcessEffect321(a.Text(0), a.Int8(1)); return true; }},
        // Sprite primitive effects.
        {"ProcessFireBall891", [](CVelEffect& e, const Args&) { e.ProcessFireBall891(); return true; }},
        {"ProcessFireBall913", [](CVelEffect& e, const Args&) { e.ProcessFireBall913(); return true; }},
        {"ProcessEffect806", [](CVelEffect& e, const Args&) { e.ProcessEffect806(); return true; }},
        {"ProcessEffect935", [](CVelEffect& e, const Args&) { e.ProcessEffect935(); return true; }},
        {"ProcessEffect901", [](CVelEffect& e, const Args& a) { e.ProcessEffect901(a.Int8(0)); return true; }},
        {"ProcessEffect1240", [](CVelEffect& e, const Args& a) { e.ProcessEffect1240(a.Int(0)); return true; }},
        {"ProcessEffect851", [](CVelEffect& e, const Args& a) { e.ProcessEffect851(a.Int8(0)); return true; }},
        {"ProcessEffect853", [](CVelEffect& e, const Args& a) { e.ProcessEffect853(a.Int8(0)); return true; }},
        // Thrown objects, icons and shots toward the target.
        {"ProcessEffect298", [](CVelEffect& e, const Args& a) { e.ProcessEffect298(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessCruShieldBoomerang249",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessCruShieldBoomerang249(a.Text(0));
             return true;
         }},
        {"ProcessBlueIvy412", [](CVelEffect& e, const Args&) { e.ProcessBlueIvy412(); return true; }},
        {"ProcessBlueIvy265", [](CVelEffect& e, const Args&) { e.ProcessBlueIvy265(); return true; }},
        {"ProcessCruShieldBoomerang520",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessCruShieldBoomerang520(a.Text(0));
             return true;
         }},
        {"ProcessEffect365B", [](CVelEffect& e, const Args& a) { e.ProcessEffect365B(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect495",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect495(a.Text(0), a.Float(1), a.Int8(2));
             return true;
         }},
        {"ProcessEffect274", [](CVelEffect& e, const Args& a) { e.ProcessEffect274(a.Text(0)); return true; }},
        {"ProcessEffect262", [](CVelEffect& e, const Args& a) { e.ProcessEffect262(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect276", [](CVelEffect& e, const Args& a) { e.ProcessEffect276(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect264", [](CVelEffect& e, const Args&) { e.ProcessEffect264(); return true; }},
        {"ProcessEffect388", [](CVelEffect& e, const Args&) { e.ProcessEffect388(); return true; }},
        {"ProcessEffect393", [](CVelEffect& e, const Args&) { e.ProcessEffect393(); return true; }},
        {"ProcessEffect329", [](CVelEffect& e, const Args&) { e.ProcessEffect329(); return true; }},
        {"ProcessEffect969", [](CVelEffect& e, const Args& a) { e.ProcessEffect969(a.Text(0), a.Int8(1)); return true; }},
        // Layered rings.
        {"ProcessWBubble830",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessWBubble830(a.Int(0), a.Text(1), a.Int8(2));
             return true;
         }},
        {"ProcessYBfire", [](CVelEffect& e, const Args& a) { e.ProcessYBfire(a.Int(0), a.Text(1), a.Int8(2)); return true; }},
        {"ProcessMusic",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessMusic(a.Int(0), a.Text(1), a.Int8(2), a.Float(3));
             return true;
         }},
        {"ProcessEffect805",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect805(a.Int(0), a.Text(1), a.Int8(2));
             return true;
         }},
        {"ProcessEffect884", [](CVelEffect& e, const Args& a) { e.ProcessEffect884(a.Text(0)); return true; }},
        {"ProcessEffect2338", [](CVelEffect& e, const Args& a) { e.ProcessEffect2338(a.Text(0)); return true; }},
        {"ProcessEffect911", [](CVelEffect& e, const Args&) { e.ProcessEffect911(); return true; }},
        {"ProcessEffect832", [](CVelEffect& e, const Args& a) { e.ProcessEffect832(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect1678", [](CVelEffect& e, const Args& a) { e.ProcessEffect1678(a.Text(0), a.Int8(1)); return true; }},
        // Small routines.
        {"ProcessPoisonF", [](CVelEffect& e, const Args& a) { e.ProcessPoisonF(a.Int8(0)); return true; }},
        {"ProcessEffect669",
         [](CVelEffect& e, const Args& a)
         {
             const auto byte = [&a](int i) { return static_cast<uint8_t>(std::clamp(a.Int(i), 0, 255)); };
             e.ProcessEffect669(a.Int8(0), byte(1), byte(2), byte(3));
             return true;
         }},
        {"ProcessEffect301", [](CVelEffect& e, const Args&) { e.ProcessEffect301(); return true; }},
        {"ProcessEffect246", [](CVelEffect& e, const Args&) { return e.ProcessEffect246(); }},
        {"ProcessEffect295", [](CVelEffect& e, const Args& a) { e.ProcessEffect295(a.Int8(0)); return true; }},
        // Streaks and lines.
        {"ProcessEffect836",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect836(static_cast<int16_t>(a.Int(0)), a.Text(1));
             return true;
         }},
        {"ProcessEffect893",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect893(static_cast<int16_t>(a.Int(0)));
             return true;
         }},
        {"ProcessEffect1409",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect1409(static_cast<int16_t>(a.Int(0)));
             return true;
         }},
        {"ProcessEffect854", [](CVelEffect& e, const Args& a) { e.ProcessEffect854(a.Int8(0), a.Text(1)); return true; }},
        {"ProcessEffect854B", [](CVelEffect& e, const Args& a) { e.ProcessEffect854B(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect856", [](CVelEffect& e, const Args& a) { e.ProcessEffect856(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect857", [](CVelEffect& e, const Args& a) { e.ProcessEffect857(a.Text(0), a.Int(1)); return true; }},
        {"ProcessEffect794",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect794(a.Int(0), static_cast<int16_t>(a.Int(1)));
             return true;
         }},
        // Pulses, shockwaves and bursts.
        {"ProcessEffect718", [](CVelEffect& e, const Args& a) { e.ProcessEffect718(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect804", [](CVelEffect& e, const Args& a) { e.ProcessEffect804(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect895", &launcher_routines::Shockwave<&CVelEffect::ProcessEffect895>},
        {"ProcessEffect896", &launcher_routines::Shockwave<&CVelEffect::ProcessEffect896>},
        {"ProcessEffect897", &launcher_routines::Shockwave<&CVelEffect::ProcessEffect897>},
        {"ProcessEffect898", &launcher_routines::Shockwave<&CVelEffect::ProcessEffect898>},
        {"ProcessEffect900", &launcher_routines::Shockwave<&CVelEffect::ProcessEffect900>},
        {"ProcessEffect822", [](CVelEffect& e, const Args& a) { e.ProcessEffect822(a.Int8(0)); return true; }},
        {"ProcessEffect1569", [](CVelEffect& e, const Args& a) { e.ProcessEffect1569(a.Int8(0)); return true; }},
        {"ProcessEffect861", [](CVelEffect& e, const Args& a) { e.ProcessEffect861(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect833", [](CVelEffect& e, const Args& a) { e.ProcessEffect833(a.Int(0)); return true; }},
        {"ProcessEffect882",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect882(a.Text(0), a.Int8(1), a.Int(2));
             return true;
         }},
        // Ground, column and standing effects.
        {"ProcessWizardMeteo", [](CVelEffect& e, const Args& a) { e.ProcessWizardMeteo(a.Int8(0)); return true; }},
        {"ProcessEffect883", [](CVelEffect& e, const Args& a) { e.ProcessEffect883(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect811", [](CVelEffect& e, const Args& a) { e.ProcessEffect811(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect796", [](CVelEffect& e, const Args& a) { e.ProcessEffect796(a.Text(0), a.Int(1)); return true; }},
        {"ProcessEffect849", [](CVelEffect& e, const Args& a) { e.ProcessEffect849(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect831", [](CVelEffect& e, const Args& a) { e.ProcessEffect831(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect839",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessEffect839(a.Text(0), a.Text(1), a.Int(2));
             return true;
         }},
        {"ProcessTorchRed",
         [](CVelEffect& e, const Args& a)
         {
             e.ProcessTorchRed(a.Text(0), a.Int8(1), static_cast<int16_t>(a.Int(2)));
             return true;
         }},
        {"ProcessWCWater", [](CVelEffect& e, const Args& a) { e.ProcessWCWater(a.Int(0)); return true; }},
        // Sprays and scatters.
        {"ProcessEffect846", [](CVelEffect& e, const Args& a) { e.ProcessEffect846(a.Int(0), a.Int(1)); return true; }},
        {"ProcessEffect892", [](CVelEffect& e, const Args&) { e.ProcessEffect892(); return true; }},
        {"ProcessEffect1030", [](CVelEffect& e, const Args&) { e.ProcessEffect1030(); return true; }},
        {"ProcessEffect331", [](CVelEffect& e, const Args& a) { e.ProcessEffect331(a.Text(0), a.Int8(1)); return true; }},
        {"ProcessEffect726B", [](CVelEffect& e, const Args& a) { e.ProcessEffect726B(a.Text(0), a.Int8(1)); return true; }},
        // Screen sparkles, the status icons and what acts on the master; the icons and 920
        // end their effect with a false result.
        {"ProcessEffect813", [](CVelEffect& e, const Args& a) { e.ProcessEffect813(a.Int(0)); return true; }},
        {"ProcessEffect847", [](CVelEffect& e, const Args& a) { e.ProcessEffect847(a.Int8(0)); return true; }},
        {"ProcessIncAgility2288",
         [](CVelEffect& e, const Args& a) { return e.ProcessIncAgility2288(a.Int8(0), a.Text(1)); }},
        {"ProcessAssasinCloaking", [](CVelEffect& e, const Args&) { e.ProcessAssasinCloaking(); return true; }},
        {"ProcessEffect920", [](CVelEffect& e, const Args&) { return e.ProcessEffect920(); }},
        // Hits and bursts.
        {"ProcessEffect0", Plain<&CVelEffect::ProcessEffect0>},
        {"ProcessEffect1", Variant<&CVelEffect::ProcessEffect1>},
        {"ProcessEffect2", Plain<&CVelEffect::ProcessEffect2>},
        {"ProcessEffect3", Plain<&CVelEffect::ProcessEffect3>},
        {"ProcessEffect4", Plain<&CVelEffect::ProcessEffect4>},
        {"ProcessEffect5", Plain<&CVelEffect::ProcessEffect5>},
        {"ProcessEffect51", Plain<&CVelEffect::ProcessEffect51>},
        {"ProcessEffect16", Plain<&CVelEffect::ProcessEffect16>},
        {"ProcessEffect99", Plain<&CVelEffect::ProcessEffect99>},
        {"ProcessEffect98", Plain<&CVelEffect::ProcessEffect98>},
        {"ProcessEffect11", Plain<&CVelEffect::ProcessEffect11>},
        {"ProcessEffect38", Plain<&CVelEffect::ProcessEffect38>},
        {"ProcessEffect50", Plain<&CVelEffect::ProcessEffect50>},
        // Auras, bands and sparkles.
        {"ProcessEffect42", Plain<&CVelEffect::ProcessEffect42>},
        {"ProcessEffect73", Plain<&CVelEffect::ProcessEffect73>},
        {"ProcessEffect170", Result<&CVelEffect::ProcessEffect170>},
        {"ProcessEffect21", Plain<&CVelEffect::ProcessEffect21>},
        {"ProcessEffect493", Plain<&CVelEffect::ProcessEffect493>},
        {"ProcessEffect20", Variant<&CVelEffect::ProcessEffect20>},
        {"ProcessEffect9", Plain<&CVelEffect::ProcessEffect9>},
        {"ProcessEffect6", Plain<&CVelEffect::ProcessEffect6>},
        {"ProcessEffect7", Plain<&CVelEffect::ProcessEffect7>},
        {"ProcessEffect14", Plain<&CVelEffect::ProcessEffect14>},
        {"ProcessEffect138", Variant<&CVelEffect::ProcessEffect138>},
        {"ProcessEffect63", Plain<&CVelEffect::ProcessEffect63>},
        // Sprite particles and projectiles.
        {"ProcessEffect39", Plain<&CVelEffect::ProcessEffect39>},
        {"ProcessEffect86", Result<&CVelEffect::ProcessEffect86>},
        {"ProcessEffect71", Plain<&CVelEffect::ProcessEffect71>},
        {"ProcessEffect165", Plain<&CVelEffect::ProcessEffect165>},
        {"ProcessEffect115", Plain<&CVelEffect::ProcessEffect115>},
        {"ProcessEffect10", Result<&CVelEffect::ProcessEffect10>},
        {"ProcessEffect212", Plain<&CVelEffect::ProcessEffect212>},
        {"ProcessEffect373", Plain<&CVelEffect::ProcessEffect373>},
        {"ProcessEffect45", Plain<&CVelEffect::ProcessEffect45>},
        {"ProcessEffect31", Plain<&CVelEffect::ProcessEffect31>},
        {"ProcessEffect24", Plain<&CVelEffect::ProcessEffect24>},
        {"ProcessEffect751", Plain<&CVelEffect::ProcessEffect751>},
        {"ProcessEffect216", Variant<&CVelEffect::ProcessEffect216>},
        {"ProcessEffect217", Plain<&CVelEffect::ProcessEffect217>},
        // Spikes and panels.
        {"ProcessEffect79", Variant<&CVelEffect::ProcessEffect79>},
        {"ProcessEffect732", Plain<&CVelEffect::ProcessEffect732>},
        {"ProcessEffect28", Plain<&CVelEffect::ProcessEffect28>},
        {"ProcessEffect27", Variant<&CVelEffect::ProcessEffect27>},
        {"ProcessEffect123", Plain<&CVelEffect::ProcessEffect123>},
        {"ProcessEffect132", Plain<&CVelEffect::ProcessEffect132>},
        {"ProcessEffect142", Plain<&CVelEffect::ProcessEffect142>},
        {"ProcessEffect137", Plain<&CVelEffect::ProcessEffect137>},
        {"ProcessEffect114", Plain<&CVelEffect::ProcessEffect114>},
        {"ProcessEffect13", Result<&CVelEffect::ProcessEffect13>},
        {"ProcessEffect196", Plain<&CVelEffect::ProcessEffect196>},
        {"ProcessEffect118", Plain<&CVelEffect::ProcessEffect118>},
        {"ProcessEffect119", Variant<&CVelEffect::ProcessEffect119>},
        // Rings, bands and domes.
        {"ProcessEffect17", Plain<&CVelEffect::ProcessEffect17>},
        {"ProcessEffect942", Plain<&CVelEffect::ProcessEffect942>},
        {"ProcessEffect36", Plain<&CVelEffect::ProcessEffect36>},
        {"ProcessEffect35", Plain<&CVelEffect::ProcessEffect35>},
        {"ProcessEffect140", Plain<&CVelEffect::ProcessEffect140>},
        {"ProcessEffect34", Plain<&CVelEffect::ProcessEffect34>},
        {"ProcessEffect122", Plain<&CVelEffect::ProcessEffect122>},
        {"ProcessEffect8", Plain<&CVelEffect::ProcessEffect8>},
        {"ProcessEffect61", Plain<&CVelEffect::ProcessEffect61>},
        // Columns and streak auras.
        {"LaunchColumn", [](CVelEffect& e, const Args& a) { e.LaunchColumn(a.Float(0), a.Int(1)); return true; }},
        {"ProcessEffect218", Result<&CVelEffect::ProcessEffect218>},
        {"ProcessEffect219", Result<&CVelEffect::ProcessEffect219>},
        {"ProcessEffect756", Result<&CVelEffect::ProcessEffect756>},
        {"ProcessEffect220", Result<&CVelEffect::ProcessEffect220>},
        {"ProcessEffect43", Plain<&CVelEffect::ProcessEffect43>},
        {"ProcessEffect37", Plain<&CVelEffect::ProcessEffect37>},
        // Sparks and particles.
        {"ProcessEffect180", Plain<&CVelEffect::ProcessEffect180>},
        {"ProcessEffect81", Plain<&CVelEffect::ProcessEffect81>},
        {"ProcessEffect18", Plain<&CVelEffect::ProcessEffect18>},
        {"ProcessEffect100", Plain<&CVelEffect::ProcessEffect100>},
        {"ProcessEffect72", Plain<&CVelEffect::ProcessEffect72>},
        {"ProcessEffect171", Plain<&CVelEffect::ProcessEffect171>},
        {"ProcessEffect44", Plain<&CVelEffect::ProcessEffect44>},
        {"ProcessEffect162", Plain<&CVelEffect::ProcessEffect162>},
        // Sights and sprites.
        {"ProcessEffect33", Plain<&CVelEffect::ProcessEffect33>},
        {"ProcessEffect601", Plain<&CVelEffect::ProcessEffect601>},
        {"ProcessEffect22", Plain<&CVelEffect::ProcessEffect22>},
        {"ProcessEffect62", Plain<&CVelEffect::ProcessEffect62>},
        {"ProcessEffect53", Plain<&CVelEffect::ProcessEffect53>},
        {"ProcessEffect622", Plain<&CVelEffect::ProcessEffect622>},
        {"ProcessEffect47", Plain<&CVelEffect::ProcessEffect47>},
        // Projectiles and billboards.
        {"ProcessEffect26", Plain<&CVelEffect::ProcessEffect26>},
        {"ProcessEffect15", Variant<&CVelEffect::ProcessEffect15>},
        {"ProcessEffect117", Plain<&CVelEffect::ProcessEffect117>},
        {"ProcessEffect80", Plain<&CVelEffect::ProcessEffect80>},
        {"ProcessEffect93", Variant<&CVelEffect::ProcessEffect93>},
        {"ProcessEffect94", Variant<&CVelEffect::ProcessEffect94>},
        {"ProcessEffect116", Plain<&CVelEffect::ProcessEffect116>},
        // On the screen, and the status icon panel.
        {"ProcessEffect32", Plain<&CVelEffect::ProcessEffect32>},
        {"ProcessEffect46", Plain<&CVelEffect::ProcessEffect46>},
        {"ProcessEffect128", Plain<&CVelEffect::ProcessEffect128>},
        {"ProcessEffect121", Plain<&CVelEffect::ProcessEffect121>},
        {"ProcessEffect40", Plain<&CVelEffect::ProcessEffect40>},
        {"ProcessEffect215", Plain<&CVelEffect::ProcessEffect215>},
        {"ProcessEffect82", Plain<&CVelEffect::ProcessEffect82>},
        {"ProcessEffect164", Plain<&CVelEffect::ProcessEffect164>},
        // On the ground, spikes and glows.
        {"ProcessEffect74", Plain<&CVelEffect::ProcessEffect74>},
        {"ProcessEffect89", Result<&CVelEffect::ProcessEffect89>},
        {"ProcessEffect60", Plain<&CVelEffect::ProcessEffect60>},
        {"ProcessEffect160", Plain<&CVelEffect::ProcessEffect160>},
        {"ProcessEffect159", Plain<&CVelEffect::ProcessEffect159>},
        {"ProcessEffect48", [](CVelEffect& e, const Args&) { e.ProcessEffect48(); return true; }},
        {"ProcessEffect1051", Result<&CVelEffect::ProcessEffect1051>},
        // Copies of the master.
        {"ProcessEffect166", Plain<&CVelEffect::ProcessEffect166>},
        {"ProcessEffect824", Plain<&CVelEffect::ProcessEffect824>},
        {"ProcessEffect925", Plain<&CVelEffect::ProcessEffect925>},
        {"ProcessEffect792", Plain<&CVelEffect::ProcessEffect792>},
    };
    return table;
}

struct ParsedCall
{
    bool valid = false;
    std::string name;
    Args args;
};

// Calls are parsed once: the case rows repeat the same few hundred texts every pass.
const ParsedCall& Parsed(const std::string& call)
{
    static std::unordered_map<std::string, ParsedCall> cache;
    auto found = cache.find(call);
    if (found != cache.end())
        return found->second;
    ParsedCall parsed;
    parsed.valid = CLauncherRoutines::ParseCall(call, parsed.name, parsed.args);
    return cache.emplace(call, std::move(parsed)).first->second;
}

} // namespace launcher_routines

int32_t CLauncherRoutines::Args::Int(int index) const
{
    if (index < 0 || index >= Count() || values[static_cast<size_t>(index)].isText)
        return 0;
    const double number = values[static_cast<size_t>(index)].number;
    if (!(number > static_cast<double>(std::numeric_limits<int32_t>::min()) &&
          number < static_cast<double>(std::numeric_limits<int32_t>::max())))
        return 0;
    return static_cast<int32_t>(number);
}

float CLauncherRoutines::Args::Float(int index) const
{
    if (index < 0 || index >= Count() || values[static_cast<size_t>(index)].isText)
        return 0.0f;
    return static_cast<float>(values[static_cast<size_t>(index)].number);
}

const char* CLauncherRoutines::Args::Text(int index) const
{
    if (index < 0 || index >= Count() || !values[static_cast<size_t>(index)].isText)
        return "";
    return values[static_cast<size_t>(index)].text.c_str();
}

bool CLauncherRoutines::ParseCall(const std::string& call, std::string& name, Args& args)
{
    name.clear();
    args.values.clear();
    const size_t open = call.find('(');
    if (open == std::string::npos || open == 0 || call.back() != ')')
        return false;
    name = call.substr(0, open);
    size_t at = open + 1;
    const size_t end = call.size() - 1;
    auto skipSpace = [&call, &at, end]
    {
        while (at < end && std::isspace(static_cast<unsigned char>(call[at])))
            ++at;
    };
    skipSpace();
    while (at < end)
    {
        Args::Value value;
        if (call[at] == '"')
        {
            const size_t close = call.find('"', at + 1);
            if (close == std::string::npos || close > end)
                return false;
            value.isText = true;
            value.text = call.substr(at + 1, close - at - 1);
            at = close + 1;
        }
        else
        {
            const std::string rest = call.substr(at, end - at);
            char* stop = nullptr;
            value.number = std::strtod(rest.c_str(), &stop);
            if (stop == rest.c_str() || !std::isfinite(value.number))
                return false;
            at += static_cast<size_t>(stop - rest.c_str());
        }
        args.values.push_back(std::move(value));
        skipSpace();
        if (at < end)
        {
            if (call[at] != ',')
                return false;
            ++at;
            skipSpace();
            if (at >= end)
                return false;
        }
    }
    return true;
}

bool CLauncherRoutines::IsBuilt(const std::string& name)
{
    return launcher_routines::Table().count(name) != 0;
}

bool CLauncherRoutines::Run(CVelEffect& effect, const std::string& call)
{
    if (const Watcher& watcher = CurrentWatcher())
        watcher(effect, call);
    const launcher_routines::ParsedCall& parsed = launcher_routines::Parsed(call);
    if (parsed.valid)
    {
        const auto& table = launcher_routines::Table();
        const auto found = table.find(parsed.name);
        if (found != table.end())
            return found->second(effect, parsed.args);
    }
    // The case rows call only routines that exist (they are refused when read); an id of
    // the main or low table without a row and without a routine of its own has nothing
    // to run and lives out its duration.
    return true;
}

CLauncherRoutines::Watcher& CLauncherRoutines::CurrentWatcher()
{
    static Watcher watcher;
    return watcher;
}
