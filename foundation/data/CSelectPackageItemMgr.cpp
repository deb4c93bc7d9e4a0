#include "foundation/data/CSelectPackageItemMgr.h"

#include "foundation/language/CodePageMessageBox.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"

#include <string>

CSelectPackageItemMgr* g_selectPackageItemMgr = nullptr;

namespace
{

const char kScript[] = "Lua Files\\selectpackage\\selectpackageitem";
constexpr int kMaxRows = 9999;

void ReadFail(const char* function, int row)
{
    ShowCodePageMessageBox(std::string(function) + " // " + std::to_string(row) + " Read fail", "Error");
}

} // namespace

const ITEM_RECORD* CSelectPackageItemMgr::lcBox::GetItem(unsigned index) const
{
    return index < m_items.size() ? &m_items[index] : nullptr;
}

void CSelectPackageItemMgr::lcBox::AddItem(int itemId, int count, int rentalTime, int refineLevel,
                                           int randomOptions)
{
    ITEM_RECORD record;
    record.SetItemId(itemId);
    record.count = count;
    record.identified = true;
    record.refineLevel = refineLevel;
    record.typeCode = refineLevel != 0 ? 4 : 0;
    if (rentalTime != 0)
    {
        record.rental = 1;
        record.rentalTime = rentalTime;
    }
    if (randomOptions != 0)
    {
        record.typeCode = 21;
        record.randomOptionCount = 3;
        record.randomOptions[0].id = ITEM_RECORD::s_placeholderOptionId;
    }
    m_items.push_back(std::move(record));
}

CSelectPackageItemMgr::lcBox* CSelectPackageItemMgr::lcPackage::GetBox(unsigned index) const
{
    return index < m_boxes.size() ? m_boxes[index].get() : nullptr;
}

CSelectPackageItemMgr::lcBox* CSelectPackageItemMgr::lcPackage::FindBox(int boxId) const
{
    for (const auto& box : m_boxes)
    {
        if (box->GetBoxId() == boxId)
            return box.get();
    }
    return nullptr;
}

CSelectPackageItemMgr::lcBox* CSelectPackageItemMgr::lcPackage::GetOrCreateBox(int boxId, std::string name)
{
    if (lcBox* box = FindBox(boxId))
        return box;
    m_boxes.push_back(std::make_unique<lcBox>(boxId, std::move(name)));
    return m_boxes.back().get();
}

bool CSelectPackageItemMgr::lcPackage::AddItem(int boxId, int itemId, int count, int rentalTime, int refineLevel,
                                               int randomOptions)
{
    lcBox* box = FindBox(boxId);
    if (!box)
        return false;
    box->AddItem(itemId, count, rentalTime, refineLevel, randomOptions);
    return true;
}

bool CSelectPackageItemMgr::CreateInstance()
{
    if (g_selectPackageItemMgr)
        return false;
    g_selectPackageItemMgr = new CSelectPackageItemMgr();
    if (!g_selectPackageItemMgr->IsValid())
    {
        DestroyInstance();
        return false;
    }
    return true;
}

void CSelectPackageItemMgr::DestroyInstance()
{
    delete g_selectPackageItemMgr;
    g_selectPackageItemMgr = nullptr;
}

CSelectPackageItemMgr::lcPackage* CSelectPackageItemMgr::FindPackage(int packageItemId) const
{
    auto it = m_packages.find(packageItemId);
    return it == m_packages.end() ? nullptr : it->second.get();
}

CSelectPackageItemMgr::lcPackage* CSelectPackageItemMgr::GetOrCreatePackage(int packageItemId)
{
    std::unique_ptr<lcPackage>& slot = m_packages[packageItemId];
    if (!slot)
        slot = std::make_unique<lcPackage>(packageItemId);
    return slot.get();
}

void CSelectPackageItemMgr::Clear()
{
    m_packages.clear();
}

void CSelectPackageItemMgr::Load()
{
    CLuaBridge bridge;
    bridge.Open();
    if (!bridge.LoadScript(kScript, true, false))
    {
        ShowCodePageMessageBox(MsgStr(1694), MsgStr(3973));
        return;
    }

    for (int row = 1; row <= kMaxRows; ++row)
    {
        int packageId = 0;
        int boxId = 0;
        const char* name = nullptr;
        if (!bridge.CallFunc("querypackageitemboxname", "d>dds", row, &packageId, &boxId, &name))
        {
            ReadFail("querypackageitemboxname", row);
            break;
        }
        if (packageId < 1)
            break;
        lcPackage* package = GetOrCreatePackage(packageId);
        if (!package->FindBox(boxId))
            package->GetOrCreateBox(boxId, name ? name : "");
    }

    for (int row = 1; row <= kMaxRows; ++row)
    {
        int packageId = 0;
        int boxId = 0;
        int itemId = 0;
        int count = 0;
        int rentalTime = 0;
        int refineLevel = 0;
        int randomOptions = 0;
        if (!bridge.CallFunc("querychoicepackageitemlist", "d>ddddddd", row, &packageId, &boxId, &itemId, &count,
                             &rentalTime, &refineLevel, &randomOptions))
        {
            ReadFail("querychoicepackageitemlist", row);
            break;
        }
        if (packageId < 1)
            break;
        if (lcPackage* package = FindPackage(packageId))
            package->AddItem(boxId, itemId, count, rentalTime, refineLevel, randomOptions);
    }
    bridge.Close();
}
