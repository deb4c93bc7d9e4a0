#pragma once

#include "platform/system/TestAccess.h"
#include "ui/CMiniPartyWndAreaMgr.h"
#include "ui/MacroReportEntry.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowWatch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CBitmapRes;
class IUIWebBrowser;
struct PARTY_MEMBER;
class CSurface;
class UIWindow;
struct UIDragInfo;

// A rectangle a window had: x, y, width, height.
struct UIRect
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The part of the screen the mini-party windows are placed in.
struct UIMiniPartyArea
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The manager-wide values that travel with the layout records (registry names beside).
struct UILayoutSwitches
{
    float minimapZoom = 1.0f;          // "m_minimapZoomWnd"
    // "M_ISDRAGALL": set by the NPC-shop lists' check box, stacks move between an NPC-shop
    // list and a sell list whole, without the count dialog.
    int32_t isDragAll = 0;
    int32_t isDrawCompass = 1;         // "M_ISDRAWCOMPASS"
    uint32_t minimapArgb = 0xAAFFFFFF; // "M_MINIMAPARGB"
    int32_t chatWndStatus = 1;         // "M_CHATWNDSTATUS"
    int32_t chatWndHeight = 98;        // "M_CHATWNDHEIGHT"
    int32_t chatWndX = 0;              // "M_CHATWNDX"
    int32_t chatWndY = 0;              // "M_CHATWNDY"
    int32_t chatWndShow = 1;           // "M_CHATWNDSHOW"
    uint8_t chatStickOn = 1;           // "CHATWNDSTICKON"
    uint8_t onStSubChat = 0;           // "ONSTSUBCHAT"
    uint8_t onBtSubChat = 0;           // "ONBTSUBCHAT"
    int32_t itemStoreWndNum = 0;       // "ITEMSTOREWNDNUM"
    int32_t memorialDunX = 0;          // "MEMORIALDUNWND.X"
    int32_t memorialDunY = 0;          // "MEMORIALDUNWND.Y"
};

// The window manager: owns every top-level window in one z-ordered list (front is the
// bottom), finds windows by id, makes them by id through the factory, routes the mouse,
// draws them over the wallpaper every frame, closes them by id and destroys them at a
// safe point of the next frame, and keeps their layout across runs. One object,
// g_windowMgr; main thread only.
class UIWindowMgr
{
public:
    static constexpr int kWindowFlagIds = 10007;
    static constexpr int kDedicatedSlots = 360;

    UIWindowMgr();
    ~UIWindowMgr();
    UIWindowMgr(const UIWindowMgr&) = delete;
    UIWindowMgr& operator=(const UIWindowMgr&) = delete;

    // ---- The window list and lookup -------------------------------------------------
    void AddWindow(UIWindow* window);
    int AddWindowToList(UIWindow* window);
    // A window that stands on the world (a sign, a gauge or a word over an actor, a
    // board on the map): listed beneath every other window, so that it is drawn under
    // the interface and takes the mouse only where no window lies over it.
    void AddWorldWindow(UIWindow* window);
    static constexpr int32_t kWorldWindowLayer = 5;
    UIWindow* GetWindow(int id);
    void BringToTop(UIWindow* window);
    void SendToBack(UIWindow* window);
    void RaiseComparisonWindow(UIWindow* window);
    // Stable; larger layers nearer the bottom.
    void SortByLayer();
    bool ShowWindow(int id, int show);
    void ShowWindowsById(int id, bool show);
    bool IsListed(const UIWindow* window) const;

    // ---- Closing and destruction ----------------------------------------------------
    bool DeleteWindow(int id);
    bool DeleteWindowUnless251(int id);
    void DeleteExtraWindow(int id);
    void RemoveWindow(UIWindow* window);
    void DestroyWindow(UIWindow* window);
    void RemoveAllWindows();
    void RemoveAllWindowsExceptChat();
    void ResetWindowPointers();
    // A window is being deleted: every pointer the manager keeps to it goes (called by
    // the window's destructor, so nothing dangles however the window went).
    void OnWindowDeleted(UIWindow* window);

    // ---- The interface's state in replays (tagged blocks of the replay chunks) ------
    // Settings (chunk 20), the states of the open windows that keep one (chunk 19) and a
    // reserved group (chunk 21).
    std::vector<uint8_t> WriteSettingsBlocks() const;
    std::vector<uint8_t> WriteWindowStateBlocks() const;
    std::vector<uint8_t> WriteReservedBlocks() const;
    // Each answers the position after its group's end block, or -1 for a chunk that is
    // empty, starts with another group or holds a block that runs past it.
    int ReadSettingsBlocks(const std::vector<uint8_t>& chunk);
    int ReadWindowStateBlocks(const std::vector<uint8_t>& chunk);
    int SkipReservedBlocks(const std::vector<uint8_t>& chunk) const;

    // ---- Replay records of windows opened and closed --------------------------------
    // Only for the item window, the navigation window and the quest window.
    void RecordWindowOpened(int id);
    // Only for the tip box and the two quest windows.
    void RecordWindowClosed(int id);
    // The windows a recording opens and closes by their ids; a playback acts on no other.
    static bool RecordsOpening(int id);
    static bool RecordsClosing(int id);

    // ---- Recent windows ------------------------------------------------------------
    void PushRecentWindow(int id);
    void RemoveRecentWindow(int id);
    bool IsSystemWindow(int id);
    int GetMostRecentWindowId() const;

    // ---- Remembered rectangles and the screen clamp --------------------------------
    void StoreWindowRect(UIWindow* frame);
    void ForgetStoredRect(UIWindow* frame);
    void RememberWindowRect(int id);
    const UIRect* GetRememberedRect(int id) const;
    void ClearRememberedRects();
    // How far the window must move to be pulled onto the screen (and, while the
    // window-rectangle option is on, onto another window's edge); mode 0 is a drag.
    void GetClampOffset(UIWindow* frame, int* dx, int* dy, int mode);

    // ---- Small helpers -------------------------------------------------------------
    UIWindow* FindWindowBySerial(int serial);
    void SetLastMadeWnd(UIWindow* window);
    void ClearHoverWnd() { m_hoverWnd = nullptr; }
    void ResetAllWindowStates();
    void GetAbsoluteOffset(const UIWindow* window, int* x, int* y) const;
    int GetAbsoluteRect(const UIWindow* window, int* x, int* y, int* right, int* bottom) const;
    int GetWindowIdList(int* out) const;
    void InvalidateAllWindows();
    void QueueInvalidate(UIWindow* window);
    void FlushInvalidateQueue();
    void ForgetInvalidate(UIWindow* window);
    // Windows that showed an item's maker before its name was known: each is listed once,
    // and all are drawn again (and the list emptied) when a player name arrives.
    void AddNameWaitingWindow(UIWindow* window);
    void OnPlayerNameArrived();
    bool IsNameWaiting(const UIWindow* window) const;
    void FocusFirstSibling();
    void FocusLastSibling();
    void FocusNextSibling();
    void FocusPrevSibling();
    void KillFocusEdit();
    void SetScreenSize(int width, int height);
    void ResetShownFlags(bool showShortcutBar, bool showChatWindow);
    void ReleaseWallpaper();
    int ScaleX(int a) const { return a * m_screenWidth / 640; }
    int ScaleY(int b) const { return b * m_screenHeight / 480; }
    int CentreX(int a) const { return a + (m_screenWidth - 640) / 2; }
    int CentreY(int b) const { return b + (m_screenHeight - 480) / 2; }
    // The option "NewUI_Quil" is 1.
    bool IsNewUIQuil() const;
    // Lays the open windows out for the current style after it changed: the map name
    // window (new style only), the quest display and the cash-shop and mail icons in their
    // corners, the status panel, the chat and map windows, the menu icon bar, the
    // experience strip (new style only), the effect over the player and the inventory.
    void ApplyInterfaceStyle();
    // In the classic look the status panel is taller and the menu icon bar hangs under
    // it: a shortcut bar or quick-slot window lying over either moves right, past the
    // status panel, the two keeping their places to each other, so that SP and the icons
    // stay in sight. Back in the newer look they return to where they stood.
    void KeepShortcutBarsClear();
    // The quest display ends above the menu icon bar where both stand at the right edge
    // (a small screen), so that no quest line is drawn under the icons.
    void KeepQuestDisplayClear();
    // A window the player opens does not cover the status panel, the shortcut bar, the
    // quick slots or the menu icons: when it is made over one of them and fits somewhere
    // on the screen clear of all of them, it moves the shortest way there; otherwise it
    // stays where it was made. Windows tied to another place (the input method's, the
    // status panel's buttons, a field at the mouse), the interface's own windows and those
    // as wide or as tall as the screen keep their places. Only a window just made is
    // moved: one the player shows again, or drags, stays where the player had it.
    void KeepClearOfInterface(UIWindow* window, int id);

    // ---- Per-window flags for replays ----------------------------------------------
    void InitWindowFlags();
    int GetWindowFlag(int flag, unsigned int windowId) const;

    // ---- Mouse, focus, capture and drawing -----------------------------------------
    // 0 the mouse is over no window, 1 over a window (or captured, modal, ...), 2 over a
    // click-through window.
    int ProcessInput();
    UIWindow* HitTest(int x, int y);
    bool DropAt(int x, int y, UIDragInfo* drag);
    UIWindow* GetCapture() const { return m_captureWnd; }
    void SetCapture(UIWindow* window) { m_captureWnd = window; }
    void ReleaseCapture() { m_captureWnd = nullptr; }
    UIWindow* GetFocusEdit() const { return m_focusEdit; }
    void SetFocusEdit(UIWindow* window);
    void SetDefaultFocus();
    void ForgetWindow(UIWindow* window);
    void OnProcess();
    void Render();
    void SetWallpaper(const CBitmapRes* bitmap);
    void RenderWallpaper();
    void RenderLoginBackground();
    bool IsModalLoopRunning() const { return m_modalWnd != nullptr; }

    // ---- Message boxes, the modal loop and the dialog keys -------------------------
    static constexpr size_t kMaxMessageBoxes = 6;
    // Runs the mode's frames until the listed window writes m_modalResult: its result
    // (183 when every window was removed meanwhile), 179 when the loop was broken (the
    // program quits), 180 when another loop runs.
    int DoModal(UIWindow* window);
    // A modal message box: its answer, or 180 at once while another modal loop runs
    // (whose box then shows the new text when replaceOpenText asks and it does not keep
    // its own). The title defaults to "메시지".
    int ErrorMsg(const char* text, int kind = 0, int flag = 0, int replaceOpenText = 0, int timeoutMs = 0,
                 const char* title = nullptr, int width = 280, int height = 120, bool keepText = false);
    // Lists a dialog made by its caller at the top and waits for its answer as a modal
    // window: the window that held the capture (the opener) is kept alive through the
    // loop, the capture is released and, when takeFocus asks, the focus control loses
    // the keyboard; afterwards the focus goes back to its default. The caller checks that
    // no other loop runs.
    int RunModal(UIWindow* window, bool takeFocus);
    // Typed or pasted text held a character the code page cannot hold, which was not
    // entered: a box says that the letter cannot be used (the name check's message for
    // letters a name may not hold), unless a box is up already.
    static constexpr int kUnheldTextMsg = 190;
    void RefuseUnheldText();
    // A message box that does not wait; at most six between two resets of the window set.
    void ShowMessageBox(const char* text, int kind, int flag, int ignored, int timeoutMs, const char* title,
                        int width, int height, const char* picture);
    // Enter (and the space bar) to the one dialog that takes it; true when consumed.
    bool OnEnterKey();
    void OnDownKey();

    // ---- Keys ----------------------------------------------------------------------
    // Every key press and release the main window receives (down: the first message of a
    // press); true when the key was used up here.
    bool OnKeyDown(int vk, int lParam, bool down);
    // The interface's own keys: Tab, Enter, Escape, the pages, the arrows, the
    // screenshot keys. Always false.
    bool OnVirtualKey(int vk, bool down);
    // True when a hotkey behaviour ran (r: the capture's result, 4 for a hotkey).
    bool ExecuteHotkey(int captureResult);
    int SendChatMacro(int n);
    void ToggleHideInterface();
    // Reads the key and its modifier into m_hotkeyKey and m_hotkeyModifier: 0 Escape,
    // 1 refused while a modal loop and the hotkey window run, 2 a modifier alone, 3 a
    // combination that is refused, 4 a hotkey.
    int CaptureHotkey(int vk, int lParam);
    static bool IsReservedKey(int vk);
    // The behaviour of the captured key pair from the hotkey script, -1 for none.
    int GetHotKeyBehavior();
    // The shortcut bar's letter keys by scan code; the key still goes on (false).
    bool UseShortcutByScanCode(int wParam, int lParam);
    // A key press after the hotkeys: the letter shortcut, and the chat line it leaves.
    void OnShortcutKey(int wParam, int lParam);
    void SendEmotionHotkey(int code);
    // The focus control lies in a shown window other than the chat window.
    bool IsFocusInOtherWindow() const;
    // The focus is one of the chat window's two edit controls.
    bool IsChatEditFocused();
    // A typed character would reach the focus control now: there is one and, in the game
    // mode, the chat line is open or the focus lies in another shown window, while the
    // hotkey setting window is not recording.
    bool TakesTypedText();
    // The main window's text input follows TakesTypedText (the system's text input and
    // input method are on only while typing can go somewhere).
    void UpdateTextInput();
    static bool IsFirstSibling(const UIWindow* w);
    static bool IsLastSibling(const UIWindow* w);
    void DispatchArrowUp();
    void DispatchArrowLeft();
    void DispatchArrowRight();

    // ---- Shortcut entries and skill use levels in the settings store ---------------
    // The word that names a test server: all of them share one set of entries.
    static constexpr const char* kTestServerWord = "Zivrak";
    // The key of a server's shortcut entries under the client's key.
    static std::string ShortcutKeyPath(const std::string& serverName);
    // The 36 entries of the selected server and character slot into the session.
    void LoadShortcutItems();
    void SaveShortcutItems();
    void LoadSkillUseLevels();

    // ---- Mini-party windows (301) ----------------------------------------------------
    // Slots are cells of the area manager's grid; the area is where new windows may go
    // and where the sort lays them out.
    UIMiniPartyArea GetMiniPartyArea();
    // The grid, made with the screen size of its first use.
    CMiniPartyWndAreaMgr& MiniPartyAreaMgr();
    void AddMiniPartyWnd(UIWindow* window);
    UIWindow* FindMiniPartyWndBySlot(int slot);
    UIWindow* FindMiniPartyWndByAid(int aid);
    bool HasMiniPartyWnd(int aid) { return FindMiniPartyWndByAid(aid) != nullptr; }
    // The first slot of the grid's order that lies inside the area and has no window, -1
    // when none.
    int FindFreeMiniPartySlot();
    void CreateMiniPartyWindows();
    void RebuildMiniPartyWindows();
    void RelayoutMiniPartyWindows();
    void SortMiniPartyWindows();
    // A window for the member in the first free cell, which the session records; null
    // when the member has one already.
    UIWindow* AddMiniPartyCard(const PARTY_MEMBER& member);
    // The card released with its corner at (x, y) takes the cell nearest to it; a card
    // already there takes the released card's old cell. Both reach the session. False
    // when no usable cell is near (nothing changes).
    bool DropMiniPartyCard(UIWindow* card, int x, int y);
    // The member's window goes at the next input pass.
    void QueueMiniPartyRemoval(int aid);
    void UpdateMiniPartyMember(const PARTY_MEMBER* member);
    void UpdateMiniPartyGauges(int aid, int a, int b, int c, int d);
    void UpdateMiniPartyGauge(int aid, int a, int b);
    // The windows that follow one actor are its mini-party window: the game mode tells it
    // the actor's HP and SP pairs (both 0 when the actor leaves the view) ...
    void NotifyActorWindow(int aid, int a, int b, int c, int d) { UpdateMiniPartyGauges(aid, a, b, c, d); }
    // ... and the party members' HP packets its HP pair.
    void UpdatePartyMemberHp(int aid, int hp, int maxHp) { UpdateMiniPartyGauge(aid, hp, maxHp); }
    void RemoveAllMiniPartyWnds();
    void SetDragMiniPartyWnd(UIWindow* window);
    bool IsDraggingMiniParty();
    void MoveDragMiniPartyWnd(int x, int y);
    void DropDragMiniPartyWnd();
    void RemoveDragMiniPartyWnd();

    // ---- Web page windows ------------------------------------------------------------
    static constexpr size_t kMaxWebBrowsers = 5;
    using WebBrowserMaker = std::function<std::unique_ptr<IUIWebBrowser>()>;
    // What makes a page window (start-up wiring, tests); without one no page window opens.
    void SetWebBrowserMaker(WebBrowserMaker maker);
    // A new page window, null at the limit (with a chat line) or when it cannot be made.
    IUIWebBrowser* CreateWebBrowser(int width, int height);
    // The one shared page window, made on first use; the limit does not apply.
    IUIWebBrowser* GetDedicatedWebBrowser(int width, int height);
    // The page window inside the game's window (there is one at most), made and kept on
    // first use even when its native window could not be made; null only without a maker
    // or when its handle is taken.
    IUIWebBrowser* OpenChildWebBrowser(int width, int height);
    bool RegisterWebBrowser(intptr_t handle, std::unique_ptr<IUIWebBrowser> browser);
    IUIWebBrowser* GetWebBrowserByHandle(intptr_t handle) const;
    IUIWebBrowser* FindWebBrowserByKey(int key) const;
    void DeleteNativeWindow(intptr_t handle);
    // Closed at the start of the next input pass (a window closing itself asks this).
    void QueueWebBrowserClose(intptr_t handle);
    bool IsAnyWebBrowserBusy() const;
    // Once a frame (OnProcess): the web engine's work, then each page window's update.
    void PumpWebBrowsers();
    void UpdateWebBrowsers();
    void CloseAllWebBrowsers();
    size_t WebBrowserCount() const { return m_webBrowsers.size(); }
    // The page window made, handed out or worked with last and still kept; null when none.
    IUIWebBrowser* GetActiveWebBrowser() const { return m_activeWebBrowser; }
    // The player works with the kept page window of that handle (none: no active window).
    void SetActiveWebBrowser(intptr_t handle);

    // ---- Input-method windows ---------------------------------------------------------
    // After each input-method message: the candidate list shows the page of candidates
    // that holds the selection, the key strokes show while the input method holds keys;
    // each closes when there is nothing to show.
    void UpdateInputMethodWindows();

    // ---- Messages from the game and the shell -------------------------------------
    // Chat lines (1, 19) and the messages that go on to one chat-related window; the
    // other messages answer 0 and do nothing.
    int SendMsg(int msg, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0);
    // Chat lines kept while no chat window exists; the oldest go beyond this.
    static constexpr size_t kMaxPendingChatLines = 500;

    // ---- Whisper windows and the whisper-name box -----------------------------------
    // A whisper arrived: its window opens when the player wants one, and it gets the
    // line; 1 when a window took it.
    int OnWhisperReceived(const char* name, const char* message, uint32_t colour, int charId);
    void SetWhisperTarget(const char* name);
    void AddWhisperName(const char* name);
    void ForgetWhisperWindow(const std::string& name);
    void AddWhisperWindow(const std::string& name, UIWindow* window);
    UIWindow* GetWhisperWindow(const char* name) const;
    bool HasWhisperWindow() const { return !m_whisperWndByName.empty(); }
    void NotifyWhisperWindow(const char* name);
    bool WantsWhisperWindow(bool isFriend) const;
    bool IsFriendName(const char* name) const;

    // ---- Game-facing operations ------------------------------------------------------
    // Packet 0x0202 with the name in its own zero-filled 24-byte field.
    static std::array<uint8_t, 26> MakeFriendRequest(const char* name);
    void SendFriendRequest(const char* name);
    void RefreshItemWindows();
    void RefreshGuildWindows();
    void RefreshClanWindow();
    void RefreshRouletteWindow();
    UIWindow* GetOpenGuildWindow();
    // At most once a frame.
    void RefreshCharacterWindows();
    bool IsBarterWindowOpen();
    bool IsNpcDialogOpen();
    // After a letter shortcut: the chat line is emptied, or the whisper name typed in the
    // second field becomes the whisper target.
    void ClearChatInput();
    void SetShopTitlesShown(bool show);
    void ShowShopTitles(int flag);
    void FocusChatInput();
    void HideChatWindow();
    // A walk click: the navigation window that asks for it is minimised (its button 197).
    void CollapseNavigationWindow();
    // The floating chat-history window of a key, made when the key has none (placed and
    // sized as the chat layout asks, within the screen), then shown. These windows stay
    // across map changes with the chat window. Null while no class is hooked to make them.
    UIWindow* OpenSubChatHistory(int key, int x, int y, int width, int height);
    void CloseAttachedWindow(int key);
    bool PressDefaultButtonOf(int id);
    // A button's picture put straight on the back buffer at (x, y), whole and opaque: the
    // button paints itself and its canvas is copied into one of the button's size, which
    // stays until the next call since the frame's quads draw from it. Nothing for null.
    void DrawButtonImage(int x, int y, UIWindow* button);

    // ---- The factory ---------------------------------------------------------------
    UIWindow* MakeWindow(int windowId);
    UIWindow* MakeExtraWindow(int windowId);

    // ---- Layout persistence --------------------------------------------------------
    void LoadWindowInfo();
    void SaveWindowInfo();
    void SetDefaultWindowInfo();
    UIRectInfo& Layout(UILayoutId id) { return m_layouts[id]; }
    // The record at an address given as a message argument; null for anything else.
    UIRectInfo* LayoutAt(intptr_t address);

    // ---- Dedicated window members (by window id) -----------------------------------
    static bool HasDedicated(int id);
    // The member of the id; ids 53 and 207 share one. Only for ids with a member.
    UIWindow*& Dedicated(int id);
    UIWindow* DedicatedOrNull(int id) const;

    // ---- Data ----------------------------------------------------------------------
    std::list<UIWindow*> m_windowList;
    std::map<int, UIWindow*> m_windowById;
    std::list<UIWindow*> m_deleteQueue;
    std::list<UIWindow*> m_invalidateQueue;
    std::list<int> m_recentWindows;
    int m_lastRecentId = -1;
    std::map<int, UIRect> m_rectById;
    std::map<UIWindow*, UIRect> m_rectByWindow;
    std::map<int, UIWindow*> m_chatAttachedWnds;
    std::map<std::string, UIWindow*> m_whisperWndByName;
    std::vector<UIWindow*> m_miniPartyWnds;
    std::vector<UIWindow*> m_nameWaitingWnds;
    UIWindow* m_dragMiniPartyWnd = nullptr;
    std::list<int> m_miniPartyIdsToRemove;
    std::unique_ptr<CMiniPartyWndAreaMgr> m_miniPartyAreaMgr;
    std::list<int> m_reopenWindows;
    std::vector<UIWindow*> m_msgBoxList;
    // Chat lines that arrived while no chat window existed: text and colour.
    std::list<std::pair<std::string, uint32_t>> m_pendingChatLines;

    UIWindow* m_captureWnd = nullptr;
    UIWindow* m_focusEdit = nullptr;
    // The focused control and its look key (UIWindow::FocusLookKey) as last drawn.
    UIWindow* m_focusLookWnd = nullptr;
    uint64_t m_focusLookKey = 0;
    UIWindow* m_modalWnd = nullptr;
    UIWindow* m_hoverWnd = nullptr;
    UIWindow* m_modalOwnerWnd = nullptr;
    uint8_t m_modalOwnerOrphaned = 0;
    int m_modalResult = 0;
    UIWindow* m_msgBoxWnd = nullptr;
    UIWindow* m_lastMadeWnd = nullptr;

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    uint8_t m_shopTitlesShown = 1;
    CSurface* m_wallpaper = nullptr;
    uint8_t m_chatMode = 0;
    // Whether Enter and the chat hotkey may switch the chat mode: the saved option
    // "ChangeChatMode" of the session's options, which the hotkey window changes and the
    // options file keeps; the manager's own value stands in until the options exist.
    uint8_t& CanSetChatMode();
    uint8_t m_canSetChatModeWithoutOptions = 1;
    int m_macroDetectorValue = 0;
    uint8_t m_macroReportFlag = 0;
    // How far the classic look moved the shortcut bar and its quick slots right of its
    // status panel, and where the bar stood then: back in the newer look they return by as
    // much, unless the player has moved the bar since.
    int m_shortcutBarsShift = 0;
    int m_shortcutBarShiftedX = 0;
    // The macro reporter's list, kept with its layout record (active flag in extra 0)
    // between openings until the client ends.
    std::vector<MacroReportEntry> m_macroReportEntries;
    uint8_t m_japaneseLayout = 0;
    // Shown states kept for the skill description (46) and the round-box tooltip (276).
    int m_skillDescribeShown = 0;
    int m_roundBoxTooltipShown = 0;
    // The flags the factory shows these windows by, on creation and on reuse: the
    // mileage counter (chat-command switch 217, which only clears it: the counter shows
    // until then), the roulette icon (switch 218), the cash button (switch 216, "/cashshop";
    // the button is made when the server lists cash goods and shows until the player
    // switches it off; the switch table keeps these three values here) and the camera
    // information (packet 0x0A78, read again at each map entry).
    int m_mileageButtonShown = 1;
    int m_rouletteButtonShown = 0;
    int m_cashButtonShown = 1;
    int m_cameraInfoShown = 0;

    int m_hoverSerial = 0;
    int m_prevHoverSerial = 0;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    int m_characterRefreshDone = 0;

    // The login screen's draggable pieces.
    int16_t m_loginGridX = 0;
    int16_t m_loginGridY = -25;
    int16_t m_loginTapeY = 0;
    int32_t m_loginBadgeW = 203;
    int32_t m_loginBadgeH = 115;
    int32_t m_loginBadgeX = 0;
    int32_t m_loginBadgeY = 0;
    uint8_t m_loginChosen = 0;

    // Keys and hotkeys.
    int m_hotkeyKey = 0;
    int m_hotkeyModifier = 0;
    uint8_t m_passCharToEdit = 0;
    // The interface language a service of two languages runs in: true for Arabic (the
    // login mode sets it when the player chooses); false at start.
    bool m_arabicInterface = false;
    uint8_t m_hotkeyBlocked = 0;
    int m_lastKeyDown = 0;
    int m_hideState = 0;
    std::list<UIWindow*> m_hiddenWnds;
    // Whether the hide cycle closed the minimap's zoom row, which it opens again then only.
    bool m_hideClosedMinimapZoom = false;
    int m_quickViewFlag = 0;
    std::string m_lastChatText;
    // The shortcut bar's letter keys: on, and not paused.
    uint8_t m_letterShortcuts = 1;
    uint8_t m_letterShortcutsPaused = 0;

    UILayoutSwitches m_switches;
    bool m_defaultsPending = true;

    // A window pointer that becomes null when the window is deleted.
    using WindowWatch = UIWindowWatch;

private:
    template <class> friend struct ::TestAccess;

    void InitState();
    void DestroyListedWindow(std::list<UIWindow*>::iterator it);
    bool CloseDedicated(int id);
    bool CloseById(int id);
    bool CloseFound(int id);
    void RebuildReopenList();
    void ClearShownField(UILayoutId id);
    void DrawWindow(UIWindow* window);

    // Web page windows (UIWindowMgrWeb.cpp).
    std::unique_ptr<IUIWebBrowser> NewWebBrowser();
    void CloseQueuedWebBrowsers();
    std::map<intptr_t, std::unique_ptr<IUIWebBrowser>> m_webBrowsers;
    IUIWebBrowser* m_webBrowser = nullptr;
    IUIWebBrowser* m_activeWebBrowser = nullptr;
    // The shared page window while its native window could not be made.
    std::unique_ptr<IUIWebBrowser> m_unlistedWebBrowser;
    std::vector<intptr_t> m_browsersToClose;
    WebBrowserMaker m_webBrowserMaker;

    // Mini-party windows (UIWindowMgrMiniParty.cpp).
    UIWindow* MakeMiniPartyWnd(const PARTY_MEMBER& member, int slot);
    void DestroyQueuedMiniPartyWindows();

    // Messages (UIWindowMgrMessages.cpp).
    int OpenWhisperWindow(const char* name, const char* label, const char* displayCode);
    void SendToOpen(std::initializer_list<int> ids, int msg);

    // Keys (UIWindowMgrKeys.cpp).
    void OnEscapeKey();
    void ToggleWindow(int id);
    void PressButton(int id, int button);
    void CycleMinimapZoom();
    void ToggleChatWindow();
    void SendToActivatable(int msg);

    // The factory's steps (UIWindowMgrFactory.cpp).
    UIWindow* Build(int id);
    UIWindow* BuildFromTable(int id);
    UIWindow* LoginReopen();
    UIWindow* MakeGuildWindow();
    UIWindow* MakeItemStoreSub(int id);
    UIWindow* MakeSecondPassword(int id);
    UIWindow* MakeCharacterWindow(int id);
    UIWindow* MakeCraftingWindow(int id);
    void PlaceSecondPassword(UIWindow* window);
    void NotifyMenuIcon(int id);
    void PrintChatLine(int msgId);

    std::array<UIWindow*, kDedicatedSlots> m_dedicated{};
    // The watches live now: a deleted window is cleared from each (UIWindowWatch).
    friend class UIWindowWatch;
    void AddWatch(UIWindowWatch* watch) { m_watches.push_back(watch); }
    void RemoveWatch(UIWindowWatch* watch);
    std::vector<WindowWatch*> m_watches;
    UIRectInfo m_layouts[LAYOUT_COUNT];
    std::unique_ptr<std::array<std::array<int32_t, 8>, kWindowFlagIds>> m_windowFlags;
};

extern UIWindowMgr g_windowMgr;

// The window-snapping option ("/window", its chat-command switch value): frame windows'
// rectangles are kept for the screen clamp to snap against.
extern int g_keepWindowRects;
// The memorial dungeon window is open (its place is kept when the window set is rebuilt).
extern int g_memorialDunWndOpen;
// Both 1 (with the sprite and texture modes both 2): the map-change reopening of the
// graphic settings windows.
extern int g_reopenCondition[2];
