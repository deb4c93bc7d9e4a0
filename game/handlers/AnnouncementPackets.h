#pragma once

#include <string>

class CPacketDispatch;

// Broadcast texts, message-table texts, gained and lost amounts, item announcements about
// other players, short result codes and the four configuration settings.
void InstallAnnouncementPackets(CPacketDispatch& dispatch);

// Whether a message text takes exactly one text argument: one "%s" and no other
// conversion ("%%" is a plain percent sign).
bool TakesOneTextArgument(const std::string& format);

// The configuration settings 2 and 3 with their chat lines.
void SetConfigSetting2(int value);
void SetConfigSetting3(int value);
