#pragma once

#include "windows/common/UIWindowPackets.h"

#include <utility>

template <> struct TestAccess<UIWindowPackets>
{
    // While set, every packet Send accepts goes here and not to the connection.
    static void SetSink(UIWindowPackets::Sink sink) { UIWindowPackets::TestSink() = std::move(sink); }
};
