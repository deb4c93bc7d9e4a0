#include "app/login/CHARACTER_INFO2.h"

#include <cstring>

namespace
{

uint64_t Le(const uint8_t* p, int n)
{
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

void Put(uint8_t* p, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

template <size_t N> void ReadText(char (&dst)[N], const uint8_t* p)
{
    std::memcpy(dst, p, N);
    dst[N - 1] = '\0';
}

} // namespace

void CHARACTER_INFO2::Read(const uint8_t* p)
{
    charId = static_cast<uint32_t>(Le(p + 0, 4));
    baseExp = static_cast<int64_t>(Le(p + 4, 8));
    money = static_cast<int32_t>(Le(p + 12, 4));
    jobExp = static_cast<int64_t>(Le(p + 16, 8));
    jobLevel = static_cast<int32_t>(Le(p + 24, 4));
    stateValue1 = static_cast<int32_t>(Le(p + 28, 4));
    stateValue2 = static_cast<int32_t>(Le(p + 32, 4));
    optionFlags = static_cast<int32_t>(Le(p + 36, 4));
    value40 = static_cast<int32_t>(Le(p + 40, 4));
    value44 = static_cast<int32_t>(Le(p + 44, 4));
    value48 = static_cast<int16_t>(Le(p + 48, 2));
    hp = static_cast<int64_t>(Le(p + 50, 8));
    maxHp = static_cast<int64_t>(Le(p + 58, 8));
    sp = static_cast<int64_t>(Le(p + 66, 8));
    maxSp = static_cast<int64_t>(Le(p + 74, 8));
    value82 = static_cast<int16_t>(Le(p + 82, 2));
    job = static_cast<int16_t>(Le(p + 84, 2));
    hairStyle = static_cast<int16_t>(Le(p + 86, 2));
    bodyStyle = static_cast<int16_t>(Le(p + 88, 2));
    value90 = static_cast<int16_t>(Le(p + 90, 2));
    baseLevel = static_cast<int16_t>(Le(p + 92, 2));
    value94 = static_cast<int16_t>(Le(p + 94, 2));
    headTop = static_cast<int16_t>(Le(p + 96, 2));
    value98 = static_cast<int16_t>(Le(p + 98, 2));
    headMid = static_cast<int16_t>(Le(p + 100, 2));
    headBottom = static_cast<int16_t>(Le(p + 102, 2));
    hairColor = static_cast<int16_t>(Le(p + 104, 2));
    clothesColor = static_cast<int16_t>(Le(p + 106, 2));
    ReadText(name, p + 108);
    std::memcpy(stats, p + 132, 6);
    slot = p[138];
    byte139 = p[139];
    unused140 = static_cast<uint16_t>(Le(p + 140, 2));
    ReadText(mapName, p + 142);
    deleteTime = static_cast<uint32_t>(Le(p + 158, 4));
    robe = static_cast<uint32_t>(Le(p + 162, 4));
    slotChangeCount = static_cast<uint32_t>(Le(p + 166, 4));
    renameCount = static_cast<uint32_t>(Le(p + 170, 4));
    sex = p[174];
}

void CHARACTER_INFO2::Write(uint8_t* p) const
{
    std::memset(p, 0, kSize);
    Put(p + 0, charId, 4);
    Put(p + 4, static_cast<uint64_t>(baseExp), 8);
    Put(p + 12, static_cast<uint32_t>(money), 4);
    Put(p + 16, static_cast<uint64_t>(jobExp), 8);
    Put(p + 24, static_cast<uint32_t>(jobLevel), 4);
    Put(p + 28, static_cast<uint32_t>(stateValue1), 4);
    Put(p + 32, static_cast<uint32_t>(stateValue2), 4);
    Put(p + 36, static_cast<uint32_t>(optionFlags), 4);
    Put(p + 40, static_cast<uint32_t>(value40), 4);
    Put(p + 44, static_cast<uint32_t>(value44), 4);
    Put(p + 48, static_cast<uint16_t>(value48), 2);
    Put(p + 50, static_cast<uint64_t>(hp), 8);
    Put(p + 58, static_cast<uint64_t>(maxHp), 8);
    Put(p + 66, static_cast<uint64_t>(sp), 8);
    Put(p + 74, static_cast<uint64_t>(maxSp), 8);
    Put(p + 82, static_cast<uint16_t>(value82), 2);
    Put(p + 84, static_cast<uint16_t>(job), 2);
    Put(p + 86, static_cast<uint16_t>(hairStyle), 2);
    Put(p + 88, static_cast<uint16_t>(bodyStyle), 2);
    Put(p + 90, static_cast<uint16_t>(value90), 2);
    Put(p + 92, static_cast<uint16_t>(baseLevel), 2);
    Put(p + 94, static_cast<uint16_t>(value94), 2);
    Put(p + 96, static_cast<uint16_t>(headTop), 2);
    Put(p + 98, static_cast<uint16_t>(value98), 2);
    Put(p + 100, static_cast<uint16_t>(headMid), 2);
    Put(p + 102, static_cast<uint16_t>(headBottom), 2);
    Put(p + 104, static_cast<uint16_t>(hairColor), 2);
    Put(p + 106, static_cast<uint16_t>(clothesColor), 2);
    std::memcpy(p + 108, name, sizeof name);
    std::memcpy(p + 132, stats, 6);
    p[138] = slot;
    p[139] = byte139;
    Put(p + 140, unused140, 2);
    std::memcpy(p + 142, mapName, sizeof mapName);
    Put(p + 158, deleteTime, 4);
    Put(p + 162, robe, 4);
    Put(p + 166, slotChangeCount, 4);
    Put(p + 170, renameCount, 4);
    p[174] = sex;
}
