#include "foundation/crypto/collection/SnefruHash.h"

#include "foundation/crypto/NTableGenerator.h"

#include <bit>

namespace
{

constexpr int kPasses = 8;

struct SnefruBoxTables
{
    uint32_t s[2 * kPasses][256];
    SnefruBoxTables()
    {
        NTableGenerator generator(0x536E65667275534BULL);
        for (auto& box : s)
            for (uint32_t& entry : box)
                entry = generator.Next32();
    }
};

const SnefruBoxTables& SnefruBoxes()
{
    static const SnefruBoxTables boxes;
    return boxes;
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
                uint32_t entry = SnefruBoxes().s[2 * pass + ((i / 2) & 1)][block[i] & 0xFF];
                block[(i + 1) % 16] ^= entry;
                block[(i + 15) % 16] ^= entry;
            }
            for (uint32_t& word : block)
                word = std::rotr(word, shift);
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
