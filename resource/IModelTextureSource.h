#pragma once

#include "platform/system/TestAccess.h"

#include <atomic>

class CTexture;

// Where model loaders get their textures from. The process-wide texture manager serves
// by default; tests install a source that counts uses. A texture handed out by Acquire
// carries one use, which Release gives back.
class IModelTextureSource
{
public:
    virtual ~IModelTextureSource() = default;

    // Makes sure the texture of that name is loaded, without keeping a use of it.
    virtual void Preload(const char* name) = 0;
    // The texture of that name with one use added; may be null when none can be made.
    virtual CTexture* Acquire(const char* name) = 0;
    // Gives back one use and hands the texture back to its owner; null is ignored.
    virtual void Release(CTexture* texture) = 0;

    // The source model loaders use now: the texture manager unless a test put another in
    // its place.
    static IModelTextureSource& Current();

private:
    template <class> friend struct ::TestAccess;

    static IModelTextureSource& Default();
    // Models also load on the map loader thread.
    static std::atomic<IModelTextureSource*>& Installed();
};
