#include "ui/CAvVideoLibrary.h"

#include "app/CSoundMgr.h"
#include "platform/fs/Path.h"
#include "platform/video/VideoSource.h"
#include "ui/CAvVideoStream.h"

std::unique_ptr<IVideoStream> CAvVideoLibrary::Open(const char* path, uint32_t /*flags*/)
{
    if (!path || !*path)
    {
        m_error = "The video has no name.";
        return nullptr;
    }
    auto source = std::make_unique<platform::VideoSource>();
    // The program names the videos it plays from the disk (no data or peer does), also by
    // a full path.
    const bool opened = source->Open(platform::Path::ToHost(path, platform::PathOptions{"", true}));
    return Start(std::move(source), opened);
}

std::unique_ptr<IVideoStream> CAvVideoLibrary::OpenMemory(const uint8_t* bytes, size_t size, uint32_t /*flags*/)
{
    auto source = std::make_unique<platform::VideoSource>();
    const bool opened = source->OpenMemory(bytes, size);
    return Start(std::move(source), opened);
}

std::unique_ptr<IVideoStream> CAvVideoLibrary::Start(std::unique_ptr<platform::VideoSource> source, bool opened)
{
    if (!opened)
    {
        m_error = source->Error();
        return nullptr;
    }
    m_error.clear();
    return std::make_unique<CAvVideoStream>(std::move(source), g_soundMgr ? g_soundMgr->Driver() : nullptr);
}
