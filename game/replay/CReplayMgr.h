#pragma once

#include <string>
#include <vector>

class CReplayStream;

// The replay files of the "Replay" folder, the one chosen for playback and the name a new
// recording takes: "Replay\VelkarisReplay_%04d.rrf" with the smallest number no file
// carries, or "Replay\<name>.rrf" with a name the player gave.
class CReplayMgr
{
public:
    enum Result
    {
        OPEN_FAILED = 0,
        OPEN_DONE = 1,
        OPEN_NAME_TAKEN = -2,
    };

    struct Entry
    {
        int number = 0;
        std::string name; // the file's name in the folder, "x.rrf"
    };

    static CReplayMgr* GetInstance();

    bool SetStream(CReplayStream* stream);
    CReplayStream* GetStream() const { return m_stream; }

    // Lists "Replay\*.rrf" afresh; the selection stays.
    bool RefreshList();
    const std::vector<Entry>& GetList() const { return m_list; }
    bool Select(int index);
    int GetSelected() const { return m_selected; }
    // Null past the end of the list.
    const char* GetFileName(size_t index) const;
    // The name a recording is to take; null when none is given or given names are off.
    const char* SetFileName(const char* name);
    const std::string& GetCurrentName() const { return m_currentName; }
    // The file the last recording was written to, or the last replay read ("Replay\\name.rrf").
    const std::string& GetCurrentPath() const { return m_path; }
    bool HasFile() const;
    // The naming of a new recording without opening it: 1, or -2 for a name in use.
    int MakeFileName();
    // 31: a new recording; 32: playback of the selected file. The window count and ids
    // travel with the request and take no part in opening.
    int OpenFile(int kind, int windowCount = 0, const int* windowIds = nullptr);

    void SetUseGivenName(bool on) { m_useGivenName = on; }
    void SetRefuseExistingName(bool on) { m_refuseExistingName = on; }
    bool UsesGivenName() const { return m_useGivenName; }
    bool RefusesExistingName() const { return m_refuseExistingName; }
    // The longest name a recording takes, in bytes.
    static constexpr size_t kMaxNameBytes = 64;

    // A recording's name from window text: no folder separators, drive marks, control
    // bytes or "..", at most kMaxNameBytes, and nothing for a name of dots alone, so the
    // file always lands in the replay folder.
    static std::string CleanName(const std::string& name);
    // The list number of a file name: the four digits of "VelkarisReplay_%04d.rrf".
    static int NumberOf(const std::string& name);
    static bool HasRrfExtension(const char* name);

private:
    CReplayStream* m_stream = nullptr;
    std::vector<Entry> m_list;
    int m_selected = -1;
    std::string m_currentName;
    // The name a recording was opened with, "Replay\...".
    std::string m_path;
    bool m_useGivenName = true;
    bool m_refuseExistingName = true;
};
