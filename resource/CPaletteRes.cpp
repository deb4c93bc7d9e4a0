#include "resource/CPaletteRes.h"

#include "3dlib/PaletteConvert.h"
#include "3dlib/renderer/CRenderer.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{

// Cells drawn with the palette's old entries or by a palette that is going away must
// not be found again under its address.
void ForgetInAtlas(const uint32_t* palette)
{
    if (g_renderer)
        g_renderer->textureAtlas.ForgetPalette(palette);
}

} // namespace

CPaletteRes::~CPaletteRes()
{
    ForgetInAtlas(m_pal.data());
}

bool CPaletteRes::Load(const char* fileName)
{
    CFile file;
    if (!file.Open(fileName, CFile::kModeRead, true, false))
    {
        // The box converts the name from the code page itself.
        ShowErrorBox((std::string("CPaletteRes :: Cannot find File : ") + fileName).c_str(), 0);
        return false;
    }
    // A short file keeps the entries as they were: a palette of opaque black.
    if (file.GetSize() < kFileSize)
    {
        std::fprintf(stderr, "CPaletteRes : %s holds %u of %zu bytes; drawn black\n", fileName, file.GetSize(),
                     kFileSize);
        return LoadFromMemory(nullptr, 0);
    }
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), kFileSize);
}

bool CPaletteRes::LoadFromMemory(const uint8_t* data, size_t size)
{
    if (!data && size != 0)
        return false;
    if (size != 0)
        std::memcpy(m_raw.data(), data, std::min(size, kFileSize));
    ConvertPalette(m_pal.data(), m_raw.data(), 256);
    ForgetInAtlas(m_pal.data());
    return true;
}
