#include "resource/CBitmapRes.h"

#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "platform/codec/JpegCodec.h"
#include "resource/BmpDecode.h"
#include "resource/DecodedImage.h"
#include "resource/PngDecode.h"
#include "resource/ResourceName.h"
#include "resource/TgaDecode.h"

#include <algorithm>
#include <cstring>
#include <string_view>

bool CBitmapRes::Load(const char* fileName)
{
    if (!fileName)
        return false;
    CFile file;
    if (!file.Open(fileName, CFile::kModeRead, true, false))
        return false;
    return LoadFromMemory(fileName, reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize(), 0);
}

void CBitmapRes::Reset()
{
    m_storage.clear();
    m_tinted.clear();
    m_pixels = nullptr;
    m_width = 0;
    m_height = 0;
}

void CBitmapRes::Take(DecodedImage& image, int hasAlpha)
{
    m_storage = std::move(image.pixels);
    m_pixels = m_storage.data();
    m_width = image.width;
    m_height = image.height;
    m_hasAlpha = hasAlpha;
}

bool CBitmapRes::LoadFromMemory(const char* name, const uint8_t* data, size_t size, int flag)
{
    if (!name)
        return false;
    const char* dot = std::strrchr(name, '.');
    if (!dot)
        return false;
    const std::string_view ext(dot);
    DecodedImage image;
    if (EqualsIgnoringAsciiCase(ext, ".bmp"))
    {
        Reset();
        if (!DecodeBmp(data, size, flag == 1, image))
            return false;
        Take(image, 0);
        return true;
    }
    if (EqualsIgnoringAsciiCase(ext, ".tga"))
    {
        Reset();
        if (!DecodeTga(data, size, image))
            return false;
        Take(image, 1);
        return true;
    }
    if (EqualsIgnoringAsciiCase(ext, ".jpg"))
    {
        std::vector<uint8_t> bgr;
        if (!platform::JpegCodec::DecodeBgr(data, size, image.width, image.height, bgr))
            return false;
        image.pixels.resize(static_cast<size_t>(image.width) * image.height);
        for (size_t i = 0; i < image.pixels.size(); ++i)
        {
            const uint8_t b = bgr[i * 3];
            const uint8_t g = bgr[i * 3 + 1];
            const uint8_t r = bgr[i * 3 + 2];
            // The magenta key comes back blurred by the compression.
            image.pixels[i] = (r >= 254 && g <= 3 && b >= 254)
                                  ? 0x000A0A0Au
                                  : 0xFF000000u | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
        }
        Reset();
        Take(image, 0);
        return true;
    }
    if (EqualsIgnoringAsciiCase(ext, ".png"))
    {
        if (!DecodePng(data, size, image))
            return false;
        Reset();
        Take(image, 1);
        return true;
    }
    ShowErrorBox("Unsupport fileformat!", 0);
    return false;
}

uint32_t CBitmapRes::GetPixel(int x, int y) const
{
    if (!m_pixels || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0xFF0000u;
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

bool CBitmapRes::MakeTintedCopy(int kind)
{
    if (!m_pixels || !m_tinted.empty())
        return false;
    const size_t count = static_cast<size_t>(m_width) * m_height;
    m_tinted.resize(count);
    const uint32_t floor = kind == 1 ? 120 : 100;
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t p = m_pixels[i];
        if ((p & 0xFFFFFF) == 0xFF00FF)
        {
            m_tinted[i] = p;
            continue;
        }
        const uint32_t grey = std::max(((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3, floor);
        uint32_t r = grey;
        uint32_t g = grey;
        uint32_t b = grey;
        if (kind == 2)
            r = 200;
        else if (kind == 3)
            g = 200;
        else if (kind == 4)
            b = 200;
        m_tinted[i] = (p & 0xFF000000u) | r << 16 | g << 8 | b;
    }
    return true;
}
