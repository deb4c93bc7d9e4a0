#include "ui/ItemNameSegments.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"

size_t ItemNameSegments::Write(const std::string& piece)
{
    const size_t start = text.size();
    const size_t room = kCapacity > start ? kCapacity - start : 0;
    if (piece.size() <= room)
    {
        text += piece;
        return start;
    }
    // Whole characters only, up to the capacity.
    const char* begin = piece.c_str();
    const char* p = begin;
    while (*p)
    {
        const char* next = platform::CodePage::Next(p, static_cast<uint32_t>(g_codePage));
        if (next <= p)
            next = p + 1;
        if (static_cast<size_t>(next - begin) > room)
            break;
        p = next;
    }
    text.append(begin, static_cast<size_t>(p - begin));
    return start;
}

void ItemNameSegments::WritePiece(const std::string& piece)
{
    Write(piece);
    EndSegment();
}

void ItemNameSegments::CutAt(size_t offset, const std::string& replacement)
{
    if (offset > text.size())
        return;
    text.resize(offset);
    Write(replacement);
}
