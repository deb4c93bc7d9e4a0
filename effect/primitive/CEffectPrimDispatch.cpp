// The per-frame and the drawing dispatch of CEffectPrim over the primitive id.

#include "effect/primitive/CEffectPrim.h"

#include "app/ClientMain.h"
#include "effect/CEffectEnvironment.h"
#include "effect/primitive/IPrimLauncher.h"
#include "game/mode/CFramePacer.h"

#include <array>
#include <cstdio>

namespace
{

// An id without a routine is reported once, on standard error and in the trace: a box on
// every pass would stop the game each frame the primitive lives.
void ReportIllegalId(bool* reports, int slots, int32_t id)
{
    const int farSlot = slots - 1;
    const bool inTable = id >= 0 && id < farSlot;
    bool& reported = reports[inTable ? id : farSlot];
    if (reported)
        return;
    reported = true;
    char text[64];
    std::snprintf(text, sizeof text, "Illegal Effect PrimitiveId %d", id);
    std::fprintf(stderr, "%s\n", text);
    TraceStep(text);
}

} // namespace

int64_t& CEffectPrim::IllegalIdPasses()
{
    static int64_t passes = 0;
    return passes;
}

bool* CEffectPrim::IllegalIdReports()
{
    static std::array<bool, kIllegalReportSlots> reports{};
    return reports.data();
}

bool CEffectPrim::ResultCounts(int32_t id)
{
    switch (id)
    {
    case 0: case 1: case 2: case 5: case 6: case 7: case 21: case 22: case 32: case 138: case 145: case 167:
        return true;
    default:
        return false;
    }
}

int CEffectPrim::TickClass(int32_t id)
{
    switch (id)
    {
    case 0:
        return 0;
    case 16:
        return 1;
    case 23: case 28: case 29: case 30: case 32: case 35: case 60: case 68: case 99: case 104: case 105:
    case 106: case 108: case 109: case 111: case 130: case 131: case 132: case 138: case 139: case 144:
    case 145: case 146: case 147: case 149: case 151: case 158: case 161: case 171: case 173:
        return 2;
    default:
        return 3;
    }
}

CEffectPrim::ProcessRoutine CEffectPrim::ProcessRoutineOf(int32_t id)
{
    switch (id)
    {
    case 0: case 2: return &CEffectPrim::ProcessPrim0;
    case 1: return &CEffectPrim::ProcessPrim1;
    case 3: return &CEffectPrim::ProcessPrim3;
    case 4: return &CEffectPrim::ProcessPrim4;
    case 19: return &CEffectPrim::ProcessPrim19;
    case 23: return &CEffectPrim::ProcessPrim23;
    case 24: return &CEffectPrim::ProcessPrim24;
    case 25: return &CEffectPrim::ProcessPrim25;
    case 30: return &CEffectPrim::ProcessPrim30;
    case 31: return &CEffectPrim::ProcessPrim31;
    case 36: return &CEffectPrim::ProcessPrim36;
    case 50: return &CEffectPrim::ProcessPrim50;
    case 60: case 110: return &CEffectPrim::ProcessPrim60;
    case 108: return &CEffectPrim::ProcessPrim108;
    case 113: return &CEffectPrim::ProcessPrim113;
    case 118: return &CEffectPrim::ProcessPrim118;
    case 169: return &CEffectPrim::ProcessPrim169;
    case 34: return &CEffectPrim::ProcessPrim34;
    case 37: return &CEffectPrim::ProcessPrim37;
    case 65: return &CEffectPrim::ProcessPrim65;
    case 66: return &CEffectPrim::ProcessPrim66;
    case 70: return &CEffectPrim::ProcessPrim70;
    case 100: return &CEffectPrim::ProcessPrim100;
    case 101: return &CEffectPrim::ProcessPrim101;
    case 102: return &CEffectPrim::ProcessPrim102;
    case 107: return &CEffectPrim::ProcessPrim107;
    case 129: return &CEffectPrim::ProcessPrim129;
    case 32: return &CEffectPrim::ProcessPrim32;
    case 35: case 99: return &CEffectPrim::ProcessPrim35;
    case 47: return &CEffectPrim::ProcessPrim47;
    case 82: return &CEffectPrim::ProcessPrim82;
    case 127: return &CEffectPrim::ProcessPrim127;
    case 43: return &CEffectPrim::ProcessPrim43;
    case 49: return &CEffectPrim::ProcessPrim49;
    case 54: return &CEffectPrim::ProcessPrim54;
    case 55: return &CEffectPrim::ProcessPrim55;
    case 56: return &CEffectPrim::ProcessPrim56;
    case 58: return &CEffectPrim::ProcessPrim58;
    case 68: return &CEffectPrim::ProcessPrim68;
    case 71: return &CEffectPrim::ProcessPrim71;
    case 95: return &CEffectPrim::ProcessPrim95;
    case 128: return &CEffectPrim::ProcessPrim128;
    case 131: return &CEffectPrim::ProcessPrim131;
    case 133: return &CEffectPrim::ProcessPrim133;
    case 134: return &CEffectPrim::ProcessPrim134;
    case 171: return &CEffectPrim::ProcessPrim171;
    case 5: return &CEffectPrim::ProcessPrim5;
    case 6: return &CEffectPrim::ProcessPrim6;
    case 15: case 16: return &CEffectPrim::ProcessPrim15;
    case 21: return &CEffectPrim::ProcessPrim21;
    case 22: return &CEffectPrim::ProcessPrim22;
    case 7: return &CEffectPrim::ProcessPrim7;
    case 8: return &CEffectPrim::ProcessPrim8;
    case 9: return &CEffectPrim::ProcessPrim9;
    case 10: case 11: return &CEffectPrim::ProcessPrim10;
    case 12: return &CEffectPrim::ProcessPrim12;
    case 13: return &CEffectPrim::ProcessPrim13;
    case 14: return &CEffectPrim::ProcessPrim14;
    case 18: return &CEffectPrim::ProcessPrim18;
    case 20: return &CEffectPrim::ProcessPrim20;
    case 117: return &CEffectPrim::ProcessPrim117;
    case 46: return &CEffectPrim::ProcessPrim46;
    case 51: return &CEffectPrim::ProcessPrim51;
    case 84: return &CEffectPrim::ProcessPrim84;
    case 124: return &CEffectPrim::ProcessPrim124;
    case 29: return &CEffectPrim::ProcessPrim29;
    case 33: return &CEffectPrim::ProcessPrim33;
    case 28: return &CEffectPrim::ProcessPrim28;
    case 39: return &CEffectPrim::ProcessPrim39;
    case 48: return &CEffectPrim::ProcessPrim48;
    case 61: return &CEffectPrim::ProcessPrim61;
    case 67: return &CEffectPrim::ProcessPrim67;
    case 74: return &CEffectPrim::ProcessPrim74;
    case 78: return &CEffectPrim::ProcessPrim78;
    case 81: return &CEffectPrim::ProcessPrim81;
    case 88: return &CEffectPrim::ProcessPrim88;
    case 89: return &CEffectPrim::ProcessPrim89;
    case 98: return &CEffectPrim::ProcessPrim98;
    case 104: return &CEffectPrim::ProcessPrim104;
    case 105: return &CEffectPrim::ProcessPrim105;
    case 106: return &CEffectPrim::ProcessPrim106;
    case 112: return &CEffectPrim::ProcessPrim112;
    case 114: return &CEffectPrim::ProcessPrim114;
    case 132: return &CEffectPrim::ProcessPrim132;
    case 41: return &CEffectPrim::ProcessPrim41;
    case 57: return &CEffectPrim::ProcessPrim57;
    case 63: return &CEffectPrim::ProcessPrim63;
    case 64: return &CEffectPrim::ProcessPrim64;
    case 90: return &CEffectPrim::ProcessPrim90;
    case 121: return &CEffectPrim::ProcessPrim121;
    case 26: return &CEffectPrim::ProcessPrim26;
    case 44: return &CEffectPrim::ProcessPrim44;
    case 62: return &CEffectPrim::ProcessPrim62;
    case 69: return &CEffectPrim::ProcessPrim69;
    case 72: case 172: return &CEffectPrim::ProcessPrim72;
    case 73: return &CEffectPrim::ProcessPrim73;
    case 75: return &CEffectPrim::ProcessPrim75;
    case 77: return &CEffectPrim::ProcessPrim77;
    case 79: return &CEffectPrim::ProcessPrim79;
    case 91: return &CEffectPrim::ProcessPrim91;
    case 93: return &CEffectPrim::ProcessPrim93;
    case 103: return &CEffectPrim::ProcessPrim103;
    case 42: return &CEffectPrim::ProcessPrim42;
    case 53: return &CEffectPrim::ProcessPrim53;
    case 87: return &CEffectPrim::ProcessPrim87;
    case 97: return &CEffectPrim::ProcessPrim97;
    case 116: return &CEffectPrim::ProcessPrim116;
    case 45: return &CEffectPrim::ProcessPrim45;
    case 52: return &CEffectPrim::ProcessPrim52;
    case 59: return &CEffectPrim::ProcessPrim59;
    case 86: return &CEffectPrim::ProcessPrim86;
    case 92: return &CEffectPrim::ProcessPrim92;
    case 119: return &CEffectPrim::ProcessPrim119;
    case 120: return &CEffectPrim::ProcessPrim120;
    case 122: return &CEffectPrim::ProcessPrim122;
    case 125: return &CEffectPrim::ProcessPrim125;
    case 126: return &CEffectPrim::ProcessPrim126;
    case 27: return &CEffectPrim::ProcessPrim27;
    case 40: return &CEffectPrim::ProcessPrim40;
    case 80: return &CEffectPrim::ProcessPrim80;
    case 96: return &CEffectPrim::ProcessPrim96;
    case 111: return &CEffectPrim::ProcessPrim111;
    case 123: return &CEffectPrim::ProcessPrim123;
    case 130: return &CEffectPrim::ProcessPrim130;
    case 38: return &CEffectPrim::ProcessPrim38;
    case 76: return &CEffectPrim::ProcessPrim76;
    case 85: return &CEffectPrim::ProcessPrim85;
    case 94: return &CEffectPrim::ProcessPrim94;
    case 109: return &CEffectPrim::ProcessPrim109;
    case 115: return &CEffectPrim::ProcessPrim115;
    case 135: return &CEffectPrim::ProcessPrim135;
    case 136: return &CEffectPrim::ProcessPrim136;
    case 137: return &CEffectPrim::ProcessPrim137;
    case 139: return &CEffectPrim::ProcessPrim139;
    case 140: return &CEffectPrim::ProcessPrim140;
    case 141: return &CEffectPrim::ProcessPrim141;
    case 142: return &CEffectPrim::ProcessPrim142;
    case 143: return &CEffectPrim::ProcessPrim143;
    case 144: return &CEffectPrim::ProcessPrim144;
    case 145: return &CEffectPrim::ProcessPrim145;
    case 146: return &CEffectPrim::ProcessPrim146;
    case 147: return &CEffectPrim::ProcessPrim147;
    case 148: return &CEffectPrim::ProcessPrim148;
    case 149: return &CEffectPrim::ProcessPrim149;
    case 150: return &CEffectPrim::ProcessPrim150;
    case 151: return &CEffectPrim::ProcessPrim151;
    case 152: return &CEffectPrim::ProcessPrim152;
    case 153: return &CEffectPrim::ProcessPrim153;
    case 154: return &CEffectPrim::ProcessPrim154;
    case 155: return &CEffectPrim::ProcessPrim155;
    case 156: return &CEffectPrim::ProcessPrim156;
    case 157: return &CEffectPrim::ProcessPrim157;
    case 158: return &CEffectPrim::ProcessPrim158;
    case 159: return &CEffectPrim::ProcessPrim159;
    case 160: return &CEffectPrim::ProcessPrim160;
    case 161: return &CEffectPrim::ProcessPrim161;
    case 162: return &CEffectPrim::ProcessPrim162;
    case 163: return &CEffectPrim::ProcessPrim163;
    case 164: return &CEffectPrim::ProcessPrim164;
    case 165: return &CEffectPrim::ProcessPrim165;
    case 166: return &CEffectPrim::ProcessPrim166;
    case 167: return &CEffectPrim::ProcessPrim167;
    case 168: return &CEffectPrim::ProcessPrim168;
    case 170: return &CEffectPrim::ProcessPrim170;
    case 173: return &CEffectPrim::ProcessPrim173;
    case 17: case 83: return nullptr;
    default:
        if (id < 0 || id > kMaxPrimId)
            return nullptr;
        // Id 138 is the one id left here: it has a place among the ids whose result
        // counts, but no step and no drawing of its own, and no launcher makes it.
        return &CEffectPrim::ProcessNothing;
    }
}

CEffectPrim::RenderRoutine CEffectPrim::RenderRoutineOf(int32_t id)
{
    switch (id)
    {
    case 0: case 1: return &CEffectPrim::RenderPrim0;
    case 2: return &CEffectPrim::RenderPrim2;
    case 3: case 19: return &CEffectPrim::RenderPrim3;
    case 4: return &CEffectPrim::RenderPrim4;
    case 5: case 6: case 7: case 8: case 21: case 40: case 46: case 51: case 84: case 85: case 124:
        return &CEffectPrim::RenderPrim5;
    case 9: case 117: return &CEffectPrim::RenderPrim9;
    case 10: case 11: return &CEffectPrim::RenderPrim10;
    case 12: return &CEffectPrim::RenderPrim12;
    case 13: return &CEffectPrim::RenderPrim13;
    case 14: return &CEffectPrim::RenderPrim14;
    case 15: return &CEffectPrim::RenderPrim15;
    case 16: return &CEffectPrim::RenderPrim16;
    case 20: return &CEffectPrim::RenderPrim20;
    case 22: return &CEffectPrim::RenderPrim22;
    case 26: case 28: case 39: case 67: case 88: case 161: return &CEffectPrim::RenderPrim26;
    case 29: case 80: return &CEffectPrim::RenderPrim29;
    case 23: case 24: case 25: case 30: case 31: case 41: case 50: case 57: case 60: case 63: case 65: case 107:
    case 108: case 113: case 118: case 139:
        return &CEffectPrim::RenderPrim23;
    case 34: return &CEffectPrim::RenderPrim34;
    case 36: case 110: case 169: return &CEffectPrim::RenderPrim36;
    case 129: return &CEffectPrim::RenderPrim129;
    case 98: return &CEffectPrim::RenderPrim98;
    case 48: return &CEffectPrim::RenderPrim48;
    case 55: return &CEffectPrim::RenderPrim55;
    case 56: return &CEffectPrim::RenderPrim56;
    case 54: return &CEffectPrim::RenderPrim54;
    case 89: return &CEffectPrim::RenderPrim89;
    case 71: return &CEffectPrim::RenderPrim71;
    case 78: return &CEffectPrim::RenderPrim78;
    case 132: return &CEffectPrim::RenderPrim132;
    case 32: return &CEffectPrim::RenderPrim32;
    case 33: case 42: case 45: case 47: case 49: case 53: case 58: case 59: case 87: case 97: case 116: case 123:
    case 127:
        return &CEffectPrim::RenderPrim33;
    case 82: case 95: case 128: case 140: return &CEffectPrim::RenderPrim82;
    case 134: return &CEffectPrim::RenderPrim134;
    case 99: return &CEffectPrim::RenderPrim99;
    case 68: case 147: return &CEffectPrim::RenderPrim68;
    case 74: return &CEffectPrim::RenderPrim74;
    case 106: return &CEffectPrim::RenderPrim106;
    case 105: return &CEffectPrim::RenderPrim105;
    case 102: return &CEffectPrim::RenderPrim102;
    case 101: return &CEffectPrim::RenderPrim101;
    case 172: return &CEffectPrim::RenderPrim172;
    case 94: return &CEffectPrim::RenderPrim94;
    case 96: return &CEffectPrim::RenderPrim96;
    case 27: return &CEffectPrim::RenderPrim27;
    case 171: return &CEffectPrim::RenderPrim171;
    case 52: return &CEffectPrim::RenderPrim52;
    case 131: return &CEffectPrim::RenderPrim131;
    case 72: return &CEffectPrim::RenderPrim72;
    case 86: case 92: return &CEffectPrim::RenderPrim86;
    case 75: return &CEffectPrim::RenderPrim75;
    case 44: return &CEffectPrim::RenderPrim44;
    case 103: return &CEffectPrim::RenderPrim103;
    case 119: case 122: case 125: return &CEffectPrim::RenderPrim119;
    case 126: return &CEffectPrim::RenderPrim126;
    case 81: return &CEffectPrim::RenderPrim81;
    case 135: return &CEffectPrim::RenderPrim135;
    case 136: return &CEffectPrim::RenderPrim136;
    case 137: return &CEffectPrim::RenderPrim137;
    case 141: return &CEffectPrim::RenderPrim141;
    case 142: return &CEffectPrim::RenderPrim142;
    case 143: return &CEffectPrim::RenderPrim143;
    case 144: return &CEffectPrim::RenderPrim144;
    case 145: return &CEffectPrim::RenderPrim145;
    case 146: return &CEffectPrim::RenderPrim146;
    case 148: return &CEffectPrim::RenderPrim148;
    case 149: return &CEffectPrim::RenderPrim149;
    case 150: return &CEffectPrim::RenderPrim150;
    case 133: return &CEffectPrim::RenderPrim133;
    case 35: return &CEffectPrim::RenderPrim35;
    case 43: return &CEffectPrim::RenderPrim43;
    case 66: return &CEffectPrim::RenderPrim66;
    case 73: return &CEffectPrim::RenderPrim73;
    case 93: return &CEffectPrim::RenderPrim93;
    case 121: return &CEffectPrim::RenderPrim121;
    case 104: return &CEffectPrim::RenderPrim104;
    case 61: return &CEffectPrim::RenderPrim61;
    case 76: return &CEffectPrim::RenderPrim76;
    case 100: return &CEffectPrim::RenderPrim100;
    case 70: return &CEffectPrim::RenderPrim70;
    case 38: return &CEffectPrim::RenderPrim38;
    case 37: return &CEffectPrim::RenderPrim37;
    case 64: return &CEffectPrim::RenderPrim64;
    case 114: return &CEffectPrim::RenderPrim114;
    case 90: return &CEffectPrim::RenderPrim90;
    case 62: return &CEffectPrim::RenderPrim62;
    case 77: case 91: return &CEffectPrim::RenderPrim77;
    case 69: return &CEffectPrim::RenderPrim69;
    case 79: return &CEffectPrim::RenderPrim79;
    case 112: return &CEffectPrim::RenderPrim112;
    case 120: return &CEffectPrim::RenderPrim120;
    case 151: return &CEffectPrim::RenderPrim151;
    case 109: return &CEffectPrim::RenderPrim109;
    case 111: case 115: return &CEffectPrim::RenderPrim111;
    case 130: return &CEffectPrim::RenderPrim130;
    case 152: return &CEffectPrim::RenderPrim152;
    case 153: return &CEffectPrim::RenderPrim153;
    case 167: return &CEffectPrim::RenderPrim167;
    case 168: return &CEffectPrim::RenderPrim168;
    case 154: return &CEffectPrim::RenderPrim154;
    case 155: return &CEffectPrim::RenderPrim155;
    case 170: return &CEffectPrim::RenderPrim155;
    case 156: return &CEffectPrim::RenderPrim156;
    case 157: return &CEffectPrim::RenderPrim157;
    case 158: return &CEffectPrim::RenderPrim158;
    case 173: return &CEffectPrim::RenderPrim158;
    case 159: return &CEffectPrim::RenderPrim159;
    case 160: return &CEffectPrim::RenderPrim160;
    case 162: return &CEffectPrim::RenderPrim162;
    case 163: return &CEffectPrim::RenderPrim163;
    case 164: return &CEffectPrim::RenderPrim164;
    case 165: return &CEffectPrim::RenderPrim165;
    case 166: return &CEffectPrim::RenderPrim166;
    default:
        // Ids 17, 18 and 83 draw nothing, and neither does 138, which has no drawing.
        return &CEffectPrim::RenderNothing;
    }
}

bool CEffectPrim::OnProcess()
{
    if (!masterEffect)
        return false;
    const bool ticked = g_frameTickCount != 0;
    switch (TickClass(primId))
    {
    case 0:
        if (static_cast<int8_t>(segments[0].state) < static_cast<int8_t>(kRunStatusIcon) && !ticked)
            return true;
        break;
    case 1:
        if (segments[0].state != kRunAlways && !ticked)
            return true;
        break;
    case 2:
        position = masterEffect->GetLauncherPosition();
        if (!ticked)
            return true;
        break;
    default:
        if (!ticked)
            return true;
        break;
    }
    const ProcessRoutine routine = ProcessRoutineOf(primId);
    if (routine)
    {
        const bool keep = (this->*routine)();
        if (!keep && ResultCounts(primId))
            return false;
    }
    else if (primId != 17)
    {
        // An id without a routine counts its frames until its duration ends it; the
        // report goes out once per id, not on every pass.
        ++IllegalIdPasses();
        ReportIllegalId(IllegalIdReports(), kIllegalReportSlots, primId);
    }
    ++frameCounter;
    return frameCounter <= duration;
}

void CEffectPrim::Render(const Matrix& view)
{
    if (CEffectEnvironment::Current().IsPlayerInState3())
        return;
    if (!isVisible)
        return;
    if (!IsDrawable())
        return;
    if (primId < 0 || primId > kMaxPrimId)
        return;
    (this->*RenderRoutineOf(primId))(view);
}
