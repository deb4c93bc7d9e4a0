#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIBasicButton;
class UIBitmapButton;
class UIBmpRadioBtn;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UITextButton;

// The mailbox (263): the letters of the mail store in its three boxes and a search list,
// six rows to a page. Each row shows the letter's state, its title coloured by whether the
// sender is known and whether it was read, the sender, the time left and what is
// attached. From here letters are opened, answered, returned, deleted and emptied of
// their attachments, and the compose window is opened. It asks for new letters when it
// is made (0x0AC0) and shows a loading notice until the last part of the list is in.
class UIRodexInboxWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kWidth = 309;
    static constexpr int kHeight = 416;
    static constexpr int kRows = 6;
    static constexpr int kSearchTab = 3;

    // Control ids, the window's own and its children's.
    static constexpr int kCloseId = 196;
    static constexpr int kDeleteSelectedId = 206;
    static constexpr int kCheckId = 208;
    static constexpr int kTabId = 210;
    static constexpr int kWriteId = 300;
    static constexpr int kReturnId = 305;
    static constexpr int kPrevId = 311;
    static constexpr int kNextId = 312;
    static constexpr int kSearchId = 316;
    static constexpr int kSenderId = 317;
    static constexpr int kTitleId = 318;
    static constexpr int kRefreshId = 410;
    static constexpr int kDeleteAllId = 541;
    static constexpr int kReceiveSelectedId = 542;
    static constexpr int kReceiveAllId = 543;

    // Requests.
    static constexpr uint16_t kOpenPacket = 0x0AC0;
    static constexpr uint16_t kRefreshPacket = 0x0AC1;
    static constexpr uint16_t kTakeItemsPacket = 0x09F3;
    static constexpr uint16_t kTakeVodoPacket = 0x09F1;
    static constexpr uint16_t kReturnPacket = 0x0B98;

    // A letter of the lists: its box and its id.
    struct MailRef
    {
        int box = 0;
        int64_t mailId = 0;
        bool operator==(const MailRef&) const = default;
    };

    UIRodexInboxWnd();

    // Shows the player's own data: repainted when equipment or stats change.
    bool WantsCharacterRefresh() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The lists of the three boxes made again from the store, each in list order.
    void RebuildLists();
    // Page 0, no row checked, the bottom buttons for the whole box.
    void ResetPaging();
    // While busy the paging, refresh, write and bottom buttons are off.
    void SetBusy(bool busy);
    void NextPage();
    void RemoveFromGeneralList(int64_t mailId);
    // Unread letters before read ones; among the same state the newer (the larger id)
    // first. False when either letter is not in the store.
    static bool CompareMailRefs(const MailRef& a, const MailRef& b);
    void SearchByTitle(const std::string& text);
    void SearchBySender(const std::string& text);
    // False when the letter is missing or still holds vodo or items; otherwise the delete
    // request goes out and an open reading window closes.
    bool DeleteMail(int box, int64_t mailId);
    void DeleteAllInTab();
    // The take requests for what the letter holds (items first, then vodo); nothing while a
    // box window that uses items is open.
    static void ReceiveAttachments(int box, int64_t mailId);
    // The 26-byte open or refresh request with the largest id of each box.
    static std::vector<uint8_t> MakeListRequest(uint16_t id);
    // The request for a letter's items or vodo (11 bytes).
    static std::vector<uint8_t> MakeTakeRequest(uint16_t id, int64_t mailId, int box);
    // The request to send a letter back (6 bytes): it carries the low half of the id.
    static std::vector<uint8_t> MakeReturnRequest(int64_t mailId);

    int Page() const { return m_page; }
    bool SearchMode() const { return m_searchMode; }
    // The list the rows show: the search list in search mode, else the current box's.
    const std::vector<MailRef>& ShownList() const;
    bool IsBusy() const { return m_busy; }
    UICheckBox* RowCheck(int row) const { return m_rows[static_cast<size_t>(row)].check; }
    UITextButton* RowTitle(int row) const { return m_rows[static_cast<size_t>(row)].title; }
    UITextButton* RowSender(int row) const { return m_rows[static_cast<size_t>(row)].sender; }
    UIBitmapButton* RowReturn(int row) const { return m_rows[static_cast<size_t>(row)].returnButton; }
    UIBmpRadioBtn* Tab(int index) const { return m_tabs[static_cast<size_t>(index)]; }
    UIEditCtrl* SearchEdit() const { return m_searchEdit; }
    UIRadioBtn* Criterion(int index) const { return m_criteria[static_cast<size_t>(index)]; }

private:
    struct Row
    {
        UICheckBox* check = nullptr;
        UITextButton* title = nullptr;
        UITextButton* sender = nullptr;
        UIBitmapButton* returnButton = nullptr;
        // The letter the row shows; none while empty or deleted.
        MailRef mail;
        bool filled = false;
    };

    std::vector<MailRef>& BoxList(int box);
    void DrawLoading();
    void DrawRow(int row, const MailRef& ref);
    void DrawRowIcons(int row, uint8_t flags, bool read, bool returned);
    // False (and nothing drawn) once the letter's time is up.
    bool DrawRowExpiry(int row, int64_t expiry, bool returned);
    void SetRow(int row, const MailRef& ref);
    void ClearRow(int row);
    void UncheckRows();
    void SetBottomButtons(bool selected);
    void SelectTab(UIWindow* tab);
    void RunSearch();
    // The letters of the checked rows of the page.
    std::vector<MailRef> CheckedMails() const;
    std::string TabCaption() const;
    int RowOf(const UIWindow* control) const;
    bool Ask(const std::string& text) const;

    std::array<std::vector<MailRef>, 3> m_boxLists;
    std::vector<MailRef> m_searchList;
    int m_page = 0;
    bool m_searchMode = false;
    bool m_busy = false;
    std::array<Row, kRows> m_rows{};
    std::array<UIBmpRadioBtn*, 4> m_tabs{};
    std::array<UIRadioBtn*, 2> m_criteria{};
    UIBitmapButton* m_refreshButton = nullptr;
    UIBitmapButton* m_writeButton = nullptr;
    UIBitmapButton* m_prevButton = nullptr;
    UIBitmapButton* m_nextButton = nullptr;
    UIBitmapButton* m_searchButton = nullptr;
    UIBasicButton* m_leftButton = nullptr;
    UIBasicButton* m_rightButton = nullptr;
    UIEditCtrl* m_searchEdit = nullptr;
};
