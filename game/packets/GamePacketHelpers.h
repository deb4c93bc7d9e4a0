#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CGameActor;
class CGameMode;
class PacketReader;

// Small routines shared by the packet handlers.

// A cell with a direction packed in 3 bytes: 10 bits x, 10 bits y, 4 bits direction.
struct PackedCell
{
    int x = 0, y = 0, direction = 0;
};
// Reads the 3 bytes; fewer than 3 available give zeros.
PackedCell UnpackCell(const uint8_t* bytes, size_t available);

// The 6-byte move field: source and destination cells (10 bits each) and the sub-cell
// start (4 bits each).
struct PackedMove
{
    int srcX = 0, srcY = 0, dstX = 0, dstY = 0, subX = 0, subY = 0;
};
PackedMove UnpackMoveData(const uint8_t* bytes);

// The sex of jobs that have only one; the given sex for every other job.
int GetJobFixedSex(int job, int sex);
// Status ids the state-icon lists leave out.
bool IsUntrackedStatus(int statusId);
// The variants of a job folded onto one id; other ids unchanged.
int GetBaseJob(int job);
// A music name the server may name: 1 to 24 bytes, no folder, drive or parent part.
bool IsPlainMusicName(const std::string& name);
// A file name the server may name under one of the client's folders: 1 to maxBytes
// bytes with no folder separator, drive or parent part.
bool IsPlainFileName(const std::string& name, size_t maxBytes);
// The text cut to at most maxBytes bytes, never inside a double-byte character of the
// client's code page.
std::string CutTextAtChar(const std::string& text, size_t maxBytes);
// A packet read from a recording keeps to the length its id has on the wire: the fixed
// length, or for a packet of variable length its own length field (at least 4 bytes).
bool FitsPacketLengthTable(const PacketReader& packet);
// The 2-byte packet that holds only the id, sent on the connection.
void ReplyShortPacket(int id);

// The text a quest names a hunting target by: the packet's name for monsters, two message
// texts, a map's display name (the name is its world file without ".rsw"), else the job
// name of the id; at most 50 bytes.
std::string QuestTargetName(uint32_t targetId, const std::string& packetName);

// The display name of an identified item of the id.
std::string IdentifiedItemName(int itemId);

// A line in the chat window (message 1): its colour (0x00BBGGRR), chat kind and the
// partner name the line is about (none when null).
void WriteChatLine(const std::string& text, uint32_t colour, int kind, const char* partner = nullptr);
// The same line in both chat lists (messages 1 and 19).
void WriteChatLineBoth(const std::string& text, uint32_t colour, int kind, const char* partner = nullptr);
// The text with its forbidden words masked; other texts unchanged.
void MaskForbiddenWords(std::string& text);
// The line goes to the chat log while chat auto-save is on.
void LogChatLine(const std::string& text);

// The player's own pet reacts to a situation: the game mode sends its talk (the key from
// pet type, situation and hunger level) and then its emotion (hunger and intimacy levels).
void PetReacts(CGameMode& mode, int situation);

// The player actor of the game mode's world; null outside a world.
CGameActor* GetPlayerActor(CGameMode& mode);
// A launcher effect on the actor at its own place, through the skill-effect host when one
// is installed; nothing without an actor.
void LaunchEffectOnActor(CGameActor* actor, int effectId);
