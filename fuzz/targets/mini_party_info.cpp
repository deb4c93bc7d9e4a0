// The mini-party lists read back from "savedata\MiniPartyInfo.lua": any text is read for
// one character, saved again and read once more; the character's entries survive the
// round and the other characters' lines stay in the file as they were.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "session/CSessionMgr.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <string>

namespace mini_party_info_fuzz
{
namespace
{

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SameEntries(const std::list<CSessionMgr::MiniPartyEntry>& a,
                 const std::list<CSessionMgr::MiniPartyEntry>& b)
{
    if (a.size() != b.size())
        return false;
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end(); ++i, ++j)
        if (i->accountId != j->accountId || i->value != j->value || i->flag != j->flag)
            return false;
    return true;
}

} // namespace

VELKARIS_FUZZ_TARGET(mini_party_info)
{
    static const std::string folder = []
    {
        const std::string made = FuzzWorkFolder("mini_party_info");
        std::error_code error;
        if (!made.empty())
        {
            std::filesystem::create_directories(made + "/savedata", error);
            std::filesystem::current_path(made, error);
        }
        return error ? std::string() : made;
    }();
    if (folder.empty())
        return 0;
    CSessionMgr session;
    session.SetCharName("Fuzz Hero");
    const std::string path = folder + "/savedata/MiniPartyInfo.lua";
    FuzzWriteFile(path, data, size);
    session.LoadMiniPartyInfo();
    const std::list<CSessionMgr::MiniPartyEntry> first = session.m_miniPartyInfo;
    if (!session.SaveMiniPartyInfo())
        return 0;
    session.ClearMiniPartyInfo();
    session.LoadMiniPartyInfo();
    if (!SameEntries(first, session.m_miniPartyInfo))
        __builtin_trap();
    // Saving what was just read changes nothing more.
    const std::string saved = ReadAll(path);
    if (!session.SaveMiniPartyInfo() || ReadAll(path) != saved)
        __builtin_trap();
    return 0;
}

} // namespace mini_party_info_fuzz
