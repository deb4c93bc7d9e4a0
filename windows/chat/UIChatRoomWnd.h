#pragma once

#include "ui/ChatRoomInfo.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class UIChatEditCtrl;
class UIChatHisBox2;
class UIMemberListBox;
class UIResizer;
class UIStaticText;
class UIBitmapButton;
struct UIRectInfo;

// The chat room window (28): the caption "prefix title (count/limit)", the room's chat,
// the members and an input line. Typed lines go to the room as chat commands (plain chat
// as 50, "/savechat" as 52, "/report" as 115) or, with a member selected, as a whisper
// to that member. The owner's right-click menu kicks members and hands over the room.
// It sizes in 32-pixel steps (280..504 x 120..376), saves the chat and reports to new
// files, and writes its state for replays (the password never).
class UIChatRoomWnd : public UIFrameWnd
{
public:
    static constexpr int kWindowId = 28;
    static constexpr int kSend = 179;
    static constexpr int kClose = 196;
    static constexpr int kNameChosen = 342;
    static constexpr int kMenuWindow = 18;
    static constexpr int kSettingsWindow = 30;
    static constexpr int kInputBytes = 70;
    static constexpr int kNameBytes = 24;
    // Replay-state record tags.
    enum Tag : uint16_t
    {
        TAG_BEGIN = 20500,
        TAG_END = 20501,
        TAG_RECT = 20502,
        TAG_TITLE = 20503,
        TAG_PASSWORD = 20504,
        TAG_TYPE = 20505,
        TAG_COUNT = 20506,
        TAG_LIMIT = 20507,
        TAG_ROOM_ID = 20508,
        TAG_OWNER = 20510,
        TAG_MEMBER = 20511,
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    // One record of a replay state: its tag and bytes (pointing into the block).
    struct ReplayRecord
    {
        uint16_t tag = 0;
        const uint8_t* bytes = nullptr;
        uint32_t length = 0;
    };
    // The records after the begin record, up to the end record or the block's end; false
    // for a block that does not begin with the begin record or a record that runs past
    // the block.
    static bool ReadReplayRecords(const uint8_t* data, size_t size, std::vector<ReplayRecord>* records);
    // Restores a replay state; false (and nothing changed) for a block that does not
    // begin with the begin record or whose records run past its end.
    bool RestoreReplayState(const uint8_t* data, size_t size);
    // The room's chat to "Chat\<title>.txt" (then "<title>001.txt", ...), and the report
    // with its stamp to "Report\<own name>.txt"; the host path, or empty.
    std::string SaveChat();
    std::string SaveReport();
    // The size the grip's drag leads to.
    static int SteppedWidth(int width);
    static int SteppedHeight(int height);

    const ChatRoomInfo& Room() const { return m_room; }
    const std::string& CaptionText() const { return m_caption; }
    const std::map<std::string, int>& Members() const { return m_members; }
    const std::vector<std::pair<std::string, int>>& MenuEntries() const { return m_menu; }
    UIChatEditCtrl* InputLine() const { return m_input; }
    UIChatHisBox2* History() const { return m_history; }
    UIMemberListBox* MemberList() const { return m_memberList; }

private:
    int MemberWidth() const { return m_width * 56 / 280; }
    void Layout();
    void SendLine();
    void ShowLine(const char* text, uint32_t colour);
    void SetRoom(const ChatRoomInfo& room);
    void AddMember(const std::string& name, int role);
    void RebuildMembers();
    void OpenMenu();
    void RunMenu(int index);
    std::string SelectedMember() const;
    void AdoptRect(UIRectInfo* rect);
    // The room the game mode keeps as its current one (the settings window shows it and a
    // replay restores it); the window's own room while there is no game mode.
    ChatRoomInfo GameRoom() const;
    void SendToGame(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0);

    ChatRoomInfo m_room;
    std::string m_caption;
    UIResizer* m_grip = nullptr;
    UIChatEditCtrl* m_input = nullptr;
    UIChatHisBox2* m_history = nullptr;
    UIMemberListBox* m_memberList = nullptr;
    UIBitmapButton* m_closeBtn = nullptr;
    UIStaticText* m_label = nullptr;
    std::map<std::string, int> m_members;
    std::vector<std::pair<std::string, int>> m_menu;
    UIRectInfo* m_savedRect = nullptr;
};
