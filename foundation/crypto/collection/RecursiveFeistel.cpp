#include "foundation/crypto/collection/RecursiveFeistel.h"

#include <cstring>

namespace
{

constexpr int kRounds = 8;

// A key-seeded byte generator (the RC4 key schedule and output), used only to shuffle.
class ByteGenerator
{
public:
    ByteGenerator(const uint8_t* key, size_t keyLength)
    {
        for (int i = 0; i < 256; ++i)
            m_s[i] = static_cast<uint8_t>(i);
        uint8_t j = 0;
        for (int i = 0; i < 256; ++i)
        {
            j = static_cast<uint8_t>(j + m_s[i] + (keyLength ? key[static_cast<size_t>(i) % keyLength] : 0));
            uint8_t t = m_s[i];
            m_s[i] = m_s[j];
            m_s[j] = t;
        }
    }
    uint8_t Next()
    {
        m_i = static_cast<uint8_t>(m_i + 1);
        m_j = static_cast<uint8_t>(m_j + m_s[m_i]);
        uint8_t t = m_s[m_i];
        m_s[m_i] = m_s[m_j];
        m_s[m_j] = t;
        return m_s[static_cast<uint8_t>(m_s[m_i] + m_s[m_j])];
    }

private:
    uint8_t m_s[256];
    uint8_t m_i = 0;
    uint8_t m_j = 0;
};

// Mixes data in place: two bytes go through the four permutations; longer inputs are
// split in halves, each mixed and folded into the other.
void Mix(const RecursiveFeistelState& state, uint8_t* data, size_t n)
{
    const auto& p = state.permutation;
    if (n == 1)
    {
        data[0] = p[0][data[0]];
        return;
    }
    if (n == 2)
    {
        data[0] = p[0][data[0] ^ p[1][data[1]]];
        data[1] = p[2][data[1] ^ p[3][data[0]]];
        return;
    }
    size_t left = n / 2;
    Mix(state, data, left);
    for (size_t i = left; i < n; ++i)
        data[i] ^= data[(i - left) % left];
    Mix(state, data + left, n - left);
    for (size_t i = 0; i < left; ++i)
        data[i] ^= data[left + i % (n - left)];
}

// Round function of round r over the source half, folded into the target half.
void FeistelRound(const RecursiveFeistelState& state, int r, const uint8_t* source, size_t sourceLength,
                  uint8_t* target, size_t targetLength)
{
    uint8_t work[8];
    std::memcpy(work, source, sourceLength);
    work[0] ^= static_cast<uint8_t>(r + 1);
    Mix(state, work, sourceLength);
    for (size_t i = 0; i < targetLength; ++i)
        target[i] ^= work[i % sourceLength];
}

bool Valid(const void* state, const uint8_t* block, size_t length)
{
    return state && block && length >= 4 && length <= 8;
}

} // namespace

int RecursiveFeistelSetKey(RecursiveFeistelState* state, const uint8_t* key, size_t keyLength)
{
    if (!state || (!key && keyLength))
        return -1;
    ByteGenerator generator(key, keyLength);
    for (auto& table : state->permutation)
    {
        for (int i = 0; i < 256; ++i)
            table[i] = static_cast<uint8_t>(i);
        for (int i = 255; i > 0; --i)
        {
            int j = generator.Next() % (i + 1);
            uint8_t t = table[i];
            table[i] = table[j];
            table[j] = t;
        }
    }
    return 0;
}

// Unequal halves (5 and 7 bytes) work because each round only XORs into one half.
int RecursiveFeistelEncrypt(const RecursiveFeistelState* state, uint8_t* block, size_t length)
{
    if (!Valid(state, block, length))
        return -1;
    size_t left = length / 2, right = length - left;
    for (int r = 0; r < kRounds; ++r)
    {
        if (r % 2 == 0)
            FeistelRound(*state, r, block + left, right, block, left);
        else
            FeistelRound(*state, r, block, left, block + left, right);
    }
    return 0;
}

int RecursiveFeistelDecrypt(const RecursiveFeistelState* state, uint8_t* block, size_t length)
{
    if (!Valid(state, block, length))
        return -1;
    size_t left = length / 2, right = length - left;
    for (int r = kRounds - 1; r >= 0; --r)
    {
        if (r % 2 == 0)
            FeistelRound(*state, r, block + left, right, block, left);
        else
            FeistelRound(*state, r, block, left, block + left, right);
    }
    return 0;
}
