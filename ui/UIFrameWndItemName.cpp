// Item names composed into coloured pieces and drawn on one or two lines.
#include "ui/UIFrameWnd.h"

#include "3dlib/TextEscapes.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/ItemNameSegments.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>

namespace
{

constexpr uint32_t kKnownCreator = 0x4040E0;
constexpr uint32_t kUnknownCreator = 0xE04040;
constexpr uint32_t kLightShadow = 0xE0E0E0;

// 0xRRGGBB to the text operations' COLORREF (red in the low byte).
uint32_t ItemNameColour(uint32_t rgb)
{
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

// The maker's name: its colour tells whether the dictionary knew it. Only when even the
// unknown-maker text is empty is message 581 written in the unknown colour, and the
// window waits for the name to be drawn again.
void WriteCreator(ItemNameSegments& s, const ITEM_RECORD& item, UIWindow& window)
{
    const size_t start = s.Cursor();
    const std::string name = item.GetCreatorName();
    if (!name.empty())
    {
        s.Write(name);
        s.creatorStart = start;
        s.creatorColour = kKnownCreator;
    }
    else
    {
        g_windowMgr.AddNameWaitingWindow(&window);
        s.Write(MsgStr(581));
        s.creatorColour = kUnknownCreator;
    }
    s.EndSegment();
}

} // namespace

bool UIFrameWnd::BuildItemNameLines(const ITEM_RECORD* item, ItemNameSegments* segments,
                                    bool emptySegmentAfterCreator, bool withSlotCount)
{
    if (!item || !segments)
        return true;
    ItemNameSegments& s = *segments;
    s.ends.reserve(s.ends.size() + 5);
    if (!item->identified)
    {
        s.WritePiece(item->GetUnidentifiedName());
        return true;
    }
    if (item->typeCode == 4 && item->IsReservedIdRange() && item->cards[3] == 1)
        s.WritePiece(item->GetBelovedPrefix());
    const bool twelveOrFourteen = g_serviceType == 12 || g_serviceType == 14;
    const auto slotCount = [&] {
        if (withSlotCount)
            s.WritePiece(item->GetSlotCountText());
    };
    const auto emptyAfterCreator = [&] {
        if (emptySegmentAfterCreator)
            s.EndSegment();
    };
    if (item->cards[0] == 254 && item->cards[1] == 0)
    {
        if (item->refineLevel != 0)
            s.WritePiece(item->GetRefineText());
        if (twelveOrFourteen)
        {
            s.WritePiece(item->GetItemName());
            s.WritePiece(item->GetElementText());
            WriteCreator(s, *item, *this);
        }
        else
        {
            WriteCreator(s, *item, *this);
            s.WritePiece(item->GetElementText());
            s.WritePiece(item->GetItemName());
        }
        return true;
    }
    if (!item->IsEquipType())
    {
        s.WritePiece(item->GetItemName());
        slotCount();
        return true;
    }
    if (item->refineLevel != 0)
        s.WritePiece(item->GetRefineText());
    if (item->HasCards())
    {
        s.WritePiece(item->GetCardPrefixes());
        s.WritePiece(item->GetItemName());
        s.WritePiece(item->GetCardPostfixes());
        slotCount();
        return true;
    }
    if (!item->IsNamedItem())
    {
        s.WritePiece(item->GetItemName());
        slotCount();
        return true;
    }
    // A made item: the maker piece is marked even when it comes out empty.
    const auto creator = [&] {
        const size_t start = s.Cursor();
        WriteCreator(s, *item, *this);
        s.creatorStart = start;
        emptyAfterCreator();
    };
    if (g_serviceType == 12)
    {
        s.WritePiece(item->GetItemName());
        s.WritePiece(item->GetElementText());
        s.WritePiece(item->GetStarCrumbText());
        creator();
    }
    else if (g_serviceType == 14)
    {
        s.WritePiece(item->GetStarCrumbText());
        s.WritePiece(item->GetItemName());
        s.WritePiece(item->GetElementText());
        creator();
    }
    else
    {
        s.WritePiece(item->GetStarCrumbText());
        creator();
        s.WritePiece(item->GetElementText());
        s.WritePiece(item->GetItemName());
    }
    return true;
}

int UIFrameWnd::DrawItemNameWrapped(int x, int y, const ITEM_RECORD* item, uint32_t damagedColour, bool withSlotCount)
{
    if (!item)
        return 0;
    ItemNameSegments s;
    BuildItemNameLines(item, &s, false, withSlotCount);
    uint32_t nameColour = item->GetEnchantColor();
    if (nameColour == 0xADFF2F)
        nameColour = 0x669900;
    size_t drawnUpTo = 0;
    int sum = 0;
    for (size_t i = 0; i < s.ends.size(); ++i)
    {
        const size_t segStart = s.SegmentStart(i);
        size_t end = s.ends[i];
        bool last = false;
        const std::string rest = s.text.substr(segStart);
        std::string cut;
        GetEllipsisTextW(cut, rest.c_str(), m_width - x - 10);
        if (cut != rest)
        {
            s.CutAt(segStart, cut);
            end = s.text.size();
            last = true;
        }
        if (end > drawnUpTo)
        {
            const std::string piece = s.text.substr(drawnUpTo, end - drawnUpTo);
            uint32_t colour = nameColour;
            uint32_t shadow = 0xFFFFFF;
            if (segStart == s.creatorStart)
            {
                colour = s.creatorColour;
                shadow = kLightShadow;
            }
            else if (item->damaged)
            {
                colour = damagedColour;
                shadow = 0xFA5050;
            }
            const int len = static_cast<int>(piece.size());
            TextOutWithShadow(x + sum, y, piece.c_str(), len, ItemNameColour(colour), ItemNameColour(shadow), 0, 12, false);
            sum += GetTextWidth(piece.c_str(), len, 0, 12, false, false);
            drawnUpTo = end;
        }
        if (last)
            break;
    }
    return sum;
}

int UIFrameWnd::DrawItemName(int x, int y, int maxWidth, const ITEM_RECORD* item, int lineHeight)
{
    if (!item)
        return x;
    ItemNameSegments s;
    BuildItemNameLines(item, &s, true, false);
    return DrawItemNameLines(x, y, maxWidth, s, item->GetEnchantColor(), lineHeight);
}

int UIWindow::DrawItemNameLines(int x, int y, int maxWidth, const ItemNameSegments& s, uint32_t nameColour,
                                int lineHeight)
{
    const std::string& text = s.text;
    const auto width = [this](const char* p, size_t len) {
        return len == 0 ? 0 : GetTextWidth(p, static_cast<int>(len), 0, 12, false, false);
    };
    const auto colourOf = [&](size_t segStart) {
        return ItemNameColour(segStart == s.creatorStart ? s.creatorColour : nameColour);
    };
    const uint32_t shadow = ItemNameColour(kLightShadow);
    if (width(text.c_str(), text.size()) < maxWidth)
    {
        int at = x;
        for (size_t i = 0; i < s.ends.size(); ++i)
        {
            const size_t start = s.SegmentStart(i);
            const size_t len = s.ends[i] > start ? s.ends[i] - start : 0;
            if (len == 0)
                continue;
            TextOutWithShadow(at, y, text.c_str() + start, static_cast<int>(len), colourOf(start), shadow, 0, 12,
                              false);
            at += width(text.c_str() + start, len);
        }
        return x;
    }
    y -= lineHeight / 2;
    int drawn = 0;
    int line = 1;
    const char* base = text.c_str();
    const char* textEnd = base + text.size();
    for (size_t i = 0; i < s.ends.size(); ++i)
    {
        const size_t segStart = s.SegmentStart(i);
        const bool isCreator = segStart == s.creatorStart;
        const uint32_t colour = colourOf(segStart);
        const char* p = base + segStart;
        const char* segEnd = base + std::min(s.ends[i], text.size());
        while (p < segEnd)
        {
            if (g_multiLanguage && FindCharsetEscape(p, static_cast<int32_t>(segEnd - p)) == 0)
            {
                p = std::min(p + 3, segEnd);
                continue;
            }
            const char* next = NextChar(p, segEnd);
            const size_t bytes = static_cast<size_t>(next - p);
            const int charWidth = width(p, bytes);
            if (line == 2 && drawn + charWidth >= maxWidth - 15 &&
                drawn + charWidth + width(next, static_cast<size_t>(textEnd - next)) > maxWidth)
            {
                TextOutWithShadow(x + drawn + static_cast<int>(bytes), isCreator ? y : y - 1, "...", 3, colour,
                                  shadow, 0, 12, false);
                break;
            }
            TextOutWithShadow(x + drawn, y, p, static_cast<int>(bytes), colour, shadow, 0, 12, false);
            drawn += charWidth;
            if (drawn > maxWidth)
            {
                drawn = 0;
                y += lineHeight + 1;
                ++line;
            }
            p = next;
        }
    }
    return x;
}
