// The quest packets: quests taken on in two record forms, entered into the quest manager,
// and the counts of their hunting objectives with the chat lines and the notice balloon.
#include "app/net/PacketReader.h"
#include "data/quest/CRenewQuestMgr.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/Clock.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace QuestPackets
{

constexpr size_t kQuestsAt = 8;
constexpr size_t kQuestRecordSize = 15;
constexpr int kHuntChatText = 1610;
constexpr int kHuntCompleteText = 2030;
constexpr uint32_t kHuntChatColour = 0x00FFFF;
constexpr int kHuntChatKind = 18;
constexpr int kQuestEndedText = 1611;
// The hunt counts by monster: 12-byte records from offset 4.
constexpr size_t kHuntUpdateAt = 4;
constexpr size_t kHuntUpdateSize = 12;
// The notice balloon is set back so that it shows for its last five seconds.
constexpr uint32_t kBalloonHeadStartMs = 15000;

// Where an objective's fields lie in the two record forms.
struct ObjectiveForm
{
    size_t size;
    bool wideId;
    size_t flags, targetId, minLevel, maxLevel, current, required, name;
};
constexpr ObjectiveForm kObjectiveNarrow{44, false, 4, 8, 12, 14, 16, 18, 20};
constexpr ObjectiveForm kObjectiveWide{48, true, 8, 12, 16, 18, 20, 22, 24};

void ReadObjective(const PacketReader& p, size_t at, const ObjectiveForm& form, ONGOING_QUEST_INFO::Objective& o)
{
    // The narrow form's 32-bit id is widened with its sign.
    o.SetObjectiveId(form.wideId ? static_cast<int64_t>(static_cast<uint64_t>(p.U32(at)) |
                                                        (static_cast<uint64_t>(p.U32(at + 4)) << 32))
                                 : static_cast<int64_t>(p.I32(at)));
    o.conditionFlags = p.I32(at + form.flags);
    o.targetId = p.I32(at + form.targetId);
    o.minLevel = p.I16(at + form.minLevel);
    o.maxLevel = p.I16(at + form.maxLevel);
    o.currentCount = p.I16(at + form.current);
    o.requiredCount = p.I16(at + form.required);
    o.targetName = QuestTargetName(static_cast<uint32_t>(o.targetId), p.Text(at + form.name, 24));
}

// The end date in local time; hour and minute only for a real end time.
void SetEndDate(ONGOING_QUEST_INFO& entry, int32_t endTime)
{
    const int64_t seconds = endTime > 0 ? endTime : 0;
    std::tm local{};
    if (!NSystemTime::ToLocal(seconds, local))
        return;
    entry.endYear = static_cast<int16_t>(local.tm_year + 1900);
    entry.endMonth = static_cast<int16_t>(local.tm_mon + 1);
    entry.endDay = static_cast<int16_t>(local.tm_mday);
    entry.endHour = static_cast<int16_t>(seconds != 0 ? local.tm_hour : 0);
    entry.endMinute = static_cast<int16_t>(seconds != 0 ? local.tm_min : 0);
}

std::string TargetText(const ONGOING_QUEST_INFO::Objective& o, bool byConditionId)
{
    const bool byConditions = byConditionId ? o.targetId == ONGOING_QUEST_INFO::kConditionTarget : o.targetName.empty();
    return byConditions ? g_renewQuestMgr.MakeConditionText(o.conditionFlags, o.minLevel, o.maxLevel) : o.targetName;
}

void ShowQuestNoticeBalloon(CGameMode& mode, const std::vector<std::string>& lines)
{
    mode.m_noticeBalloonTime = platform::Clock::Milliseconds() - kBalloonHeadStartMs;
    if (g_contentPacketHooks.showQuestNoticeBalloon)
        mode.m_noticeBalloon = g_contentPacketHooks.showQuestNoticeBalloon(mode.m_noticeBalloon, lines);
}

} // namespace QuestPackets

namespace quest_packets
{

void RefreshQuestWindows()
{
    if (UIWindow* display = g_windowMgr.GetWindow(WID_QUEST_DISPLAY))
        display->Invalidate();
    // The quest window rebuilds its active and inactive lists (mode 1); the recommended
    // list comes from the scripts and stays as it was.
    if (UIWindow* quests = g_windowMgr.GetWindow(WID_RENEW_QUEST))
        quests->SendMsg(nullptr, 23, 1);
}

std::string MakeQuestHuntLine(const ONGOING_QUEST_INFO& info, int objective)
{
    const ONGOING_QUEST_INFO::Objective& o = info.objectives[static_cast<size_t>(objective)];
    const std::string target = QuestPackets::TargetText(o, false);
    if (o.currentCount == o.requiredCount)
        return target + " [ " + MsgStr(QuestPackets::kHuntCompleteText) + " ]";
    return target + " [ " + std::to_string(o.currentCount) + " / " + std::to_string(o.requiredCount) + " ]";
}

void RecvQuestList(const PacketReader& p, bool wideObjectiveId)
{
    using namespace QuestPackets;
    const ObjectiveForm& form = wideObjectiveId ? kObjectiveWide : kObjectiveNarrow;
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const int32_t count = p.I32(4);
    size_t at = kQuestsAt;
    // Every record lies whole inside the packet, its objectives too; a short or broken
    // record ends the list.
    for (int32_t i = 0; i < count; ++i)
    {
        if (at > length || length - at < kQuestRecordSize)
            break;
        const int objectives = p.I16(at + 13);
        if (objectives < 0 || static_cast<size_t>(objectives) * form.size > length - at - kQuestRecordSize)
            break;
        const uint32_t questId = p.U32(at);
        const int flag = static_cast<int>(p.U8(at + 4));
        const size_t next = at + kQuestRecordSize + static_cast<size_t>(objectives) * form.size;
        if (g_renewQuestMgr.SetQuestFlag(questId, flag))
        {
            at = next;
            continue;
        }
        ONGOING_QUEST_INFO entry;
        entry.questFlag = static_cast<uint8_t>(flag);
        SetEndDate(entry, p.I32(at + 9));
        // An entry has three slots: further objectives are read past.
        const int kept = std::min(objectives, ONGOING_QUEST_INFO::kObjectiveSlots);
        entry.objectiveCount = static_cast<int8_t>(kept);
        for (int j = 0; j < kept; ++j)
            ReadObjective(p, at + kQuestRecordSize + static_cast<size_t>(j) * form.size, form,
                          entry.objectives[static_cast<size_t>(j)]);
        g_renewQuestMgr.QueryOngoingQuestInfo(questId, entry);
        at = next;
    }
    RefreshQuestWindows();
}

// The quest display and the quest list take counts that changed.
void RefreshHuntCounts()
{
    if (UIWindow* display = g_windowMgr.GetWindow(WID_QUEST_DISPLAY))
        display->Invalidate();
    if (UIWindow* quests = g_windowMgr.GetWindow(WID_RENEW_QUEST))
        quests->SendMsg(nullptr, 171, 0, 1);
}

void RecvQuestHuntProgress(CGameMode& mode, const PacketReader& p, bool secondKey)
{
    using namespace QuestPackets;
    const size_t recordSize = secondKey ? 16 : 12;
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const size_t count = length < 6 ? 0 : (length - 6) / recordSize;
    std::vector<std::string> lines;
    for (size_t i = 0; i < count; ++i)
    {
        const size_t at = 6 + i * recordSize;
        const int questId = p.I32(at);
        const int32_t key1 = p.I32(at + 4);
        const int32_t key2 = secondKey ? p.I32(at + 8) : 0;
        const size_t countsAt = secondKey ? at + 12 : at + 8;
        const ONGOING_QUEST_INFO& known = g_renewQuestMgr.GetOngoingQuestInfo(questId);
        if (known.title.empty())
            continue;
        ONGOING_QUEST_INFO copy = known;
        const auto match = std::find_if(copy.objectives.begin(), copy.objectives.end(),
                                        [&](const ONGOING_QUEST_INFO::Objective& o) {
                                            return o.key1 == key1 && o.key2 == key2;
                                        });
        if (match == copy.objectives.end())
            continue;
        match->requiredCount = p.I16(countsAt);
        match->currentCount = p.I16(countsAt + 2);
        lines.push_back(MakeQuestHuntLine(copy, static_cast<int>(match - copy.objectives.begin())));
        const std::string line =
            FormatMsgText(MsgStr(kHuntChatText), {copy.title, TargetText(*match, true), std::to_string(match->currentCount),
                                                  std::to_string(match->requiredCount)});
        WriteChatLine(line, kHuntChatColour, kHuntChatKind);
        g_renewQuestMgr.SetOngoingQuestInfo(questId, copy);
    }
    if (!lines.empty())
        ShowQuestNoticeBalloon(mode, lines);
    RefreshHuntCounts();
}

void RecvQuestHuntUpdate(const PacketReader& p)
{
    using namespace QuestPackets;
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    const size_t count = length < kHuntUpdateAt ? 0 : (length - kHuntUpdateAt) / kHuntUpdateSize;
    for (size_t i = 0; i < count; ++i)
    {
        const size_t at = kHuntUpdateAt + i * kHuntUpdateSize;
        const int questId = p.I32(at);
        const ONGOING_QUEST_INFO& known = g_renewQuestMgr.GetOngoingQuestInfo(questId);
        if (known.title.empty())
            continue;
        // The record's place in the packet is where the search of the quest's objectives
        // starts: records from the fourth on update nothing.
        ONGOING_QUEST_INFO copy = known;
        for (size_t slot = i; slot < copy.objectives.size(); ++slot)
        {
            ONGOING_QUEST_INFO::Objective& o = copy.objectives[slot];
            if (static_cast<uint32_t>(o.targetId) != p.U32(at + 4))
                continue;
            o.requiredCount = p.I16(at + 8);
            o.currentCount = p.I16(at + 10);
            g_renewQuestMgr.SetOngoingQuestInfo(questId, copy);
            break;
        }
    }
    RefreshHuntCounts();
}

void RecvQuestEnded(const PacketReader& p)
{
    using namespace QuestPackets;
    const int questId = p.I32(2);
    const std::string title = g_renewQuestMgr.GetOngoingQuestInfo(questId).title;
    g_renewQuestMgr.RemoveOngoingQuest(questId);
    RefreshQuestWindows();
    WriteChatLine(FormatMsgText(MsgStr(kQuestEndedText), {title}), kHuntChatColour, kHuntChatKind);
}

} // namespace quest_packets

void InstallQuestPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    using namespace quest_packets;
    d.SetHandler(0x09F8, [](CGameMode&, P p) { RecvQuestList(p, false); });
    d.SetHandler(0x0AFF, [](CGameMode&, P p) { RecvQuestList(p, true); });
    d.SetHandler(0x0AFE, [](CGameMode& m, P p) { RecvQuestHuntProgress(m, p, true); });
    d.SetHandler(0x09FA, [](CGameMode& m, P p) { RecvQuestHuntProgress(m, p, false); });
    d.SetHandler(0x08FE, [](CGameMode&, P p) { RecvQuestHuntUpdate(p); });
    d.SetHandler(0x02B4, [](CGameMode&, P p) { RecvQuestEnded(p); });
}
