#include "data/item/CItemInfoMgr.h"

#include "data/item/ItemTables.h"
#include "foundation/language/CodePageMessageBox.h"

#include <cstdio>

CItemInfoMgr* g_itemInfoMgr = nullptr;

namespace
{

using Args = const std::vector<LuaDataScript::Number>&;
using Kind = LuaDataScript::Kind;

const LuaDataScript::Answer kGood{true, "good"};

} // namespace

CItemInfoMgr::CItemInfoMgr()
    : m_isReady(true)
{
}

bool CItemInfoMgr::CreateInstance()
{
    if (g_itemInfoMgr)
        return false;
    auto* mgr = new CItemInfoMgr;
    if (!mgr->m_isReady)
    {
        delete mgr;
        return false;
    }
    g_itemInfoMgr = mgr;
    return true;
}

void CItemInfoMgr::DestroyInstance()
{
    delete g_itemInfoMgr;
    g_itemInfoMgr = nullptr;
}

bool CItemInfoMgr::Load()
{
    const std::string failure = LuaDataScript::Run(kDataFile, ScriptFunctions(), LuaDataScript::kRefusedFound);
    if (failure.empty())
        return true;
    ShowCodePageMessageBox(failure, "CItemInfoMgr");
    return false;
}

std::vector<LuaDataScript::Function> CItemInfoMgr::ScriptFunctions()
{
    auto descLine = [this](bool identified) {
        return [this, identified](Args args) -> LuaDataScript::Answer {
            const std::string failure = LuaDataScript::CheckFromLast(args, {Kind::Number, Kind::String});
            if (!failure.empty())
                return {false, failure};
            lcData& record = m_records[LuaDataScript::IntArg(args, 0)];
            (identified ? record.identifiedDescription : record.unidentifiedDescription).push_back(args[1].text);
            return kGood;
        };
    };
    return {
        {"AddItem",
         [this](Args args) -> LuaDataScript::Answer {
             const Kind N = Kind::Number;
             const Kind S = Kind::String;
             std::string failure = LuaDataScript::CheckFromLast(args, {N, S, S, S, S, N, N});
             if (!failure.empty())
             {
                 // Every check but the last one's names the item.
                 if (LuaDataScript::Check(args, 6, N).empty())
                     failure += " [itemID:" + std::to_string(LuaDataScript::IntArg(args, 0)) + "]";
                 return {false, failure};
             }
             lcData& record = m_records[LuaDataScript::IntArg(args, 0)];
             record.unidentifiedDisplayName = args[1].text;
             record.unidentifiedResourceName = args[2].text;
             record.identifiedDisplayName = args[3].text;
             record.identifiedResourceName = args[4].text;
             record.slotCount = LuaDataScript::IntArg(args, 5);
             record.viewNumber = LuaDataScript::IntArg(args, 6);
             return kGood;
         }},
        {"AddItemIdentifiedDesc", descLine(true)},
        {"AddItemUnidentifiedDesc", descLine(false)},
        {"AddItemEffectInfo",
         [this](Args args) -> LuaDataScript::Answer {
             const std::string failure = LuaDataScript::CheckFromLast(args, {Kind::Number, Kind::Number});
             if (!failure.empty())
                 return {false, failure};
             m_records[LuaDataScript::IntArg(args, 0)].effectId = LuaDataScript::IntArg(args, 1);
             return kGood;
         }},
        {"AddItemIsCostume",
         [this](Args args) -> LuaDataScript::Answer {
             const std::string failure = LuaDataScript::CheckFromLast(args, {Kind::Number, Kind::Boolean});
             if (!failure.empty())
                 return {false, failure};
             m_records[LuaDataScript::IntArg(args, 0)].isCostume = args[1].boolean ? 1 : 0;
             return kGood;
         }},
    };
}

void CItemInfoMgr::SetItemInfo()
{
    for (const auto& [id, record] : m_records)
    {
        ITEM_DESC& desc = ItemDescEntry(id);
        desc.identifiedDisplayName = record.identifiedDisplayName.c_str();
        desc.identifiedResourceName = record.identifiedResourceName.c_str();
        for (const std::string& line : record.identifiedDescription)
            desc.identifiedDescription.push_back(line.c_str());
        desc.unidentifiedDisplayName = record.unidentifiedDisplayName.c_str();
        desc.unidentifiedResourceName = record.unidentifiedResourceName.c_str();
        for (const std::string& line : record.unidentifiedDescription)
            desc.unidentifiedDescription.push_back(line.c_str());
        desc.slotCount = record.slotCount;
        desc.viewNumber = record.viewNumber;
    }
}

int CItemInfoMgr::IsCostume(int itemId)
{
    return m_records[itemId].isCostume;
}

int CItemInfoMgr::GetEffectId(int itemId) const
{
    const auto it = m_records.find(itemId);
    return it == m_records.end() ? -1 : it->second.effectId;
}
