#pragma once

#include <cstdint>

// The cash window's last chosen category, kept as a DWORD below the client's registry key
// so that the window opens where the player left it; every map entry from the login sets
// it back to the first category.
class CCashCategorySetting
{
public:
    static constexpr const char* kValueName = "CASH_CATEGORY";

    // The kept number; false when the key or the value is missing.
    static bool Read(int32_t& category);
    // Creates the key when missing; a failure is ignored.
    static void Write(int32_t category);
};
