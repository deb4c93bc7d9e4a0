// The reputation files: the bytes are read as the entry file and as the group file into
// one manager, whose lists are then walked; every listed entry must be one to list.
#include "data/repute/CReputeMgr.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(repute_bson)
{
    const std::vector<uint8_t> bytes(data, data + size);
    CReputeMgr mgr;
    CReputeMgr::ReadInfoBytes(bytes, mgr.Entries());
    CReputeMgr::ReadGroupBytes(bytes, mgr.Groups());
    for (auto& [id, info] : mgr.Entries())
        mgr.SetPoint(id, id & 1);
    std::vector<CReputeMgr::lcInfo*> listed = mgr.GetAllReputes();
    for (const std::string& name : mgr.GetGroupNames())
        for (CReputeMgr::lcInfo* info : mgr.GetGroupReputes(name))
            listed.push_back(info);
    for (CReputeMgr::lcInfo* info : mgr.SearchReputes(""))
        listed.push_back(info);
    for (const CReputeMgr::lcInfo* info : listed)
        if (!CReputeMgr::IsVisible(*info))
            __builtin_trap();
    return 0;
}
