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

// Lock order. The texture manager's mutex and the resource manager's section are leaf
// locks: neither manager calls out (image sources, loaders, other managers, texture
// deletion) while it holds its own, so no thread ever holds both and no order between
// them can be broken. A model loading on the world's thread runs
//   CResMgr::Get (no lock held while loading) -> model loader -> GetPinnedTexture (no
//   lock held while loading) -> image source -> CResMgr::Get of the picture,
// while the main thread may run GetTexture -> image source -> CResMgr::Get at the same
// time. Each lock is held only around its own manager's map. Should a lock ever have to
// be held across a call into the other manager, the resource manager's is taken first.
CTexture* CTexMgr::GetTexture(const char* name, bool blackTransparent, bool fullSize, bool mipmapped, bool staged)
{
    return Obtain(name, blackTransparent, fullSize, mipmapped, staged, false);
}

CTexture* CTexMgr::GetPinnedTexture(const char* name, bool blackTransparent, bool fullSize, bool mipmapped,
                                    bool staged)
{
    return Obtain(name, blackTransparent, fullSize, mipmapped, staged, true);
}

CTexture* CTexMgr::Obtain(const char* name, bool blackTransparent, bool fullSize, bool mipmapped, bool staged,
                          bool pin)
{
    auto handOut = [pin](CTexture* t) {
        if (t)
        {
            t->Touch();
            if (pin)
                t->Pin();
        }
        return t;
    };
    if (!name)
        return handOut(GetNullTexture());
    // Textures keep at most 255 bytes of their name; look up what they keep.
    char key[sizeof(CTexture::name)] = {};
    std::strncpy(key, name, sizeof(key) - 1);
    ImageSource images;
    VideoSource videos;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_textures.find(key);
        if (found != m_textures.end() && found->second)
            return handOut(found->second);
        images = m_images;
        videos = m_videos;
    }
    CTexture* made = LoadTexture(name, blackTransparent, fullSize, mipmapped, staged, images, videos);
    if (!made)
        return handOut(GetNullTexture());
    made->SetName(name);
    CTexture* kept = made;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_textures.find(key);
        if (found != m_textures.end() && found->second)
            kept = found->second; // another thread loaded the same name meanwhile: its texture stays
        else
        {
            if (found != m_textures.end())
                m_textures.erase(found); // an entry whose texture is null
            m_textures.emplace(made->name, made);
        }
        handOut(kept);
    }
    if (kept != made)
        delete made;
    return kept;
}

CTexture* CTexMgr::LoadTexture(const char* name, bool blackTransparent, bool fullSize, bool mipmapped, bool staged,
                               const ImageSource& images, const VideoSource& videos)
{
    if (std::strstr(name, ".bik") && videos)
    {
        int32_t w = 0;
        int32_t h = 0;
        if (videos(name, w, h))
            if (CTexture* t = CreateRawTexture(w, h, PF_A8R8G8B8, false, false))
                return t;
    }
    else if (images)
    {
        CTexture* made = nullptr;
        const bool loaded = images(name, [&](const TexImage& image) {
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
    if (!texture || texture == GetNullTexture())
        return;
    {
        // Pins are taken under the lock (GetPinnedTexture), so the count read here
        // cannot go up before the entry is gone.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (texture->pinCount.load() != 0)
            return;
        auto found = m_textures.find(texture->name);
        if (found == m_textures.end() || found->second != texture)
            return;
        m_textures.erase(found);
    }
    delete texture;
}

void CTexMgr::PurgeUnused()
{
    std::vector<CTexture*> doomed;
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
                doomed.push_back(t);
            }
            else
                ++it;
        }
    }
    for (CTexture* t : doomed)
        delete t;
    CRenderSystem::GetInstance().EvictManagedTextures();
}

void CTexMgr::ReloadAll()
{
    // The textures are pinned while the pictures load outside the lock, so that another
    // thread's release cannot free one under the reload.
    ImageSource images;
    std::vector<CTexture*> textures;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_images)
            return;
        images = m_images;
        for (auto& entry : m_textures)
        {
            if (!entry.second)
                continue;
            entry.second->Pin();
            textures.push_back(entry.second);
        }
    }
    const int32_t divisor = g_textureDetailDivisor > 0 ? g_textureDetailDivisor : 1;
    for (CTexture* texture : textures)
    {
        images(texture->name, [&](const TexImage& image) {
            const int32_t w = texture->fullSize == 1 ? image.width : std::max(1, image.width / divisor);
            const int32_t h = texture->fullSize == 1 ? image.height : std::max(1, image.height / divisor);
            if (texture->CreateWithFormat(w, h, texture->pixelFormat))
                texture->Update(0, 0, image.width, image.height, image.pixels, false, 0);
        });
    }
    for (CTexture* texture : textures)
        texture->Unpin();
}

void CTexMgr::DeleteAll()
{
    std::vector<CTexture*> doomed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_textures)
            doomed.push_back(entry.second);
        m_textures.clear();
    }
    for (CTexture* t : doomed)
        delete t;
}
