#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <string>

// The code entry of the keypad windows: three rows of up to eight characters (the
// current code, a new code and the new code repeated), the step the entry is at and the
// row it writes. The rows hold codes: they are never logged, recorded or replayed, and
// are wiped when sent, cleared and destroyed.
class UIStorePasswordInputWnd : public UIFrameWnd
{
public:
    // 0 enter the code, 1 the current code before a change, 2 a new code, 3 it again.
    enum Step
    {
        STEP_ENTER = 0,
        STEP_CURRENT = 1,
        STEP_NEW = 2,
        STEP_REPEAT = 3,
    };
    static constexpr size_t kRowBytes = 9;

    ~UIStorePasswordInputWnd() override;

    int CurrentStep() const { return m_step; }
    // The characters stored in a row (0..2).
    int RowLength(int row) const;

protected:
    // The row the step writes: the first in steps 0 and 1, the second in 2, the third in 3.
    int RowOfStep() const { return m_step <= STEP_CURRENT ? 0 : m_step - 1; }
    // Moves to a step and its row, with no mark typed there.
    void SetStep(int step);
    // Wipes the rows from the index on (0: all).
    void ClearRows(int from);
    bool RowsMatch(int a, int b) const;
    const char* Row(int row) const { return m_rows[static_cast<size_t>(row)].data(); }
    // Appends one character to the current row while it holds fewer than its limit.
    bool Append(char c, int limit);

    std::array<std::array<char, kRowBytes>, 3> m_rows{};
    int m_step = STEP_ENTER;
    std::array<int, 3> m_rowYs{};
    uint8_t m_changeRequested = 0;
};
