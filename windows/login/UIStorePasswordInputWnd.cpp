#include "windows/login/UIStorePasswordInputWnd.h"

#include "foundation/crypto/SecureWipe.h"

#include <cstring>

UIStorePasswordInputWnd::~UIStorePasswordInputWnd()
{
    SecureWipe(m_rows.data(), sizeof m_rows);
}

int UIStorePasswordInputWnd::RowLength(int row) const
{
    if (row < 0 || row > 2)
        return 0;
    return static_cast<int>(strnlen(m_rows[static_cast<size_t>(row)].data(), kRowBytes));
}

void UIStorePasswordInputWnd::SetStep(int step)
{
    m_step = step;
}

void UIStorePasswordInputWnd::ClearRows(int from)
{
    for (int row = from; row < 3; ++row)
        SecureWipe(m_rows[static_cast<size_t>(row)].data(), kRowBytes);
}

bool UIStorePasswordInputWnd::RowsMatch(int a, int b) const
{
    return std::strncmp(Row(a), Row(b), kRowBytes) == 0;
}

bool UIStorePasswordInputWnd::Append(char c, int limit)
{
    const int row = RowOfStep();
    const int n = RowLength(row);
    if (n >= limit || n >= static_cast<int>(kRowBytes) - 1)
        return false;
    m_rows[static_cast<size_t>(row)][static_cast<size_t>(n)] = c;
    return true;
}
