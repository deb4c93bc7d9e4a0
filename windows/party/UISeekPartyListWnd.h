#pragma once

#include "session/PARTY_BOOKING_ENTRY.h"
#include "windows/navigation/UIBookingFrameWnd.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;
class UIScrollBar;
class UIStaticText;
class UITextButton;

// The party booking search (169): level, place and job filters, Find, the matching
// bookings five rows at a time with a more row for the next page, whispers to their
// owners and an alarm for new matching bookings. The rows live in g_partyBookingMgr.
class UISeekPartyListWnd : public UIBookingFrameWnd
{
public:
    static constexpr int kFindId = 360;
    static constexpr int kNextPageId = 375;
    static constexpr int kWhisperId = 376;
    static constexpr int kRegisterLinkId = 373;
    static constexpr int kHelpId = 338;
    static constexpr int kRedrawId = 279;
    static constexpr int kVisibleLines = 5;
    static constexpr int kRowTop = 125;
    static constexpr int kRowHeight = 40;

    // The job categories: combo text, first code, count (category 0 is any job).
    struct JobCategory
    {
        int msgId;
        int firstCode;
        int count;
    };
    static const std::array<JobCategory, 9> kJobCategories;

    // The 14-byte search request 0x0804.
    static std::vector<uint8_t> MakeSearchPacket(int level, int mapCode, int jobCode, int lastIndex);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    bool MatchesSearch(const PARTY_BOOKING_ENTRY& entry) const;
    void PlayAlarm();
    // The index of the row at a point of the window, -1 for none.
    int RowAtPoint(int x, int y) const;
    void UpdateScrollBar();

    UIEditCtrl* LevelEdit() const { return m_levelEdit; }
    UIComboBoxDefWnd* RegionCombo() const { return m_regionCombo; }
    UIComboBoxDefWnd* MapCombo() const { return m_mapCombo; }
    UIComboBoxDefWnd* CategoryCombo() const { return m_categoryCombo; }
    UIComboBoxDefWnd* JobCombo() const { return m_jobCombo; }
    UICheckBox* AlarmBox() const { return m_alarmBox; }
    UIStaticText* TitleLabel() const { return m_title; }
    int FirstRow() const { return m_firstRow; }
    int SelectedRow() const { return m_selectedRow; }
    bool IsScrollable() const { return m_scrollable; }

private:
    void LoadRegionMaps();
    void FillMapCombo(int regionIndex);
    void InitJobFilter();
    void FillJobCombo(int category);
    void Search(bool nextPage);
    void Whisper();
    int ScrollBy(int delta);
    void SelectRowAt(int x, int y);

    UIStaticText* m_title = nullptr;
    UIEditCtrl* m_levelEdit = nullptr;
    UIComboBoxDefWnd* m_regionCombo = nullptr;
    UIComboBoxDefWnd* m_mapCombo = nullptr;
    UIComboBoxDefWnd* m_categoryCombo = nullptr;
    UIComboBoxDefWnd* m_jobCombo = nullptr;
    UICheckBox* m_alarmBox = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    std::map<int, std::vector<std::string>> m_regionMaps;
    std::array<std::vector<std::string>, 9> m_jobNames;
    int m_regionIndex = 0;
    int m_mapIndex = 0;
    int m_category = 0;
    int m_jobIndex = 1;
    int m_firstRow = 0;
    int m_selectedRow = -1;
    bool m_scrollable = false;
    int16_t m_lastLevel = -5;
    int16_t m_lastMapCode = -5;
    int16_t m_lastJobCode = -5;
};
