#include "world/CVideoTextureList.h"

#include "world/CVideoTexture.h"

CVideoTextureList::CVideoTextureList() = default;

CVideoTextureList::~CVideoTextureList() = default;

void CVideoTextureList::Register(const std::string& textureName, const Vec3f& position)
{
    if (CVideoTexture* video = GetOrCreate(textureName, 1))
        video->AddSoundSource(position.x, position.y, position.z);
}

CVideoTexture* CVideoTextureList::GetOrCreate(const std::string& name, int loopMode)
{
    for (const auto& video : m_videos)
        if (video->GetName() == name)
            return video.get();
    auto made = std::make_unique<CVideoTexture>();
    if (!made->Open(name, loopMode))
        return nullptr;
    m_videos.push_back(std::move(made));
    return m_videos.back().get();
}

void CVideoTextureList::UpdateAll()
{
    Vec3f at;
    const bool hasListener = m_listener && m_listener(at);
    for (const auto& video : m_videos)
        video->Update(hasListener ? &at : nullptr);
}

void CVideoTextureList::Clear()
{
    for (const auto& video : m_videos)
        video->Close();
    m_videos.clear();
}
