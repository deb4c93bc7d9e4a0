#include "foundation/crypto/collection/TigerHash.h"

#include "foundation/crypto/NTableGenerator.h"

namespace
{

struct TigerBoxTables
{
    uint64_t t[4][256];
    TigerBoxTables()
    {
        NTableGenerator generator(0x546967657253424FULL);
        for (auto& box : t)
            for (uint64_t& entry : box)
                entry = generator.Next64();
    }
};

const TigerBoxTables& TigerBoxes()
{
    static const TigerBoxTables boxes;
    return boxes;
}

uint8_t TigerByte(uint64_t x, int i)
{
    return static_cast<uint8_t>(x >> (8 * i));
}

void TigerRound(uint64_t& a, uint64_t& b, uint64_t& c, uint64_t x, uint64_t mul)
{
    const auto& t = TigerBoxes().t;
    c ^= x;
    a -= t[0][TigerByte(c, 0)] ^ t[1][TigerByte(c, 2)] ^ t[2][TigerByte(c, 4)] ^ t[3][TigerByte(c, 6)];
    b += t[3][TigerByte(c, 1)] ^ t[2][TigerByte(c, 3)] ^ t[1][TigerByte(c, 5)] ^ t[0][TigerByte(c, 7)];
    b *= mul;
}

void Pass(uint64_t& a, uint64_t& b, uint64_t& c, const uint64_t x[8], uint64_t mul)
{
    TigerRound(a, b, c, x[0], mul);
    TigerRound(b, c, a, x[1], mul);
    TigerRound(c, a, b, x[2], mul);
    TigerRound(a, b, c, x[3], mul);
    TigerRound(b, c, a, x[4], mul);
    TigerRound(c, a, b, x[5], mul);
    TigerRound(a, b, c, x[6], mul);
    TigerRound(b, c, a, x[7], mul);
}

void KeySchedule(uint64_t x[8])
{
    x[0] -= x[7] ^ 0xA5A5A5A5A5A5A5A5ULL;
    x[1] ^= x[0];
    x[2] += x[1];
    x[3] -= x[2] ^ ((~x[1]) << 19);
    x[4] ^= x[3];
    x[5] += x[4];
    x[6] -= x[5] ^ ((~x[4]) >> 23);
    x[7] ^= x[6];
    x[0] += x[7];
    x[1] -= x[0] ^ ((~x[7]) << 19);
    x[2] ^= x[1];
    x[3] += x[2];
    x[4] -= x[3] ^ ((~x[2]) >> 23);
    x[5] ^= x[4];
    x[6] += x[5];
    x[7] -= x[6] ^ 0x0123456789ABCDEFULL;
}

} // namespace

void TigerHashCompress(uint64_t abc[3], const uint8_t block[64])
{
    uint64_t x[8];
    for (int i = 0; i < 8; ++i)
    {
        x[i] = 0;
        for (int b = 0; b < 8; ++b)
            x[i] |= uint64_t{block[8 * i + b]} << (8 * b);
    }
    uint64_t a = abc[0], b = abc[1], c = abc[2];
    Pass(a, b, c, x, 5);
    KeySchedule(x);
    Pass(c, a, b, x, 7);
    KeySchedule(x);
    Pass(b, c, a, x, 9);
    abc[0] = a ^ abc[0];
    abc[1] = b - abc[1];
    abc[2] = c + abc[2];
}

void TigerHashInit(TigerHashState& state)
{
    state.abc[0] = 0x0123456789ABCDEFULL;
    state.abc[1] = 0xFEDCBA9876543210ULL;
    state.abc[2] = 0xF096A5B4C3B2E187ULL;
    state.buffer.Reset();
}

void TigerHashUpdate(TigerHashState& state, const void* data, size_t size)
{
    state.buffer.Add(data, size, [&](const uint8_t* block) { TigerHashCompress(state.abc, block); });
}

void TigerHashFinal(TigerHashState& state, uint8_t digest[24])
{
    state.buffer.Finish(0x01, [&](const uint8_t* block) { TigerHashCompress(state.abc, block); });
    for (int i = 0; i < 3; ++i)
        for (int b = 0; b < 8; ++b)
            digest[8 * i + b] = static_cast<uint8_t>(state.abc[i] >> (8 * b));
}
