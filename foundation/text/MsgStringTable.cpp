#include "foundation/text/MsgStringTable.h"

#include "foundation/file/CCommonObject.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringDefaults.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{

const char kNoMsg[] = "NO MSG";
constexpr size_t kTaggedLimit = 259;

std::vector<const char*> g_msgStringTable(kMsgStringCount, kNoMsg);

// Keeps every file read for the table alive for the whole run: texts handed out by an
// earlier load stay valid.
CCommonObject& Reader()
{
    static CCommonObject reader;
    return reader;
}

std::vector<char*> g_loadedFields;

// The ids asked for while the table had no text for them.
std::mutex g_missingLock;
std::set<int> g_missing;

// An entry has no text when the table has no field for it ("NO MSG") and when its field is
// empty: an empty field shows as a blank label, caption or box, which is as much a hole in
// the table as a missing field. No message id stands for an empty text by design, so
// every empty entry is noted.
const char* NoteMissing(int id, const char* entry)
{
    if (entry == kNoMsg || entry[0] == '\0')
    {
        std::lock_guard<std::mutex> lock(g_missingLock);
        g_missing.insert(id);
    }
    return entry;
}

std::once_flag g_cacheOnce;
std::unique_ptr<std::vector<std::string>> g_taggedCache;

const char* OutOfRange(int id)
{
    static std::array<std::string, 8> answers;
    static size_t next = 0;
    std::string& answer = answers[next];
    next = (next + 1) % answers.size();
    char text[32];
    std::snprintf(text, sizeof text, "NO MSG : %d", id);
    answer = text;
    return answer.c_str();
}

} // namespace

void LoadMsgStringTable()
{
    g_loadedFields.clear();
    // The reader puts the name through the language's localized path itself.
    Reader().ReadTextTable(g_loadedFields, "msgStringTable.txt", 0);
    for (size_t id = 0; id < g_msgStringTable.size(); ++id)
    {
        const char* loaded = id < g_loadedFields.size() && g_loadedFields[id] ? g_loadedFields[id] : nullptr;
        // The first service type has its texts built in; the data's table only fills the
        // numbers the built-in set has no text for, and an empty field fills none.
        if (g_serviceType == 0)
        {
            const char* builtIn = BuiltInMsgString(static_cast<int>(id));
            g_msgStringTable[id] = builtIn ? builtIn : loaded && *loaded ? loaded : kNoMsg;
        }
        else
            g_msgStringTable[id] = loaded ? loaded : kNoMsg;
    }
}

const char* MsgStr(int id)
{
    if (id < 0 || id >= kMsgStringCount)
        return OutOfRange(id);
    const char* entry = NoteMissing(id, g_msgStringTable[static_cast<size_t>(id)]);
    if (!g_multiLanguage)
        return entry;
    if (entry[0] == '/' || std::strcmp(entry, kNoMsg) == 0)
        return entry;

    std::call_once(g_cacheOnce, [] { g_taggedCache = std::make_unique<std::vector<std::string>>(kMsgStringCount); });
    std::string& tagged = (*g_taggedCache)[static_cast<size_t>(id)];
    if (tagged.empty() || g_serviceType == 19)
    {
        tagged = g_language ? g_language->GetCharsetTag(true) : "";
        tagged += entry;
        if (tagged.size() > kTaggedLimit)
            tagged.resize(kTaggedLimit);
    }
    return tagged.c_str();
}

const char* GetMsgStringUntagged(int id)
{
    if (id < 0 || id >= kMsgStringCount)
        return OutOfRange(id);
    return NoteMissing(id, g_msgStringTable[static_cast<size_t>(id)]);
}

std::vector<int> MsgStringsAskedWithoutText()
{
    std::lock_guard<std::mutex> lock(g_missingLock);
    return {g_missing.begin(), g_missing.end()};
}

const char* GetMsgStringRaw(unsigned index)
{
    if (index < g_loadedFields.size() && g_loadedFields[index])
        return g_loadedFields[index];
    return kNoMsg;
}

char* ScrambleText(char* text)
{
    if (g_serviceType != 0 || !text)
        return text;
    // Latin letters turn half-way round their alphabet, keeping their case; every other
    // byte keeps its value. The length never changes, applying it twice gives the text
    // back, and a scrambled element or key name is still a valid name (letters stay
    // letters, digits, '_' and '-' stay as they are).
    for (char* p = text; *p; ++p)
    {
        const unsigned char byte = static_cast<unsigned char>(*p);
        if (byte >= 'a' && byte <= 'z')
            *p = static_cast<char>('a' + (byte - 'a' + 13) % 26);
        else if (byte >= 'A' && byte <= 'Z')
            *p = static_cast<char>('A' + (byte - 'A' + 13) % 26);
    }
    return text;
}

bool IsFixedSpecialAid(int aid)
{
    static const int kSpecialAids[] = {1000001, 1000002, 1000003, 1000004, 1000005};
    if (g_serviceType != 0)
        return false;
    for (int special : kSpecialAids)
    {
        if (aid == special)
            return true;
    }
    return false;
}
