// The tip lists: the input stands as the tips file of the data folder, both lists read
// it, and every tip index (inside the list and out of it) is asked for. The tips hold
// the text up to the first zero byte, line by line.
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTipList.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(tip_list)
{
    static const std::string folder = FuzzDataDiskBase("tip_list");
    if (folder.empty() || size == 0)
        return 0;
    for (const char* name : {"tipofday.txt", "GuildTip.txt"})
        FuzzWriteFile(folder + "/data/" + name, data, size);
    // A service other than the first reads both lists from the data folder.
    const int service = g_serviceType;
    g_serviceType = 1;
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    for (CTipList::Kind kind : {CTipList::Kind::TipsOfTheDay, CTipList::Kind::GuildTips})
    {
        CTipList list(kind);
        if (!list.Load())
            __builtin_trap();
        const int count = list.GetCount();
        size_t letters = 0;
        for (int index = -1; index <= count; ++index)
        {
            const CTipList::Tip* tip = list.GetTip(index);
            if ((tip == nullptr) != (count == 0))
                __builtin_trap();
            if (tip && index >= 0 && index < count)
                for (const std::string& line : *tip)
                    letters += line.size() + 1;
        }
        // Each letter of a tip came from the text once, with one line end or '#' per line.
        if (letters > text.size())
            __builtin_trap();
    }
    g_serviceType = service;
    return 0;
}
