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

} // namespace

IModelTextureSource& IModelTextureSource::Default()
{
    static CTexMgrSource source;
    return source;
}

std::atomic<IModelTextureSource*>& IModelTextureSource::Installed()
{
    static std::atomic<IModelTextureSource*> source{nullptr};
    return source;
}

IModelTextureSource& IModelTextureSource::Current()
{
    IModelTextureSource* source = Installed().load();
    return source ? *source : Default();
}
