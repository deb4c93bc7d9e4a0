#pragma once

#include "resource/CRes.h"

#include <string>

// An animated model of the 3D-animation runtime. That runtime and its file format are not
// available on this platform: a load parses the model number from the name, then asks the
// runtime, which reports once that it cannot load and fails every load, so callers take
// their failure path.
class C3dGrannyModelRes : public CRes
{
public:
    static constexpr int kMaxModelNumber = 9;

    CRes* Clone() const override { return new C3dGrannyModelRes(); }
    bool Load(const char* fileName) override;

    // The number after the first '_' (up to 4 digits, stopping at '.'); -1 when there is
    // no '_' or the number is not 0 to 9.
    static int ParseModelNumber(const std::string& fileName);
    // Whether the runtime can load models here; false on this platform.
    static bool IsRuntimeAvailable() { return false; }

    int GetModelNumber() const { return m_modelNumber; }

private:
    int m_modelNumber = -1;
};
