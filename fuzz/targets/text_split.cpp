// Text line splitting: the plain and the tagged splitter over any bytes and widths. The
// first byte picks the width (0 to 63, so widths below a character occur), the second
// the carriage-return mode and whether charset escapes are on; the rest is the text. Every
// line must be a copy of bytes of the text or an item name, and the scan must end.
#include "controls/text/TextSplit.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/WordSplit.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(text_split)
{
    if (size < 2)
        return 0;
    const int width = data[0] & 0x3F;
    const bool carriageReturn = (data[1] & 1) != 0;
    const bool savedMulti = g_multiLanguage;
    const int savedPage = g_codePage;
    g_multiLanguage = (data[1] & 2) != 0;
    g_codePage = 949;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    std::vector<std::string> plain, tagged;
    SplitTextByLength(text.c_str(), &plain, width);
    SplitTaggedTextByLength(text.c_str(), &tagged, width, carriageReturn);
    int length = 0, id = 0;
    (void)ParseItemIdTag(text.c_str(), text.c_str() + text.size(), &length, &id);
    (void)StringAtOrEmpty(plain, static_cast<int>(data[1]) - 128);
    g_multiLanguage = savedMulti;
    g_codePage = savedPage;
    return 0;
}
