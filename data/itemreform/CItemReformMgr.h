#pragma once

#include "foundation/lua/CLuaInstance.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The item reform rules: which reforms a tool item offers, and per reform the base item,
// the result, the materials, the base item's conditions and what the result keeps. Read
// once at start-up from the reform script's two global tables; the reform window and its
// packets ask here.
class CItemReformMgr
{
public:
    class lcReformInfo
    {
    public:
        virtual ~lcReformInfo() = default;

        int32_t baseItemId = 0;
        int32_t resultItemId = 0;
        // Count by item id: the Lua integer's 32 bits, the upper half 0.
        std::map<int32_t, uint64_t> materials;
        int64_t needRefineMin = 0;
        int64_t needRefineMax = 0;
        int64_t needOptionNumMin = 0;
        bool isEmptySocket = false;
        int64_t changeRefineValue = 0;
        std::string randomOptionCode;
        bool preserveSocketItem = false;
        bool preserveGrade = false;
        std::string informationString;
    };

    static constexpr const char* kDataFile = "LuaFiles514\\Lua Files\\ItemReform\\ItemReformSystem.lub";

    virtual ~CItemReformMgr() = default;

    // Made on first use; kept until DestroyInstance.
    static CItemReformMgr* GetInstance();
    static void DestroyInstance();

    // Runs the reform script and reads its tables; false when the script does not load
    // (both tables stay empty). Every wrong field is told in a box and reading goes on.
    bool Init();

    bool HasReformList(int toolItemId) const;
    // The base items of the tool's reforms, in list order.
    std::vector<int> GetBaseItemIds(int toolItemId) const;
    // The first reform of the tool's list with that base item, or null.
    const lcReformInfo* FindReform(int toolItemId, int baseItemId) const;

    // The most materials one reform should name: the reform window's material slots.
    int32_t materialLimit = 6;

private:
    template <class> friend struct ::TestAccess;

    void LoadReformInfo();
    void LoadReformItemList();

    std::map<uint64_t, lcReformInfo> m_reformInfos;
    std::map<int32_t, std::vector<uint64_t>> m_reformLists;
    CLuaInstance m_lua;
};
