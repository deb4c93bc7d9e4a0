#include "resource/IModelTextureSource.h"

#include "3dlib/CTexMgr.h"

#include <atomic>

namespace
{

class CTexMgrSource final : public IModelTextureSource
{
public:
    void Preload(const char* name) override { g_texMgr.GetTexture(name, false, false, true, false); }
    CTexture* Acquire(const char* name) override { return g_texMgr.GetPinnedTexture(name, false, false, true, false); }
    void Release(CTexture* texture) override
    {
        if (!texture)
            return;
        texture->Unpin();
        g_texMgr.ReleaseTexture(texture);
    }
};

CTexMgrSource g_defaultSource;
// Models also load on the map loader thread.
std::atomic<IModelTextureSource*> g_source{nullptr};

} // namespace

IModelTextureSource& IModelTextureSource::Current()
{
    IModelTextureSource* source = g_source.load();
    return source ? *source : g_defaultSource;
}

IModelTextureSource* IModelTextureSource::Install(IModelTextureSource* source)
{
    IModelTextureSource* previous = g_source.exchange(source);
    return previous ? previous : &g_defaultSource;
}
