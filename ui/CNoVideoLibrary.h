#pragma once

#include "ui/IVideoLibrary.h"

// The video library of this build: it has no decoder, so every open fails with a text
// that says so. The video window then stays black until it is skipped, and map videos
// fall back to their placeholder textures.
class CNoVideoLibrary final : public IVideoLibrary
{
public:
    static constexpr const char* kErrorText = "This build plays no videos: it has no video decoder.";

    std::unique_ptr<IVideoStream> Open(const char* path, uint32_t flags) override;
    std::unique_ptr<IVideoStream> OpenMemory(const uint8_t* bytes, size_t size, uint32_t flags) override;
    std::string GetError() const override { return kErrorText; }
};
