#pragma once

#include "contents/adventureragency/IAdvenPartyBoard.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>

class UIBasicButton;
class UIBitmapButton;
class UIBmpTextButton;
class UIComboBoxDef2Wnd;
class UIEditCtrl2;
class UIEditCtrl5;
class UIJobSlotButton;
class UIPartyInfoWnd;
class UIStaticText;
struct UIRectInfo;

// The party recruitment board (window 324): ten entries a page from the agency web
// service, filters for levels, roles, purpose and a search text, paging, the player's own
// entry when the player leads a party, and the way into the registration (323) and
// application (345) windows. Every request goes through the agency manager; its replies
// arrive on the main thread as the list message (60), which the paging message (165)
// follows.
class UIAdvenPartyBoardWnd : public UIFrameWnd, public IAdvenPartyBoard
{
public:
    static constexpr int kRows = 10;
    static constexpr int kNextId = 213;
    static constexpr int kPrevId = 241;
    static constexpr int kResetId = 358;
    static constexpr int kSearchId = 360;
    static constexpr int kRowId = 374;
    static constexpr int kStopId = 405;
    static constexpr int kRefreshId = 410;
    static constexpr int kOwnEntryId = 559;
    static constexpr int kRegisterId = 560;
    static constexpr int kMsgListArrived = 60;
    static constexpr int kMsgPaging = 165;
    static constexpr int kPagingY = 319;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // What the agency manager asks of the open board.
    void SetTotalPage(int totalPage) override;
    void RedrawPartyList() override;
    void Refresh() override;
    void SetMyPartyInfo(const CAdvenPartyInfo& entry) override;
    void UpdateMyPartyControls(bool registered) override;
    void DisableStopRecruiting() override;

    // Greys paging and refresh, then asks for the page (and the own entry of a leader).
    void RequestPage(int page);

    int Page() const { return m_page; }
    int TotalPages() const { return m_totalPages; }
    bool InSearchMode() const { return m_searchMode != 0; }
    int SelectedType() const { return m_selectedType; }
    UIPartyInfoWnd* Row(int i) const { return m_rows[static_cast<size_t>(i)]; }
    UIPartyInfoWnd* OwnEntryRow() const { return m_ownEntry; }
    UIBitmapButton* PrevButton() const { return m_prev; }
    UIBitmapButton* NextButton() const { return m_next; }
    UIBmpTextButton* RefreshButton() const { return m_refresh; }
    UIBmpTextButton* RegisterButton() const { return m_register; }
    UIBasicButton* StopButton() const { return m_stop; }
    UIStaticText* PageLabel() const { return m_pageLabel; }
    UIEditCtrl2* MinLevelEdit() const { return m_minLevel; }
    UIEditCtrl2* MaxLevelEdit() const { return m_maxLevel; }
    UIEditCtrl5* SearchEdit() const { return m_searchText; }
    UIJobSlotButton* RoleToggle(int role) const { return m_roles[static_cast<size_t>(role)]; }
    UIComboBoxDef2Wnd* TypeCombo() const { return m_typeCombo; }

private:
    void Search(int page, int from);
    void ResetFilters();
    void ListArrived();
    void UpdatePaging();
    void OpenRow(const CAdvenPartyInfo& entry);
    void OpenRegistration(const CAdvenPartyInfo* entry);
    void SetPagingEnabled(bool enabled);
    void TakeRecord(UIRectInfo* record);

    int32_t m_page = 1;
    int32_t m_totalPages = 1;
    uint8_t m_searchMode = 0;
    int32_t m_selectedType = 0;
    UIRectInfo* m_record = nullptr;
    UIEditCtrl2* m_minLevel = nullptr;
    UIEditCtrl2* m_maxLevel = nullptr;
    std::array<UIJobSlotButton*, 4> m_roles{};
    UIEditCtrl5* m_searchText = nullptr;
    UIBmpTextButton* m_refresh = nullptr;
    UIBitmapButton* m_prev = nullptr;
    UIBitmapButton* m_next = nullptr;
    std::array<UIPartyInfoWnd*, kRows> m_rows{};
    UIPartyInfoWnd* m_ownEntry = nullptr;
    UIBmpTextButton* m_register = nullptr;
    UIComboBoxDef2Wnd* m_typeCombo = nullptr;
    UIStaticText* m_pageLabel = nullptr;
    UIBasicButton* m_close = nullptr;
    UIBasicButton* m_stop = nullptr;
};
