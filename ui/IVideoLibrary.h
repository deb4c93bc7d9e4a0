#pragma once

#include "ui/IVideoStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The video library behind the video player: it opens a video from a path on the disk or
// from the video's bytes in memory, and names why the last open failed.
class IVideoLibrary
{
public:
    virtual ~IVideoLibrary() = default;
    // flags as the player passes them (the memory flag is set for OpenMemory).
    virtual std::unique_ptr<IVideoStream> Open(const char* path, uint32_t flags) = 0;
    // The bytes stay owned by the caller for as long as the stream lives.
    virtual std::unique_ptr<IVideoStream> OpenMemory(const uint8_t* bytes, size_t size, uint32_t flags) = 0;
    virtual std::string GetError() const = 0;
};
