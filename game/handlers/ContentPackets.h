#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CGameMode;
class CPacketDispatch;
class PacketReader;
struct ONGOING_QUEST_INFO;

// The mail, achievement, roulette, captcha, cash shop, quest and test-dump packets, each
// family installed by its own function; InstallContentPackets installs them all.
void InstallContentPackets(CPacketDispatch& dispatch);
void InstallMailPackets(CPacketDispatch& dispatch);
void InstallAchievementPackets(CPacketDispatch& dispatch);
void InstallRoulettePackets(CPacketDispatch& dispatch);
void InstallCaptchaPackets(CPacketDispatch& dispatch);
void InstallCashShopPackets(CPacketDispatch& dispatch);
void InstallQuestPackets(CPacketDispatch& dispatch);
void InstallTestDumpPackets(CPacketDispatch& dispatch);

// The letters in the mail store, the letter being read and the composer's answers.
namespace mail_packets
{
void RecvMailList(const PacketReader& p);                  // 0x0AC2
void RecvMailBoxList(const PacketReader& p, bool refresh); // 0x09F0, 0x0A7D (refresh)
void RecvMailContents(const PacketReader& p);              // 0x0B63
void RecvMailReadAck(const PacketReader& p);               // 0x09F6
void RecvMailDeleteResult(const PacketReader& p);          // 0x0B99
void RecvMailResult();                                     // 0x0AC3
void RecvMailComposeResult(const PacketReader& p);         // 0x0A12
void RecvMailReceiver(int charId, int job, int level, const std::string& name); // 0x0A51
void RecvMailAttachAdd(const PacketReader& p, bool newForm); // 0x0A05, 0x0B3F (new form)
void RecvMailAttachRemove(const PacketReader& p);          // 0x0A07
void RecvMailSendResult(CGameMode& mode, int result);      // 0x09ED
void RecvMailTakeResult(const PacketReader& p, bool items); // 0x09F4 (items), 0x09F2
} // namespace mail_packets

// The achievement list, one achievement's change and the reward answer.
namespace achievement_packets
{
void RecvAchievementData(const PacketReader& p);      // 0x0A23
void RecvAchievementChange(const PacketReader& p);    // 0x0A24
void RecvAchievementRewardAck(int result, int achievementId); // 0x0A26
} // namespace achievement_packets

// The roulette board, its prizes, a spin's result and the answer to closing.
namespace roulette_packets
{
void RecvRouletteInfo(const PacketReader& p);   // 0x0A1A
void RecvRouletteState(const PacketReader& p);  // 0x0A1C
void RecvRouletteSpin(const PacketReader& p);   // 0x0A20
void RecvRouletteResult(int result);            // 0x0A1E
} // namespace roulette_packets

// The macro detector's picture, the captcha registration, its preview and the reporter.
namespace captcha_packets
{
void RecvMacroDetector(int length, const uint8_t key[4]);                         // 0x0A58
void RecvMacroDetector2(const uint8_t key[4], const uint8_t* chunk, size_t size); // 0x0A59
void RecvMacroDetectorResult(CGameMode& mode, int result);                        // 0x0A5D
void RecvCaptchaRegister(const uint8_t key[4], int result);                       // 0x0A53
void RecvCaptchaRegisterResult();                                                 // 0x0A55
void RecvCaptchaPreview(int result, int length, const uint8_t key[4]);            // 0x0A6A
void RecvCaptchaPreview2(const uint8_t key[4], const uint8_t* chunk, size_t size); // 0x0A6B
void RecvMacroReporter(const PacketReader& p);                                    // 0x0A6D
} // namespace captcha_packets

// The cash shop's list, balances and purchase results, the random boxes, the styling
// shop and the attendance check.
namespace cashshop_packets
{
void RecvCashShopList2(const PacketReader& p);           // 0x0B4D
void RecvRandomBoxOpen(int value);                       // 0x0AB7
void RecvRandomBoxResult(int result);                    // 0x0A50
void RecvStylingShopResult(int result);                  // 0x0A47
void RecvAttendanceResult(int result, int value);        // 0x0AF0
void RecvCashShopOpen(int first, int second);            // 0x0845, 0x0A2B
void RecvCashShopBalances(int first, int second);        // 0x08D3
void RecvCashShopResult(int result, int first, int second); // 0x0849
} // namespace cashshop_packets

// Quests taken on, in the two record forms, the counts of their hunting objectives and
// quests ended.
namespace quest_packets
{
void RecvQuestList(const PacketReader& p, bool wideObjectiveId); // 0x09F8, 0x0AFF (wide)
void RecvQuestHuntProgress(CGameMode& mode, const PacketReader& p, bool secondKey); // 0x0AFE (second key), 0x09FA
// Counts by monster id (0x08FE): record i searches the quest's objectives from slot i on.
void RecvQuestHuntUpdate(const PacketReader& p);
// A quest ended (0x02B4): it leaves the quest data, with a chat line naming it.
void RecvQuestEnded(const PacketReader& p);
// The quest display window redraws and the quest window shows the new counts.
void RefreshHuntCounts();
// The quest display window refreshes and the quest window rebuilds its view.
void RefreshQuestWindows();
// "%s [ %s ]" with message 2030 when the count is complete, else "%s [ %d / %d ]".
std::string MakeQuestHuntLine(const ONGOING_QUEST_INFO& info, int objective);
} // namespace quest_packets

// Reports of opening an item box or a package many times, written beside the program.
namespace testdump_packets
{
void RecvItemBoxTestDump(const PacketReader& p);    // 0x0BB3
void RecvPackageItemTestDump(const PacketReader& p); // 0x0A31
// An item name made into a plain file name part: no folder, drive or parent parts, no
// characters a file name cannot hold.
std::string PlainFileNamePart(const std::string& name);
// Dumps written in this run, and the most one run writes.
extern int g_dumpsWritten;
inline constexpr int kMaxDumpsPerRun = 32;
} // namespace testdump_packets
