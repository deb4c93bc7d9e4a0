#include "resource/C3dGrannyModelRes.h"

#include <atomic>
#include <cctype>
#include <cstdio>

int C3dGrannyModelRes::ParseModelNumber(const std::string& fileName)
{
    const size_t underscore = fileName.find('_');
    if (underscore == std::string::npos)
        return -1;
    std::string digits;
    for (size_t i = underscore + 1; i < fileName.size() && digits.size() < 4 && fileName[i] != '.'; ++i)
        digits += fileName[i];
    // Only plain digits make a number: a sign or other text would index outside the bank.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0])))
        return -1;
    int value = 0;
    for (char c : digits)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
    }
    return value <= kMaxModelNumber ? value : -1;
}

bool C3dGrannyModelRes::Load(const char* fileName)
{
    m_modelNumber = ParseModelNumber(fileName ? fileName : "");
    if (m_modelNumber < 0)
        return false;
    if (!IsRuntimeAvailable())
    {
        static std::atomic<bool> reported{false};
        if (!reported.exchange(true))
            std::fprintf(stderr, "C3dGrannyModelRes: the 3D-animation runtime is not available here; "
                                 "animated models are not loaded\n");
        return false;
    }
    return false;
}
