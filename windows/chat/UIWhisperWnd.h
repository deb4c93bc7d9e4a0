#pragma once

#include "ui/IUIWhisperWindow.h"
#include "ui/UIFrameWnd.h"

#include <string>
#include <utility>
#include <vector>

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox2;
class UIResizer;
struct UIRectInfo;

// The whisper window (67): one per partner, made by the window manager when a whisper
// comes or goes. Typed text goes to the partner as a whisper; a line that starts with
// "/" runs as a chat command ("/q" closes, "/savechat" and "/report" write the talk to a
// new file). It sizes in 32-pixel steps (280..504 x 120..376) and hands its place and
// size on to the next whisper window through one shared record.
class UIWhisperWnd : public UIFrameWnd, public IUIWhisperWindow
{
public:
    static constexpr int kWindowId = 67;
    static constexpr int kSend = 179;
    static constexpr int kClose = 196;
    static constexpr int kInputId = 485;
    static constexpr int kInputBytes = 70;
    static constexpr int kMenuWindow = 18;
    static constexpr int kSaveCommand = 11;
    static constexpr int kFriendCommand = 21;

    ~UIWhisperWnd() override;

    void Move(int x, int y) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    bool HasBackdrop(RECT& rect) override;
    void DrawBackdrop() override;

    void SetPartner(const std::string& name) override { m_partner = name; }
    void SetTitle(const std::string& title) override;
    void SetDisplayCode(const std::string& code) override;

    // The size a grip drag leads to.
    static int SteppedWidth(int width);
    static int SteppedHeight(int height);
    // The talk to "Whisper\<partner>.txt" (then "<partner>001.txt", ...), the report with
    // its stamp to "Report\<own name>.txt"; the host path written, or empty.
    std::string SaveTalk();
    std::string SaveReport();
    // The title line as drawn.
    std::string TitleText() const;

    const std::string& Partner() const { return m_partner; }
    const std::string& DisplayCode() const { return m_displayCode; }
    const std::vector<std::pair<std::string, int>>& MenuEntries() const { return m_menu; }
    UIChatEditCtrl* InputLine() const { return m_input; }
    UIChatHisBox2* History() const { return m_history; }

private:
    void SendLine();
    void AddTalkLine(const char* text, int colourKey);
    void AdoptRecord(UIRectInfo* record);
    void Layout();
    void OpenMenu();
    void SendToMode(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0);

    std::string m_partner;
    std::string m_title;
    UIResizer* m_grip = nullptr;
    UIChatEditCtrl* m_input = nullptr;
    UIChatHisBox2* m_history = nullptr;
    UIBitmapButton* m_closeBtn = nullptr;
    std::vector<std::pair<std::string, int>> m_menu;
    UIRectInfo* m_record = nullptr;
    std::string m_displayCode;
};
