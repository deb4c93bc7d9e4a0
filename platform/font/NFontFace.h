#pragma once

// FreeType state shared by the font files of this folder only.

#include "platform/font/NFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <mutex>
#include <vector>

namespace platform
{

// The one FreeType library; opening and closing faces go through its lock.
struct NFreeType
{
    static NFreeType& Instance();
    FT_Library library = nullptr;
    std::mutex mutex;
};

struct NFont::Face
{
    FT_Face face = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> bytes; // kept alive for memory faces

    // Null when FreeType cannot open it.
    static std::shared_ptr<Face> OpenFile(const std::string& path, int index);
    static std::shared_ptr<Face> OpenMemory(std::shared_ptr<const std::vector<uint8_t>> bytes);
    ~Face();
};

} // namespace platform
