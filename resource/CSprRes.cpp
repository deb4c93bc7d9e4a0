#include "resource/CSprRes.h"

#include "3dlib/PaletteConvert.h"
#include "3dlib/renderer/CRenderer.h"
#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/SpriteReduction.h"
#include "resource/SpriteRle.h"
#include "resource/SpriteTextureMaker.h"

#include <string>

namespace
{

constexpr uint16_t kSprMagic = 0x5053;
constexpr uint16_t kSprNewestVersion = 0x201;
constexpr size_t kPaletteBytes = 1024;

void SprShowBox(const std::string& text)
{
    ShowErrorBox(text.c_str(), 0);
}

// Every second column and/or row, starting with the first.
std::vector<uint8_t> Reduce(const std::vector<uint8_t>& indexes, int width, int height, bool halveWidth,
                            bool halveHeight, int& outWidth, int& outHeight)
{
    outWidth = halveWidth ? width / 2 : width;
    outHeight = halveHeight ? height / 2 : height;
    const int stepX = halveWidth ? 2 : 1;
    const int stepY = halveHeight ? 2 : 1;
    std::vector<uint8_t> kept(static_cast<size_t>(outWidth) * outHeight);
    for (int y = 0; y < outHeight; ++y)
        for (int x = 0; x < outWidth; ++x)
            kept[static_cast<size_t>(y) * outWidth + x] = indexes[static_cast<size_t>(y * stepY) * width + x * stepX];
    return kept;
}

} // namespace

CSprRes::~CSprRes()
{
    Reset();
}

bool CSprRes::Fail(const char* name, const char* text)
{
    SprShowBox(std::string(text) + name);
    Reset();
    return false;
}

bool CSprRes::Load(const char* fileName)
{
    CFile file;
    if (!file.Open(fileName, CFile::kModeRead, true, false))
    {
        SprShowBox(std::string("Spr :: Cannot find File : ") + fileName);
        return false;
    }
    return LoadFromMemory(fileName, reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

bool CSprRes::LoadFromMemory(const char* name, const uint8_t* data, size_t size)
{
    Reset();
    CByteReader header(data, size);
    uint16_t magic = 0;
    uint16_t version = 0;
    uint16_t paletteCount = 0;
    if (!header.U16(magic) || magic != kSprMagic)
    {
        SprShowBox("Illegal File Format");
        SprShowBox(name);
        return false;
    }
    if (!header.U16(version) || !header.U16(paletteCount))
        return Fail(name, "Spr :: Damaged file : ");
    if (version > kSprNewestVersion)
    {
        SprShowBox("Unsupported Version. Content may be corrupted");
        return false;
    }
    m_count = paletteCount;

    // The palette is the last 1,024 bytes; the images may not run into it.
    size_t imageEnd = size;
    m_pal.fill(0);
    if (version >= 0x101)
    {
        if (size < 6 + kPaletteBytes)
            return Fail(name, "Spr :: Damaged file : ");
        imageEnd = size - kPaletteBytes;
        ConvertPalette(m_pal.data(), data + imageEnd, 256);
    }
    CByteReader in(data, imageEnd);
    in.Seek(6);
    uint16_t trueColorCount = 0;
    if (version >= 0x200 && !in.U16(trueColorCount))
        return Fail(name, "Spr :: Damaged file : ");

    const bool halveWidth = g_spriteHalfWidth != 0;
    const bool halveHeight = g_spriteHalfHeight != 0;
    // Compressed images are expanded to be reduced, and a few bytes may stand for a
    // whole image of transparent pixels: bound what one sheet may expand to.
    uint64_t expanded = 0;
    for (int i = 0; i < paletteCount; ++i)
    {
        uint16_t w = 0;
        uint16_t h = 0;
        if (!in.U16(w) || !in.U16(h) || w >= 0x8000 || h >= 0x8000)
            return Fail(name, "Spr :: Damaged file : ");
        const size_t pixels = size_t{w} * h;
        auto* img = new SprImg;
        m_sprites[kPaletteImage].push_back(img);
        img->width = static_cast<int16_t>(w);
        img->height = static_cast<int16_t>(h);

        std::vector<uint8_t> indexes;
        if (version >= 0x201)
        {
            uint16_t length = 0;
            const uint8_t* packed = in.U16(length) ? in.Raw(length) : nullptr;
            if (!packed)
                return Fail(name, "Spr :: Damaged file : ");
            const int64_t count = CountSpriteRlePixels(packed, length);
            if (count < 0 || static_cast<uint64_t>(count) > pixels)
                return Fail(name, "Spr :: Damaged file : ");
            if (!halveWidth && !halveHeight)
            {
                img->data.assign(packed, packed + length);
                continue;
            }
            expanded += pixels;
            if (expanded > kMaxExpandedPixels)
                return Fail(name, "Spr :: Damaged file : ");
            indexes.resize(pixels);
            ExpandSpriteRle(packed, length, indexes.data(), pixels);
        }
        else
        {
            const uint8_t* raw = in.Raw(pixels);
            if (!raw)
                return Fail(name, "Spr :: Damaged file : ");
            indexes.assign(raw, raw + pixels);
        }
        if (halveWidth || halveHeight)
        {
            int keptW = 0;
            int keptH = 0;
            indexes = Reduce(indexes, w, h, halveWidth, halveHeight, keptW, keptH);
            img->width = static_cast<int16_t>(keptW);
            img->height = static_cast<int16_t>(keptH);
            img->halvedWidth = halveWidth;
            img->halvedHeight = halveHeight;
        }
        img->data = CompressSpriteIndexes(indexes.data(), indexes.size());
    }

    for (int i = 0; i < trueColorCount; ++i)
    {
        uint16_t w = 0;
        uint16_t h = 0;
        if (!in.U16(w) || !in.U16(h) || w >= 0x8000 || h >= 0x8000)
            return Fail(name, "Spr :: Damaged file : ");
        const uint8_t* raw = in.Raw(size_t{w} * h * 4);
        if (!raw)
            return Fail(name, "Spr :: Damaged file : ");
        auto* img = new SprImg;
        m_sprites[kTrueColorImage].push_back(img);
        std::vector<uint32_t> argb(size_t{w} * h);
        for (size_t row = 0; row < h; ++row)
        {
            // The file stores the bottom row first.
            const uint8_t* src = raw + (size_t{h} - 1 - row) * w * 4;
            uint32_t* dst = argb.data() + row * w;
            for (size_t x = 0; x < w; ++x, src += 4)
                dst[x] = uint32_t{src[0]} << 24 | uint32_t{src[3]} << 16 | uint32_t{src[2]} << 8 | src[1];
        }
        const int textureW = halveWidth ? w / 2 : w;
        const int textureH = halveHeight ? h / 2 : h;
        img->fullWidth = static_cast<int16_t>(w);
        img->fullHeight = static_cast<int16_t>(h);
        if (g_spriteTextureMaker.create)
            img->texture = g_spriteTextureMaker.create(textureW, textureH, argb.data(), w, h);
        else
            img->pixels = std::move(argb);
        img->width = static_cast<int16_t>(textureW);
        img->height = static_cast<int16_t>(textureH);
        img->halvedWidth = halveWidth;
        img->halvedHeight = halveHeight;
    }
    return true;
}

void CSprRes::Reset()
{
    // The renderer's atlas keys its cells by these images and this palette: drop them
    // first, so that a sheet loaded later at the same addresses never shows old frames.
    if (g_renderer && !m_sprites[kPaletteImage].empty())
    {
        const std::vector<const void*> images(m_sprites[kPaletteImage].begin(), m_sprites[kPaletteImage].end());
        g_renderer->textureAtlas.ForgetImages(images);
        g_renderer->textureAtlas.ForgetPalette(m_pal.data());
    }
    for (auto& list : m_sprites)
    {
        for (SprImg* img : list)
        {
            if (img->texture && g_spriteTextureMaker.destroy)
                g_spriteTextureMaker.destroy(img->texture);
            delete img;
        }
        list.clear();
    }
}

const SprImg* CSprRes::GetImage(int type, int index) const
{
    if (type < 0 || type > 1 || index < 0 || static_cast<size_t>(index) >= m_sprites[type].size())
        return nullptr;
    return m_sprites[type][index];
}
