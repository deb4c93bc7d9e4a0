#pragma once

#include "windows/items/UIItemStoreListWnd.h"

#include <array>
#include <cstdint>
#include <vector>

class UIBitmapEditCtrl;
class UICheckBox;
class UIItemStoreComboBoxWnd;
class UIStaticText;
class UITab;
struct UIRectInfo;

// The storage window (33): the stored items of one category at a time as a one-column
// list, in the chosen sort order. Until the server's list has ended it shows the loading
// notice. The eight tab boxes open the categories in sub-windows (the open ones are kept
// in the saved record's mask and come back with the window); the search field opens the
// store search. Inventory and cart items dropped here go into the storage, refused while
// another guild member uses the guild storage or the player has no right to it.
class UIItemStoreWnd : public UIItemStoreListWnd
{
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 458;
    static constexpr int kCloseId = 196;
    static constexpr int kSearchId = 360;
    static constexpr int kMsgTab = 22;
    static constexpr int kMsgSort = 39;
    static constexpr int kMsgCounts = 55;
    static constexpr int kMsgRestore = 123;
    // a = the storage's title (text): the storage list packets name the storage with it.
    static constexpr int kMsgTitle = 124;
    static constexpr int kMsgSearch = 360;
    static constexpr int16_t kStateTag = 20900;
    static constexpr int16_t kStateEndTag = 20901;
    static constexpr int kGripBottom = 3;
    static constexpr int kTabStripWidth = 20;
    static constexpr int kTabStripHeight = 235;

    UIItemStoreWnd();
    ~UIItemStoreWnd() override;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The title label shows the text, cut with "..." to the label's width.
    void SetTitle(const char* title);
    // Checks or unchecks a tab box; the box tells the window as a click does.
    void SetTabCheck(int tab, int checked);
    // Reads replay blocks: tag 20900 first, then 6-byte headers (tag, length) whose data
    // lies within the bytes; a header with tag 20901 rebuilds the list. False, with
    // nothing done, on bytes that break those rules.
    bool RestoreState(const uint8_t* data, size_t size);

    int Category() const { return m_category; }
    bool Loaded() const;
    UICheckBox* TabBox(int tab) const { return m_tabBoxes[static_cast<size_t>(tab)]; }
    UIWindow* SubWindow(int tab) const { return m_subWnds[static_cast<size_t>(tab)]; }
    UIWindow* FindWindow() const { return m_findWnd; }
    void ForgetFindWindow() { m_findWnd = nullptr; }
    UIBitmapEditCtrl* SearchEdit() const { return m_searchEdit; }
    UITab* TabStrip() const { return m_tabStrip; }
    const UIStaticText* TitleLabel() const { return m_title; }

private:
    void Rebuild();
    void ChooseSort(int index);
    void Search();
    void TabBoxChanged(int controlId);
    void Close();
    void ResizeByHeight(int height);
    void ApplyLayout(intptr_t record);
    void DrawLoading();

    UIBitmapEditCtrl* m_searchEdit = nullptr;
    UIItemStoreComboBoxWnd* m_sortCombo = nullptr;
    std::array<UICheckBox*, 8> m_tabBoxes{};
    std::array<UIWindow*, 8> m_subWnds{};
    UIWindow* m_findWnd = nullptr;
    UIStaticText* m_title = nullptr;
    UIRectInfo* m_savedInfo = nullptr;
    UITab* m_tabStrip = nullptr;
    int m_category = 0;
    int m_storedCount = 0;
    int m_capacity = 0;
};
