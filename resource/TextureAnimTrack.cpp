#include "resource/TextureAnimTrack.h"

namespace
{

float ValueAt(const std::vector<TextureAnimKey>& keys, float time)
{
    const TextureAnimKey& last = keys.back();
    if (time >= static_cast<float>(last.frame))
        return last.value;
    for (size_t i = 1; i < keys.size(); ++i)
    {
        if (static_cast<float>(keys[i].frame) <= time)
            continue;
        const TextureAnimKey& prev = keys[i - 1];
        const TextureAnimKey& next = keys[i];
        const float span = static_cast<float>(next.frame) - static_cast<float>(prev.frame);
        const float t = span != 0.0f ? (time - static_cast<float>(prev.frame)) / span : 0.0f;
        return prev.value + (next.value - prev.value) * t;
    }
    // A single key still ahead of the time.
    return keys[0].value;
}

} // namespace

bool TextureAnimTrack::Read(CByteReader& in)
{
    int32_t channels = 0;
    if (!in.I32(channels))
        return false;
    for (int32_t c = 0; c < channels; ++c)
    {
        int32_t channel = 0;
        int32_t count = 0;
        in.I32(channel);
        in.I32(count);
        if (!in.Ok())
            return false;
        if (count <= 0)
            continue;
        if (static_cast<uint64_t>(count) > in.Remaining() / kKeyBytes)
            return false;
        std::vector<TextureAnimKey>& keys = m_channels[channel];
        keys.reserve(keys.size() + static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
        {
            TextureAnimKey key;
            in.I32(key.frame);
            in.F32(key.value);
            keys.push_back(key);
        }
    }
    return in.Ok();
}

void TextureAnimTrack::Evaluate(float time, float out[kChannels]) const
{
    for (int channel = 0; channel < kChannels; ++channel)
    {
        auto found = m_channels.find(channel);
        if (found != m_channels.end() && !found->second.empty())
            out[channel] = ValueAt(found->second, time);
    }
}
