#include "session/CExternalSettings.h"

#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/ErrorBox.h"

#include <cstring>

namespace
{

constexpr const char* kMaxLevel = "MaxLevelTable";
constexpr const char* kAura99 = "Level99AuraTable";
constexpr const char* kMaxAura = "MaxLevelAuraTable";
constexpr const char* kValueError = "Error ExternSettings Value";

// Block ranges of the reading steps.
constexpr int kFirstLevel = 0;      // "BaseLevel" .. "JobLevelUpperJob"
constexpr int kFirstDoram = 13;     // "BaseLevelDoram", "JobLevelDoram"
constexpr int kFirstAura = 15;      // the nine 99-level auras, then the ten max-level auras
constexpr int kFirstFourth = 34;    // "BaseLevel4th", "JobLevel4th"
constexpr int kFirstEffect4th = 36; // "MaxLevelEffect4th", "MaxLevelEffect4th_sub"

struct ServiceFiles
{
    int serviceType;
    const char* folder;
    const char* suffix;
};

constexpr ServiceFiles kServices[] = {
    {1, "service_usa", "usa"},         {2, "service_japan", "jp"},       {3, "service_china", "ch"},
    {4, "service_taiwan", "tw"},       {5, "service_thailand", "th"},    {6, "service_indonesia", "id"},
    {7, "service_philippine", "ph"},   {12, "service_brazil", "br"},     {14, "service_ru", "ru"},
    {15, "service_vietnam", "vn"},     {18, "service_france", "fr"},     {20, "service_eu", "eu"},
};

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

} // namespace

const std::array<CExternalSettings::Key, CExternalSettings::kValueCount>& CExternalSettings::Keys()
{
    static const std::array<Key, kValueCount> keys = {{
        {kMaxLevel, "BaseLevel"},
        {kMaxLevel, "BaseLevel2nd"},
        {kMaxLevel, "BaseLevel3rd"},
        {kMaxLevel, "BaseLevelExtend2"},
        {kMaxLevel, "BaseLevelUpperJob"},
        {kMaxLevel, "BaseLevelHomun"},
        {kMaxLevel, "JobLevelNovice"},
        {kMaxLevel, "JobLevelSuperNovice"},
        {kMaxLevel, "JobLevelBase"},
        {kMaxLevel, "JobLevel2nd"},
        {kMaxLevel, "JobLevel3rd"},
        {kMaxLevel, "JobLevelExtend2"},
        {kMaxLevel, "JobLevelUpperJob"},
        {kMaxLevel, "BaseLevelDoram"},
        {kMaxLevel, "JobLevelDoram"},
        {kAura99, "Default99LvAura"},
        {kAura99, "Default99LvAura_sub"},
        {kAura99, "Baby99LvAura"},
        {kAura99, "Baby99LvAura_sub"},
        {kAura99, "SecondHigh99LvAura"},
        {kAura99, "SecondHigh99LvAura_sub"},
        {kAura99, "Homun99LvAura"},
        {kAura99, "Homun99LvAura_sub"},
        {kAura99, "Boss99LvAura_sub"},
        {kMaxAura, "Default150LvAura"},
        {kMaxAura, "Default150LvAura_sub"},
        {kMaxAura, "Default160LvAura"},
        {kMaxAura, "Default160LvAura_sub"},
        {kMaxAura, "HomunMaxLvAura"},
        {kMaxAura, "HomunMaxLvAura_sub"},
        {kMaxAura, "Default185LvAura"},
        {kMaxAura, "Default185LvAura_sub"},
        {kMaxAura, "UpperJobMaxLvAura"},
        {kMaxAura, "UpperJobMaxLvAura_sub"},
        {kMaxLevel, "BaseLevel4th"},
        {kMaxLevel, "JobLevel4th"},
        {kMaxAura, "MaxLevelEffect4th"},
        {kMaxAura, "MaxLevelEffect4th_sub"},
    }};
    return keys;
}

int CExternalSettings::IndexOf(const char* name)
{
    if (!name)
        return -1;
    const auto& keys = Keys();
    for (int i = 0; i < kValueCount; ++i)
        if (std::strcmp(keys[i].name, name) == 0)
            return i;
    return -1;
}

std::string CExternalSettings::ChooseFile(int serviceType, int serverType, const std::string& edition)
{
    const std::string base = "Lua Files\\";
    if (serviceType == 0)
    {
        if (serverType == 1)
            return Contains(edition, "QmZivrak") ? base + "service_korea\\ExternalSettings_kr_ziv_qm"
                                                 : base + "service_korea\\quil_server\\ExternalSettings_kr_ziv";
        if (serverType == 2)
            return base + "service_korea\\quil_server\\ExternalSettings_kr_indoor";
        if (serverType == 0 && Contains(edition, "Dev"))
            return base + "service_korea\\quil_server\\ExternalSettings_kr_qm";
        return base + "service_korea\\quil_server\\ExternalSettings_kr";
    }
    for (const ServiceFiles& s : kServices)
    {
        if (s.serviceType != serviceType)
            continue;
        std::string file = base + s.folder + "\\ExternalSettings_" + s.suffix;
        if (serverType == 1)
            return file + "_ziv";
        if (serviceType == 5 && serverType == 13)
            return file + "_stage";
        return file;
    }
    return std::string();
}

bool CExternalSettings::ReadRange(CLuaBridge& lua, int first, int last, std::initializer_list<const char*> checked)
{
    const auto& keys = Keys();
    for (int i = first; i < last; ++i)
    {
        int value = 0;
        if (lua.CallFunc("GetTableIntValueForC", "ss>d", keys[i].table, keys[i].name, &value))
            m_values[i] = value;
    }
    for (const char* name : checked)
        if (m_values[IndexOf(name)] == -1)
            return true;
    return false;
}

void CExternalSettings::Load(CLuaBridge& lua, int serviceType, int serverType, const std::string& edition)
{
    const std::string file = ChooseFile(serviceType, serverType, edition);
    if (!file.empty())
        lua.LoadScript(file.c_str(), true, false);

    // Each check shows its own box; "BaseLevel2nd" and "BaseLevelDoram" are never checked.
    if (ReadRange(lua, kFirstLevel, kFirstDoram,
                  {"BaseLevel", "BaseLevel3rd", "BaseLevelExtend2", "BaseLevelUpperJob", "BaseLevelHomun",
                   "JobLevelNovice", "JobLevelSuperNovice", "JobLevelBase", "JobLevel2nd", "JobLevel3rd",
                   "JobLevelExtend2", "JobLevelUpperJob"}))
        ShowErrorBox(kValueError);
    if (ReadRange(lua, kFirstFourth, kFirstEffect4th, {"BaseLevel4th", "JobLevel4th"}))
        ShowErrorBox(kValueError);
    if (ReadRange(lua, kFirstDoram, kFirstAura, {"JobLevelDoram"}))
        ShowErrorBox(kValueError);

    bool doram = m_doram != 0;
    if (lua.CallFunc("GetTableBoolValueForC", "ss>b", "MakeableRace", "Doram", &doram))
        m_doram = doram ? 1 : 0;

    ReadRange(lua, kFirstAura, kFirstFourth, {});
    if (ReadRange(lua, kFirstEffect4th, kValueCount, {"MaxLevelEffect4th", "MaxLevelEffect4th_sub"}))
        ShowErrorBox(kValueError);
}

std::string CExternalSettings::GetAssistAddress(CLuaBridge& lua, const std::string& domain,
                                                const std::string& address, const std::string& port)
{
    std::string global;
    lua.GetGlobalString(&global, "AssistAddr");
    if (!global.empty())
        return global;
    // A server reached by its domain is listed under the domain alone; one reached by its
    // address under the address and the port.
    const std::string key = domain.empty() ? address + ":" + port : domain;
    const char* text = nullptr;
    if (lua.CallFunc("GetTableStringValueForC", "ss>s", "AssistAddrTbl", key, &text) && text && *text)
        return text;
    return std::string();
}
