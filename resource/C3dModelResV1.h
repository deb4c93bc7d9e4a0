#pragma once

#include "resource/C3dModelRes.h"

#include <cstddef>
#include <cstdint>

// A model file of format 1.0 to 1.5 ("rsm").
class C3dModelResV1 : public C3dModelRes
{
public:
    static constexpr size_t kNameBytes = 40;
    static constexpr uint8_t kNewestMinor = 5;

    CRes* Clone() const override { return new C3dModelResV1(); }
    bool Load(const char* fileName) override;

    int32_t GetAnimLength() const { return m_animLength; }

private:
    bool Parse(const uint8_t* data, size_t size, const char* fileName) override;

    int32_t m_animLength = 0;
};
