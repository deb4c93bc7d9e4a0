#pragma once

#include "3dlib/CTexture.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

// A decoded picture handed to the texture manager: 32-bit ARGB, rows from the top.
struct TexImage
{
    int32_t width = 0;
    int32_t height = 0;
    const uint32_t* pixels = nullptr;
    bool hasAlpha = false;
};

// Texture detail: 1, 2 or 4; images are scaled down by it unless loaded at full size.
extern int32_t g_textureDetailDivisor;
// Milliseconds after which unused, unpinned textures, resources and atlas pages go.
extern int32_t g_idleExpiryTime;

// The process-wide cache of textures by file name. Safe to use from the main thread and
// the model-loading thread at once: one lock guards the map and nothing else. Loading a
// picture (the image source, which reads through the resource manager) and deleting
// textures happen outside it; see CTexMgr.cpp for the order of the locks.
class CTexMgr
{
public:
    // Calls use(image) with the picture of name and returns true, or returns false when
    // the name cannot be loaded. Installed by the resource manager.
    using ImageSource = std::function<bool(const char* name, const std::function<void(const TexImage&)>& use)>;
    // The frame size of a video texture, false when the video cannot be opened.
    using VideoSource = std::function<bool(const char* name, int32_t& width, int32_t& height)>;

    ~CTexMgr();

    // Never null: a name that cannot be loaded gives a cached 1 x 1 transparent texture,
    // or the render system's null texture when even that cannot be made.
    CTexture* GetTexture(const char* name, bool blackTransparent = false, bool fullSize = false,
                         bool mipmapped = true, bool staged = false);
    // GetTexture with one pin taken before the manager lets go of its lock, so that no
    // other thread can release or purge the texture in between. For holders that keep
    // the texture (models); they give it back with Unpin and ReleaseTexture.
    CTexture* GetPinnedTexture(const char* name, bool blackTransparent = false, bool fullSize = false,
                               bool mipmapped = true, bool staged = false);
    // An unnamed texture owned by the caller; null when the device cannot make it.
    static CTexture* CreateTexture(int32_t width, int32_t height, const uint32_t* pixels, bool hasAlpha,
                                   bool blackTransparent, bool fullSize, bool mipmapped, bool staged);
    void ReleaseTexture(CTexture* texture);
    void ReloadAll();
    void PurgeUnused();
    void DeleteAll();

    void SetImageSource(ImageSource source);
    // Hands the picture of name to use through the installed image source, without
    // making or caching a texture; false when it cannot be loaded.
    bool WithImage(const char* name, const std::function<void(const TexImage&)>& use);
    void SetVideoSource(VideoSource source);

private:
    template <class> friend struct ::TestAccess;

    CTexture* Obtain(const char* name, bool blackTransparent, bool fullSize, bool mipmapped, bool staged, bool pin);
    static CTexture* LoadTexture(const char* name, bool blackTransparent, bool fullSize, bool mipmapped,
                                 bool staged, const ImageSource& images, const VideoSource& videos);

    struct NameLess
    {
        bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
    };
    std::mutex m_mutex;
    std::map<const char*, CTexture*, NameLess> m_textures; // keys point at the textures' names
    ImageSource m_images;
    VideoSource m_videos;
};

extern CTexMgr g_texMgr;

// A device texture of the process-wide render system; the caller owns it.
CTexture* CreateRawTexture(int32_t width, int32_t height, int32_t format, bool mipmapped, bool staged);
CTexture* GetNullTexture();
