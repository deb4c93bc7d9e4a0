#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <vector>

class UIStaticText;
class UITabControl;
struct GuildStorageLogRow;

// The guild storage log (253): the deposits and withdrawals the server's log packet put
// in the session's three lists (all, deposits, withdrawals), one tab each, ten rows to a
// page. A page's rows are filled on its first draw; the counts are taken from the lists
// each time, so a log that arrives while the window is open never leaves them stale.
// Closing the window empties the lists.
class UIGuild_Storage_Log : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kRowsPerPage = 10;
    static constexpr int kPrevId = 241, kNextId = 213, kCloseId = 179;
    static constexpr int kClearMsg = 60;

    ~UIGuild_Storage_Log() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The page text: "%02d / %02d", a tab other than the first with no page "%02d / 01".
    std::string PageText() const;
    int Page() const { return m_page; }
    int Tab() const { return m_tab; }
    int NextEntry() const { return m_nextEntry; }
    // Fills the page's rows from the current list (the drawing does it on its first draw).
    void FillPage();

private:
    const std::vector<GuildStorageLogRow>& List() const;
    int EntryCount() const;
    int PageCount() const;
    void StartPage();

    std::array<std::array<UIStaticText*, kRowsPerPage>, 4> m_texts{};
    UITabControl* m_tabs = nullptr;
    int m_tab = 0;
    int m_page = 1;
    int m_nextEntry = 0;
    int m_nextRow = 1;
    std::vector<int> m_rowDirections;
};
