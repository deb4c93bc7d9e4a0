#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <string>

class UIBitmapButton;
class UIReplayListBox;
class UIStaticText;

// The replay selection window (186) of the login: the replay files of the "Replay"
// folder, the header of the selected one in five lines (server kind, character, map,
// recording date and play time), playback of the selected file, back to the server
// choice, and the way out of the program. It reads the files; it never writes one.
class UISelectReplayDataWnd : public UIFrameWnd
{
public:
    static constexpr int kList = 179;
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kExit = 216;
    static constexpr int kSelectServer = 395;
    static constexpr int kMsgAddLine = 31;
    static constexpr int kMsgSelect = 40;
    static constexpr int kLines = 5;
    static constexpr int kLoginReplayCancel = 10025;
    static constexpr int kLoginReplayStart = 10027;
    static constexpr int kMsgQuit = 2;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Fills the five lines from the selected file's header; false for a header of an
    // unknown server kind.
    bool UpdateFileInfo();
    const std::string& LineText(int i) const { return m_texts[static_cast<size_t>(i)]; }
    UIReplayListBox* List() const { return m_list; }

    // The server kind a header's server value names; empty for an unknown one.
    static std::string ServerKindName(int value);
    // The selected row, -1 when none or when it lies past the list's rows.
    int SelectedRow() const;

private:
    void SetLine(int i, const std::string& text);
    void ClearLines();
    void StartPlayback();
    void ToMode(int msg);

    UIReplayListBox* m_list = nullptr;
    std::array<UIStaticText*, kLines> m_lines{};
    std::array<std::string, kLines> m_texts;
};
