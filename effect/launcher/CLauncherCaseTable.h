#pragma once

#include "effect/launcher/SLauncherStep.h"
#include "platform/system/TestAccess.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

// The cases of the launcher effects as data: for each table (the main table of ids 0 to
// 490, the low range 300 to 373, the high range from 491) the rows of ids that share a
// case and the steps of that case. Ids without a row run a routine of their own that is
// not built as steps here (CLauncherRoutines), or, where the table says so, no case.
class CLauncherCaseTable
{
public:
    enum Table
    {
        kMain,
        kLow,
        kHigh,
    };

    struct Row
    {
        std::vector<int> ids;
        std::vector<SLauncherStep> steps;
    };

    // The steps of an id in a table; null when the table has no row for it. An empty
    // list is a case that does nothing.
    static const std::vector<SLauncherStep>* Find(Table table, int effectId);
    // Ids of the main table that have no case at all: they end as invalid.
    static bool IsInvalidMainId(int effectId);
    // The rows of a table written as text (CLauncherRowText reads them); they follow the
    // rows built as steps.
    static const char* RowText(Table table);

    // A table's rows in the order written, and the row of each id (an id's first row).
    struct Index
    {
        std::vector<Row> rows;
        std::unordered_map<int, size_t> byId;
    };

private:
    template <class> friend struct ::TestAccess;

    static const Index& IndexOf(Table table);
};
