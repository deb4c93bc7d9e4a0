#pragma once

#include "foundation/file/CByteReader.h"
#include "resource/TextureAnimKey.h"

#include <cstdint>
#include <map>
#include <vector>

// The texture animation of one texture of a 2.x model node: per channel number a list
// of keys. Channels 0 to 4 drive the scene's texture transform; other channels are kept
// and never evaluated.
class TextureAnimTrack
{
public:
    static constexpr int kChannels = 5;
    static constexpr size_t kKeyBytes = 8;

    // A 32-bit channel count, then per channel its number, a key count and the keys,
    // appended to that channel (a channel listed twice collects both lists in order).
    // Counts of 0 or less read nothing more. False when a list does not fit in the data.
    bool Read(CByteReader& in);

    // For each channel 0 to 4 that has keys, writes its value at the time into out;
    // the other entries of out are left as they are.
    void Evaluate(float time, float out[kChannels]) const;

    const std::map<int32_t, std::vector<TextureAnimKey>>& GetChannels() const { return m_channels; }
    void AddKey(int32_t channel, const TextureAnimKey& key) { m_channels[channel].push_back(key); }

private:
    std::map<int32_t, std::vector<TextureAnimKey>> m_channels;
};
