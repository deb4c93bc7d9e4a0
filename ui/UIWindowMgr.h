#pragma once

#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CBitmapRes;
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

// The manager-wide values that travel with the layout records (registry names beside).
struct UILayoutSwitches
{
    float minimapZoom = 1.0f;          // "m_minimapZoomWnd"
    int32_t isDragAll = 0;             // "M_ISDRAGALL"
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

    // Every window removed and every value back to its state at construction (the
    // program starts once; tests run many times in one process).
    void Reset();

    // ---- The window list and lookup -------------------------------------------------
    void AddWindow(UIWindow* window);
    int AddWindowToList(UIWindow* window);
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

    // ---- Replay records of windows opened and closed --------------------------------
    void RecordWindowOpened(int id);
    // Only for the tip box and the two quest windows.
    void RecordWindowClosed(int id);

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

    // ---- Messages from the game and the shell -------------------------------------
    // Chat lines (1, 19) and the messages that go on to one chat-related window; the
    // other messages answer 0 and do nothing.
    int SendMsg(int msg, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0);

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
    UIWindow* m_dragMiniPartyWnd = nullptr;
    std::list<int> m_miniPartyIdsToRemove;
    std::list<int> m_reopenWindows;
    std::vector<UIWindow*> m_msgBoxList;
    // Chat lines that arrived while no chat window existed: text and colour.
    std::list<std::pair<std::string, uint32_t>> m_pendingChatLines;

    UIWindow* m_captureWnd = nullptr;
    UIWindow* m_focusEdit = nullptr;
    UIWindow* m_modalWnd = nullptr;
    UIWindow* m_hoverWnd = nullptr;
    UIWindow* m_modalOwnerWnd = nullptr;
    uint8_t m_modalOwnerOrphaned = 0;
    int m_modalResult = 0;
    UIWindow* m_msgBoxWnd = nullptr;
    UIWindow* m_lastMadeWnd = nullptr;

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_hudLayout = 1;
    uint8_t m_shopTitlesShown = 1;
    CSurface* m_wallpaper = nullptr;
    uint8_t m_chatMode = 0;
    uint8_t m_canSetChatMode = 1;
    int m_macroDetectorValue = 0;
    uint8_t m_macroReportFlag = 0;
    uint8_t m_japaneseLayout = 0;
    // Shown states kept for the skill description (46) and the round-box tooltip (276).
    int m_skillDescribeShown = 0;
    int m_roundBoxTooltipShown = 0;
    // Button windows shown as the session says (mileage, roulette, cash point, camera
    // information); the session's code sets them.
    int m_mileageButtonShown = 0;
    int m_rouletteButtonShown = 0;
    int m_cashButtonShown = 0;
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

    UILayoutSwitches m_switches;
    bool m_defaultsPending = true;

    // A window pointer that becomes null when the window is deleted, for calls into
    // window code that may remove windows.
    class WindowWatch
    {
    public:
        WindowWatch(UIWindowMgr& mgr, UIWindow* w);
        ~WindowWatch();
        WindowWatch(const WindowWatch&) = delete;
        WindowWatch& operator=(const WindowWatch&) = delete;
        UIWindow* get() const { return m_window; }
        UIWindow* operator->() const { return m_window; }
        explicit operator bool() const { return m_window != nullptr; }

    private:
        friend class UIWindowMgr;
        UIWindowMgr& m_mgr;
        UIWindow* m_window;
    };

private:
    void InitState();
    void DestroyListedWindow(std::list<UIWindow*>::iterator it);
    bool CloseDedicated(int id);
    bool CloseById(int id);
    bool CloseFound(int id);
    void RebuildReopenList();
    void ClearShownField(UILayoutId id);
    void DrawWindow(UIWindow* window);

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
    std::vector<WindowWatch*> m_watches;
    UIRectInfo m_layouts[LAYOUT_COUNT];
    std::unique_ptr<std::array<std::array<int32_t, 8>, kWindowFlagIds>> m_windowFlags;
};

extern UIWindowMgr g_windowMgr;

// The window-rectangle option (chat command 139): frame windows' rectangles are kept for
// the screen clamp to snap against.
extern int g_keepWindowRects;
// The memorial dungeon window is open (its place is kept when the window set is rebuilt).
extern int g_memorialDunWndOpen;
// Set when the party booking window opens, cleared when it closes; the booking code
// reopens it after a map change.
extern int g_partyBookingReopen;
// Both 1 (with the sprite and texture modes both 2): the map-change reopening of the
// graphic settings windows.
extern int g_reopenCondition[2];
