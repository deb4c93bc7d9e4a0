#include "game/handlers/StatusTexts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace status_texts
{
namespace
{

constexpr int kNoText = -1;
constexpr uint32_t kRed = 0x000000FF;
constexpr uint32_t kBlue = 0x00FF0000;

// Which families a row belongs to.
enum : uint8_t
{
    kPlain = 1,
    kTimed = 2,
    kBoth = kPlain | kTimed,
};

struct TextRow
{
    int id;
    uint8_t families;
    int on;
    int off;
    uint32_t onColour;
    uint32_t offColour;
    bool copied;
};

constexpr TextRow Pair(int id, int on, int off)
{
    return {id, kBoth, on, off, kOnColour, kOffColour, false};
}
// A text shown in one direction only by one family.
constexpr TextRow OffOnly(int id, int off, bool copied = false, uint32_t colour = kRed)
{
    return {id, kPlain, kNoText, off, kOnColour, colour, copied};
}
constexpr TextRow OnOnly(int id, int on, bool copied = false, uint32_t colour = kBlue)
{
    return {id, kTimed, on, kNoText, colour, kOffColour, copied};
}

constexpr TextRow kStatusTextRows[] = {
    Pair(2, 463, 464), Pair(37, 463, 464), Pair(38, 463, 464), Pair(39, 463, 464), Pair(68, 463, 464),
    Pair(161, 463, 464), Pair(40, 463, 210), Pair(6, 469, 471), Pair(7, 620, 621), Pair(8, 622, 623),
    Pair(9, 3435, 625), Pair(10, 3434, 627), Pair(12, 209, 210), Pair(41, 209, 210), Pair(42, 209, 210),
    Pair(13, 210, 209), Pair(14, 630, 631), Pair(15, 3463, 3464), Pair(16, 467, 468), Pair(17, 470, 471),
    Pair(64, 470, 471), Pair(18, 472, 473), Pair(19, 474, 475), Pair(20, 632, 633), Pair(21, 634, 635),
    Pair(22, 636, 637), Pair(23, 638, 639), Pair(147, 638, 639), Pair(24, 476, 477), Pair(25, 465, 466),
    Pair(188, 465, 466), Pair(26, 480, 481), Pair(30, 3433, 647), Pair(31, 648, 649), Pair(32, 650, kNoText),
    Pair(33, 652, kNoText), Pair(241, 1231, 1232), Pair(271, 1231, 1232), Pair(242, 1233, 1234),
    Pair(272, 1233, 1234), Pair(243, 1235, 1236), Pair(273, 1235, 1236), Pair(244, 1239, 1240),
    Pair(274, 1239, 1240), Pair(245, 1237, 1238), Pair(275, 1237, 1238), Pair(246, 1241, 1242),
    Pair(276, 1241, 1242), Pair(247, 1243, 1244), Pair(248, 1245, 1246), Pair(249, 1247, 1248),
    Pair(251, 1250, kNoText), Pair(253, 1252, kNoText),
    // Switched on it warns in red, switched off it reports in the colour of good news.
    // The timed change uses the untimed one's texts, 3248 when it ends, like every other
    // pair of this table (the warning text again would announce the end as its start).
    {1013, kBoth, 3247, 3248, kRed, kOnColour, false},
    // The plain change shows fixed texts where the timed one computes them from the time.
    {252, kPlain, 1251, kNoText, kOnColour, kOffColour, false},
    {312, kPlain, 1383, kNoText, kOnColour, kOffColour, false},

    OffOnly(1152, 3761), OffOnly(1160, 3727), OffOnly(1161, 3731), OffOnly(1162, 3729), OffOnly(1172, 3745),
    OffOnly(1174, 3746), OffOnly(1178, 3747), OffOnly(1192, 3763), OffOnly(1194, 3765), OffOnly(1195, 3767),
    OffOnly(1198, 3743), OffOnly(1199, 3741), OffOnly(1200, 3739), OffOnly(1201, 3737), OffOnly(1202, 3751),
    OffOnly(1203, 3749), OffOnly(1204, 3753), OffOnly(1217, 3755), OffOnly(1220, 3757), OffOnly(1221, 3759),
    OffOnly(1227, 3735), OffOnly(1228, 3733), OffOnly(1247, 3783), OffOnly(1248, 3779), OffOnly(1249, 3785),
    OffOnly(1236, 3787, true), OffOnly(1237, 3789, true), OffOnly(1244, 3814, true), OffOnly(1245, 3816, true),
    OffOnly(1252, 3806, true), OffOnly(1256, 3794, true), OffOnly(1257, 3792, true),
    OffOnly(1259, 3796, true, kBlue), OffOnly(1260, 3798, true), OffOnly(1261, 3800, true),
    OffOnly(1262, 3802, true), OffOnly(1263, 3804, true), OffOnly(1271, 3813, true),

    OnOnly(1152, 3760), OnOnly(1160, 3726), OnOnly(1161, 3730), OnOnly(1162, 3728), OnOnly(1192, 3762),
    OnOnly(1194, 3764), OnOnly(1195, 3766), OnOnly(1198, 3742), OnOnly(1199, 3740), OnOnly(1200, 3738),
    OnOnly(1201, 3736), OnOnly(1202, 3750), OnOnly(1203, 3748), OnOnly(1204, 3752), OnOnly(1217, 3754),
    OnOnly(1220, 3756), OnOnly(1221, 3758), OnOnly(1227, 3734), OnOnly(1228, 3732), OnOnly(1247, 3782),
    OnOnly(1248, 3778), OnOnly(1249, 3784), OnOnly(1236, 3786, true), OnOnly(1237, 3788, true),
    OnOnly(1245, 3815, true), OnOnly(1250, 3807, true, kRed), OnOnly(1252, 3805, true),
    OnOnly(1256, 3793, true), OnOnly(1257, 3791, true), OnOnly(1259, 3795, true, kRed),
    OnOnly(1260, 3797, true, kRed), OnOnly(1261, 3799, true), OnOnly(1262, 3801, true),
    OnOnly(1263, 3803, true), OnOnly(1271, 3812, true),
};

// Statuses known without a text, by family and direction.
constexpr const char* kPlainKnownOn =
    "0-1, 3-5, 11, 27-28, 34, 54-57, 61, 86-87, 95, 97-98, 103-105, 107, 110, 112-118, 120-125, 130, 132-135, "
    "137, 139, 141, 143, 145, 149, 152-153, 156-160, 165-167, 169-171, 181, 184, 186, 191, 197-201, 203-236, "
    "238-240, 250, 254-259, 261-270, 282, 286, 289-296, 298, 300-302, 313-314, 316, 318-323, 328, 330, 333-334, "
    "336-337, 339, 341-355, 357, 360-367, 373-375, 377, 379, 381-390, 393-394, 396-399, 401-405, 407-419, "
    "421-423, 425-427, 429-430, 433-448, 450-454, 461, 463-464, 472-473, 476, 491-496, 571, 577, 580-581, 584, "
    "605-608, 611, 648-649, 670, 869, 896, 917, 919, 937, 982, 1056-1059, 1121";
constexpr const char* kPlainSideEffectsOn = "29, 182, 260, 893, 933";
constexpr const char* kPlainKnownOff =
    "0-1, 3-5, 11, 27-28, 32-34, 54-57, 70-84, 86-87, 95, 97-98, 103-105, 107, 110, 112-118, 120-125, 130, "
    "132-135, 137, 139, 141, 143, 145, 149-153, 156-160, 165-167, 169-171, 181-182, 184, 186, 191, 197-201, "
    "203-236, 238-240, 250-252, 254-259, 261-270, 282, 286, 289-302, 312-314, 316, 318-323, 328, 330, 333-334, "
    "336-337, 341-355, 357, 360-367, 373-375, 377, 379, 381-390, 393-394, 396-399, 401-405, 407-419, 421-423, "
    "425-427, 429-430, 436-448, 450-454, 461, 463-464, 472-473, 476, 491-496, 571, 577, 580-581, 584, 605-608, "
    "611, 613, 618, 621, 636, 645-646, 648-649, 651, 655-657, 659-660, 665, 670, 674, 716-722, 728, 734-737, "
    "760, 779, 822-823, 825-826, 849, 856-857, 859, 863-864, 868-869, 872, 895-896, 917, 919, 937, 982, 1014, "
    "1016-1025, 1038-1041, 1043, 1050, 1055-1059, 1121, 1139, 1141-1142, 1148, 1150, 1173, 1175, 1184, 1190, "
    "1193, 1196-1197, 1205-1216, 1222, 1230-1234, 1250, 1258, 1337-1339";
constexpr const char* kPlainSideEffectsOff =
    "29, 253, 260, 339, 358, 433-435, 673, 710, 730, 755, 893, 933, 1125, 1149, 1165-1167, 1176";

constexpr const char* kTimedKnownOn =
    "0-1, 3-5, 11, 27-28, 34, 54-57, 61, 70-84, 86-87, 95, 97-98, 103-105, 107, 110, 112-118, 120-125, 130, "
    "132-135, 137, 139, 141, 143, 145, 149-153, 156-160, 165-167, 169-171, 181, 184, 186, 191, 197-201, 203-236, "
    "238-240, 254-259, 261-270, 282, 286, 289-302, 313-314, 316, 318-323, 328, 330, 333-334, 336-337, 341-353, "
    "355, 357, 360-367, 374-375, 377, 379, 381-390, 393-394, 396-399, 401-405, 407-419, 421-423, 425-427, "
    "429-430, 436-438, 440, 442-448, 450, 452-454, 461, 463-464, 472-473, 476, 491-496, 571, 577, 580-581, 584, "
    "605-608, 611, 613, 618, 645-646, 648-649, 655-657, 659-660, 670, 674, 716-722, 728, 730, 734-737, 755, 760, "
    "779, 822-823, 825-826, 849, 856-857, 859, 863-864, 868-869, 872, 895-896, 917, 919, 937, 982, 1014, "
    "1016-1025, 1038-1041, 1043, 1050, 1055-1059, 1121, 1126, 1139, 1141-1142, 1148, 1150, 1165-1167, "
    "1172-1176, 1178, 1184, 1190, 1193, 1196-1197, 1205-1216, 1222, 1230-1234, 1258, 1337-1339";
// The rows of its side-effect table, and the timed texts computed from the time.
constexpr const char* kTimedSideEffectsOn =
    "29, 182, 253, 260, 339, 354, 358, 363-367, 373, 432-435, 439, 441, 451, 621, 651, 665, 673, 675, 676, 710, "
    "893, 933, 1125, 1149, 1192, 250, 252, 312, 636";
constexpr const char* kTimedKnownOff =
    "0-1, 3-5, 11, 27-28, 32-34, 54-57, 70-84, 86-87, 95, 97-98, 103-105, 107, 110, 112-118, 120-125, 130, "
    "132-135, 137, 139, 141, 143, 145, 149-153, 156-160, 165-167, 169-171, 181-182, 184, 186, 191, 197-201, "
    "203-236, 238-240, 250-252, 254-259, 261-270, 282, 286, 289-302, 312-314, 316, 318-323, 328, 330, 333-334, "
    "336-337, 341-355, 357, 360-362, 373-375, 377, 379, 381-390, 393-394, 396-399, 401-405, 407-419, 421-423, "
    "425-427, 429-430, 436-448, 450-454, 461, 463-464, 472-473, 476, 491-496, 571, 577, 580-581, 584, 605-608, "
    "611, 613, 618, 636, 648-649, 670, 673-674, 716-722, 728, 730, 734-737, 779, 822-823, 825-826, 849, "
    "856-857, 859, 863-864, 868-869, 872, 895-896, 917, 919, 937, 982, 1014, 1016-1025, 1038-1041, 1043, 1050, "
    "1055-1059, 1121, 1126, 1139, 1141-1142, 1149, 1165-1167, 1172-1173, 1176, 1184, 1193, 1197, 1204, 1227";
constexpr const char* kTimedSideEffectsOff = "29, 253, 260, 339, 358, 363-367, 433-435, 893, 933, 1125";

struct KnownSets
{
    std::vector<std::pair<int, int>> lists[2][2];   // [timed][on]: the lists without a text
    std::vector<std::pair<int, int>> effects[2][2]; // the side-effect rows
};

const KnownSets& StatusKnownSets()
{
    static const KnownSets sets = [] {
        KnownSets s;
        s.lists[0][1] = ParseIdRanges(kPlainKnownOn);
        s.lists[0][0] = ParseIdRanges(kPlainKnownOff);
        s.lists[1][1] = ParseIdRanges(kTimedKnownOn);
        s.lists[1][0] = ParseIdRanges(kTimedKnownOff);
        s.effects[0][1] = ParseIdRanges(kPlainSideEffectsOn);
        s.effects[0][0] = ParseIdRanges(kPlainSideEffectsOff);
        s.effects[1][1] = ParseIdRanges(kTimedSideEffectsOn);
        s.effects[1][0] = ParseIdRanges(kTimedSideEffectsOff);
        return s;
    }();
    return sets;
}

size_t StatusFamilyIndex(Family family)
{
    return family == Family::TIMED ? 1 : 0;
}

} // namespace

bool FindText(Family family, int statusId, bool on, Text* out)
{
    const uint8_t mask = family == Family::TIMED ? kTimed : kPlain;
    for (const TextRow& row : kStatusTextRows)
    {
        if (row.id != statusId || !(row.families & mask))
            continue;
        const int msg = on ? row.on : row.off;
        if (msg == kNoText)
            continue;
        if (out)
            *out = Text{msg, on ? row.onColour : row.offColour, row.copied};
        return true;
    }
    return false;
}

bool IsKnownWithoutText(Family family, int statusId, bool on)
{
    const KnownSets& s = StatusKnownSets();
    const size_t f = StatusFamilyIndex(family), d = on ? 1 : 0;
    return InRanges(s.lists[f][d], statusId) || InRanges(s.effects[f][d], statusId);
}

std::vector<std::pair<int, int>> ParseIdRanges(const char* text)
{
    std::vector<std::pair<int, int>> ranges;
    const char* p = text;
    while (p && *p)
    {
        if (!std::isdigit(static_cast<unsigned char>(*p)))
        {
            ++p;
            continue;
        }
        char* end = nullptr;
        const int first = static_cast<int>(std::strtol(p, &end, 10));
        int last = first;
        p = end;
        if (*p == '-' && std::isdigit(static_cast<unsigned char>(p[1])))
        {
            last = static_cast<int>(std::strtol(p + 1, &end, 10));
            p = end;
        }
        ranges.emplace_back(std::min(first, last), std::max(first, last));
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& r : ranges)
        if (!merged.empty() && r.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    return merged;
}

bool InRanges(const std::vector<std::pair<int, int>>& ranges, int id)
{
    auto it = std::upper_bound(ranges.begin(), ranges.end(), std::make_pair(id, INT32_MAX));
    return it != ranges.begin() && std::prev(it)->second >= id;
}

size_t CountKnownWithoutText(Family family, bool on)
{
    const std::vector<std::pair<int, int>>& list = StatusKnownSets().lists[StatusFamilyIndex(family)][on ? 1 : 0];
    size_t n = 0;
    for (const auto& r : list)
        n += static_cast<size_t>(r.second - r.first + 1);
    return n;
}

} // namespace status_texts
