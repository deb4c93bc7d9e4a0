#include "app/login/CHARACTER_INFO2.h"

#include "foundation/file/CByteReader.h"

#include <cstring>

namespace
{

void Put(uint8_t* p, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A fixed text field of the record, always ended within its size.
template <size_t N> void ReadText(CByteReader& in, size_t at, char (&dst)[N])
{
    if (in.Seek(at))
        in.Bytes(dst, N);
    dst[N - 1] = '\0';
}

} // namespace

void CHARACTER_INFO2::Read(const uint8_t* p)
{
    // The record is read field by field at the offsets of the packet layout.
    CByteReader in(p, kSize);
    in.U32At(0, charId);
    in.I64At(4, baseExp);
    in.I32At(12, money);
    in.I64At(16, jobExp);
    in.I32At(24, jobLevel);
    in.I32At(28, stateValue1);
    in.I32At(32, stateValue2);
    in.I32At(36, optionFlags);
    in.I32At(40, value40);
    in.I32At(44, value44);
    in.I16At(48, value48);
    in.I64At(50, hp);
    in.I64At(58, maxHp);
    in.I64At(66, sp);
    in.I64At(74, maxSp);
    in.I16At(82, value82);
    in.I16At(84, job);
    in.I16At(86, hairStyle);
    in.I16At(88, bodyStyle);
    in.I16At(90, value90);
    in.I16At(92, baseLevel);
    in.I16At(94, value94);
    in.I16At(96, headTop);
    in.I16At(98, value98);
    in.I16At(100, headMid);
    in.I16At(102, headBottom);
    in.I16At(104, hairColor);
    in.I16At(106, clothesColor);
    // Every byte goes through the bounded reader, the texts too.
    ReadText(in, 108, name);
    if (in.Seek(132))
        in.Bytes(stats, sizeof stats);
    in.U8At(138, slot);
    in.U8At(139, byte139);
    in.U16At(140, unused140);
    ReadText(in, 142, mapName);
    in.U32At(158, deleteTime);
    in.U32At(162, robe);
    in.U32At(166, slotChangeCount);
    in.U32At(170, renameCount);
    in.U8At(174, sex);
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
