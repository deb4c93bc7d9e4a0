#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIEditCtrl;
class UIStaticText;
class UITextViewer;

// The operator's form for account-limited sales (340): an item is looked up by its
// database name, then the count, the sale's start and end (month, day, hour, minute) and
// a rental period are filled in and the sale registered, or the sale deleted. Every step is
// a request to the server; its answers come back as message 64 and each outcome is written
// to the log below the form. The server opens and closes the window; the close button only
// asks it to.
class UIAccountLimitedToolWnd : public UIFrameWnd
{
public:
    static constexpr int kCloseId = 196;
    static constexpr int kSearchId = 316;
    static constexpr int kAddId = 556;
    static constexpr int kDeleteId = 206;
    static constexpr int kAnswerMsg = 64;
    static constexpr int kGameMsgClose = 319;

    static constexpr int kEditCount = 13;
    enum Edit
    {
        NAME = 0,
        COUNT = 1,
        START_MONTH = 2,
        END_MONTH = 6,
        RENTAL_DAYS = 10,
        RENTAL_HOURS = 11,
        RENTAL_MINUTES = 12,
    };
    static constexpr size_t kNameBytes = 50;
    static constexpr int kLogWrapBytes = 60;
    static constexpr int kMaxRentalDays = 14;
    static constexpr int kDefaultRentalDay = 15;

    using Texts = std::array<std::string, kEditCount>;
    // Why an add stops: the message to log and the edit to select.
    struct Refusal
    {
        int msgId = 0;
        int edit = -1;
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The add's checks in order over the edit texts: the count, each date edit empty or out
    // of its range, the rental days; msgId 0 when the form may be sent.
    static Refusal CheckAdd(const Texts& texts);
    // The local time of now with the month (1-12), day, hour and minute given and second 0,
    // in the current year; -1 when no such time exists.
    static int32_t SaleTime(int64_t now, int month, int day, int hour, int minute);
    // The local time of now with the day of the month (15 for 0), hour and minute given and
    // second 0, in the current month and year.
    static int32_t RentalTime(int64_t now, int days, int hours, int minutes);
    // The number an edit's text starts with, as the form reads it (0 without one); values
    // beyond 32 bits are cut to its range.
    static int Number(const std::string& text);

    static std::vector<uint8_t> SearchPacket(const std::string& name);
    static std::vector<uint8_t> RegisterPacket(int32_t itemId, int32_t count, int32_t start, int32_t end,
                                               int32_t rental);
    static std::vector<uint8_t> DeletePacket(int32_t itemId);

    UIEditCtrl* EditAt(int i) const { return i >= 0 && i < kEditCount ? m_edits[i] : nullptr; }
    UITextViewer* Log() const { return m_log; }
    UIStaticText* ItemNumber() const { return m_itemNumber; }
    UIBitmapButton* AddButton() const { return m_add; }
    UIBitmapButton* DeleteButton() const { return m_delete; }
    Texts EditTexts() const;

private:
    void Search();
    void Add();
    void OnAnswer(intptr_t kind, intptr_t value);
    // Writes a line into the log and scrolls it to its last line.
    void LogLine(const std::string& text);
    // Focuses the edit with its whole text selected.
    void Select(int edit);
    // Edits 1-12 writable or read-only.
    void SetFormWritable(bool writable);
    void SetFormButtons(bool addOn, bool deleteOn);

    UIStaticText* m_itemNumber = nullptr;
    UITextViewer* m_log = nullptr;
    std::array<UIEditCtrl*, kEditCount> m_edits{};
    UIBitmapButton* m_search = nullptr;
    UIBitmapButton* m_add = nullptr;
    UIBitmapButton* m_delete = nullptr;
    int32_t m_itemId = 0;
};
