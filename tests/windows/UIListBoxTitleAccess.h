#pragma once

#include "controls/lists/UIListBoxTitle.h"

#include <cstdint>
#include <vector>

template <> struct TestAccess<UIListBoxTitle>
{
    // The title ids drawn marked, process-wide.
    static const std::vector<int32_t>& Marks() { return UIListBoxTitle::TitleMarks(); }
};
