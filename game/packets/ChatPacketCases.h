#pragma once

class CPacketDispatch;

// The chat traffic: the own chat echo, whispers and their acknowledgements, broadcasts,
// announcements, ranking boards and the character's value dump.
void InstallChatPacketCases(CPacketDispatch& dispatch);
