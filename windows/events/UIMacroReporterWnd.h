#pragma once

#include "platform/system/TestAccess.h"
#include "ui/MacroReportEntry.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class UIBitmapButton;
class UIButton;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UIScrollBar;
class UITextButton;
struct UIRectInfo;

// The macro reporter (286): a list of players suspected of playing by macro, reported
// to the server one packet per player. In character mode a left click on a player in the
// world lists him, in range mode a right click on the ground reports the square of cells
// around it; the world picking works only while the window is active (its box ticked),
// which also turns it half-transparent and lets only its title bar drag it. A listed
// name opens the player's name and job in a small window (287). The list, the place and
// the active flag survive closing and reopening.
class UIMacroReporterWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kRemoveId = 206;
    static constexpr int kActiveId = 208;
    static constexpr int kModeId = 210;
    static constexpr int kOkId = 340;
    static constexpr int kVisibleRows = 10;
    static constexpr int kRowHeight = 22;
    static constexpr int kLargestRange = 5;
    static constexpr int kRangeTipMsg = 2891;
    static constexpr int kNameWidth = 142;
    static constexpr int kTitleHeight = 17;
    static constexpr uint32_t kActiveAlpha = 128;
    static constexpr uint16_t kReportPacket = 0x0A56;
    static constexpr uint16_t kRangePacket = 0x0A6C;

    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Lists a player of the world by actor id: nothing for an actor not in the world, not
    // wearing a player's job, or listed already.
    void AddActor(int actorId);
    // Adds the row of an entry unless one with its actor id is there.
    void AddRow(const MacroReportEntry& entry);
    void UpdateScrollBar();
    // Reports the cells within range of the cell.
    void SendRangeReport(int cellX, int cellY, int range);
    // Asks, then reports every listed player and empties the list.
    void Report();

    // The text cut to the width: whole characters (as UTF-16 counts them) are dropped
    // from the end and "..." is put after the rest until it fits.
    static std::string FitTextToWidth(const std::string& text, int maxWidth,
                                      const std::function<int(const std::string&)>& width);
    // The range a one-character entry gives (capped at the largest range); -1 for any
    // other entry.
    static int ParseRange(const std::string& text);
    static std::vector<uint8_t> ReportPacket(int actorId);
    static std::vector<uint8_t> RangePacket(int cellX, int cellY, int range);

    // Whether the world picking is on: the window ticked active, in character (0) or
    // range (1) mode.
    bool IsActive() const { return m_active; }
    int Mode() const { return m_mode; }
    int Range() const { return m_range; }
    const std::vector<MacroReportEntry>& Entries() const { return m_entries; }
    int FirstShownRow() const { return m_firstRow; }
    bool IsScrollable() const { return m_scrollable; }
    size_t RowCount() const { return m_rows.size(); }
    UICheckBox* ActiveBox() const { return m_activeBox; }
    UIEditCtrl* RangeField() const { return m_rangeField; }
    UIRadioBtn* RadioButton(int value) const { return m_radio[value == 0 ? 0 : 1]; }
    UIBitmapButton* OkButton() const { return m_ok; }
    size_t QueuedForDeletion() const { return m_deletionQueue.size(); }

private:
    struct Row
    {
        UIBitmapButton* remove = nullptr;
        UITextButton* name = nullptr;
        int actorId = 0;
    };

    void Restore(UIRectInfo* record);
    void RemoveRow(int actorId, UIWindow* sender);
    // Disables both buttons of a row and queues them; the next frame deletes them.
    void QueueRow(const Row& row);
    void TakeRangeInput();
    void SetMode(int mode, UIWindow* sender);
    void ToggleUserInfo(int actorId);
    void ScrollTo(int first);

    std::vector<Row> m_rows;
    std::vector<MacroReportEntry> m_entries;
    UIScrollBar* m_scrollBar = nullptr;
    bool m_scrollable = false;
    int m_firstRow = 0;
    UICheckBox* m_activeBox = nullptr;
    UIBitmapButton* m_ok = nullptr;
    UIRadioBtn* m_radio[2] = {nullptr, nullptr};
    int m_mode = 0;
    UIEditCtrl* m_rangeField = nullptr;
    int m_range = 1;
    bool m_active = false;
    UIRectInfo* m_saved = nullptr;
    std::vector<UIButton*> m_deletionQueue;
};
