#include "3dlib/CTexMgr.h"

#include "3dlib/CRenderSystem.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <vector>

int32_t g_textureDetailDivisor = 1;
int32_t g_idleExpiryTime = 15000;
CTexMgr g_texMgr;

CTexture* CreateRawTexture(int32_t width, int32_t height, int32_t format, bool mipmapped, bool staged)
{
    return CRenderSystem::GetInstance().CreateTexture(width, height, format, mipmapped ? 1 : 0, staged ? 1 : 0);
}

CTexture* GetNullTexture()
{
    return CRenderSystem::GetInstance().GetNullTexture();
}

CTexMgr::~CTexMgr()
{
    // The device may already be gone at exit; the program calls DeleteAll before that.
    m_textures.clear();
}

void CTexMgr::SetImageSource(ImageSource source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_images = std::move(source);
}

void CTexMgr::SetVideoSource(VideoSource source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_videos = std::move(source);
}

bool CTexMgr::WithImage(const char* name, const std::function<void(const TexImage&)>& use)
{
    ImageSource source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        source = m_images;
    }
    return name && source && source(name, use);
}

size_t CTexMgr::Count()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_textures.size();
}

CTexture* CTexMgr::GetTexture(const char* name, bool blackTransparent, bool fullSize, bool mipmapped, bool staged)
{
    if (!name)
        return GetNullTexture();
    // Textures keep at most 255 bytes of their name; look up what they keep.
    char key[sizeof(CTexture::name)] = {};
    std::strncpy(key, name, sizeof(key) - 1);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_textures.find(key);
    if (found != m_textures.end() && found->second)
    {
        found->second->Touch();
        return found->second;
    }
    CTexture* t = LoadTexture(name, blackTransparent, fullSize, mipmapped, staged);
    if (!t)
        return GetNullTexture();
    t->SetName(name);
    t->Touch();
    if (found != m_textures.end())
        m_textures.erase(found); // an entry whose texture is null
    m_textures.emplace(t->name, t);
    return t;
}

CTexture* CTexMgr::LoadTexture(const char* name, bool blackTransparent, bool fullSize, bool mipmapped, bool staged)
{
    if (std::strstr(name, ".bik") && m_videos)
    {
        int32_t w = 0;
        int32_t h = 0;
        if (m_videos(name, w, h))
            if (CTexture* t = CreateRawTexture(w, h, PF_A8R8G8B8, false, false))
                return t;
    }
    else if (m_images)
    {
        CTexture* made = nullptr;
        const bool loaded = m_images(name, [&](const TexImage& image) {
            made = CreateTexture(image.width, image.height, image.pixels, image.hasAlpha, blackTransparent, fullSize,
                                 mipmapped, staged);
        });
        if (loaded)
            return made;
    }
    // A one-texel transparent stand-in, cached so that the failed load is not repeated
    // every frame. Always 1 x 1: a 0 x 0 texture cannot be made.
    CTexture* t = CreateRawTexture(1, 1, PF_A1R5G5B5, false, false);
    if (t)
    {
        const uint32_t clear = 0;
        t->Update(0, 0, 1, 1, &clear, blackTransparent, 0);
        t->fullSize = 0;
        t->standIn = 1;
    }
    return t;
}

CTexture* CTexMgr::CreateTexture(int32_t width, int32_t height, const uint32_t* pixels, bool hasAlpha,
                                 bool blackTransparent, bool fullSize, bool mipmapped, bool staged)
{
    if (width <= 0 || height <= 0 || !pixels)
        return nullptr;
    int32_t w = width;
    int32_t h = height;
    const int32_t divisor = g_textureDetailDivisor > 0 ? g_textureDetailDivisor : 1;
    if (!fullSize)
    {
        w = std::max(1, width / divisor);
        h = std::max(1, height / divisor);
    }
    CTexture* t = CreateRawTexture(w, h, hasAlpha ? PF_A4R4G4B4 : PF_A1R5G5B5, mipmapped, staged);
    if (t)
    {
        t->Update(0, 0, width, height, pixels, blackTransparent, 0);
        t->fullSize = fullSize ? 1 : 0;
    }
    return t;
}

void CTexMgr::ReleaseTexture(CTexture* texture)
{
    if (!texture || texture->pinCount != 0 || texture == GetNullTexture())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_textures.find(texture->name);
    if (found == m_textures.end() || found->second != texture)
        return;
    m_textures.erase(found);
    delete texture;
}

void CTexMgr::PurgeUnused()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const uint32_t now = platform::Clock::Milliseconds();
        for (auto it = m_textures.begin(); it != m_textures.end();)
        {
            CTexture* t = it->second;
            // Unsigned tick arithmetic: "older than the idle limit" survives the wrap.
            if (t && t->pinCount == 0 && now - t->lastUseTime > static_cast<uint32_t>(g_idleExpiryTime))
            {
                it = m_textures.erase(it);
                delete t;
            }
            else
                ++it;
        }
    }
    CRenderSystem::GetInstance().EvictManagedTextures();
}

void CTexMgr::ReloadAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_images)
        return;
    const int32_t divisor = g_textureDetailDivisor > 0 ? g_textureDetailDivisor : 1;
    for (auto& [name, t] : m_textures)
    {
        if (!t)
            continue;
        CTexture* texture = t;
        m_images(name, [&](const TexImage& image) {
            const int32_t w = texture->fullSize == 1 ? image.width : std::max(1, image.width / divisor);
            const int32_t h = texture->fullSize == 1 ? image.height : std::max(1, image.height / divisor);
            if (texture->CreateWithFormat(w, h, texture->pixelFormat))
                texture->Update(0, 0, image.width, image.height, image.pixels, false, 0);
        });
    }
}

void CTexMgr::DeleteAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<CTexture*> doomed;
    for (auto& entry : m_textures)
        doomed.push_back(entry.second);
    m_textures.clear();
    for (CTexture* t : doomed)
        delete t;
}
