// The shortcut bar's entries and the skill use levels kept in the settings store, per
// server and character slot.
#include "ui/UIWindowMgr.h"

#include "app/CClientConfig.h"
#include "app/login/CLoginSession.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/registry/Registry.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"

#include <cstdio>
#include <cstring>

namespace
{

constexpr int kEntries = CSessionMgr::kShortcutsPerBar;
constexpr uint32_t kNameBytes = 32;

std::string ValueName(const char* prefix, int entry)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s%d%d%d", prefix, entry, g_serviceType, g_loginSession.selectedSlot);
    return name;
}

} // namespace

std::string UIWindowMgr::ShortcutKeyPath(const std::string& serverName)
{
    // Every test server shares one set. Any other name is made a plain key part: a
    // server list must not choose where the values are written.
    const std::string part =
        serverName.find(kTestServerWord) != std::string::npos ? kTestServerWord : CSessionMgr::MakeSafeFileToken(serverName);
    return g_clientConfig.registryKey + "\\ShortcutItem\\" + part;
}

void UIWindowMgr::LoadShortcutItems()
{
    const std::string path = ShortcutKeyPath(g_loginSession.selectedServerName);
    CRegistryKey key;
    if (!key.Open(platform::kHiveLocalMachine, path.c_str()))
        return;
    g_sessionMgr.ResetShortcutItemTexts();
    g_sessionMgr.ClearShortcutItemIds();
    for (int i = 0; i < kEntries; ++i)
    {
        g_sessionMgr.m_shortcutItemPage = static_cast<uint8_t>(i / 9);
        char name[kNameBytes + 1] = {};
        const bool present = key.QueryTyped(ValueName("SITEM", i).c_str(), platform::kRegSz, name, kNameBytes);
        name[kNameBytes] = 0;
        uint32_t level = 0;
        if (!key.QueryTyped(ValueName("S_SKILL_USE_LEVEL", i).c_str(), platform::kRegDword, &level, sizeof level))
            level = 0;
        if (!present)
            g_sessionMgr.SetShortcutItemName("nothing", i);
        else if (name[0] != '#')
            g_sessionMgr.SetShortcutItemName(name, i);
        g_sessionMgr.SetShortcutItemId(static_cast<int>(level), i);
        if (present && name[0] == '#')
            g_sessionMgr.SetShortcutItem(name, static_cast<int>(level), i);
    }
    g_sessionMgr.m_shortcutItemPage = 0;
}

void UIWindowMgr::SaveShortcutItems()
{
    const std::string path = ShortcutKeyPath(g_loginSession.selectedServerName);
    CRegistryKey key;
    if (!key.Create(platform::kHiveLocalMachine, path.c_str()))
        return;
    for (int i = 0; i < kEntries; ++i)
    {
        // Names are kept in 32 bytes with the end cleared; a longer one is cut.
        char name[kNameBytes] = {};
        const char* text = g_sessionMgr.GetShortcutItemText(i);
        std::strncpy(name, text, kNameBytes - 1);
        key.SetValue(ValueName("SITEM", i).c_str(), platform::kRegSz, name, kNameBytes);
        const auto level = static_cast<uint32_t>(g_sessionMgr.GetShortcutItemId(i));
        key.SetValue(ValueName("S_SKILL_USE_LEVEL", i).c_str(), platform::kRegDword, &level, sizeof level);
    }
}

void UIWindowMgr::LoadSkillUseLevels()
{
    CRegistryKey key;
    if (!key.Open(platform::kHiveLocalMachine, (g_clientConfig.registryKey + "\\SkillUseLevelInfo").c_str()))
        return;
    auto levelOf = [&key](int id)
    {
        if (!g_sessionMgr.IsLevelUseSkill(id) || !g_uiManagerHooks.skillIdName)
            return 0;
        char name[128];
        std::snprintf(name, sizeof name, "%s%d", g_uiManagerHooks.skillIdName(id).c_str(),
                      g_loginSession.selectedSlot);
        uint32_t level = 0;
        return key.QueryTyped(name, platform::kRegDword, &level, sizeof level) ? static_cast<int>(level) : 0;
    };
    // Every id of the ranges is written: a missing value sets the level back to 0.
    for (int id = 1; id <= 6500; ++id)
        g_sessionMgr.m_playerSkills.SetUseSkillLevel(id, levelOf(id));
    for (int id = 8000; id <= 8060; ++id)
        g_sessionMgr.SetHomunSkillUseLevel(id, levelOf(id));
    for (int id = 8200; id <= 8457; ++id)
        g_sessionMgr.SetMercSkillUseLevel(id, levelOf(id));
}
