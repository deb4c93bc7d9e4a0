#pragma once

#include "contents/SAsyncWorkResult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class IAccountLinkedSettings;

// The player settings kept on the web service for the account (whisper block list,
// emotion hotkey texts, user hotkeys): loaded when the account enters the character
// server, saved (only the sections that changed) when the player leaves. The manager
// keeps no copy: loading writes into the client's own settings and saving reads them.
// The game mode tells the player when they were not loaded, and the teardown waits for
// the saves still pending. Main thread only.
class CAccountLinkedUserDataMgr
{
public:
    static constexpr const char* kLoadPool = "AccountLinkedUserData_Load";
    static constexpr const char* kSavePool = "AccountLinkedUserData_Save";

    // false when the instance exists already.
    static bool CreateInstance();
    static void DestroyInstance();
    static CAccountLinkedUserDataMgr* GetInstance();
    // The pools of the load and save works, registered before the async work manager.
    static void RegisterWorkClasses();

    void SetSettings(IAccountLinkedSettings* settings) { m_settings = settings; }

    // Forgets the account taken and the settings received, and builds the request
    // addresses on the base address; an empty base keeps the earlier addresses.
    void Reset(const std::string& baseAddress);
    // Queues a load unless this account's settings on this world are taken already.
    void RequestLoad(uint32_t accountId, const std::string& worldName);
    // The load's answer: a completed post whose reply is {"Type": 1, "data": {...}} is
    // applied; Type 2 (nothing stored) marks the settings loaded as they are. A reply
    // with members of the wrong kinds is refused whole: nothing of it is applied.
    void OnLoadComplete(const SAsyncWorkResult& result, uint32_t accountId, const std::string& worldName,
                        const std::string& replyUtf8);
    // Queues a save of the sections that changed since the load; nothing before the
    // settings have been loaded, since a save would overwrite the stored ones.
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

    // True once the web service's answer to the load has been taken.
    bool IsLoaded() const { return m_loaded; }
    // The save requests queued and not yet completed.
    int GetPendingSaves() const { return m_pendingSaves; }
    uint32_t GetAccountId() const { return m_accountId; }
    const std::string& GetWorldName() const { return m_worldName; }
    std::string GetLoadUrl() const { return m_loadUrl; }
    std::string GetSaveUrl() const { return m_saveUrl; }
    const std::vector<std::string>& GetReceivedEmotionTexts() const { return m_receivedEmotionTexts; }

    // The "data" document of a save of the sections that changed, as UTF-8 JSON text;
    // empty when nothing changed. Clears the user hotkeys' reload as a save does.
    std::string BuildSaveData();

private:
    CAccountLinkedUserDataMgr() = default;

    IAccountLinkedSettings* m_settings = nullptr;
    uint32_t m_accountId = 0;
    std::string m_worldName = "unknown";
    bool m_loaded = false;
    int m_pendingSaves = 0;
    std::string m_unsaved;
    std::function<void(const std::string&, uint32_t)> m_chatLine;
    std::string m_saveUrl;
    std::string m_loadUrl;
    // The emotion texts as the service last gave them; a save sends the texts when they
    // differ (or none were received).
    std::vector<std::string> m_receivedEmotionTexts;
};
