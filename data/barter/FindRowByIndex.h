#pragma once

#include <algorithm>

// The first row of a list whose index field is the given one (the end when none): the
// market lists find their rows by the server's index, not by their place.
template <class Rows>
auto FindRowByIndex(Rows& rows, int index)
{
    return std::find_if(rows.begin(), rows.end(), [index](const auto& r) { return r.index == index; });
}
