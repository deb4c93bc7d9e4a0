#pragma once

#include "contents/SAsyncWorkResult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class ICharacterLinkedSettings;

// The character's record on the web service: the use levels chosen for the skills of
// the character and of its homunculus. Loaded when the character enters the map server,
// saved (the sections marked changed) when the player leaves the game or returns to
// character selection. Main thread only.
class CCharacterLinkedUserDataMgr
{
public:
    static constexpr const char* kLoadPool = "CharacterLinkedUserData_Load";
    static constexpr const char* kSavePool = "CharacterLinkedUserData_Save";

    static bool CreateInstance();
    static void DestroyInstance();
    static CCharacterLinkedUserDataMgr* GetInstance();
    static void RegisterWorkClasses();

    void SetSettings(ICharacterLinkedSettings* settings) { m_settings = settings; }

    // Forgets the character and builds the addresses on the base address; an empty base
    // keeps the earlier addresses.
    void Reset(const std::string& baseAddress);
    // Nothing for account or character 0. A character other than the one whose record was
    // taken is not loaded until its own reply is taken.
    void RequestLoad(uint32_t accountId, uint32_t charId, const std::string& worldName);
    // Type 1 applies "data"; Type 4 (no record yet) imports the levels of the settings
    // store and marks both sections for the next save. A reply whose members are of the
    // wrong kinds is refused whole.
    void OnLoadComplete(const SAsyncWorkResult& result, uint32_t accountId, uint32_t charId,
                        const std::string& worldName, const std::string& replyUtf8);
    // Queues a save of the marked sections for the character of the last load; nothing
    // while no record was loaded, so an unloaded record is never overwritten.
    void Save();
    // A save counts only when the service stored it (status 200, "Type" 1); one that was
    // not is kept and goes again with the next save, the player is told in one chat line,
    // and the exit names it while it stays unsaved.
    void OnSaveComplete(bool saved, const std::string& text, const std::string& reason);
    // The chat line that tells the player of a save the service did not store.
    void SetChatLine(std::function<void(const std::string&, uint32_t)> chatLine)
    {
        m_chatLine = std::move(chatLine);
    }
    // The text of the last save the service did not store, empty when none.
    const std::string& GetUnsavedText() const { return m_unsaved; }

    // The "data" document of a save, empty when no section is marked.
    std::string BuildSaveData() const;

    bool IsLoaded() const { return m_loaded; }
    int GetPendingSaves() const { return m_pendingSaves; }
    uint32_t GetAccountId() const { return m_accountId; }
    uint32_t GetCharId() const { return m_charId; }
    std::string GetLoadUrl() const { return m_loadUrl; }
    std::string GetSaveUrl() const { return m_saveUrl; }

private:
    CCharacterLinkedUserDataMgr() = default;

    ICharacterLinkedSettings* m_settings = nullptr;
    uint32_t m_accountId = 0;
    uint32_t m_charId = 0;
    std::string m_worldName = "unknown";
    bool m_loaded = false;
    int m_pendingSaves = 0;
    std::string m_unsaved;
    std::function<void(const std::string&, uint32_t)> m_chatLine;
    std::string m_saveUrl;
    std::string m_loadUrl;
};
