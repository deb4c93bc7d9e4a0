#pragma once

#include "3dlib/CTexture.h"
#include "3dlib/PaletteConvert.h" // palettes as the atlas reads them
#include "3dlib/SpriteImageView.h"
#include "foundation/thread/NCriticalSection.h"

#include <array>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

struct AtlasPage;

// One cell of a page: where a frame drawn with one palette lives.
struct AtlasCell
{
    const void* image = nullptr; // the frame's own record: the key, never read
    const uint32_t* palette = nullptr;
    uint32_t lastUseTime = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int32_t x = 0;
    int32_t y = 0;
    AtlasPage* page = nullptr;
};

struct AtlasPage
{
    CTexture* texture = nullptr;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<AtlasCell> cells;
    uint32_t lastUseTime = 0;
};


uint32_t AtlasKeyHash(const void* image, const void* palette);

// Palette sprite frames packed into shared texture pages of equal cells by size class,
// found again by (image, palette). Drawing runs on the main thread, but resources may
// forget their images from the map loader thread, so every operation takes one lock.
class CTextureAtlas
{
public:
    static constexpr int32_t kClassCount = 25;

    ~CTextureAtlas();

    // image is the frame's own record (a view, or a sprite sheet's image): the key.
    CTexture* FindSprite(const void* image, const uint32_t* palette, AtlasCell* out);
    // Null when no page texture that holds the frame can be made.
    CTexture* AddSprite(const SpriteImageView* image, const uint32_t* palette, AtlasCell* out);
    // The same for a frame whose record is not a view: key it by, draw it from view.
    CTexture* AddSprite(const void* image, const SpriteImageView& view, const uint32_t* palette, AtlasCell* out);
    void Clear();
    void PurgeIdle();
    // Keeps up to count page textures of 256 x 256 for reuse once made (they are made
    // when a page first needs one, not here).
    void Reserve(int32_t count);
    void ReleaseSpares();
    // Drops the cells of images or a palette being unloaded, so that a new resource at
    // the same address never shows the old frame; the images of one resource go in a
    // single pass over the keys.
    void ForgetImages(const std::vector<const void*>& images);
    void ForgetPalette(const uint32_t* palette);

    // Size class of an image and its cell and page sizes. A side longer than 256 has a
    // cell of the power of two that holds it (512 up to 512, 1024 up to 1024, ...) and a
    // page of that one cell, so that every page stays a power of two.
    static int32_t ClassOf(int32_t width, int32_t height, int32_t* cellWidth, int32_t* cellHeight,
                           int32_t* pageWidth, int32_t* pageHeight);
    size_t PageCount(int32_t sizeClass) const { return m_pages[sizeClass].size(); }
    size_t SpareCount() const { return m_spares.size(); }
    size_t KeyCount() const { return m_keys.size(); }

private:
    struct Key
    {
        const void* image;
        const void* palette;
        bool operator==(const Key& o) const { return image == o.image && palette == o.palette; }
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const { return AtlasKeyHash(k.image, k.palette); }
    };
    AtlasPage* NewPage(int32_t sizeClass, int32_t pageWidth, int32_t pageHeight, int32_t cellWidth,
                       int32_t cellHeight);
    void DropPage(AtlasPage& page);
    template <typename Pred> void ForgetCells(Pred pred);

    std::array<std::list<AtlasPage>, kClassCount> m_pages; // newest first
    std::unordered_map<Key, AtlasCell*, KeyHash> m_keys;
    std::vector<CTexture*> m_spares;
    int32_t m_reserve = 0;     // page textures kept for reuse
    int32_t m_reserveMade = 0; // of them, made so far
    mutable NCriticalSection m_section;
};
