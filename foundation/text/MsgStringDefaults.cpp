#include "foundation/text/MsgStringDefaults.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"

#include <array>
#include <string>

namespace
{

struct Entry
{
    int id;
    const char* utf8;
};

// The texts of the built-in set that the program itself relies on.
const Entry kEntries[] = {
    {1694, "Failed to read the package item data."},
    {3725, "You cannot link an item you do not have."},
    {3886, "- 추가 옵션 -"},
    {3973, "Error"},
};

} // namespace

const char* BuiltInMsgString(int id)
{
    static const std::array<const std::string*, kMsgStringCount> texts = [] {
        std::array<const std::string*, kMsgStringCount> all{};
        for (const Entry& entry : kEntries)
            all[static_cast<size_t>(entry.id)] = &platform::AcpLiteral(entry.utf8);
        return all;
    }();
    if (id < 0 || id >= kMsgStringCount || !texts[static_cast<size_t>(id)])
        return nullptr;
    return texts[static_cast<size_t>(id)]->c_str();
}
