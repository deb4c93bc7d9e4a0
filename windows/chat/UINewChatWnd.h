#pragma once

#include "ui/IUIChatWindow.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox;
class UIResizer;
class UITabControl;
class UIWhisperEditCtrl;

// The chat window (1) at the bottom of the screen: a strip of tabs, each with its history
// box and filter, four tab buttons (filters, detach, add, delete), the lock and chat-mode
// icons, and the input area (whisper name, chat line, three buttons and a grip). Its
// height goes in levels (0: the input area alone) keeping the bottom edge. Every chat
// line arrives as message 37 and goes to the tabs and floating chat windows whose filter
// takes its kind; Enter sends the chat line to the game mode as a whisper (11) or a chat
// command (42). The tabs and floating windows are the session's chat layout records; the
// destructor writes them to the layout file.
class UINewChatWnd : public UIFrameWnd, public IUIChatWindow
{
public:
    // Control ids.
    static constexpr int kSend = 179;
    static constexpr int kFilters = 188;
    static constexpr int kDeleteTab = 197;
    static constexpr int kSize = 207;
    static constexpr int kWhisperList = 220;
    static constexpr int kChatMode = 233;
    static constexpr int kNameChosen = 342;
    static constexpr int kDetach = 353;
    static constexpr int kAddTab = 369;
    static constexpr int kHistoryBox = 488;
    // Window ids of the windows it talks to.
    static constexpr int kDropDownList = 26;
    static constexpr int kFilterWindow = 132;
    static constexpr int kSubChatToggle = 133;

    static constexpr int kWidth = 600;
    static constexpr int kTabBarHeight = 16;
    static constexpr int kInputHeight = 24;
    static constexpr int kMaxLevel = 15;
    static constexpr int kLineBytes = 70;
    static constexpr int kWhisperBytes = 24;
    static constexpr int kSendBuffer = 362;
    static constexpr int kPieceBytes = 94;
    static constexpr int kNameBytes = 24;
    static constexpr uint32_t kBackdropColour = 0x66000000;
    static constexpr uint32_t kRefusalColour = 0x0000FF;

    UINewChatWnd();
    ~UINewChatWnd() override;

    void Resize(int cx, int cy) override;
    void Move(int x, int y) override;
    void SaveInfo() override;
    void SetShow(int show) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    bool HasBackdrop(RECT& rect) override;
    void DrawBackdrop() override;

    // What the window manager asks of the chat window.
    void ToggleInput() override;
    void RelayoutInput() override { LayoutInputLine(); }
    UIWindow* InputLine() override;
    UIWindow* SecondEdit() override;
    UIWindow* SubWindow() override { return this; }
    UIWindow* WhisperNameBox() override;
    std::vector<std::string>& WhisperNames() override;
    // The whisper field's own current index: the field moves it as names are typed and
    // stepped through, the list and the window manager read and set the same one.
    int& WhisperIndex() override;
    void SaveHistory() override { SaveChatLogs(); }

    void ApplySkin();
    void LayoutInputLine();
    void UpdateTabButtons();
    void ShowCurrentTab(bool place);
    void SetHeightLevel(int level);
    int HeightLevel() const { return m_state; }
    // The level a step of message 2 leads to (a = 0 up, else down), wrapped into 0..15.
    static int SteppedLevel(int level, bool up);
    // The window height of a level.
    static int HeightOfLevel(int level);
    // Every tab's and floating window's lines to "Chat\Chat_<name>[_NNN].txt".
    void SaveChatLogs();
    // The text with navigation links and each tab's item links turned into display text.
    void ExpandItemLinks(std::string* out, const char* text);

    int CurrentTab() const { return m_curTab; }
    int TabWidth() const { return m_tabWidth; }
    const std::vector<UIChatHisBox*>& TabBoxes() const { return m_tabBoxes; }
    UITabControl* TabStrip() const { return m_tabStrip; }
    UIChatEditCtrl* ChatLine() const { return m_chatLine; }
    UIWhisperEditCtrl* WhisperField() const { return m_whisper; }

private:
    void SendChatLine();
    void RefuseLine(int msgId, uint32_t colour);
    void ShowChatLine(const char* text, uint32_t colour, int kind, const char* name);
    void OpenWhisperList();
    void OpenChatModeList();
    void Select(UIWindow* sender, int row);
    void RemoveWhisperName(const char* name);
    void AddTab();
    void DeleteTab();
    void DetachTab(bool fromStrip, int tabIndex);
    void AttachWindow(UIWindow* sender);
    void RenameOrRepaint(UIWindow* sender, intptr_t a, intptr_t b, intptr_t c);
    void PlaceFirst();
    UIChatHisBox* NewTabBox(int height);
    void RecomputeTabWidth();
    void ClearStripArea(int width);
    void NotifyFilterWindow(int mode);
    bool NewLook() const;
    bool InputOpen() const;
    bool ChatModeSwitch() const;
    void SendToGame(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0);

    UIWindow* m_focusCtrl = nullptr;
    UIResizer* m_bottomGrip = nullptr;
    UIResizer* m_topGrip = nullptr;
    UIChatEditCtrl* m_chatLine = nullptr;
    UIWhisperEditCtrl* m_whisper = nullptr;
    UIBackgroundBox m_backdrop{};
    UIBitmapButton* m_whisperListBtn = nullptr;
    UIBitmapButton* m_sizeBtn = nullptr;
    UIBitmapButton* m_chatModeBtn = nullptr;
    int m_dropDownKind = 0;
    std::vector<UIChatHisBox*> m_tabBoxes;
    UIBitmapButton* m_addBtn = nullptr;
    UIBitmapButton* m_deleteBtn = nullptr;
    int m_lockX = 0;
    int m_chatModeIconX = 0;
    int m_windowLimit = 10;
    int m_curTab = 0;
    int m_tabWidth = 0;
    UIBitmapButton* m_detachBtn = nullptr;
    UIBitmapButton* m_filterBtn = nullptr;
    UITabControl* m_tabStrip = nullptr;
};
