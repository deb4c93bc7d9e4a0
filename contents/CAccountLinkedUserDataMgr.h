#pragma once

// The player settings kept on the web service for the account (whisper block list,
// emotion hotkey texts, user hotkeys): loaded when the account enters a world, saved when
// the player leaves. The game mode tells the player when they were not loaded, and the
// teardown waits for the saves still pending.
class CAccountLinkedUserDataMgr
{
public:
    // false when the instance exists already.
    static bool CreateInstance();
    static void DestroyInstance();
    static CAccountLinkedUserDataMgr* GetInstance();

    // True once the web service's answer to the load has been taken. This client has no
    // web client to load them with, so they stay not loaded.
    bool IsLoaded() const { return m_loaded; }
    // Queues a save of what changed since the load; nothing is sent before the settings
    // have been loaded, since a save would overwrite the stored ones with the defaults.
    void Save();
    // The save requests queued and not yet completed.
    int GetPendingSaves() const { return m_pendingSaves; }

private:
    CAccountLinkedUserDataMgr() = default;

    bool m_loaded = false;
    int m_pendingSaves = 0;
};
