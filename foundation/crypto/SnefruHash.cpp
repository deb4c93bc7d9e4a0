#include "foundation/crypto/SnefruHash.h"

#include "foundation/crypto/NTableGenerator.h"

namespace
{

constexpr int kPasses = 8;

struct Boxes
{
    uint32_t s[2 * kPasses][256];
    Boxes()
    {
        NTableGenerator generator(0x536E65667275534BULL);
        for (auto& box : s)
            for (uint32_t& entry : box)
                entry = generator.Next32();
    }
};

const Boxes& S()
{
    static const Boxes boxes;
    return boxes;
}

uint32_t RotR(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

} // namespace

void SnefruCompress(const uint8_t in[64], uint8_t out[16])
{
    static const int kShifts[4] = {16, 8, 16, 24};
    uint32_t input[16], block[16];
    for (int i = 0; i < 16; ++i)
    {
        input[i] = (uint32_t{in[4 * i]} << 24) | (uint32_t{in[4 * i + 1]} << 16) |
                   (uint32_t{in[4 * i + 2]} << 8) | in[4 * i + 3];
        block[i] = input[i];
    }
    for (int pass = 0; pass < kPasses; ++pass)
    {
        for (int shift : kShifts)
        {
            for (int i = 0; i < 16; ++i)
            {
                uint32_t entry = S().s[2 * pass + ((i / 2) & 1)][block[i] & 0xFF];
                block[(i + 1) % 16] ^= entry;
                block[(i + 15) % 16] ^= entry;
            }
            for (uint32_t& word : block)
                word = RotR(word, shift);
        }
    }
    for (int i = 0; i < 4; ++i)
    {
        uint32_t word = input[i] ^ block[15 - i];
        out[4 * i] = static_cast<uint8_t>(word >> 24);
        out[4 * i + 1] = static_cast<uint8_t>(word >> 16);
        out[4 * i + 2] = static_cast<uint8_t>(word >> 8);
        out[4 * i + 3] = static_cast<uint8_t>(word);
    }
}
