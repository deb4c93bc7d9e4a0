#pragma once

#include <cstddef>
#include <cstdint>

// A fixed pseudo-random sequence (SplitMix64) that fills the constant tables of the
// collection's ciphers and hashes whose tables are their own. The same seed always gives
// the same tables; it has no cryptographic role beyond that.
class NTableGenerator
{
public:
    explicit NTableGenerator(uint64_t seed) : m_state(seed) {}

    uint64_t Next64()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    uint32_t Next32() { return static_cast<uint32_t>(Next64() >> 32); }

    // The identity 0..count-1 shuffled (Fisher-Yates).
    template <class T> void Permutation(T* table, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            table[i] = static_cast<T>(i);
        for (size_t i = count; i > 1; --i)
        {
            size_t j = static_cast<size_t>(Next64() % i);
            T swap = table[i - 1];
            table[i - 1] = table[j];
            table[j] = swap;
        }
    }

private:
    uint64_t m_state;
};
