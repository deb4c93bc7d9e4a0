#include "table/excel/Sheet.h"

#include <algorithm>
#include <utility>

namespace WExcel
{

void Sheet::KeepPending()
{
    if (!m_hasPending)
        return;
    m_hasPending = false;
    if (m_pending.ValueKind() != Cell::kEmpty)
        m_cells.insert_or_assign(m_pendingKey, std::move(m_pending));
    m_pending = Cell();
}

bool Sheet::Cover(uint32_t row, uint32_t column)
{
    if (row >= kMaxRows || column >= kMaxColumns)
        return false;
    m_rows = std::max(m_rows, row + 1);
    m_columns = std::max(m_columns, column + 1);
    return true;
}

Cell* Sheet::CellAt(uint32_t row, uint32_t column)
{
    if (!Cover(row, column))
        return nullptr;
    KeepPending();
    const uint32_t key = row * kMaxColumns + column;
    auto found = m_cells.find(key);
    if (found != m_cells.end())
        return &found->second;
    m_pendingKey = key;
    m_hasPending = true;
    return &m_pending;
}

void Sheet::SetSize(uint32_t rows, uint32_t columns)
{
    m_rows = std::min(rows, kMaxRows);
    m_columns = std::min(columns, kMaxColumns);
}

const std::map<uint32_t, Cell>& Sheet::StoredCells()
{
    KeepPending();
    return m_cells;
}

} // namespace WExcel
