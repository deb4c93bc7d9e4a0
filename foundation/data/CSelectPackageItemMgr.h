#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The selectable package items: using one lets the player pick one of its boxes, each
// with a fixed list of items. Filled once at start-up from the Lua data file's two
// query functions; answered by package item id.
class CSelectPackageItemMgr
{
public:
    class lcBox
    {
    public:
        lcBox(int boxId, std::string name) : m_boxId(boxId), m_name(std::move(name)) {}

        int GetBoxId() const { return m_boxId; }
        const std::string& GetName() const { return m_name; }
        size_t GetItemCount() const { return m_items.size(); }
        const ITEM_RECORD* GetItem(unsigned index) const;
        void AddItem(int itemId, int count, int rentalTime, int refineLevel, int randomOptions);

    private:
        int m_boxId;
        std::string m_name;
        std::vector<ITEM_RECORD> m_items;
    };

    class lcPackage
    {
    public:
        explicit lcPackage(int packageItemId) : m_packageItemId(packageItemId) {}

        int GetPackageItemId() const { return m_packageItemId; }
        size_t GetBoxCount() const { return m_boxes.size(); }
        lcBox* GetBox(unsigned index) const;
        lcBox* FindBox(int boxId) const;
        // An existing box keeps its name.
        lcBox* GetOrCreateBox(int boxId, std::string name);
        bool AddItem(int boxId, int itemId, int count, int rentalTime, int refineLevel, int randomOptions);

    private:
        int m_packageItemId;
        std::vector<std::unique_ptr<lcBox>> m_boxes;
    };

    static bool CreateInstance();
    static void DestroyInstance();

    bool IsValid() const { return m_valid; }
    void Load();
    lcPackage* FindPackage(int packageItemId) const;
    lcPackage* GetOrCreatePackage(int packageItemId);
    void Clear();
    size_t GetPackageCount() const { return m_packages.size(); }

private:
    CSelectPackageItemMgr() : m_valid(true) {}

    bool m_valid;
    std::map<int, std::unique_ptr<lcPackage>> m_packages;
};

extern CSelectPackageItemMgr* g_selectPackageItemMgr;
