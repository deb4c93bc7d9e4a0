#pragma once

#include "ui/IVideoLibrary.h"

namespace platform
{
class VideoSource;
}

// The video library of the client: videos read and decoded by the platform's video
// source (any container and codec it knows), played by CAvVideoStream with their sound
// through the sound manager's mixer. A video it cannot open leaves the reason in
// GetError, as the library that plays nothing does.
class CAvVideoLibrary final : public IVideoLibrary
{
public:
    // path is in the program's code page, relative to the current folder or absolute.
    std::unique_ptr<IVideoStream> Open(const char* path, uint32_t flags) override;
    std::unique_ptr<IVideoStream> OpenMemory(const uint8_t* bytes, size_t size, uint32_t flags) override;
    std::string GetError() const override { return m_error; }

private:
    std::unique_ptr<IVideoStream> Start(std::unique_ptr<platform::VideoSource> source, bool opened);

    std::string m_error;
};
