#include "resource/ResourceImageSource.h"

#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"

#include <atomic>
#include <thread>

namespace
{

// Resources are unloaded only on the thread that installed the source (the main
// thread): code there draws bitmaps it got from Get without locking them, so no other
// thread may free one. Bitmaps loaded on the world's model-loading thread are left to
// the manager's idle purge.
std::atomic<std::thread::id> g_unloadThread{};

} // namespace

void ResourceImageSource::Install()
{
    g_unloadThread.store(std::this_thread::get_id());
    g_texMgr.SetImageSource(&ResourceImageSource::Load);
}

bool ResourceImageSource::Load(const char* name, const std::function<void(const TexImage&)>& use)
{
    if (!name || !*name)
        return false;
    CResMgr* resources = CResMgr::GetInstance();
    // Locked while its pixels are copied: the same picture may be loading for a texture
    // on the other thread, and the main thread unloads it once it is done.
    CRes* res = resources->GetLocked(name);
    auto* bitmap = dynamic_cast<CBitmapRes*>(res);
    const bool usable = bitmap && bitmap->GetPixels() && bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0;
    if (usable)
        use(TexImage{bitmap->GetWidth(), bitmap->GetHeight(), bitmap->GetPixels(), bitmap->HasAlpha()});
    if (!res)
        return false;
    // A bitmap someone else still holds locked (drawn directly, or copied on the other
    // thread) stays loaded.
    if (bitmap && std::this_thread::get_id() == g_unloadThread.load())
        resources->UnlockAndUnload(res);
    else
        res->Unlock();
    return usable;
}
