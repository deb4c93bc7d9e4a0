#pragma once

#include "table/excel/Cell.h"

#include <cstdint>
#include <map>
#include <string>

namespace WExcel
{

// One worksheet: a grid of RowCount rows of ColumnCount cells, every position of which
// yields a cell. Only cells that hold something are stored (a sheet's dimensions may
// claim millions of positions); a position asked for that holds nothing is handed out
// as a cell of its own, kept once something is set in it.
class Sheet
{
public:
    static constexpr uint32_t kMaxRows = 65536;
    static constexpr uint32_t kMaxColumns = 256;

    explicit Sheet(std::u16string name) : m_name(std::move(name)) {}
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    int32_t RowCount() const { return static_cast<int32_t>(m_rows); }
    int32_t ColumnCount() const { return static_cast<int32_t>(m_columns); }
    // Null (and nothing changes) for a row above 65,535 or a column above 255. A position
    // outside the grid grows it. A cell stays usable until the sheet is asked for another.
    Cell* CellAt(uint32_t row, uint32_t column);

    const std::u16string& Name() const { return m_name; }

    // Sets the grid's size from a file, held to the grid's bounds: a dimensions record
    // may claim billions of rows, and a reader that walks the rows would otherwise visit,
    // and report, every one past the last that a sheet can address.
    void SetSize(uint32_t rows, uint32_t columns);
    // Widens the grid to hold a position, as a cell record of a file does (false, and
    // nothing changes, outside the bounds).
    bool Cover(uint32_t row, uint32_t column);
    // The cells that hold something, by row then column (key row * 256 + column).
    const std::map<uint32_t, Cell>& StoredCells();

private:
    void KeepPending();

    std::u16string m_name;
    std::map<uint32_t, Cell> m_cells;
    Cell m_pending;
    uint32_t m_pendingKey = 0;
    bool m_hasPending = false;
    uint32_t m_rows = 0;
    uint32_t m_columns = 0;
};

} // namespace WExcel
