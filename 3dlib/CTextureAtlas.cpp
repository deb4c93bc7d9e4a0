#include "3dlib/CTextureAtlas.h"

#include "3dlib/CTexMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/thread/NSyncObject.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace
{

// FNV-1a over the four low bytes of the pointer, lowest address first, as the 32-bit
// program hashed its pointers.
uint32_t Fnv(const void* p)
{
    const uint32_t v = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
    uint32_t h = 0x811C9DC5;
    for (int i = 0; i < 4; ++i)
    {
        h ^= (v >> (8 * i)) & 0xFF;
        h *= 16777619u;
    }
    return h;
}

int32_t SideIndex(int32_t side, int32_t* cell)
{
    int32_t index = 0;
    *cell = 32;
    while (index < 4 && side > *cell)
    {
        ++index;
        *cell *= 2;
    }
    // The last class holds every longer side: its cell grows to hold the frame.
    while (index == 4 && side > *cell)
        *cell *= 2;
    return index;
}

} // namespace

uint32_t AtlasKeyHash(const void* image, const void* palette)
{
    const uint32_t a = Fnv(image);
    const uint32_t b = Fnv(palette);
    return a ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
}

int32_t CTextureAtlas::ClassOf(int32_t width, int32_t height, int32_t* cellWidth, int32_t* cellHeight,
                               int32_t* pageWidth, int32_t* pageHeight)
{
    int32_t cw = 0;
    int32_t ch = 0;
    const int32_t wi = SideIndex(width, &cw);
    const int32_t hi = SideIndex(height, &ch);
    if (cellWidth)
        *cellWidth = cw;
    if (cellHeight)
        *cellHeight = ch;
    // Pages are 256 on a side, or one cell on the side of a frame longer than 256, which
    // keeps every page a power of two.
    if (pageWidth)
        *pageWidth = cw > 256 ? cw : 256;
    if (pageHeight)
        *pageHeight = ch > 256 ? ch : 256;
    return wi * 5 + hi;
}

CTextureAtlas::~CTextureAtlas()
{
    Clear();
    ReleaseSpares();
}

CTexture* CTextureAtlas::FindSprite(const void* image, const uint32_t* palette, AtlasCell* out)
{
    NSyncObject sync(m_section);
    auto found = m_keys.find(Key{image, palette});
    if (found == m_keys.end())
        return nullptr;
    AtlasCell* cell = found->second;
    const uint32_t now = platform::Clock::Milliseconds();
    cell->lastUseTime = now;
    cell->page->lastUseTime = now;
    if (out)
        *out = *cell;
    return cell->page->texture;
}

AtlasPage* CTextureAtlas::NewPage(int32_t sizeClass, int32_t pageWidth, int32_t pageHeight, int32_t cellWidth,
                                  int32_t cellHeight)
{
    CTexture* texture = nullptr;
    const bool reserveSize = pageWidth == 256 && pageHeight == 256;
    if (reserveSize && !m_spares.empty())
    {
        texture = m_spares.back();
        m_spares.pop_back();
    }
    else
    {
        texture = CreateRawTexture(pageWidth, pageHeight, PF_A1R5G5B5, false, false);
        // The reserve is made as its pages are first needed; its textures are kept
        // (pinned) when their pages go idle.
        if (texture && reserveSize && m_reserveMade < m_reserve)
        {
            texture->Pin();
            ++m_reserveMade;
        }
    }
    if (!texture)
        return nullptr;
    if (texture->textureWidth < static_cast<uint32_t>(pageWidth) ||
        texture->textureHeight < static_cast<uint32_t>(pageHeight))
    {
        // The device cannot make a texture that large: the frame has no page.
        delete texture;
        return nullptr;
    }
    texture->Fill(nullptr, 0);
    AtlasPage& page = m_pages[sizeClass].emplace_front();
    page.texture = texture;
    page.cellWidth = cellWidth;
    page.cellHeight = cellHeight;
    page.width = pageWidth;
    page.height = pageHeight;
    for (int32_t row = 0; row < pageHeight / cellHeight; ++row)
        for (int32_t col = 0; col < pageWidth / cellWidth; ++col)
        {
            AtlasCell cell;
            cell.x = col * cellWidth;
            cell.y = row * cellHeight;
            cell.u0 = static_cast<float>(cell.x) / static_cast<float>(pageWidth);
            cell.v0 = static_cast<float>(cell.y) / static_cast<float>(pageHeight);
            cell.page = &page;
            page.cells.push_back(cell);
        }
    return &page;
}

CTexture* CTextureAtlas::AddSprite(const SpriteImageView* image, const uint32_t* palette, AtlasCell* out)
{
    NSyncObject sync(m_section);
    return image ? AddSprite(image, *image, palette, out) : nullptr;
}

CTexture* CTextureAtlas::AddSprite(const void* image, const SpriteImageView& view, const uint32_t* palette,
                                   AtlasCell* out)
{
    NSyncObject sync(m_section);
    if (!image || view.width <= 0 || view.height <= 0)
        return nullptr;
    const uint32_t now = platform::Clock::Milliseconds();
    const uint32_t reuseAge = static_cast<uint32_t>(g_idleExpiryTime) / 4;
    int32_t cw, ch, pw, ph;
    const int32_t sizeClass = ClassOf(view.width, view.height, &cw, &ch, &pw, &ph);

    // The same pair already has a cell: write it again there.
    auto existing = m_keys.find(Key{image, palette});
    AtlasCell* cell = existing != m_keys.end() ? existing->second : nullptr;
    for (auto page = m_pages[sizeClass].begin(); !cell && page != m_pages[sizeClass].end(); ++page)
    {
        // The classes of long sides hold pages of several cell sizes.
        if (page->cellWidth != cw || page->cellHeight != ch)
            continue;
        for (AtlasCell& c : page->cells)
            if (c.lastUseTime == 0 || now - c.lastUseTime > reuseAge)
            {
                cell = &c;
                break;
            }
    }
    if (!cell)
    {
        AtlasPage* page = NewPage(sizeClass, pw, ph, cw, ch);
        if (!page)
            return nullptr;
        cell = &page->cells.front();
    }
    if (cell->image || cell->palette)
        m_keys.erase(Key{cell->image, cell->palette});

    AtlasPage& page = *cell->page;
    cell->image = image;
    cell->palette = palette;
    cell->u1 = static_cast<float>(cell->x + view.width) / static_cast<float>(page.width);
    cell->v1 = static_cast<float>(cell->y + view.height) / static_cast<float>(page.height);
    if (g_serviceType == 10)
    {
        if (view.width > 64)
            cell->u1 -= 0.005f;
        if (view.height > 64)
            cell->v1 -= 0.005f;
    }
    page.texture->UpdateSprite(cell->x, cell->y, page.cellWidth, page.cellHeight, view, palette);
    cell->lastUseTime = platform::Clock::Milliseconds();
    page.lastUseTime = cell->lastUseTime;
    m_keys[Key{image, palette}] = cell;
    if (out)
        *out = *cell;
    return page.texture;
}

void CTextureAtlas::DropPage(AtlasPage& page)
{
    for (AtlasCell& c : page.cells)
        if (c.image || c.palette)
            m_keys.erase(Key{c.image, c.palette});
    if (page.texture)
    {
        if (page.texture->pinCount > 0)
            m_spares.push_back(page.texture);
        else
            delete page.texture;
    }
    page.texture = nullptr;
}

void CTextureAtlas::PurgeIdle()
{
    NSyncObject sync(m_section);
    const uint32_t now = platform::Clock::Milliseconds();
    for (auto& pages : m_pages)
        pages.remove_if([&](AtlasPage& page) {
            if (now - page.lastUseTime <= static_cast<uint32_t>(g_idleExpiryTime))
                return false;
            DropPage(page);
            return true;
        });
}

void CTextureAtlas::Clear()
{
    NSyncObject sync(m_section);
    for (auto& pages : m_pages)
    {
        for (AtlasPage& page : pages)
            DropPage(page);
        pages.clear();
    }
    m_keys.clear();
}

void CTextureAtlas::Reserve(int32_t count)
{
    NSyncObject sync(m_section);
    Clear();
    ReleaseSpares();
    m_reserve = std::max(count, 0);
}

void CTextureAtlas::ReleaseSpares()
{
    NSyncObject sync(m_section);
    for (CTexture* t : m_spares)
    {
        t->Unpin();
        delete t;
    }
    m_spares.clear();
    // Textures of the reserve still in pages come back as spares when their pages go;
    // no more are made.
    m_reserve = 0;
    m_reserveMade = 0;
}

template <typename Pred> void CTextureAtlas::ForgetCells(Pred pred)
{
    for (auto it = m_keys.begin(); it != m_keys.end();)
    {
        AtlasCell* cell = it->second;
        if (pred(*cell))
        {
            cell->image = nullptr;
            cell->palette = nullptr;
            cell->lastUseTime = 0;
            it = m_keys.erase(it);
        }
        else
            ++it;
    }
}

void CTextureAtlas::ForgetImages(const std::vector<const void*>& images)
{
    if (images.empty())
        return;
    NSyncObject sync(m_section);
    const std::unordered_set<const void*> gone(images.begin(), images.end());
    ForgetCells([&](const AtlasCell& c) { return gone.count(c.image) != 0; });
}

void CTextureAtlas::ForgetPalette(const uint32_t* palette)
{
    NSyncObject sync(m_section);
    ForgetCells([&](const AtlasCell& c) { return c.palette == palette; });
}
