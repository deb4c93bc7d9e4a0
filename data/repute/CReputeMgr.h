#pragma once

#include "foundation/data/JsonCppLoader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The reputation data: the groups and entries the two reputation files describe, the
// player's standing with each entry as the server last sent it, and whether the server's
// list is still awaited. The reputation window lists entries from here.
class CReputeMgr
{
public:
    // One entry as the window shows it.
    struct lcInfo
    {
        std::string Name; // current code page
        int64_t MaxPoint_Positive = 0;
        int64_t MaxPoint_Negative = 0;
        int64_t visibility = 0; // 0 always listed, 1 never, 2 while the point is not 0
        int64_t point = 0;
        bool highlight = false;
    };
    struct lcGroup
    {
        std::string Name; // current code page
        std::vector<int64_t> ids;
    };
    // The rows of the two files as read (UTF-8 texts).
    struct lcInfoData
    {
        std::string Name;
        int32_t MaxPoint_Positive = 0;
        int32_t MaxPoint_Negative = 0;
        std::string Invisible;
    };
    struct lcGroupData
    {
        std::string ID;
        std::string Name;
        std::vector<int32_t> ReputeList;
    };
    struct InfoTable
    {
        using Record = lcInfoData;
        static constexpr const char* kName = "reputeInfo";
        static constexpr const char* kDuplicateKey = "중복키가 입력되었습니다. (key : %s)";
        static const JsonCppLoader::TableField<Record> kFields[4];
    };
    struct GroupTable
    {
        using Record = lcGroupData;
        static constexpr const char* kName = "ReputeGroup";
        static constexpr const char* kDuplicateKey = "중복키가 입력되었습니다. (name : %s)";
        static const JsonCppLoader::TableField<Record> kFields[3];
    };

    static constexpr const char* kInfoFile = "ContentData\\Repute\\ReputeInfoData.bson";
    static constexpr const char* kGroupFile = "ContentData\\Repute\\ReputeGroupData.bson";
    static constexpr int kWindowId = 346;
    static constexpr int kMsgListReceived = 136;
    static constexpr int kMsgSelectGroup = 22;
    static constexpr int kAllGroupsText = 3829;

    // What the manager asks of the reputation window; set at start-up, empty: no window.
    struct WindowHooks
    {
        // The window, made when make is true; false when there is none.
        std::function<bool(bool make)> window;
        // Sends the window a message with a text argument.
        std::function<void(int msg, const char* text)> send;
        std::function<void()> invalidate;
    };

    CReputeMgr() = default;
    virtual ~CReputeMgr() = default;

    // Made on first use into g_reputeMgr.
    static CReputeMgr* GetInstance();
    static void DestroyInstance();

    // Reads both files (the group file only after the entry file read well); false after
    // the box "Failed : LoadReputeInfoData". A step that fails leaves its map as it was.
    bool LoadReputeInfoData();
    bool LoadInfoBson(std::map<int64_t, lcInfo>& entries);
    bool LoadGroupBson(std::map<int64_t, lcGroup>& groups);
    // The same over file bytes.
    static bool ReadInfoBytes(const std::vector<uint8_t>& bytes, std::map<int64_t, lcInfo>& entries);
    static bool ReadGroupBytes(const std::vector<uint8_t>& bytes, std::map<int64_t, lcGroup>& groups);

    static lcInfo StoreInfo(const lcInfoData& row);
    static lcGroup StoreGroups(const lcGroupData& row);
    static bool IsVisible(const lcInfo& info);

    std::vector<std::string> GetGroupNames() const;
    // The listed entries of the groups of that name, in group id and then list order;
    // the pointers stay valid until the data is loaded again.
    std::vector<lcInfo*> GetGroupReputes(const std::string& groupName);
    std::vector<lcInfo*> GetAllReputes();
    // Listed entries whose names hold the text's bytes, in entry id order.
    std::vector<lcInfo*> SearchReputes(const std::string& text);

    void SetPoint(int64_t id, int64_t point);
    void SetReceived(uint8_t complete);
    void NotifyChange(int64_t groupId, int64_t entryId);

    std::map<int64_t, lcInfo>& Entries() { return m_entries; }
    std::map<int64_t, lcGroup>& Groups() { return m_groups; }
    uint8_t waiting = 1;

    static WindowHooks s_window;

private:
    std::vector<lcInfo*> ListGroups(const std::string* groupName);

    std::map<int64_t, lcInfo> m_entries;
    std::map<int64_t, lcGroup> m_groups;
};

extern CReputeMgr* g_reputeMgr;
