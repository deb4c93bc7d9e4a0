#pragma once

#include <string>

class CPacketDispatch;

// The chat traffic: the own chat echo, whispers and their acknowledgements, broadcasts,
// announcements, ranking boards and the character's value dump.
void InstallChatPacketCases(CPacketDispatch& dispatch);

// The chat line of a whisper no whisper window took: labelled as from a friend, a notice,
// a guild member or anyone else, with the sender's display code when the id is known.
std::string WhisperChatLine(int senderId, const std::string& name, const std::string& text, bool notice);
