#pragma once

#include <string>

class CPacketDispatch;

// Result codes shown as chat lines, the party's experience-share option, the rate balloon,
// the guild castle's box, illustrations and the echoed question.
void InstallResultNoticePackets(CPacketDispatch& dispatch);

// A message text with its conversions filled in order: a rate for the first, the server
// name for a text conversion and the bonus for the second number; a number conversion
// keeps its flags, width and precision.
std::string FormatRateLine(const std::string& format, double rate, const std::string& server, double bonus);
