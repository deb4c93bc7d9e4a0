// The frame window's skin frames, item icons and small decorations that many windows draw alike.
#include "ui/UIFrameWnd.h"

#include "app/CSkinMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{

// An interface picture by its full name, through the skin's path; null when missing.
CBitmapRes* SkinBitmap(const std::string& name)
{
    CResMgr* res = CResMgr::GetInstance();
    if (!res || name.empty())
        return nullptr;
    return dynamic_cast<CBitmapRes*>(res->Get(ResolveUIPath(name.c_str())));
}

CBitmapRes* BasicInterfaceBitmap(const std::string& name)
{
    return SkinBitmap(platform::AcpLiteral("유저인터페이스\\basic_interface\\") + name);
}

int BitmapWidth(const CBitmapRes* bitmap)
{
    return bitmap ? bitmap->GetWidth() : 0;
}

// Middle tiles over a span between two bar ends: the quotient cut towards zero and one
// more for a rest, so a part tile runs on under the right end.
int BarTileCount(int span, int tileWidth)
{
    if (tileWidth <= 0)
        return 0;
    return span / tileWidth + (span % tileWidth != 0 ? 1 : 0);
}

// Tiles along a length on the 14-pixel grid: (L - 28) / 14 cut towards zero, one more
// for a remainder.
int SkinTileCount(int length)
{
    const int rest = length - 28;
    return rest / 14 + (rest % 14 != 0 ? 1 : 0);
}

uint32_t SkinChip(int x, int y)
{
    int r = 0, g = 0, b = 0;
    g_skinMgr.GetColorChip(x, y, r, g, b);
    return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
           static_cast<uint32_t>(b & 0xFF) << 16;
}

// The eight pictures of a frame, in the order mu, md, lm, rm, lu, ru, ld, rd.
using SkinFrameBitmaps = std::array<const CBitmapRes*, 8>;

SkinFrameBitmaps SkinFramePictures(const std::string& prefix)
{
    static const char* const kParts[8] = {"mu", "md", "lm", "rm", "lu", "ru", "ld", "rd"};
    SkinFrameBitmaps pictures{};
    for (size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = SkinBitmap(prefix + kParts[i] + ".bmp");
    return pictures;
}

// Edges and corners over the box: top edge, top corners, left and right edges, bottom
// edge, bottom corners. A missing picture is left out.
void SkinDrawEdges(UIFrameWnd& w, const SkinFrameBitmaps& p, int x, int y, int width, int height)
{
    enum
    {
        MU,
        MD,
        LM,
        RM,
        LU,
        RU,
        LD,
        RD
    };
    const int across = SkinTileCount(width);
    const int down = SkinTileCount(height);
    auto widthOf = [](const CBitmapRes* b) { return b ? b->GetWidth() : 0; };
    auto heightOf = [](const CBitmapRes* b) { return b ? b->GetHeight() : 0; };
    for (int k = 0; k < across; ++k)
        w.DrawBitmap(x + 14 + 14 * k, y, p[MU], 1);
    w.DrawBitmap(x, y, p[LU], 1);
    w.DrawBitmap(x + width - widthOf(p[RU]), y, p[RU], 1);
    for (int k = 0; k < down; ++k)
        w.DrawBitmap(x, y + 14 + 14 * k, p[LM], 1);
    for (int k = 0; k < down; ++k)
        w.DrawBitmap(x + width - widthOf(p[RM]), y + 14 + 14 * k, p[RM], 1);
    for (int k = 0; k < across; ++k)
        w.DrawBitmap(x + 14 + 14 * k, y + height - heightOf(p[MD]), p[MD], 1);
    w.DrawBitmap(x, y + height - heightOf(p[LD]), p[LD], 1);
    w.DrawBitmap(x + width - widthOf(p[RD]), y + height - heightOf(p[RD]), p[RD], 1);
}

} // namespace

void UIFrameWnd::DrawFrameSkin(int x, int y, int w, int h)
{
    if (w == 0)
        w = m_width;
    if (h == 0)
        h = m_height;
    const SkinFrameBitmaps pictures = SkinFramePictures(platform::AcpLiteral("유저인터페이스\\sysbox_"));
    if (std::none_of(pictures.begin(), pictures.end(), [](const CBitmapRes* b) { return b != nullptr; }))
    {
        // Without the skin's pictures the frame is drawn plainly: a body, a title band
        // and a border.
        constexpr uint32_t kBody = 0xF4EFEA; // COLORREF
        constexpr uint32_t kBorder = 0x7A6A5A;
        constexpr uint32_t kTitle = 0xC8B4A0;
        FillRect(x, y, w, h, kBody);
        FillRect(x, y, w, std::min(h, 17), kTitle);
        DrawRectFrame(x, y, w, h, kBorder);
        return;
    }
    SkinDrawEdges(*this, pictures, x, y, w, h);
    FillRect(x + 14, y + 14, w - 28, h - 28, SkinChip(2, 2));
}

void UIFrameWnd::DrawSkinFrame(const char* prefix, int x, int y, int w, int h, int tileBackground)
{
    const std::string base = prefix ? prefix : platform::AcpLiteral("유저인터페이스\\sysbox_");
    if (w <= 0)
        w = m_width;
    if (h <= 0)
        h = m_height;
    if (tileBackground == 1)
    {
        const CBitmapRes* background = SkinBitmap(base + "bg.bmp");
        const int across = SkinTileCount(w), down = SkinTileCount(h);
        for (int row = 0; row < down; ++row)
            for (int col = 0; col < across; ++col)
                DrawBitmap(x + 14 + 14 * col, y + 14 + 14 * row, background, 1);
    }
    else
        FillRect(x + 14, y + 14, w - 28, h - 28, SkinChip(2, 2));
    SkinDrawEdges(*this, SkinFramePictures(base), x, y, w, h);
}

int UIFrameWnd::DrawTitleBar(bool withIcon, const char* title, int width)
{
    const int w = width != 0 ? width : m_width;
    const CBitmapRes* left = BasicInterfaceBitmap("titlebar_left.bmp");
    const CBitmapRes* right = BasicInterfaceBitmap("titlebar_right.bmp");
    const CBitmapRes* middle = BasicInterfaceBitmap("titlebar_mid.bmp");
    const int leftWidth = BitmapWidth(left), rightWidth = BitmapWidth(right);
    DrawBitmap(0, 0, left, 0);
    DrawBitmap(w - rightWidth, 0, right, 0);
    const int height = middle ? middle->GetHeight() : 0;
    const int tileWidth = BitmapWidth(middle);
    const int tiles = BarTileCount(w - rightWidth - leftWidth, tileWidth);
    for (int i = 0; i < tiles; ++i)
        DrawBitmap(leftWidth + i * tileWidth, 0, middle, 0);
    if (title)
    {
        TextOutA(19, height - 13, title, 0, 0, 12, 0xFFFFFF, false, false);
        TextOutA(18, height - 14, title, 0, 0, 12, 0x000000, false, false);
    }
    if (withIcon)
        DrawBitmap(3, 3, BasicInterfaceBitmap("sys_base_off.bmp"), 1);
    return height;
}

int UIFrameWnd::DrawButtonBar(int design, int width, int rows)
{
    const int w = width != 0 ? width : m_width;
    const int h = m_height;
    const auto name = [design](const char* part) {
        return design == 0 ? std::string("btnbar_") + part + ".bmp"
                           : std::string("btnbar_") + part + std::to_string(design) + ".bmp";
    };
    const CBitmapRes* left = BasicInterfaceBitmap(name("left"));
    const CBitmapRes* right = BasicInterfaceBitmap(name("right"));
    const CBitmapRes* middle = BasicInterfaceBitmap(name("mid"));
    // The left end's height is the row height, for the right end and the tiles too.
    const int rowHeight = left ? left->GetHeight() : 0;
    const int leftWidth = BitmapWidth(left), rightWidth = BitmapWidth(right);
    for (int k = 1; k <= rows; ++k)
        DrawBitmap(0, h - k * rowHeight, left, 0);
    for (int k = 1; k <= rows; ++k)
        DrawBitmap(w - rightWidth, h - k * rowHeight, right, 0);
    if (!middle)
        return 0;
    const int tileWidth = BitmapWidth(middle);
    const int tiles = BarTileCount(w - rightWidth - leftWidth, tileWidth);
    for (int k = 1; k <= rows; ++k)
        for (int i = 0; i < tiles; ++i)
            DrawBitmap(leftWidth + i * tileWidth, h - k * rowHeight, middle, 0);
    return middle->GetHeight();
}

void UIFrameWnd::DrawBody(int top, int width, const char* bitmapName)
{
    if (bitmapName && *bitmapName)
    {
        DrawBitmap(0, top, SkinBitmap(bitmapName), 0);
        return;
    }
    const int w = width != 0 ? width : m_width;
    const int h = m_height;
    const uint32_t frame = SkinChip(14, 6);
    DrawRoundRect(0, top, w, h - top, frame);
    FillRect(0, top, w, 5, frame);
    const uint32_t fill = SkinChip(2, 2);
    FillRect(1, top, w - 2, h - top - 2, fill);
    FillRect(2, h - 2, w - 4, 1, fill);
}

void UIFrameWnd::DrawValueBox(int x, int y, const char* label, int value, uint32_t frameColour, uint32_t fillColour)
{
    FillRect(x, y, 70, 16, frameColour);
    FillRect(x + 1, y + 1, 68, 14, fillColour);
    const std::string text = std::string(label ? label : "") + ":" + std::to_string(value);
    const int width = GetTextWidth(text.c_str(), 0, 0, 12, false, false);
    TextOutA(x + (70 - width) / 2, y + 2, text.c_str(), 0, 0, 12, SkinChip(22, 2), false, false);
}

void UIFrameWnd::DrawNewItemMark(int x, int y)
{
    DrawBitmap(x, y, SkinBitmap(platform::AcpLiteral("유저인터페이스\\basic_interface\\new_item.bmp")), 1);
}

void UIFrameWnd::DrawItemWinMid(int x, int y)
{
    DrawBitmap(x, y, SkinBitmap(platform::AcpLiteral("유저인터페이스\\basic_interface\\itemwin_mid.bmp")), 1);
}

void UIFrameWnd::DrawItemIconByName(int x, int y, const char* resName, bool /*identified*/)
{
    DrawBitmap(x, y, SkinBitmap(CSessionMgr::GetItemBmpPath(resName)), 0);
}

void UIFrameWnd::DrawItemIcon(int x, int y, const ITEM_RECORD* item, bool identified)
{
    if (!item)
        return;
    const std::string path = g_sessionMgr.GetItemBmpPathById(item->itemIdText.c_str(), item->identified || identified);
    DrawBitmap(x, y, SkinBitmap(path), 0);
}

void UIFrameWnd::DrawItemIconWithCount(int x, int y, const ITEM_RECORD* item, bool identified, bool compact)
{
    if (!item)
        return;
    DrawItemIcon(x, y, item, identified);
    if (item->count != 0 && item->count != -1)
        DrawItemCount(x, y, item->count, compact);
}

void UIFrameWnd::DrawItemIconTintedWithCount(int tint, int x, int y, const ITEM_RECORD* item, bool identified,
                                             bool compact)
{
    if (!item)
        return;
    const std::string path = g_sessionMgr.GetItemBmpPathById(item->itemIdText.c_str(), identified);
    if (CBitmapRes* bitmap = SkinBitmap(path))
        DrawBitmapTinted(tint, x, y, bitmap, 0, false);
    if (item->count != 0)
        DrawItemCount(x, y, item->count, compact);
}

void UIFrameWnd::DrawItemCount(int x, int y, int64_t count, bool compact)
{
    const std::string text = std::to_string(count);
    constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
    if (compact)
    {
        TextOutA(x + 16, y + 20, text.c_str(), 0, 0, 11, kBlack, false, false);
        return;
    }
    // A black amount with a white outline, right of the icon's middle unless it is long.
    const int tx = count < 1000 ? x + 14 : x;
    TextOutA(tx + 1, y + 15, text.c_str(), 0, 0, 11, kWhite, false, false);
    TextOutA(tx - 1, y + 15, text.c_str(), 0, 0, 11, kWhite, false, false);
    TextOutA(tx, y + 16, text.c_str(), 0, 0, 11, kWhite, false, false);
    TextOutA(tx, y + 14, text.c_str(), 0, 0, 11, kWhite, false, false);
    TextOutA(tx, y + 15, text.c_str(), 0, 0, 11, kBlack, false, false);
}
