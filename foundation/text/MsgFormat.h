#pragma once

#include <initializer_list>
#include <string>

// Fills the conversions of a message text (%s, %d and their widths) with the given texts,
// in order. Message texts come from a data file, so they are never used as a printf format.
std::string FormatMsgText(const std::string& format, std::initializer_list<std::string> args);
