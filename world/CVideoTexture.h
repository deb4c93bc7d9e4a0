#pragma once

#include "foundation/math/Vec3f.h"

#include <memory>
#include <string>
#include <vector>

class CBinkPlayer;
class CTexture;

// One looping map video: the player that decodes it, the texture name its frames go to
// and the places where models show it, from which its sound is heard.
class CVideoTexture
{
public:
    static constexpr float kMaxDistance = 150.0f;
    // Nearer than this to a source counts as this distance.
    static constexpr float kFarthest = 250.0f;

    CVideoTexture();
    ~CVideoTexture();
    CVideoTexture(const CVideoTexture&) = delete;
    CVideoTexture& operator=(const CVideoTexture&) = delete;

    // Opens "video\" + name from the archives; false for an empty name or a video that
    // does not open.
    bool Open(const std::string& name, int loopMode);
    // The next frame into the texture of the name, then the sound for a listener at
    // `listener` (none: the volume is left as it is).
    void Update(const Vec3f* listener);
    void UpdateVolume(const Vec3f& listener);
    void AddSoundSource(float x, float y, float z);
    void Close();

    // The volume for a listener: 0 at kMaxDistance from every source or farther, the
    // effect volume (0..127) scaled by nearness, shifted left by 8.
    static int VolumeAt(float distance, int effectVolume);

    const std::string& GetName() const { return m_name; }
    CBinkPlayer* GetPlayer() const { return m_player.get(); }
    const std::vector<Vec3f>& GetSoundSources() const { return m_soundSources; }

private:
    // A model that loaded on the world's thread before the video opened holds the texture
    // manager's one-texel stand-in under the video's name: it is made the video's size
    // (the model keeps its pointer, so the texture is remade in place).
    void FitStandIn(CTexture& texture) const;

    std::string m_name;
    std::unique_ptr<CBinkPlayer> m_player;
    float m_maxDistance = kMaxDistance;
    std::vector<Vec3f> m_soundSources;
};
