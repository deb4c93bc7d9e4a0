#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the mailbox: its background with the tab band and six row bands, the
// tabs, the refresh, write, return, paging and search buttons, the check boxes, the
// letter state and attachment icons and the loading notice.
class SampleMail
{
public:
    static std::vector<SampleData::File> Files();
};
