#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class UIBitmapButton;
class UIScrollBar;
class UIStaticText;
struct UIRectInfo;

// The common frame of the guild window's seven tabs (windows 60 to 66). Each tab is a
// window of its own; they share one screen rectangle and the last open tab (the manager's
// guild record), so a tab switch closes the open tab and opens the other one in its place.
// The frame draws the tab strip, turns clicks on it into switches allowed by the guild's
// tab permission mask, builds the six captions and the close button, asks for the mask
// while it is unknown, and keeps the paging and menu helpers the list tabs share.
class UIGuildWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 317;
    static constexpr int kTabCount = 7;
    static constexpr int kCaptionCount = 6;
    static constexpr int kTabWidth = 66;
    static constexpr int kMsgRecord = 34;
    static constexpr int kMsgRefresh = 60;
    static constexpr int kMsgSwitchTab = 69;
    // Game-mode requests.
    static constexpr int kGameMsgAskMask = 105;
    static constexpr int kGameMsgAskData = 107;

    // Kinds of guild data asked for with 0x014F.
    enum Request
    {
        REQ_BASIC = 0,
        REQ_MEMBERS = 1,
        REQ_POSITIONS = 2,
        REQ_SKILLS = 3,
        REQ_BANISHED = 4,
        REQ_ALL_GUILDS = 5,
    };

    void SaveInfo() override;
    void OnDraw() override;
    // Enables the OK button again 400 ms after it was pressed.
    void OnProcess() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    virtual int GetTabIndex() const = 0;

    // The name as shown: cut before "<NAMELESS>", the mark of a name not yet known.
    static std::string StripNamelessTag(const std::string& name);
    // Whether the tab may be opened under the permission mask (-1 while unknown opens all
    // but the all-guild tab, which no click reaches).
    static bool TabAllowed(int tab, int mask);
    // A shared record is valid when it is 400 x 317 on the screen with a tab of 0 to 6.
    static bool RecordValid(const UIRectInfo& record, int screenWidth, int screenHeight);
    static void ResetRecord(UIRectInfo& record);
    // A game-mode message; 0 without a game mode.
    static int64_t GameMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0);
    // Sets the request flag of the kind (when asked) and sends 0x014F for it.
    static void AskFor(int kind, bool setFlag);
    // Type 0 without its flag while the master's name is not known yet.
    static void AskBasicWhileUnknown();
    // A colour given as red, green and blue, packed red low as the drawing takes it.
    static constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

    UIStaticText* Caption(int i) const { return m_captions[static_cast<size_t>(i)]; }
    UIRectInfo* Record() const { return m_record; }

    // Paging shared by the list tabs: the first shown entry, the entries a row, the rows
    // shown, whether there is anything to scroll, and the bar.
    struct Paging
    {
        int first = 0;
        int perRow = 1;
        int visibleRows = 5;
        bool scrollable = false;
        UIScrollBar* bar = nullptr;
    };
    const Paging& Pages() const { return m_paging; }
    UIBitmapButton* OkButton() const { return m_ok; }

protected:
    // The first step of every tab's OnCreate.
    void CreateTabs();
    // The scroll bar's range for the entry count; the first shown entry clamped to it.
    void UpdatePaging(int count);
    // Messages 7, 9 and 10 against the entry count: answers the change made.
    int64_t ScrollPaging(int msg, intptr_t step, int count);
    // A wheel notch scrolls up to three rows when there is anything to scroll.
    void WheelPaging(int delta);
    void MakeScrollBar(int x, int y, int length);
    // Opens the pop-up menu (window 18) with the labels at the mouse, answering this
    // window with message 48; nothing for no entries.
    void OpenMenu(const std::vector<std::pair<std::string, int>>& entries);
    void MoveChildAway(UIWindow* child);
    // The OK button of the tabs that collect changes (179, the default button): shown at
    // the bottom right for the master while changes wait, else out of sight.
    void MakeOkButton();
    void PlaceOkButton(bool pending);
    // OK pressed: disabled for 400 ms.
    void PressOk();
    // The read-only list tabs: the entry under the point (rows of 19 pixels from y 65 to
    // bottom), -1 outside or past the count; a click there selects it.
    int ListRowAt(int x, int y, int bottom, int count) const;
    void SelectListRow(int x, int y, int bottom, int count, int& selected);
    // Close and scrolling of the list tabs; other messages go to the frame.
    int64_t ListTabMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d, int count);

    Paging m_paging;
    UIBitmapButton* m_ok = nullptr;
    uint32_t m_okPressedAt = 0;

private:
    std::array<UIStaticText*, kCaptionCount> m_captions{};
    UIRectInfo* m_record = nullptr;
};
