#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <string>
#include <vector>

// The user's own hotkey bindings: which hotkey tab each page of the hotkey window shows,
// the calls into the session's Lua hotkey functions, the list of the keys the player
// reassigned and the state of the copy kept with the account's settings. The bindings
// themselves live in the Lua hotkey scripts; the user key file is written here, as plain
// data with every text quoted, and read back as data only.
class CUserHotkeyMgr
{
public:
    static constexpr const char* kUserKeyFile = "SaveData\\UserKeys_s.lua";
    static constexpr int kTabs = 4;
    // What a binding may hold: a key code of one byte, one of the modifiers the hotkey
    // window records, an index within a tab's list and a short printable description.
    static constexpr int kMaxIndex = 999;
    static constexpr size_t kMaxDescLength = 64;

    // One reassigned key, as the account's settings keep it.
    struct lcUserKey
    {
        int tab = 0;
        int index = 0;
        int key1 = 0;
        int key2 = 0;
        std::string desc;
        bool operator==(const lcUserKey&) const = default;
    };

    // The one manager; false when it exists already.
    static bool CreateInstance();
    static void DestroyInstance();

    // Page 0 shows tab 0, page 1 tab 3 (the second shortcut set), pages 2 and 3 tabs 1
    // and 2; GetHotKeyTab takes other pages as they are, PageToTab as tab 0.
    static int GetHotKeyTab(int page);
    static int PageToTab(int page);
    // Counts a save made in the hotkey window this run; a save also counts as a change to
    // upload.
    static void CountSave();

    // Whether a binding may be handed to the hotkey scripts.
    static bool IsValidUserKey(const lcUserKey& key);
    // Hands a valid binding to the scripts ("ChangeUserHotKey" with tab + 1, index, desc,
    // key1, key2); false for an invalid one or a failed call.
    bool ChangeUserHotKey(int tab, int index, int key1, int key2, const std::string& desc);
    // Tells the scripts to save ("SaveUserHotKeys2") and writes the user key file from
    // the reassigned keys; false when the file could not be written.
    bool SaveUserHotKeys();
    void ClearUserHotKeys();
    // The keys the scripts report as reassigned, page by page, then by position.
    void BuildUserKeyList();
    // Whether any hotkey is reassigned over an original that has a description.
    bool HasAnyUserHotKey() const;
    // Whether the account's copy must be written again.
    bool NeedsUpload() const;
    // Forgets the list, the count and both flags of the account's copy.
    void Reset();
    // The account's copy arrived. Not given (the account holds none) changes nothing but
    // the flag; a given copy, even one without keys, clears the bindings and applies and
    // saves its valid entries. The invalid ones are counted.
    int ApplyLinkedUserKeys(bool given, const std::vector<lcUserKey>& keys);

    // The user key file: a Lua table of the keys, every text quoted.
    static std::string UserKeyFileText(const std::vector<lcUserKey>& keys);
    // A text as a Lua string literal that reads back as the same bytes.
    static std::string Quoted(const std::string& text);

    const std::vector<lcUserKey>& UserKeys() const { return m_userKeys; }
    bool m_webDataReceived = false;
    int m_changeCount = 0;
    bool m_webDataApplied = false;

private:
    template <class> friend struct ::TestAccess;

    // The saves made in the hotkey window this run.
    static int s_saves;

    std::vector<lcUserKey> m_userKeys;
};

// The manager while the session has one.
extern CUserHotkeyMgr* g_userHotkeyMgr;
