#pragma once

// The user's own hotkey bindings: which hotkey tab each page of the hotkey window shows
// and how often the bindings were saved this run. The bindings themselves live in the
// Lua hotkey scripts and the user key file they write.
class CUserHotkeyMgr
{
public:
    static constexpr const char* kUserKeyFile = "SaveData\\UserKeys_s.lua";

    // Page 0 shows tab 0, page 1 tab 3 (the second shortcut set), pages 2 and 3 tabs 1
    // and 2; other pages are taken as they are.
    static int GetHotKeyTab(int page);
    static int SaveCount();
    static void CountSave();
};
