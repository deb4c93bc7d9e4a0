#pragma once

#include "actor/CNpc.h"

#include <utility>

template <> struct TestAccess<CNpc>
{
    // Installs the source of job names (empty: the session's table again).
    static void SetJobNameSource(CNpc::JobNameSource source) { CNpc::JobNames() = std::move(source); }
};
