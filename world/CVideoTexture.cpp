#include "world/CVideoTexture.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "app/CSoundMgr.h"
#include "ui/CBinkPlayer.h"

#include <algorithm>
#include <cmath>

CVideoTexture::CVideoTexture() = default;

CVideoTexture::~CVideoTexture() = default;

bool CVideoTexture::Open(const std::string& name, int loopMode)
{
    if (name.empty())
        return false;
    Close();
    m_player = std::make_unique<CBinkPlayer>();
    if (!m_player->Open(("video\\" + name).c_str(), loopMode, true))
        return false;
    m_name = name;
    return true;
}

void CVideoTexture::Update(const Vec3f* listener)
{
    if (!m_player || m_name.empty())
        return;
    if (m_player->Advance())
        if (CTexture* texture = g_texMgr.GetTexture(m_name.c_str(), false, false, true, false))
        {
            FitStandIn(*texture);
            m_player->CopyToTexture(texture);
        }
    if (listener)
        UpdateVolume(*listener);
}

void CVideoTexture::FitStandIn(CTexture& texture) const
{
    const IVideoStream* video = m_player->GetHandle();
    if (!texture.standIn || !video)
        return;
    if (texture.CreateWithFormat(video->Width(), video->Height(), PF_A8R8G8B8))
    {
        texture.SetImageSize(video->Width(), video->Height());
        texture.standIn = 0;
    }
}

int CVideoTexture::VolumeAt(float distance, int effectVolume)
{
    if (distance >= kMaxDistance)
        return 0;
    return static_cast<int>(static_cast<float>(effectVolume) / kMaxDistance * (kMaxDistance - distance)) << 8;
}

void CVideoTexture::UpdateVolume(const Vec3f& listener)
{
    if (m_soundSources.empty() || !m_player || !m_player->GetHandle())
        return;
    float nearest = kFarthest;
    for (const Vec3f& s : m_soundSources)
    {
        const float dx = s.x - listener.x, dy = s.y - listener.y, dz = s.z - listener.z;
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    const int effectVolume = g_soundMgr ? g_soundMgr->GetSoundVolume() : 0;
    m_player->GetHandle()->SetVolume(0, nearest >= m_maxDistance ? 0 : VolumeAt(nearest, effectVolume));
}

void CVideoTexture::AddSoundSource(float x, float y, float z)
{
    m_soundSources.push_back(Vec3f{x, y, z});
}

void CVideoTexture::Close()
{
    if (m_player)
        m_player->Close();
    m_player.reset();
}
