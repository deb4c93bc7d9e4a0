#include "app/login/CHARACTER_INFO2.h"

#include "foundation/file/CByteReader.h"

#include <cstddef>

namespace
{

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
