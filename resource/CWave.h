#pragma once

#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A sound effect held in memory as a playable wave image. IMA ADPCM waves and MPEG
// audio (bare, or inside a wave) are decoded once, at load, into 16-bit PCM waves; every
// other file is kept as it is.
class CWave : public CRes
{
public:
    CWave() = default;

    CRes* Clone() const override { return new CWave(); }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Takes a whole sound file held in memory; false when a wave's chunks do not fit or
    // an IMA ADPCM or MPEG sound does not decode.
    bool LoadFromMemory(const uint8_t* data, size_t size);

    const std::vector<uint8_t>& GetData() const { return m_data; }
    // Set when the data were produced by decoding rather than taken from the file.
    bool IsDecoded() const { return m_decoded; }

    // Decodes an IMA ADPCM RIFF wave into a 16-bit PCM RIFF wave; false when broken.
    static bool DecodeImaAdpcm(const uint8_t* data, size_t size, std::vector<uint8_t>& out);
    // Decodes an MPEG audio stream into a 16-bit PCM RIFF wave; false when it does not decode.
    static bool DecodeMpeg(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

private:
    std::vector<uint8_t> m_data;
    bool m_decoded = false;
};
