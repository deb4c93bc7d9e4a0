#pragma once

#include "ui/IVideoLibrary.h"

// A video library without a decoder: every open fails with a text that says so. With it
// the video window stays black until it is skipped, and map videos fall back to their
// placeholder textures.
class CNoVideoLibrary final : public IVideoLibrary
{
public:
    static constexpr const char* kErrorText = "This video library plays no videos: it has no video decoder.";

    std::unique_ptr<IVideoStream> Open(const char* path, uint32_t flags) override;
    std::unique_ptr<IVideoStream> OpenMemory(const uint8_t* bytes, size_t size, uint32_t flags) override;
    std::string GetError() const override { return kErrorText; }
};
