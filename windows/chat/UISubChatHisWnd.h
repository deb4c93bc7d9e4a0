#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <map>
#include <string>

class UIBitmapButton;
class UIChatHisBox;
class UIEditCtrl2;
class UIResizer;

// A chat tab living outside the chat window (window id 356): a title tab with its name,
// one history box, the re-attach, filter and close buttons and a corner grip that sizes it
// in 32-pixel steps. Its record is the floating-window record of the same index in the
// chat layout; the open windows are kept by index here, 0..m-1 like the records, and
// renumbered with them. Dropped with its bottom-left corner on the chat window (or by
// its re-attach button) it asks the chat window to take it back as a tab. While the
// layout is locked it cannot be dragged, renamed, sized, attached or closed.
class UISubChatHisWnd : public UIFrameWnd
{
public:
    static constexpr int kWindowId = 356;
    static constexpr int kReattach = 352;
    static constexpr int kFilters = 188;
    static constexpr int kClose = 197;
    static constexpr int kNameChosen = 342;
    // A player's name arrived: the lines are laid out again (a linked item's maker).
    static constexpr int kNameKnownMsg = 16;
    static constexpr int kTitleHeight = 16;
    static constexpr int kBottomMargin = 15;
    static constexpr int kMinWidth = 280;
    static constexpr int kMaxWidth = 512;
    static constexpr int kMinHeight = 74;
    static constexpr int kMaxHeight = 384;

    UISubChatHisWnd();
    ~UISubChatHisWnd() override;

    // The open floating windows by index: the chat windows the window manager keeps
    // attached, so that they outlive a map change.
    static std::map<int, UISubChatHisWnd*> OpenWindows();
    // The window of an index, not yet created: what the manager's hook makes.
    static UIWindow* Construct(int index);
    // Opens (or finds) the window of the index through the manager
    // (UIWindowMgr::OpenSubChatHistory): x = y = -1 places it by its index, a size of 0
    // or larger than the screen takes 300 x 95; shown and answered.
    static UISubChatHisWnd* Make(int index, int x, int y, int width, int height);
    // Removes the window of the index; the others are renumbered 0, 1, ...
    static void Delete(int index);
    // The size the grip's drag leads to (32-pixel steps within the limits).
    static int SteppedWidth(int width);
    static int SteppedHeight(int height);

    void Resize(int cx, int cy) override;
    void Move(int x, int y) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    bool HasBackdrop(RECT& rect) override;
    void DrawBackdrop() override;

    void ApplySkin();
    void UpdateTabButtons();

    int Index() const { return m_index; }
    const std::string& Name() const { return m_name; }
    int TitleWidth() const { return m_titleWidth; }
    UIChatHisBox* History() const { return m_history; }
    UIEditCtrl2* RenameField() const { return m_renameField; }

private:
    void Rename();
    void Close();
    void SetTitleWidth(const std::string& name);
    void NotifyFilterWindow(int mode);

    UIChatHisBox* m_history = nullptr;
    UIResizer* m_grip = nullptr;
    UIBackgroundBox m_backdrop{};
    UIBitmapButton* m_reattachBtn = nullptr;
    UIBitmapButton* m_filterBtn = nullptr;
    UIBitmapButton* m_closeBtn = nullptr;
    int m_titleWidth = 71;
    int m_index = -1;
    std::string m_name;
    UIEditCtrl2* m_renameField = nullptr;
};
