#pragma once

#include "ui/UIFrameWnd.h"
#include "windows/party/MessengerCommands.h"
#include "windows/party/PARTY_MEMBER_INFO.h"

#include <array>
#include <string>
#include <vector>

class UIBitmapButton;
class UIJobIconButton;
class UIPcGage;
class UIRadioBtn;
class UIResizer;
class UIScrollBar;
class UIStaticBitmap;
class UIStaticText;
struct UIRectInfo;

// The messenger (window 34): the friend list and the party list on two tabs, a scrolling
// list of member rows (party rows with job icon, crown, level, name and map and an HP/SP
// gauge), eleven command buttons along the bottom, a full and a mini size, and the
// commands on the selected member (whisper, expel or delete, leave, invite, settings,
// the lock, mini-party cards by menu or by dragging a row out).
class UIMessengerGroupWnd : public UIFrameWnd
{
public:
    static constexpr int kTabFriends = 0;
    static constexpr int kTabParty = 1;
    static constexpr int kMaxRows = 40;
    static constexpr int kButtonCount = 11;
    static constexpr int kControlMaximum = 518;
    static constexpr int kControlTab = 210;
    static constexpr int kControlBoard = 539;
    static constexpr int kControlWhisper = 227;
    static constexpr int kControlInfo = 228;
    static constexpr int kControlSettings = 229;
    static constexpr int kControlExpel = 230;
    static constexpr int kControlLeave = 231;
    static constexpr int kControlLock = 372;
    static constexpr int kControlForm = 440;
    static constexpr int kControlLeaveParty = 441;
    static constexpr int kControlInvite = 442;
    static constexpr int kControlSort = 359;
    static constexpr int kMsgHp = 34;
    static constexpr int kMsgSp = 158;

    struct RowLayout
    {
        int iconX, iconY, rowHeight;
    };
    static constexpr RowLayout kLayouts[2] = {{2, 4, 34}, {1, 0, 27}};

    UIMessengerGroupWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    // A right press picks the row; the menu opens on the release, after the game has
    // taken its own right press (which closes any open menu).
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    // A party row whose name does not fit shows it whole in a balloon over the row.
    void OnMouseHover(int x, int y) override;
    void OnWheel(int delta) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int Tab() const { return m_tab; }
    int Mode() const { return m_mode; }
    int RowHeight() const { return m_rowHeight; }
    int VisibleRows() const { return m_visibleRows; }
    int FirstRow() const { return m_firstRow; }
    int Selected() const { return m_selected; }
    const std::vector<PARTY_MEMBER_INFO>& List() const { return m_list; }
    const std::vector<MessengerCommands::Entry>& MenuEntries() const { return m_entries; }
    // The list index under a window point (which becomes the selection), -1 for none.
    int HitRow(int x, int y);
    std::string TitleText() const;
    UIBitmapButton* Button(int n) const { return m_buttons[static_cast<size_t>(n)]; }
    UIPcGage* Gauge(int row) const { return m_gauges[static_cast<size_t>(row)]; }
    UIJobIconButton* JobIcon(int row) const { return m_icons[static_cast<size_t>(row)]; }

private:
    struct Vitals
    {
        bool shown = false;
        int hp = 0, maxHp = 0, sp = 0, maxSp = 0;
    };

    void Refresh();
    void RequestResize(int width, int height);
    void ApplyResize(int width, int height);
    void LayoutButtons();
    void UpdateScrollBar();
    void LayoutGauges();
    void RebuildTitle();
    int Scroll(int rows);
    void SelectTab(UIWindow* sender, int value);
    void SetMode(int mode);
    void Restore(UIRectInfo* record);
    UIWindow* DockedWindow() const;
    void PlaceDocked();
    void DrawPartyRow(const PARTY_MEMBER_INFO& m, size_t index, int row, int x0, int y);
    // A party row's name as drawn before it is cut: the name with the map, or alone.
    static std::string PartyRowName(const PARTY_MEMBER_INFO& m);
    int PartyNameWidth() const { return m_width * 8 / 10 - 80; }
    void DrawFriendRow(PARTY_MEMBER_INFO& m, size_t index, int x0, int y);
    int64_t OnVitals(int kind, int aid, int value, int maximum);
    int64_t OnControl(UIWindow* sender, int id, int value);
    PARTY_MEMBER_INFO SelectedMember() const;
    bool HasCard(int aid) const;
    void BuildMenu();
    void RunMenu(int index);
    void ToggleSettings();
    void FormParty();
    void Invite();
    void ToggleLock(UIWindow* sender);
    void StartDragOut(int index, int x, int y);
    void FinishDragOut(int x, int y);

    int m_tab = kTabParty;
    int m_mode = 0;
    std::vector<PARTY_MEMBER_INFO> m_list;
    std::vector<Vitals> m_vitals;
    int m_firstRow = 0;
    int m_columns = 1;
    int m_visibleRows = 5;
    bool m_canScroll = false;
    int m_selected = -1;
    int m_rowHeight = 34;
    bool m_titleDrag = false;
    bool m_dragOut = false;
    bool m_menuOnRelease = false;
    std::array<UIPcGage*, kMaxRows> m_gauges{};
    std::array<UIJobIconButton*, kMaxRows> m_icons{};
    UIStaticBitmap* m_crown = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    std::array<UIRadioBtn*, 2> m_tabs{};
    UIBitmapButton* m_close = nullptr;
    UIBitmapButton* m_mini = nullptr;
    UIBitmapButton* m_maximum = nullptr;
    UIResizer* m_resizer = nullptr;
    UIStaticText* m_title = nullptr;
    std::array<UIBitmapButton*, kButtonCount> m_buttons{};
    std::vector<MessengerCommands::Entry> m_entries;
    UIRectInfo* m_record = nullptr;
};
