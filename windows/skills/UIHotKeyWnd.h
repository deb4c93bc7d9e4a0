#pragma once

#include "ui/IUIHotkeyRecorder.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <map>
#include <string>

class UIBitmapButton;
class UICheckBox;
class UITabControl;
class UITransBalloonText;

// One hotkey binding as the window shows and changes it.
struct USER_HOTKEY_INFO
{
    int key = 0;
    int modifier = 0;
    std::string keyName;
    std::string description;
};

// The hotkey settings window (156): one hotkey tab at a time as two columns of 18
// entries (pages of 36), a click selects an entry and shows the prompt, the next key
// press becomes its pending binding after a clash with another entry is confirmed, and
// Save hands every pending change to the Lua side ("ChangeUserHotKey") and has it write
// the user key file ("SaveUserHotKeys2"). Closing drops the pending changes.
class UIHotKeyWnd : public UIFrameWnd, public IUIHotkeyRecorder
{
public:
    static constexpr int kWindowId = 156;
    static constexpr int kRowsPerColumn = 18;
    static constexpr int kPerPage = 36;
    static constexpr int kRowHeight = 20;
    static constexpr int kTabBarHeight = 20;
    static constexpr int kMargin = 3;
    static constexpr int kSave = 179;
    static constexpr int kDiscard = 180;
    static constexpr int kClose = 196;
    static constexpr int kChatMode = 208;
    static constexpr int kLeft = 311;
    static constexpr int kRight = 312;
    static constexpr int kDefaults = 358;
    static constexpr int kOldDefaults = 563;

    struct Entry
    {
        int original = -1;
        USER_HOTKEY_INFO info;
    };

    ~UIHotKeyWnd() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    // The window manager's capture of the next key press (its key and modifier).
    void RecordHotkey(int captureResult) override { OnKeyPressed(captureResult); }

    // True when the selected entry took the key as a pending change.
    bool OnKeyPressed(int result);
    // The on-page position under a point, -1 for none.
    int HitTestEntry(int x, int y) const;
    // The binding of a list position: the pending change, else the one in force.
    Entry GetEntry(int tab, int position) const;
    void SetPendingEntry(int tab, int original, const USER_HOTKEY_INFO& info);
    void SaveKeys();
    void LoadDefaultKeys(bool oldLayout);
    void UpdatePageButtons();

    int CurrentTab() const { return m_curTab; }
    int Selected() const { return m_selected; }
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    bool Paged() const { return m_paged; }
    const std::map<int, USER_HOTKEY_INFO>& Pending(int tab) const
    {
        return m_pending[static_cast<size_t>(tab)];
    }
    UITransBalloonText* Prompt() const { return m_prompt; }
    const std::string& PromptText() const { return m_promptText; }
    UITabControl* Tabs() const { return m_tabs; }

private:
    int EntryTop() const { return m_titleHeight + kTabBarHeight + kMargin; }
    int EditedPosition() const { return m_selected + (m_page - 1) * kPerPage; }
    void ShowPrompt(const char* text, uint32_t colour);
    int ResolveKeyConflict(int key, int modifier);
    void SwitchTab(int page);
    void SetChatMode(bool on);
    void DrawPageCounter();

    int m_selected = -1;
    int m_titleHeight = 17;
    int m_bottomBarHeight = 0;
    std::array<std::map<int, USER_HOTKEY_INFO>, 4> m_pending;
    UITransBalloonText* m_prompt = nullptr;
    std::string m_promptText;
    UITabControl* m_tabs = nullptr;
    int m_curTab = 0;
    UICheckBox* m_chatModeBox = nullptr;
    int m_page = 1;
    int m_pageCount = 0;
    bool m_paged = false;
    UIBitmapButton* m_leftArrow = nullptr;
    UIBitmapButton* m_rightArrow = nullptr;
};
