#include "data/hotkey/CUserHotkeyMgr.h"

#include "foundation/file/CFile.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"

#include <cstdio>
#include <new>

CUserHotkeyMgr* g_userHotkeyMgr = nullptr;

int CUserHotkeyMgr::s_saves = 0;

namespace CUserHotkeyMgrState
{

// The pages of the hotkey window in order, as tabs.
constexpr int kPageOrder[] = {0, 3, 1, 2};
// The modifiers the hotkey window records: none, Tab, Shift, Ctrl, Alt.
constexpr int kModifiers[] = {0, 9, 16, 17, 18};

CLuaBridge* Lua()
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    return lua && lua->IsOpen() ? lua : nullptr;
}

// A "dd>ddss" hotkey query: false when the call failed.
bool Query(const char* function, int tab, int index, CUserHotkeyMgr::lcUserKey* out)
{
    CLuaBridge* lua = Lua();
    int key1 = 0, key2 = 0;
    const char* name = nullptr;
    const char* desc = nullptr;
    if (!lua || !lua->CallFunc(function, "dd>ddss", tab + 1, index, &key1, &key2, &name, &desc))
        return false;
    *out = {tab, index, key1, key2, desc ? desc : ""};
    return true;
}

// Every (tab, original index) of the session's hotkey lists, page by page.
template <class Visit>
bool ForEachHotKey(Visit visit)
{
    for (int tab : kPageOrder)
    {
        const int size = g_sessionMgr.GetHotKeyListSize(tab);
        for (int position = 0; position < size; ++position)
        {
            const int index = g_sessionMgr.GetOriginalHotKeyIndex(tab, position);
            if (index != -1 && visit(tab, index))
                return true;
        }
    }
    return false;
}

} // namespace CUserHotkeyMgrState

bool CUserHotkeyMgr::CreateInstance()
{
    if (g_userHotkeyMgr)
        return false;
    g_userHotkeyMgr = new (std::nothrow) CUserHotkeyMgr;
    return g_userHotkeyMgr != nullptr;
}

void CUserHotkeyMgr::DestroyInstance()
{
    delete g_userHotkeyMgr;
    g_userHotkeyMgr = nullptr;
}

int CUserHotkeyMgr::GetHotKeyTab(int page)
{
    return page >= 1 && page <= 3 ? PageToTab(page) : page;
}

int CUserHotkeyMgr::PageToTab(int page)
{
    switch (page)
    {
    case 1:
        return 3;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

void CUserHotkeyMgr::CountSave()
{
    ++s_saves;
    if (g_userHotkeyMgr)
        ++g_userHotkeyMgr->m_changeCount;
}

bool CUserHotkeyMgr::IsValidUserKey(const lcUserKey& key)
{
    if (key.tab < 0 || key.tab >= kTabs || key.index < 0 || key.index > kMaxIndex || key.key1 < 0 || key.key1 > 255)
        return false;
    bool knownModifier = false;
    for (int modifier : CUserHotkeyMgrState::kModifiers)
        knownModifier = knownModifier || key.key2 == modifier;
    if (!knownModifier || key.desc.size() > kMaxDescLength)
        return false;
    for (unsigned char c : key.desc)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool CUserHotkeyMgr::ChangeUserHotKey(int tab, int index, int key1, int key2, const std::string& desc)
{
    CLuaBridge* lua = CUserHotkeyMgrState::Lua();
    return IsValidUserKey({tab, index, key1, key2, desc}) && lua &&
           lua->CallFunc("ChangeUserHotKey", "ddsdd", tab + 1, index, desc.c_str(), key1, key2);
}

bool CUserHotkeyMgr::SaveUserHotKeys()
{
    if (CLuaBridge* lua = CUserHotkeyMgrState::Lua())
        lua->CallFunc("SaveUserHotKeys2", "s", kUserKeyFile);
    BuildUserKeyList();
    const std::string text = UserKeyFileText(m_userKeys);
    CFile file;
    if (!file.Open(kUserKeyFile, CFile::kModeWrite, false, true))
        return false;
    const bool written = file.Write(text.data(), static_cast<int>(text.size()));
    return file.Close() && written;
}

void CUserHotkeyMgr::ClearUserHotKeys()
{
    if (CLuaBridge* lua = CUserHotkeyMgrState::Lua())
        lua->CallFunc("ClearUserHotKeys", "s", kUserKeyFile);
}

void CUserHotkeyMgr::BuildUserKeyList()
{
    m_userKeys.clear();
    CUserHotkeyMgrState::ForEachHotKey([this](int tab, int index) {
        lcUserKey key;
        if (CUserHotkeyMgrState::Query("GetUserHotKeyInfo", tab, index, &key) && !key.desc.empty())
            m_userKeys.push_back(key);
        return false;
    });
}

bool CUserHotkeyMgr::HasAnyUserHotKey() const
{
    return CUserHotkeyMgrState::ForEachHotKey([](int tab, int index) {
        lcUserKey user, original;
        return CUserHotkeyMgrState::Query("GetUserHotKeyInfo", tab, index, &user) && !user.desc.empty() &&
               CUserHotkeyMgrState::Query("GetOriginalHotKeyInfo", tab, index, &original) && !original.desc.empty();
    });
}

bool CUserHotkeyMgr::NeedsUpload() const
{
    return m_changeCount > 0 || (!m_webDataApplied && HasAnyUserHotKey());
}

void CUserHotkeyMgr::Reset()
{
    m_userKeys.clear();
    m_webDataReceived = false;
    m_changeCount = 0;
    m_webDataApplied = false;
}

int CUserHotkeyMgr::ApplyLinkedUserKeys(bool given, const std::vector<lcUserKey>& keys)
{
    m_webDataReceived = true;
    m_webDataApplied = given;
    if (!given)
        return 0;
    ClearUserHotKeys();
    int refused = 0;
    for (const lcUserKey& key : keys)
        if (!ChangeUserHotKey(key.tab, key.index, key.key1, key.key2, key.desc))
            ++refused;
    SaveUserHotKeys();
    return refused;
}

std::string CUserHotkeyMgr::Quoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text)
    {
        if (c == '"' || c == '\\')
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c < 0x20 || c == 0x7F)
        {
            // Three decimal digits, so a digit that follows is not taken into the escape.
            char escape[5];
            std::snprintf(escape, sizeof(escape), "\\%03u", static_cast<unsigned>(c));
            out += escape;
        }
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string CUserHotkeyMgr::UserKeyFileText(const std::vector<lcUserKey>& keys)
{
    std::string text = "UserKeys = {\r\n";
    for (const lcUserKey& k : keys)
        text += "\t{ tab = " + std::to_string(k.tab) + ", index = " + std::to_string(k.index) +
                ", key1 = " + std::to_string(k.key1) + ", key2 = " + std::to_string(k.key2) +
                ", desc = " + Quoted(k.desc) + " },\r\n";
    return text + "}\r\n";
}
