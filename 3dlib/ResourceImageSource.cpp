#include "3dlib/ResourceImageSource.h"

#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"

#include <atomic>
#include <thread>

namespace
{

// Resources are unloaded only on the thread that installed the source (the main
// thread): the resource manager's unloading must not run beside a load on the world's
// model-loading thread. Bitmaps loaded there are left to the manager's idle purge.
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
    auto* bitmap = dynamic_cast<CBitmapRes*>(resources->Get(name));
    if (!bitmap)
        return false;
    const bool usable = bitmap->GetPixels() && bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0;
    if (usable)
        use(TexImage{bitmap->GetWidth(), bitmap->GetHeight(), bitmap->GetPixels(), bitmap->HasAlpha()});
    // A locked bitmap is held by someone who draws it directly; it stays.
    if (std::this_thread::get_id() == g_unloadThread.load() && bitmap->GetLockCount() == 0)
        resources->Unload(bitmap);
    return usable;
}
