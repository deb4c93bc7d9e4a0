#pragma once

#include "resource/C3dModelRes.h"

#include <cstddef>
#include <cstdint>

// A model file of format 2.x ("rsm2"): minors 1, 2 and 3 are parsed; any other minor
// loads as an empty model.
class C3dModelResV2 : public C3dModelRes
{
public:
    // Strings are held in 40-byte buffers: longer ones are cut to this many bytes.
    static constexpr size_t kMaxStringBytes = 39;
    static constexpr size_t kVolumeBoxBytes = 232;

    CRes* Clone() const override { return new C3dModelResV2(); }
    bool Load(const char* fileName) override;

    float GetFrameRate() const { return m_frameRate; }
    int32_t GetAnimLength() const { return m_animLength; }

private:
    bool Parse(const uint8_t* data, size_t size, const char* fileName) override;

    float m_frameRate = 0.0f;
    int32_t m_animLength = 0;
};
