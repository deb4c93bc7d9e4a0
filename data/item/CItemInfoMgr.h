#pragma once

#include "foundation/lua/LuaDataScript.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The item information script: per item id the names, resource names, description
// lines, card slots, view number, costume flag and effect id it declares. Without an
// item file the item text tables take their names from here; at run time it tells the
// store windows whether an item is a costume and the ground items which effect to show.
class CItemInfoMgr
{
public:
    class lcData
    {
    public:
        virtual ~lcData() = default;

        std::string unidentifiedDisplayName;
        std::string unidentifiedResourceName;
        std::vector<std::string> unidentifiedDescription;
        std::string identifiedDisplayName;
        std::string identifiedResourceName;
        std::vector<std::string> identifiedDescription;
        int32_t slotCount = 0;
        int32_t viewNumber = 0;
        int32_t isCostume = 0;
        int32_t effectId = 0;
    };

    CItemInfoMgr();
    virtual ~CItemInfoMgr() = default;

    static constexpr const char* kDataFile = "System\\iteminfo_Ziv.lub";

    // Makes the one instance into g_itemInfoMgr; false when one exists already.
    static bool CreateInstance();
    static void DestroyInstance();

    // Runs the data file; false, after a box captioned with the class name, when it does
    // not load. What the script stored before a failure stays.
    bool Load();

    // Puts every record's names, descriptions, slots and view number into the item
    // text tables; they point at this manager's strings from then on.
    void SetItemInfo();

    // The costume flag (0 or 1); an id without a record gets an empty one.
    int IsCostume(int itemId);
    // The effect shown on the dropped item; -1 when the id has no record.
    int GetEffectId(int itemId) const;

private:
    template <class> friend struct ::TestAccess;

    std::vector<LuaDataScript::Function> ScriptFunctions();

    bool m_isReady = false;
    std::map<int, lcData> m_records;
};

extern CItemInfoMgr* g_itemInfoMgr;
