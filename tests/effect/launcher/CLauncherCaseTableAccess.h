#pragma once

#include "effect/launcher/CLauncherCaseTable.h"

#include <vector>

template <> struct TestAccess<CLauncherCaseTable>
{
    // Every row of a table, in the order written.
    static const std::vector<CLauncherCaseTable::Row>& Rows(CLauncherCaseTable::Table table)
    {
        return CLauncherCaseTable::IndexOf(table).rows;
    }
};
