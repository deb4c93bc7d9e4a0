#include "app/login/CSecondPwdRandom.h"

#include <utility>

std::array<uint8_t, 10> CSecondPwdRandom::ShuffleDigits(uint32_t seed, uint32_t multiplier, uint32_t addend)
{
    std::array<uint8_t, 10> slots{};
    for (uint8_t d = 0; d < 10; ++d)
        slots[d] = d;
    CSecondPwdRandom random(seed, multiplier, addend);
    for (uint32_t k = 1; k < 10; ++k)
    {
        const uint32_t j = random.Next() % (k + 1);
        if (j != k)
            std::swap(slots[k], slots[j]);
    }
    return slots;
}
