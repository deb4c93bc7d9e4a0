#include "tools/localserver/LocalServers.h"

#include "app/login/CSecondPwdRandom.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "tests/support/RecordWriters.h"
#include "tools/localserver/RequestLog.h"
#include "tools/localserver/SampleCharacters.h"
#include "tools/localserver/SampleEntryQueue.h"
#include "tools/localserver/SampleReputation.h"
#include "tools/localserver/SampleGuild.h"
#include "tools/localserver/SampleLookAlike.h"
#include "tools/localserver/SampleParty.h"
#include "tools/sampledata/SampleData.h"
#include "tools/sampledata/SampleMap.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

LocalServers::LocalServers(std::string keypadCode)
    : m_keypadCode(std::move(keypadCode)), m_walkers{{kGuideId, kStartX + 3, kStartY - 3, kStartX + 3, kGuideJob, 6, "Guide"},
                MonsterAtHome()}
{
    m_accounts.accountId = 2000001;
    m_accounts.signInAccount = kDemoAccount;
    m_accounts.signInPassword = kDemoPassword;
    // The sample's service logs in with the password's digest over a key the account
    // server hands out.
    m_accounts.password = kDemoPassword;
    m_accounts.webToken = kWebToken;
    // The demo account's social network account is connected: its posts go to the local
    // web service.
    m_accounts.socialSignIn = 1;
    m_chars.accountId = m_accounts.accountId;
    const std::string map = std::string(SampleMap::kName) + ".gat";
    m_chars.mapName = map;
    m_chars.characters = StartCharacters(map);
    // Characters made later join the list without moving it: the map server reads the
    // first one from its own thread.
    m_chars.characters.reserve(SampleCharacters::kSlots);
    m_map.x = kStartX;
    m_map.y = kStartY;
    m_map.direction = 4;
}

std::vector<CHARACTER_INFO2> LocalServers::StartCharacters(const std::string& mapName)
{
    CHARACTER_INFO2 first = ScriptedCharServer::Character(150001, "Aster", 0, mapName.c_str());
    first.job = 0;
    first.baseLevel = 12;
    first.jobLevel = 7;
    first.sex = 1;
    CHARACTER_INFO2 second = ScriptedCharServer::Character(150002, "Brindle", 1, mapName.c_str());
    second.job = 1;
    second.baseLevel = 34;
    second.jobLevel = 21;
    second.sex = 0;
    // The character selection shows the values the map entry gives (the map server keeps
    // one set of them for whoever enters).
    const CHARACTER_INFO2 values = MapEntryValues();
    for (CHARACTER_INFO2* c : {&first, &second})
    {
        c->hp = values.hp;
        c->maxHp = values.maxHp;
        c->sp = values.sp;
        c->maxSp = values.maxSp;
        std::copy(std::begin(values.stats), std::end(values.stats), std::begin(c->stats));
        c->money = values.money;
    }
    return {first, second};
}

CHARACTER_INFO2 LocalServers::MapEntryValues()
{
    CHARACTER_INFO2 values;
    values.hp = kHp;
    values.maxHp = kMaxHp;
    values.sp = kSp;
    values.maxSp = kMaxSp;
    for (size_t i = 0; i < std::size(values.stats); ++i)
        values.stats[i] = SampleStatus::kStartValues[i].first;
    values.money = GuideShop::kStartMoney;
    return values;
}

bool LocalServers::Kept::operator==(const Kept& other) const
{
    if (money != other.money || bag != other.bag || characters.size() != other.characters.size())
        return false;
    for (size_t i = 0; i < characters.size(); ++i)
    {
        uint8_t a[CHARACTER_INFO2::kSize], b[CHARACTER_INFO2::kSize];
        fixtures::WriteCharacterRecord(characters[i], a);
        fixtures::WriteCharacterRecord(other.characters[i], b);
        if (std::memcmp(a, b, sizeof a) != 0)
            return false;
    }
    return true;
}

LocalServers::Kept LocalServers::Keep()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return {m_chars.characters, m_shop.Money(), m_shop.Stacks()};
}

void LocalServers::Restore(const Kept& kept)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_chars.characters.assign(kept.characters.begin(),
                              kept.characters.begin() +
                                  static_cast<std::ptrdiff_t>(std::min<size_t>(kept.characters.size(), SampleCharacters::kSlots)));
    m_shop.Restore(kept.money, kept.bag);
}

bool LocalServers::Listening() const
{
    return m_accounts.signIn.IsListening() && m_accounts.account.IsListening() && m_chars.server.IsListening() &&
           m_map.server.IsListening();
}

uint32_t LocalServers::ServerTick() const
{
    const auto elapsed = std::chrono::steady_clock::now() - m_started;
    return m_map.serverTick + static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::vector<uint8_t> LocalServers::MoveField(int fromX, int fromY, int toX, int toY)
{
    const auto x0 = static_cast<uint32_t>(fromX), y0 = static_cast<uint32_t>(fromY);
    const auto x1 = static_cast<uint32_t>(toX), y1 = static_cast<uint32_t>(toY);
    return {static_cast<uint8_t>(x0 >> 2),
            static_cast<uint8_t>(((x0 & 3) << 6) | ((y0 >> 4) & 0x3F)),
            static_cast<uint8_t>(((y0 & 15) << 4) | ((x1 >> 6) & 15)),
            static_cast<uint8_t>(((x1 & 63) << 2) | ((y1 >> 8) & 3)),
            static_cast<uint8_t>(y1),
            0x88};
}

std::vector<uint8_t> LocalServers::StandingEntry(const Walker& w)
{
    // 0x0858, the standing entry with an object type and a name, which the client reads
    // for every kind of actor.
    const auto x = static_cast<uint32_t>(w.x), y = static_cast<uint32_t>(w.y);
    PacketWriter p(0x0858);
    p.LengthField().U8(w.type).U32(w.id);
    p.U16(150).U16(0).U16(0).U32(0);               // speed, two states, option
    p.U16(static_cast<uint32_t>(w.job)).U16(0);    // job, head
    p.U32(0).U32(0);                               // weapon, shield
    p.Zero(2 + 2 + 2 + 2 + 2 + 2 + 2);             // three headgears, three looks, robe
    p.U32(0).U16(0).U16(0).U32(0);                 // guild, emblem, extra word, effect bits
    p.U8(0).U8(0);                                 // extra byte, sex
    p.U8(x >> 2).U8(((x & 3) << 6) | ((y >> 4) & 0x3F)).U8(((y & 15) << 4) | 4);
    p.U8(0).U8(0);                                 // size bytes
    p.U16(0).U16(0);                               // view id, player-only value
    p.Text(w.name, std::strlen(w.name));
    return p.Done();
}

LocalServers::Walker LocalServers::MonsterAtHome()
{
    return {kPufflingId, kStartX - 6, kStartY + 4, kStartX - 6, kPufflingJob, 5, "Puffling"};
}

std::vector<std::vector<uint8_t>> LocalServers::MonsterBack()
{
    return {PacketWriter(0x0080).U32(kPufflingId).U8(0).Done(), StandingEntry(MonsterAtHome())};
}

std::vector<uint8_t> LocalServers::ChatEcho(const std::vector<uint8_t>& request)
{
    // The text runs from offset 4 to the end; a closing zero the client sent is dropped.
    if (request.size() <= 4)
        return {};
    size_t end = request.size();
    while (end > 4 && request[end - 1] == 0)
        --end;
    const size_t length = std::min(end - 4, kChatEchoLimit);
    if (length == 0)
        return {};
    return PacketWriter(0x008E).LengthField().Bytes(request.data() + 4, length).Done();
}

namespace
{

// The line of a chat request: the client sends "name : line", and the line is what follows
// the last separator.
std::string ChatLineText(const std::vector<uint8_t>& request)
{
    if (request.size() <= 4)
        return {};
    std::string text(request.begin() + 4, request.end());
    text = text.substr(0, text.find('\0'));
    const size_t said = text.rfind(" : ");
    return said == std::string::npos ? text : text.substr(said + 3);
}

// The numbers of a chat line "<word> <n> [<n> ...]", each at most five digits and one
// space apart, at most maxCount of them; none for any other line.
std::vector<int> ChatLineNumbers(const std::vector<uint8_t>& request, const std::string& word, size_t maxCount)
{
    const std::string line = ChatLineText(request);
    const std::string prefix = word + " ";
    if (line.compare(0, prefix.size(), prefix) != 0)
        return {};
    std::vector<int> numbers;
    size_t at = prefix.size();
    while (at <= line.size())
    {
        const size_t end = std::min(line.find(' ', at), line.size());
        const std::string digits = line.substr(at, end - at);
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos ||
            numbers.size() == maxCount)
            return {};
        numbers.push_back(std::stoi(digits));
        at = end + 1;
    }
    return numbers;
}

// The number of a chat line "<word> <number>" (after the speaker's "name : "), at most
// five digits; -1 for any other line.
int ChatLineNumber(const std::vector<uint8_t>& request, const std::string& word)
{
    const std::vector<int> numbers = ChatLineNumbers(request, word, 1);
    return numbers.empty() ? -1 : numbers[0];
}

} // namespace

std::vector<std::vector<uint8_t>> LocalServers::ChatMarketPackets(const std::vector<uint8_t>& request, int cellX,
                                                                   int cellY)
{
    switch (ChatLineNumber(request, "market"))
    {
    case 0: return {SampleVendor::LeavePacket(), SampleVendor::BuyerLeavePacket()};
    case 1:
        return {StandingEntry({SampleVendor::kVendorId, cellX - 3, cellY + 3, cellX - 3, SampleVendor::kJob, 6,
                               SampleVendor::kName}),
                SampleVendor::TitlePacket(SampleVendor::kVendorId, SampleVendor::kTitle)};
    case 2:
        return {StandingEntry({SampleVendor::kBuyerId, cellX + 3, cellY + 3, cellX + 3, SampleVendor::kJob, 6,
                               SampleVendor::kBuyerName}),
                SampleVendor::BuyerTitlePacket()};
    default: return {};
    }
}

std::vector<int> LocalServers::ChatEffectIds(const std::vector<uint8_t>& request)
{
    std::vector<int> ids = ChatLineNumbers(request, "effect", 4);
    for (const int id : ids)
        if (id > 60000)
            return {};
    return ids;
}
std::vector<std::vector<uint8_t>> LocalServers::ChatStatusPackets(const std::vector<uint8_t>& request,
                                                                   uint32_t accountId)
{
    // "status" switches the statuses on, "unstatus" off again.
    std::vector<int> ids = ChatLineNumbers(request, "status", 4);
    const bool on = !ids.empty();
    if (!on)
        ids = ChatLineNumbers(request, "unstatus", 4);
    std::vector<std::vector<uint8_t>> packets;
    for (const int id : ids)
    {
        if (id < 1 || id > 32767)
            return {};
        // 0x0196: the status, the player, on or off.
        packets.push_back(PacketWriter(0x0196).U16(static_cast<uint32_t>(id)).U32(accountId).U8(on ? 1 : 0).Done());
    }
    return packets;
}

int LocalServers::ChatCooldownSeconds(const std::vector<uint8_t>& request)
{
    const int seconds = ChatLineNumber(request, "cooldown");
    return seconds >= 1 && seconds <= 3600 ? seconds : -1;
}

std::vector<uint8_t> LocalServers::ChatSpheresPacket(const std::vector<uint8_t>& request, uint32_t accountId)
{
    const int value = ChatLineNumber(request, "spheres");
    const int kind = value / 100;
    const int count = value % 100;
    if (value < 0 || kind < 1 || kind > 5 || count > 10)
        return {};
    // 0x08CF: the actor, the kind of its spheres and their number.
    return PacketWriter(0x08CF)
        .U32(accountId)
        .U16(static_cast<uint32_t>(kind))
        .U16(static_cast<uint32_t>(count))
        .Done();
}

std::vector<std::vector<uint8_t>> LocalServers::ChatNoticePackets(const std::vector<uint8_t>& request)
{
    if (const int item = ChatLineNumber(request, "book"); item > 0)
        return {PacketWriter(0x0294).U32(static_cast<uint32_t>(item)).U32(1).Done()};
    if (const int level = ChatLineNumber(request, "level"); level >= 1 && level <= 999)
        return {PacketWriter(0x00B1).U16(kBaseLevelParam).U32(static_cast<uint32_t>(level)).Done(),
                PacketWriter(0x00B1).U16(kJobLevelParam).U32(static_cast<uint32_t>(level)).Done()};
    if (const int kind = ChatLineNumber(request, "drop"); kind >= 0 && kind <= 9)
    {
        // 0x0ADD: one berry two cells left of the start cell, shown with the drop effect of
        // the kind (1..5 a coloured glow; any other none).
        PacketWriter p(0x0ADD);
        p.U32(kDroppedId).U32(kBerryItem).U16(0).U8(1);
        p.U16(static_cast<uint32_t>(kDroppedX)).U16(static_cast<uint32_t>(kDroppedY)).U8(8).U8(8);
        p.U16(1).U8(1).U16(static_cast<uint32_t>(kind));
        return {p.Done()};
    }
    if (const int quest = ChatLineNumber(request, "quest"); quest > 0)
    {
        // The quest, active, no start or end time, no targets; the three target entries
        // stay empty.
        PacketWriter p(0x09F9);
        p.U32(static_cast<uint32_t>(quest)).U8(1).U32(0).U32(0).U16(0);
        p.Zero(kQuestPacketSize - 17);
        return {p.Done()};
    }
    return {};
}

std::vector<uint8_t> LocalServers::KeypadAnswer(const std::vector<uint8_t>& request, const std::string& code,
                                                uint32_t seed, uint32_t accountId)
{
    const auto order =
        CSecondPwdRandom::ShuffleDigits(seed, SampleData::kKeypadMultiplier, SampleData::kKeypadAddend);
    bool right = request.size() >= 10 && code.size() == 4;
    for (size_t i = 0; right && i < 4; ++i)
    {
        const int slot = request[6 + i] - '0';
        right = slot >= 0 && slot <= 9 && order[static_cast<size_t>(slot)] == code[i] - '0';
    }
    return PacketWriter(0x08B9).U32(seed).U32(accountId).U16(right ? 0 : 8).Done();
}

std::vector<std::vector<uint8_t>> LocalServers::TradePackets(const std::vector<uint8_t>& request)
{
    if (request.size() < 2)
        return {};
    const PacketReader r(request);
    switch (r.U16(0))
    {
    case 0x00F3:
        if (const int level = ChatLineNumber(request, "trade"); level >= 1 && level <= 999)
            return {PacketWriter(0x01F5).U8(3).U32(kTradePartnerNumber).U16(static_cast<uint32_t>(level)).Done()};
        return {};
    case 0x00E8:
        if (request.size() < 8)
            return {};
        return {PacketWriter(0x00EA).U16(r.U16(2)).U8(0).Done()};
    case 0x00EB:
        return {PacketWriter(0x00EC).U8(0).Done(), PacketWriter(0x00EC).U8(1).Done()};
    case 0x00EF:
        return {PacketWriter(0x00F0).U8(0).Done()};
    case 0x00ED:
        return {PacketWriter(0x00EE).Done()};
    default:
        return {};
    }
}

namespace
{

// 0x011A: the skill, its level, the target, the source and success; the player uses the
// skill on itself.
std::vector<uint8_t> SelfSkillPacket(int skill, int level, uint32_t accountId)
{
    return PacketWriter(0x011A)
        .U16(static_cast<uint32_t>(skill))
        .U16(static_cast<uint32_t>(level))
        .U32(accountId)
        .U32(accountId)
        .U8(1)
        .Done();
}

} // namespace

std::vector<uint8_t> LocalServers::ChatCarrotsPacket(const std::vector<uint8_t>& request, uint32_t accountId)
{
    const int level = ChatLineNumber(request, "carrots");
    if (level < 1 || level > 5)
        return {};
    return SelfSkillPacket(kCarrotSkill, level, accountId);
}

std::vector<uint8_t> LocalServers::ChatSkillPacket(const std::vector<uint8_t>& request, uint32_t accountId)
{
    const std::vector<int> numbers = ChatLineNumbers(request, "skill", 2);
    if (numbers.empty())
        return {};
    const int skill = numbers[0];
    const int level = numbers.size() > 1 ? numbers[1] : 1;
    if (skill < 1 || skill > 0xFFFF || level < 1 || level > 0xFFFF)
        return {};
    return SelfSkillPacket(skill, level, accountId);
}

std::vector<uint8_t> LocalServers::ChatBoxPacket(const std::vector<uint8_t>& request)
{
    // 0x0A4E opens the Voriza box, 0x0AB4 the upgrade box, each with its box item; 0x0A02
    // the dress room.
    switch (ChatLineNumber(request, "box"))
    {
    case 1: return PacketWriter(0x0A4E).U32(kVorizaBoxItem).Done();
    case 2: return PacketWriter(0x0AB4).U32(kVorizaUpgradeBoxItem).Done();
    case 3: return PacketWriter(0x0A02).U16(0).Done();
    default: return {};
    }
}

int LocalServers::ChatTameResult(const std::vector<uint8_t>& request)
{
    switch (ChatLineNumber(request, "tame"))
    {
    case 1: return 1;
    case 2: return 0;
    default: return -1;
    }
}

int LocalServers::ChatRefineLine(const std::vector<uint8_t>& request)
{
    if (ChatLineNumber(request, "refine") == 1)
        return 1;
    if (ChatLineNumber(request, "grade") == 1)
        return 2;
    return ChatLineNumber(request, "enchant") == 1 ? 3 : 0;
}

std::vector<std::vector<uint8_t>> LocalServers::ChatCaptchaPackets(const std::vector<uint8_t>& request, int cellX,
                                                                  int cellY)
{
    std::vector<std::vector<uint8_t>> packets;
    if (ChatLineNumber(request, "captcha") == 1)
        packets.push_back(SampleCaptcha::OpenRegister());
    if (ChatLineNumber(request, "report") == 1)
    {
        for (const SampleCaptcha::Suspect& suspect : SampleCaptcha::kSuspects)
            packets.push_back(StandingEntry({suspect.id, cellX + suspect.dx, cellY + suspect.dy, cellX + suspect.dx,
                                             suspect.job, 0, suspect.name}));
        for (std::vector<uint8_t>& packet : SampleCaptcha::OpenReporter())
            packets.push_back(std::move(packet));
    }
    return packets;
}

std::vector<std::vector<uint8_t>> LocalServers::ChatCompanionPackets(const std::vector<uint8_t>& request, int cellX,
                                                                    int cellY)
{
    const int coins = ChatLineNumber(request, "coins");
    const int souls = ChatLineNumber(request, "souls");
    const bool coinLine = coins >= 0 && coins <= 10;
    if (!coinLine && (souls < 0 || souls > 25))
        return {};
    const auto job = static_cast<int16_t>(coinLine ? kCoinJob : kSoulJob);
    const Walker companion{kCompanionId, cellX + 2, cellY, cellX + 2, job, 0, "Corin"};
    // The companion leaves the view first, so that it comes back with the job of this line.
    std::vector<std::vector<uint8_t>> packets{PacketWriter(0x0080).U32(kCompanionId).U8(0).Done(),
                                              StandingEntry(companion)};
    // 0x01D0 and 0x0B73: the actor and its count.
    const auto count = static_cast<uint32_t>(coinLine ? coins : souls);
    const auto id = static_cast<uint16_t>(coinLine ? 0x01D0 : 0x0B73);
    packets.push_back(PacketWriter(id).U32(kCompanionId).U16(count).Done());
    return packets;
}

std::vector<uint8_t> LocalServers::ChatCastPacket(const std::vector<uint8_t>& request, uint32_t accountId, int cellX,
                                                  int cellY)
{
    const int seconds = ChatLineNumber(request, "cast");
    if (seconds < 1 || seconds > 60)
        return {};
    // 0x013E: the caster, no target, the cell, the skill, no element, the cast time.
    return PacketWriter(0x013E)
        .U32(accountId)
        .U32(0)
        .U16(static_cast<uint32_t>(cellX))
        .U16(static_cast<uint32_t>(cellY))
        .U16(kConeSkill)
        .U32(0)
        .U32(static_cast<uint32_t>(seconds) * 1000)
        .Done();
}

std::vector<std::vector<uint8_t>> LocalServers::CooldownPackets(uint32_t accountId, int seconds)
{
    const uint32_t ms = static_cast<uint32_t>(seconds) * 1000;
    // 0x0B32: the skill learned (id, type, level, SP, range, upgradable, level again).
    PacketWriter skills(0x0B32);
    skills.LengthField().U16(kCooldownSkill).U32(1).U16(kCooldownSkillLevel).U16(10).U16(9).U8(0).U16(
        kCooldownSkillLevel);
    // 0x0B20: bar 0, not turned, the skill in its first slot and the rest empty.
    PacketWriter bar(0x0B20);
    bar.U8(0).U16(0).U8(1).U32(kCooldownSkill).U16(kCooldownSkillLevel).Zero(7 * 35 + 7 * 2);
    // 0x0A3A: the skill's cooldown (time left, whole time).
    PacketWriter cooldown(0x0A3A);
    cooldown.U16(kCooldownSkill).U32(ms).U32(ms);
    // 0x0983: the timed status on the player (status, player, on, whole time, time left,
    // three values).
    PacketWriter status(0x0983);
    status.U16(kCooldownStatus).U32(accountId).U8(1).U32(ms).U32(ms).U32(0).U32(0).U32(0);
    return {skills.Done(), bar.Done(), cooldown.Done(), status.Done()};
}

std::vector<uint8_t> LocalServers::QuestList()
{
    // 0x09F8: the census, active, no start or end time, one objective (id, no conditions,
    // the monster, no level bounds, the counts and the monster's name); then the two
    // quests put aside, inactive and without objectives.
    PacketWriter p(0x09F8);
    p.LengthField().U32(1 + static_cast<uint32_t>(std::size(kSampleInactiveQuests)));
    p.U32(kSampleQuest).U8(1).U32(0).U32(0).U16(1);
    p.U32(kSampleQuestObjective).U32(0).U32(static_cast<uint32_t>(kPufflingJob)).U16(0).U16(0);
    p.U16(kSampleQuestDone).U16(kSampleQuestGoal).Text(kSampleQuestTarget, 24);
    for (const uint32_t quest : kSampleInactiveQuests)
        p.U32(quest).U8(0).U32(0).U32(0).U16(0);
    return p.Done();
}

std::vector<uint8_t> LocalServers::QuestStateAnswer(const std::vector<uint8_t>& request)
{
    if (request.size() < 7)
        return {};
    const PacketReader r(request);
    return PacketWriter(0x02B7).U32(r.U32(2)).U8(r.U8(6) != 0 ? 1 : 0).Done();
}

std::vector<uint8_t> LocalServers::AirshipAnswer(const std::vector<uint8_t>& request)
{
    if (request.size() < 2)
        return {};
    const uint16_t id = static_cast<uint16_t>(request[0] | request[1] << 8);
    return PacketWriter(0x0A4A).U32(id == 0x0B23 ? 6 : 2).Done();
}

std::vector<uint8_t> LocalServers::BerryOnGround() const
{
    // 0x0ADD: an identified item of one on the middle of its cell, no drop effect.
    PacketWriter p(0x0ADD);
    p.U32(kBerryId).U32(kBerryItem).U16(0).U8(1);
    p.U16(static_cast<uint32_t>(kBerryX)).U16(static_cast<uint32_t>(kBerryY)).U8(8).U8(8);
    p.U16(1).U8(0).U16(0);
    return p.Done();
}

std::vector<std::vector<uint8_t>> LocalServers::GuideAnswer(const std::vector<uint8_t>& request)
{
    PacketReader r(request);
    const uint16_t id = request.size() >= 2 ? r.U16(0) : 0;
    // The text answer carries its length before the NPC id.
    const size_t npcAt = id == 0x01D5 ? 4 : 2;
    if (request.size() < npcAt + 4 || r.U32(npcAt) != kGuideId)
        return {};
    const auto text = [](const std::string& line) {
        PacketWriter packet(0x00B4);
        packet.LengthField().U32(kGuideId).Text(line, line.size() + 1);
        return packet.Done();
    };
    const auto npcPacket = [](uint16_t packetId) { return PacketWriter(packetId).U32(kGuideId).Done(); };
    switch (id)
    {
    case 0x0090:
        // The guide's line, then its next button.
        return {text(kGuideText), npcPacket(0x00B5)};
    case 0x00B9:
    {
        PacketWriter menu(0x00B7);
        menu.LengthField().U32(kGuideId).Text(kGuideMenu, std::strlen(kGuideMenu) + 1);
        return {menu.Done()};
    }
    case 0x00B8:
    {
        // A cancel (0xFF) ends the talk on the client's side alone.
        const uint32_t choice = request.size() >= 7 ? r.U8(6) : 0;
        // The puffling's answer shows the guide's picture 200 pixels left of the right edge.
        if (choice == GUIDE_PUFFLING)
        {
            PacketWriter picture(0x01B3);
            picture.Text(kGuidePicture, 64).U8(2);
            return {text(kGuideAnswers[choice - 1]), npcPacket(0x00B6), picture.Done()};
        }
        if (choice >= GUIDE_WALK && choice <= GUIDE_LEAVE)
            return {text(kGuideAnswers[choice - 1]), npcPacket(0x00B6)};
        switch (choice)
        {
        case GUIDE_NUMBER:
            return {text(kGuideAsks[0]), npcPacket(0x0142)};
        case GUIDE_WORD:
            return {text(kGuideAsks[1]), npcPacket(0x01D4)};
        case GUIDE_WARPS:
        {
            PacketWriter warps(0x011C);
            warps.U16(kGuideWarpSkill);
            const std::string map = std::string(SampleMap::kName) + ".gat";
            for (const char* name : {map.c_str(), kGuideWarpRandom, "", ""})
                warps.Text(name, 16);
            return {text(kGuideAsks[2]), npcPacket(0x00B6), warps.Done()};
        }
        case GUIDE_TRADE:
            return {text(kGuideAsks[3]), npcPacket(0x00B6), npcPacket(0x00C4)};
        case GUIDE_BARTER:
            return {text(kGuideAsks[4]), npcPacket(0x00B6), GuideShop::BarterList()};
        case GUIDE_EXPANDED_BARTER:
            return {text(kGuideAsks[5]), npcPacket(0x00B6), GuideShop::ExpandedBarterList()};
        default:
            return {};
        }
    }
    case 0x0143:
        return {text("[Guide] You said " + std::to_string(static_cast<int32_t>(r.U32(6))) + "."), npcPacket(0x00B6)};
    case 0x01D5:
    {
        const size_t length = std::min<size_t>(r.U16(2), request.size());
        std::string word = length > 8 ? std::string(request.begin() + 8, request.begin() + length) : "";
        word.resize(std::min(word.size(), word.find('\0')));
        return {text("[Guide] You wrote: " + word), npcPacket(0x00B6)};
    }
    default:
        return {};
    }
}

void LocalServers::AnswerAction(LoopbackServer::Session& s, const LoopbackServer::Packet& p)
{
    PacketReader r(p.bytes);
    const uint32_t target = r.U32(2);
    const uint32_t action = r.U8(6);
    const auto player = static_cast<uint32_t>(m_accounts.accountId);
    // Sitting down (2) and standing up (3): the player does it where all see (0x008A with
    // that action and no target).
    if (action == 2 || action == 3)
    {
        s.Send(PacketWriter(0x008A).U32(player).U32(0).U32(ServerTick()).U32(0).U32(0).U16(0).U16(0).U8(action).U16(0).Done());
        return;
    }
    std::vector<std::vector<uint8_t>> answers;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        SampleFight::Cell cell{m_playerX, m_playerY};
        const int hp = m_fight.MonsterHp();
        answers = m_fight.Attack(target, static_cast<int>(action), cell, {m_walkers[1].x, m_walkers[1].y},
                                 ServerTick());
        NoteFight(hp);
        if (cell.x != m_playerX || cell.y != m_playerY)
        {
            // Out of reach: the player walks up beside the monster (0x0087) first.
            answers.push_back(
                PacketWriter(0x0087).U32(ServerTick()).Bytes(MoveField(m_playerX, m_playerY, cell.x, cell.y)).Done());
            m_playerX = cell.x;
            m_playerY = cell.y;
        }
    }
    for (const std::vector<uint8_t>& answer : answers)
        s.Send(answer);
}

std::vector<std::vector<uint8_t>> LocalServers::InventoryLists(const std::vector<GuideShop::Held>& held)
{
    // 0x00A3: the stacks (index, item id, type, identified, amount, worn 0); 0x00A4: the
    // equipment in the bag and on the player (index, item id, type, identified, location,
    // where it is worn, damaged, refine, cards).
    PacketWriter normal(0x00A3);
    normal.LengthField();
    PacketWriter equipment(0x00A4);
    equipment.LengthField();
    for (const GuideShop::Held& h : held)
    {
        if (h.type == 4 || h.type == 5)
            equipment.U16(h.index).U32(h.item).U8(h.type).U8(1).U16(h.location).U16(h.worn).U8(0).U8(0).Zero(16);
        else
            normal.U16(h.index).U32(h.item).U8(h.type).U8(1).U16(static_cast<uint32_t>(h.amount)).U16(0);
    }
    return {normal.Done(), equipment.Done()};
}

void LocalServers::AnswerPickUp(LoopbackServer::Session& s, const LoopbackServer::Packet& p)
{
    const uint32_t object = PacketReader(p.bytes).U32(2);
    std::vector<std::vector<uint8_t>> answers;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (const uint32_t dropped = m_fight.TakeDrop(object); dropped != 0)
        {
            answers = m_shop.Receive(dropped, 0, 1);
            m_notes.push_back("fight: the drop " + std::to_string(object) + " was picked up");
        }
        else if (object == kBerryId && !m_berryTaken)
        {
            m_berryTaken = true;
            m_shop.Gain(2, kBerryItem, 0, 1);
            // 0x00A0: one of the item into inventory index 2, obtained.
            PacketWriter obtained(0x00A0);
            obtained.U16(2).U16(1).U32(kBerryItem).U8(1).U8(0).U8(0);
            obtained.Zero(16).U16(0).U8(0).U8(0);
            answers.push_back(obtained.Done());
        }
        else
            return;
    }
    for (const std::vector<uint8_t>& answer : answers)
        s.Send(answer);
    // 0x00A1: the item leaves the ground.
    s.Send(PacketWriter(0x00A1).U32(object).Done());
}

void LocalServers::AnswerSkill(LoopbackServer::Session& s, const LoopbackServer::Packet& p)
{
    PacketReader r(p.bytes);
    const uint32_t level = r.U16(2), skill = r.U16(4), target = r.U32(6);
    std::vector<std::vector<uint8_t>> answers;
    if (target == kPufflingId)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const int hp = m_fight.MonsterHp();
        answers = m_fight.Skill(static_cast<int>(skill), static_cast<int>(level), target, {m_playerX, m_playerY},
                                {m_walkers[1].x, m_walkers[1].y}, ServerTick());
        NoteFight(hp);
    }
    else if (target == kGuideId)
    {
        // 0x01DE: the player's skill on the guide, one hit.
        PacketWriter use(0x01DE);
        use.U16(skill).U32(static_cast<uint32_t>(m_accounts.accountId)).U32(target).U32(ServerTick());
        use.U32(0).U32(0).U32(kHitDamage).U16(level).U16(1).U8(0);
        answers.push_back(use.Done());
    }
    for (const std::vector<uint8_t>& answer : answers)
        s.Send(answer);
}

std::vector<uint16_t> LocalServers::MapRequests() const
{
    std::vector<uint16_t> ids;
    for (const auto& packet : m_map.server.Received())
        ids.push_back(packet.id);
    return ids;
}

std::vector<std::vector<uint8_t>> LocalServers::MapRequests(uint16_t id) const
{
    std::vector<std::vector<uint8_t>> out;
    for (const auto& packet : m_map.server.Received())
        if (packet.id == id)
            out.push_back(packet.bytes);
    return out;
}

void LocalServers::Start()
{
    using Session = LoopbackServer::Session;
    using Packet = LoopbackServer::Packet;
    // The guide's talk: its line and next, its menu, the answer to a choice and close,
    // and what it was told in its number and text inputs.
    // After the chat line "talk 2" the guide talks in the renewal dialog instead
    // (SampleRenewalTalk), until "talk 1".
    for (const uint16_t id : {0x0090, 0x00B9, 0x00B8, 0x0143, 0x01D5, 0x0BA8, 0x0146})
        m_map.server.On(id, [this](Session& s, const Packet& p) {
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answers = m_renewalTalkOn ? m_renewalTalk.Answer(p.bytes) : GuideAnswer(p.bytes);
            }
            for (const std::vector<uint8_t>& answer : answers)
                s.Send(answer);
        });
    // The guide's shop: the buy-or-sell answer (0x00C5: 0 buy, 1 sell) opens the goods or
    // the sell list; a purchase or a sale is answered with what it changed.
    m_map.server.On(0x00C5, [this](Session& s, const Packet& p) {
        const PacketReader r(p.bytes);
        if (p.bytes.size() < 7 || r.U32(2) != kGuideId)
            return;
        std::vector<uint8_t> list;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            list = r.U8(6) == 0 ? m_shop.GoodsList() : m_shop.SellList();
        }
        s.Send(list);
    });
    // A purchase or a sale, a barter, and a piece of equipment put on or taken off: what the
    // shop keeps of the player's items answers them.
    for (const uint16_t id : {0x00C8, 0x00C9, 0x0998, 0x00AB, 0x0B0F, 0x0B57})
        m_map.server.On(id, [this](Session& s, const Packet& p) {
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                switch (p.id)
                {
                case 0x00C8: answers = m_shop.Buy(p.bytes); break;
                case 0x00C9: answers = m_shop.Sell(p.bytes); break;
                case 0x0998: answers = m_shop.Equip(p.bytes); break;
                case 0x00AB: answers = m_shop.Unequip(p.bytes); break;
                case 0x0B0F: answers = m_shop.Barter(p.bytes); break;
                default: answers = m_shop.ExpandedBarter(p.bytes); break;
                }
            }
            for (const std::vector<uint8_t>& answer : answers)
                s.Send(answer);
        });
    // The mailbox: its list, a refresh, a letter read, deleted, emptied of its vodo or its
    // items, written, its receiver checked, sent or returned; vodo taken adds to the
    // player's money and items taken join the bag; the count of letters follows the list.
    for (const uint16_t id : {0x0AC0, 0x0AC1, 0x09EA, 0x09F5, 0x09F1, 0x09F3, 0x0A08, 0x0B97, 0x0A6E, 0x0B98})
        m_map.server.On(id, [this](Session& s, const Packet& p) {
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                int64_t money = m_shop.Money();
                answers = m_mailbox.Answer(p.bytes, &money);
                if (money != m_shop.Money())
                {
                    m_shop.AddMoney(money - m_shop.Money());
                    answers.push_back(m_shop.MoneyPacket());
                }
                for (const SampleMailbox::Item& item : m_mailbox.TakeTakenItems())
                    for (std::vector<uint8_t>& gained : m_shop.Receive(item.item, item.type, item.amount))
                        answers.push_back(std::move(gained));
                if (SampleMailbox::ShowsCount(p.bytes))
                    answers.push_back(m_mailbox.CountPacket(static_cast<uint32_t>(m_accounts.accountId)));
            }
            for (const std::vector<uint8_t>& answer : answers)
                s.Send(answer);
        });
    // The guild window's requests: the tab mask, the guild's pages, the master's position
    // changes, position settings and notice, and the version of an uploaded emblem.
    for (const uint16_t id : {0x014D, 0x014F, 0x0155, 0x0161, 0x016E, 0x0B46})
        m_map.server.On(id, [this](Session& s, const Packet& p) {
            const CHARACTER_INFO2& player = m_chars.characters.front();
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answers = m_guild.Answer(p.bytes, static_cast<uint32_t>(m_accounts.accountId), player.charId,
                                         std::string(player.name, strnlen(player.name, sizeof player.name)),
                                         player.job, player.baseLevel);
            }
            for (const std::vector<uint8_t>& answer : answers)
                s.Send(answer);
        });
    // The roulette's requests and the attendance check-in.
    for (const uint16_t id : {0x0A19, 0x0A1B, 0x0A1D, 0x0A1F, 0x0A21, 0x0AEF})
        m_map.server.On(id, [this](Session& s, const Packet& p) {
            std::vector<uint8_t> answer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                switch (p.id)
                {
                case 0x0A19: answer = m_events.RouletteOpen(); break;
                case 0x0A1B: answer = SampleEvents::RoulettePrizes(); break;
                case 0x0A1D: answer = SampleEvents::RouletteClose(); break;
                case 0x0A1F: answer = m_events.RouletteSpin(); break;
                case 0x0A21: answer = m_events.RouletteCollect(); break;
                default: answer = m_events.CheckIn(); break;
                }
            }
            s.Send(answer);
        });
    // The attendance icon asks for the attendance window.
    m_map.server.On(0x0A68, [this](Session& s, const Packet& p) {
        std::vector<uint8_t> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = m_events.WindowRequest(p.bytes);
        }
        if (!answer.empty())
            s.Send(answer);
    });
    // The captcha registration and its upload chunks.
    for (const uint16_t id : {0x0A52, 0x0A54})
        m_map.server.On(id, [this](Session& s, const Packet& p) {
            std::vector<uint8_t> answer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answer = p.id == 0x0A52 ? m_captcha.Register(p.bytes) : m_captcha.Chunk(p.bytes);
            }
            if (!answer.empty())
                s.Send(answer);
        });
    // The styling shop's purchase goes through at once; its result closes the shop.
    m_map.server.On(0x0AFC, [](Session& s, const Packet&) { s.Send(PacketWriter(0x0A47).U8(0).Done()); });
    // A skill raised with a skill point: its new record and the points left.
    m_map.server.On(0x0112, [this](Session& s, const Packet& p) {
        std::vector<std::vector<uint8_t>> answers;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answers = m_skills.Raise(p.bytes);
        }
        for (const std::vector<uint8_t>& answer : answers)
            s.Send(answer);
    });
    // A status value raised with status points: the new value, the points left and the
    // next raise's cost, or a refusal.
    m_map.server.On(0x00BB, [this](Session& s, const Packet& p) {
        std::vector<std::vector<uint8_t>> answers;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answers = m_status.Raise(p.bytes);
        }
        for (const std::vector<uint8_t>& answer : answers)
            s.Send(answer);
    });
    // The cash shop: its tab lists, opening it at a tab, the account-limited list and a
    // purchase, whose goods join the bag.
    for (const uint16_t id : {0x08C9, 0x0B6D, 0x0B4C, 0x0848})
        m_map.server.On(id, [this](Session& s, const Packet& p) {
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answers = m_cashShop.Answer(p.bytes);
                for (const SampleCashShop::Bought& bought : m_cashShop.TakeBought())
                    for (std::vector<uint8_t>& gained : m_shop.Receive(bought.item, bought.type, bought.amount))
                        answers.push_back(std::move(gained));
            }
            for (const std::vector<uint8_t>& answer : answers)
                s.Send(answer);
        });
    // The Voriza box makes from the portions it is given, which leave the bag (0x0A50:
    // result 0, or 5 for portions not held); the upgrade box makes what it is asked to.
    m_map.server.On(0x0A4F, [this](Session& s, const Packet& p) {
        std::vector<std::vector<uint8_t>> answers;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answers = m_shop.MakeVoriza(p.bytes);
        }
        for (const std::vector<uint8_t>& answer : answers)
            s.Send(answer);
    });
    m_map.server.On(0x0AB6, [](Session& s, const Packet&) { s.Send(PacketWriter(0x0AB7).U16(0).Done()); });
    for (const uint16_t id : {0x08D7, 0x08DA, 0x08E0, 0x090A})
        m_map.server.On(id, [](Session& s, const Packet& p) {
            if (std::vector<uint8_t> answer = SampleEntryQueue::Answer(p.bytes); !answer.empty())
                s.Send(answer);
        });
    for (const uint16_t id : {0x0A49, 0x0B23})
        m_map.server.On(id, [](Session& s, const Packet& p) { s.Send(AirshipAnswer(p.bytes)); });
    m_map.server.On(0x02B6, [](Session& s, const Packet& p) {
        if (std::vector<uint8_t> answer = QuestStateAnswer(p.bytes); !answer.empty())
            s.Send(answer);
    });
    m_map.server.On(0x0437, [this](Session& s, const Packet& p) { AnswerAction(s, p); });
    m_map.server.On(0x0362, [this](Session& s, const Packet& p) { AnswerPickUp(s, p); });
    m_map.server.On(0x0438, [this](Session& s, const Packet& p) { AnswerSkill(s, p); });
    // The game menu's quit and return to the character selection.
    for (const uint16_t id : {0x018A, 0x00B2})
        m_map.server.On(id, [](Session& s, const Packet& p) {
            if (std::vector<uint8_t> answer = SampleCharacters::Leave(p.bytes); !answer.empty())
                s.Send(answer);
        });
    // The player stops attacking.
    m_map.server.On(0x0118, [this](Session&, const Packet&) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_fight.StopAttack();
    });
    // A whisper is taken (0x09DF, result 0) and answered with the same words from the same
    // name (0x0097), so the whisper window opens in a run alone.
    m_map.server.On(0x0096, [](Session& s, const Packet& p) {
        if (p.bytes.size() < 28)
            return;
        std::string name(p.bytes.begin() + 4, p.bytes.begin() + 28);
        name.resize(std::min(name.size(), name.find('\0')));
        std::string text(p.bytes.begin() + 28, p.bytes.end());
        text.resize(std::min(text.size(), text.find('\0')));
        if (name.empty())
            return;
        s.Send(PacketWriter(0x09DF).U8(0).U32(kWhisperPartnerNumber).Done());
        PacketWriter answer(0x0097);
        answer.LengthField().Text(name, 24).U32(0).Text(text, text.size() + 1);
        s.Send(answer.Done());
    });
    // The player's emotion goes back to everyone in sight, the player included (0x00C0).
    m_map.server.On(0x00BF, [this](Session& s, const Packet& p) {
        const uint32_t emotion = PacketReader(p.bytes).U8(2);
        s.Send(PacketWriter(0x00C0).U32(static_cast<uint32_t>(m_accounts.accountId)).U8(emotion).Done());
    });
    // A reward claim (0x0A25): a completed achievement whose reward waits is marked claimed
    // (0x0A24) and the claim answered (0x0A26: 0 given, 1 refused).
    m_map.server.On(0x0A25, [this](Session& s, const Packet& p) {
        const int32_t id = PacketReader(p.bytes).I32(2);
        std::vector<std::vector<uint8_t>> answers;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            uint8_t result = 1;
            for (fixtures::AchievementState& state : m_achievements)
                if (state.id == id && state.completed == 1 && state.rewarded == 0)
                {
                    state.rewarded = 1;
                    answers.push_back(fixtures::AchievementChangePacket(state));
                    result = 0;
                }
            answers.push_back(PacketWriter(0x0A26).U8(result).U32(static_cast<uint32_t>(id)).Done());
        }
        for (const std::vector<uint8_t>& answer : answers)
            s.Send(answer);
    });
    // A tick request is answered with the server's tick (0x007F).
    m_map.server.On(0x0360, [this](Session& s, const Packet&) {
        s.Send(PacketWriter(0x007F).U32(ServerTick()).Done());
    });
    m_map.server.On(0x007D, [this](LoopbackServer::Session& s, const LoopbackServer::Packet&) {
        std::vector<std::vector<uint8_t>> entries;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_inMap = true;
            for (const Walker& w : m_walkers)
                if (w.id != kPufflingId || m_fight.MonsterAlive())
                    entries.push_back(StandingEntry(w));
            if (!m_berryTaken)
                entries.push_back(BerryOnGround());
        }
        for (const auto& entry : entries)
            s.Send(entry);
        std::vector<std::vector<uint8_t>> belongings;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            belongings = InventoryLists(m_shop.Stacks());
            belongings.push_back(m_shop.MoneyPacket());
            belongings.push_back(m_status.EnterMap());
        }
        belongings.push_back(QuestList());
        {
            std::lock_guard<std::mutex> lock(m_lock);
            belongings.push_back(fixtures::AchievementListPacket(m_achievements));
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (std::vector<uint8_t>& packet : m_skills.EnterMap())
                belongings.push_back(std::move(packet));
            for (std::vector<uint8_t>& packet : m_fight.EnterMap())
                belongings.push_back(std::move(packet));
        }
        for (const auto& packet : belongings)
            s.Send(packet);
        // The player's HP and SP with their maximums (0x00B0: value kind 5 to 8), and the
        // carried and greatest weight in tenths (kinds 24 and 25).
        uint32_t hp = kHp;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            hp = static_cast<uint32_t>(m_fight.PlayerHp());
        }
        for (const auto& [kind, value] : {std::pair<uint16_t, uint32_t>{6, kMaxHp}, {5, hp}, {8, kMaxSp}, {7, kSp},
                                          {25, kMaxWeight}, {24, kWeight}})
            s.Send(PacketWriter(0x00B0).U16(kind).U32(value).Done());
        // The party the demo character leads and its friends, for the messenger.
        const CHARACTER_INFO2& player = m_chars.characters.front();
        for (const auto& packet :
             SampleParty::EnterMap(static_cast<uint32_t>(m_accounts.accountId), player.charId,
                                   std::string(player.name, strnlen(player.name, sizeof player.name)), player.job,
                                   player.baseLevel, m_chars.mapName))
            s.Send(packet);
        // The guild the demo character leads, with its notice.
        std::vector<std::vector<uint8_t>> guild;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            guild = m_guild.EnterMap(std::string(player.name, strnlen(player.name, sizeof player.name)));
        }
        for (const auto& packet : guild)
            s.Send(packet);
        // The player's standing with the reputations.
        s.Send(SampleReputation::List(true));
        // The map is in use: shortcuts, hotkeys and chat input are let go again.
        s.Send(PacketWriter(0x0B1B).Done());
    });
    m_map.server.On(0x035F, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        PacketReader r(p.bytes);
        const uint32_t b0 = r.U8(2), b1 = r.U8(3), b2 = r.U8(4);
        const int x = static_cast<int>((b0 << 2) | (b1 >> 6));
        const int y = static_cast<int>(((b1 & 0x3F) << 4) | (b2 >> 4));
        PacketWriter ack(0x0087);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            ack.U32(ServerTick()).Bytes(MoveField(m_playerX, m_playerY, x, y));
            m_playerX = x;
            m_playerY = y;
        }
        s.Send(ack.Done());
    });
    // A public chat line comes back to the player who said it (0x008E), as a map server
    // echoes it, so that it shows in the player's own chat window.
    m_map.server.On(0x00F3, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        if (const std::vector<uint8_t> echo = ChatEcho(p.bytes); !echo.empty())
            s.Send(echo);
        if (const std::vector<int> effectIds = ChatEffectIds(p.bytes); !effectIds.empty())
        {
            std::vector<uint8_t> effects;
            for (const int effectId : effectIds)
            {
                const std::vector<uint8_t> one = PacketWriter(0x01F3)
                                                     .U32(static_cast<uint32_t>(m_accounts.accountId))
                                                     .U32(static_cast<uint32_t>(effectId))
                                                     .Done();
                effects.insert(effects.end(), one.begin(), one.end());
            }
            s.Send(effects);
        }
        if (const std::vector<uint8_t> spheres =
                ChatSpheresPacket(p.bytes, static_cast<uint32_t>(m_accounts.accountId));
            !spheres.empty())
            s.Send(spheres);
        if (const std::vector<uint8_t> carrots =
                ChatCarrotsPacket(p.bytes, static_cast<uint32_t>(m_accounts.accountId));
            !carrots.empty())
            s.Send(carrots);
        if (const std::vector<uint8_t> skill = ChatSkillPacket(p.bytes, static_cast<uint32_t>(m_accounts.accountId));
            !skill.empty())
            s.Send(skill);
        for (const std::vector<uint8_t>& packet : ChatNoticePackets(p.bytes))
            s.Send(packet);
        for (const std::vector<uint8_t>& packet : TradePackets(p.bytes))
            s.Send(packet);
        if (const std::vector<uint8_t> box = ChatBoxPacket(p.bytes); !box.empty())
            s.Send(box);
        if (const std::vector<uint8_t> queue = SampleEntryQueue::Notice(ChatLineNumber(p.bytes, "queue"));
            !queue.empty())
            s.Send(queue);
        if (const std::vector<uint8_t> repute = SampleReputation::ChatLine(ChatLineNumber(p.bytes, "repute"));
            !repute.empty())
            s.Send(repute);
        if (const int reform = ChatLineNumber(p.bytes, "reform"); reform == 1 || reform == 2)
        {
            std::vector<std::vector<uint8_t>> opening;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                opening = m_reformer.Open(m_shop, reform);
            }
            for (const std::vector<uint8_t>& packet : opening)
                s.Send(packet);
        }
        // "style 1" opens the styling shop.
        if (ChatLineNumber(p.bytes, "style") == 1)
            s.Send(PacketWriter(0x0A38).U8(1).Done());
        // "roulette 1" opens the roulette board; "attend N" the attendance event with N
        // days attended.
        {
            std::vector<std::vector<uint8_t>> events;
            const int days = ChatLineNumber(p.bytes, "attend");
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (ChatLineNumber(p.bytes, "roulette") == 1)
                    events.push_back(m_events.RouletteOpen());
                if (days >= 0)
                    events.push_back(m_events.AttendanceOpen(days));
            }
            for (const std::vector<uint8_t>& packet : events)
                s.Send(packet);
        }
        if (const int join = ChatLineNumber(p.bytes, "join"); join >= 0)
            s.Send(SampleParty::JoinRequest(join));
        if (const int talk = ChatLineNumber(p.bytes, "talk"); talk == 1 || talk == 2)
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_renewalTalkOn = talk == 2;
        }
        if (const int tame = ChatTameResult(p.bytes); tame >= 0)
        {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_tameResult = tame;
            }
            s.Send(PacketWriter(0x019E).Done());
        }
        if (const int service = ChatRefineLine(p.bytes); service != 0)
        {
            std::vector<std::vector<uint8_t>> opening;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                opening = service == 1   ? m_refinery.Open(m_shop)
                          : service == 2 ? m_refinery.OpenGrade(m_shop)
                                         : m_enchanter.Open(m_shop);
            }
            for (const std::vector<uint8_t>& packet : opening)
                s.Send(packet);
        }
        const auto [cellX, cellY] = PlayerCell();
        for (const std::vector<uint8_t>& packet : ChatCompanionPackets(p.bytes, cellX, cellY))
            s.Send(packet);
        if (const std::vector<uint8_t> cast =
                ChatCastPacket(p.bytes, static_cast<uint32_t>(m_accounts.accountId), cellX, cellY);
            !cast.empty())
            s.Send(cast);
        {
            std::vector<std::vector<uint8_t>> offer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                const auto lineNumber = [&p](const char* word) { return ChatLineNumber(p.bytes, word); };
                offer = SampleOffers::ChatOffer(lineNumber, m_shop);
                for (std::vector<uint8_t>& packet : SampleOffers::ChatStock(lineNumber, m_shop))
                    offer.push_back(std::move(packet));
            }
            for (const std::vector<uint8_t>& packet : offer)
                s.Send(packet);
        }
        for (const std::vector<uint8_t>& packet : ChatCaptchaPackets(p.bytes, cellX, cellY))
            s.Send(packet);
        // "limited 1": the operator's account-limited sale tool.
        if (ChatLineNumber(p.bytes, "limited") == 1)
            s.Send(SampleAccountTool::Open());
        for (const std::vector<uint8_t>& packet :
             SampleLookAlike::ChatLine(ChatLineNumber(p.bytes, "double"), static_cast<uint32_t>(m_accounts.accountId),
                                       cellX, cellY))
            s.Send(packet);
        for (const std::vector<uint8_t>& packet : ChatMarketPackets(p.bytes, cellX, cellY))
            s.Send(packet);
        if (const int slots = ChatLineNumber(p.bytes, "vend"); slots >= 0)
        {
            std::vector<std::vector<uint8_t>> offer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                offer = m_vendor.OfferSetup(slots, static_cast<uint32_t>(m_accounts.accountId));
            }
            for (const std::vector<uint8_t>& packet : offer)
                s.Send(packet);
        }
        // "sold 1" and "bought 1": a visitor trades with the player's open shop or buying
        // store, which the trade logs list.
        for (const bool sold : {true, false})
            if (ChatLineNumber(p.bytes, sold ? "sold" : "bought") == 1)
            {
                const auto now = static_cast<uint32_t>(
                    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                        .count());
                std::vector<std::vector<uint8_t>> trade;
                {
                    std::lock_guard<std::mutex> lock(m_lock);
                    trade = sold ? m_vendor.SellToVisitor(now) : m_vendor.BuyFromVisitor(now);
                }
                for (const std::vector<uint8_t>& packet : trade)
                    s.Send(packet);
            }
        // "buy 3": a buying store's set-up.
        if (const int slots = ChatLineNumber(p.bytes, "buy"); slots >= 0)
            s.Send(SampleVendor::OfferBuyingStore(slots));
        // "stall 5": a stall placed on a cell, selling from the bag.
        if (const int slots = ChatLineNumber(p.bytes, "stall"); slots >= 0)
        {
            std::vector<uint8_t> offer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                std::vector<SampleVendor::Stack> bag;
                for (const GuideShop::Held& h : m_shop.Stacks())
                    if (h.worn == 0)
                        bag.push_back({h.index, h.item, h.type, h.amount});
                offer = m_vendor.OfferPlacedStall(slots, bag);
            }
            s.Send(offer);
        }
        if (const int seconds = ChatCooldownSeconds(p.bytes); seconds > 0)
            for (const std::vector<uint8_t>& packet :
                 CooldownPackets(static_cast<uint32_t>(m_accounts.accountId), seconds))
                s.Send(packet);
        for (const std::vector<uint8_t>& status :
             ChatStatusPackets(p.bytes, static_cast<uint32_t>(m_accounts.accountId)))
            s.Send(status);
    });
    // A para market purchase is answered with what it bought.
    m_map.server.On(0x09D6, [](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        s.Send(SampleOffers::MarketBought(p.bytes));
    });
    // A merge of stacks, a package box's chosen set and the account-limited sale tool's
    // requests are answered as the sample classes say; a merge cancelled needs no answer.
    const auto answerAll = [](LoopbackServer::Session& s, const std::vector<std::vector<uint8_t>>& packets) {
        for (const std::vector<uint8_t>& packet : packets)
            s.Send(packet);
    };
    m_map.server.On(0x096E, [this, answerAll](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<std::vector<uint8_t>> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = m_shop.Merge(p.bytes);
        }
        answerAll(s, answer);
    });
    m_map.server.On(0x0BAF, [this, answerAll](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<std::vector<uint8_t>> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = SampleOffers::ChoosePackage(p.bytes, m_shop);
        }
        answerAll(s, answer);
    });
    // A product made from the manufacture list and a weapon chosen for refining.
    for (const uint16_t id : {0x018E, 0x0222})
        m_map.server.On(id, [this, answerAll](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            std::vector<std::vector<uint8_t>> answer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answer = p.id == 0x018E ? SampleOffers::Manufacture(p.bytes, m_shop)
                                        : SampleOffers::RefineWeapon(p.bytes, m_shop);
            }
            answerAll(s, answer);
        });
    // The bank icon's request opens the bank window with the balance; deposits and
    // withdrawals move vodo between the purse and the bank.
    for (const uint16_t id : {0x09AB, 0x09A7, 0x09A9})
        m_map.server.On(id, [this, answerAll](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            std::vector<std::vector<uint8_t>> answer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (p.id == 0x09AB)
                    answer = {m_bank.Open()};
                else
                    answer = p.id == 0x09A7 ? m_bank.Deposit(m_shop, p.bytes) : m_bank.Withdraw(m_shop, p.bytes);
            }
            answerAll(s, answer);
        });
    // A repair from the repair list always succeeds (0x01FE, result 0).
    m_map.server.On(0x0B66, [](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        const uint16_t index = p.bytes.size() >= 4 ? static_cast<uint16_t>(p.bytes[2] | p.bytes[3] << 8) : 0;
        s.Send(PacketWriter(0x01FE).U16(index).U8(0).Done());
    });
    m_map.server.On(0x0B53, [](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        s.Send(SampleAccountTool::Search(p.bytes));
    });
    m_map.server.On(0x0BAC, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<uint8_t> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = m_accountTool.Register(p.bytes);
        }
        s.Send(answer);
    });
    m_map.server.On(0x0B4A, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<uint8_t> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = m_accountTool.Delete(p.bytes);
        }
        s.Send(answer);
    });
    m_map.server.On(0x0B51, [](LoopbackServer::Session& s, const LoopbackServer::Packet&) {
        s.Send(SampleAccountTool::Close());
    });
    // The refining window's item asks for its list; a refine answers with its result.
    m_map.server.On(0x0AA1, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<uint8_t> list;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            list = m_refinery.List(m_shop, p.bytes);
        }
        s.Send(list);
    });
    m_map.server.On(0x0AA3, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<std::vector<uint8_t>> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = m_refinery.Refine(m_shop, p.bytes);
        }
        for (const std::vector<uint8_t>& packet : answer)
            s.Send(packet);
    });
    // The reform window's request answers with its result; its closing needs no answer.
    m_map.server.On(0x0B91, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<std::vector<uint8_t>> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = m_reformer.Reform(m_shop, p.bytes);
        }
        for (const std::vector<uint8_t>& packet : answer)
            s.Send(packet);
    });
    // The grade enchant window's item asks for its data; a start answers with its result.
    m_map.server.On(0x0B59, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<uint8_t> info;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            info = m_refinery.GradeInfo(m_shop, p.bytes);
        }
        s.Send(info);
    });
    m_map.server.On(0x0B5B, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        std::vector<std::vector<uint8_t>> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = m_refinery.GradeEnchant(m_shop, p.bytes);
        }
        for (const std::vector<uint8_t>& packet : answer)
            s.Send(packet);
    });
    // The enchant window's requests answer with their results.
    for (uint16_t request : {0x0B9B, 0x0B9C, 0x0B9D, 0x0B9E})
        m_map.server.On(request, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            std::vector<std::vector<uint8_t>> answer;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answer = m_enchanter.Enchant(m_shop, p.bytes);
            }
            for (const std::vector<uint8_t>& packet : answer)
                s.Send(packet);
        });
    // The taming request gets the result the last "tame" line chose.
    m_map.server.On(0x019F, [this](LoopbackServer::Session& s, const LoopbackServer::Packet&) {
        int result = 0;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            result = m_tameResult;
        }
        s.Send(PacketWriter(0x01A0).U8(static_cast<uint32_t>(result)).Done());
    });
    // The stall placed on a cell: it stands there with its sign under the player's name
    // once opened, and goes when withdrawn.
    m_map.server.On(0x0A7F, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        SampleVendor::PlacedStall stall;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            stall = m_vendor.OpenPlacedStall(p.bytes, static_cast<uint32_t>(m_accounts.accountId));
        }
        for (const std::vector<uint8_t>& packet : stall.answers)
            s.Send(packet);
        if (stall.cellX >= 0)
        {
            s.Send(StandingEntry({SampleVendor::kStallId, stall.cellX, stall.cellY, stall.cellX, SampleVendor::kJob, 6,
                                  SampleVendor::kStallName}));
            s.Send(SampleVendor::TitlePacket(SampleVendor::kStallId, stall.title));
        }
    });
    m_map.server.On(0x0A80, [this](LoopbackServer::Session& s, const LoopbackServer::Packet&) {
        std::vector<uint8_t> gone;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            gone = m_vendor.WithdrawPlacedStall();
        }
        if (!gone.empty())
            s.Send(gone);
    });
    // The player's buying store opened and closed.
    for (uint16_t id : {0x0811, 0x0815})
        m_map.server.On(id, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                const auto player = static_cast<uint32_t>(m_accounts.accountId);
                answers = p.id == 0x0811 ? m_vendor.OpenBuyingStore(p.bytes, player) : m_vendor.CloseBuyingStore(player);
            }
            for (const std::vector<uint8_t>& packet : answers)
                s.Send(packet);
        });
    // The buyer's buying store: its list, and a sale to it, which takes the stacks from
    // the bag (each told as sold, 0x081C) and pays for them.
    for (uint16_t id : {0x0817, 0x0819})
        m_map.server.On(id, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (p.id == 0x0817)
                    answers.push_back(m_vendor.BuyerList(p.bytes));
                else
                {
                    // The bag gives up each stack before the buyer counts it bought.
                    const auto handOver = [this](const SampleVendor::Goods& sold) {
                        std::vector<std::vector<uint8_t>> givenUp;
                        if (!m_shop.UseUp(sold.item, sold.amount, givenUp))
                            return false;
                        m_shop.AddMoney(static_cast<int64_t>(sold.amount) * sold.price);
                        return true;
                    };
                    for (const SampleVendor::Goods& sold : m_vendor.SellToBuyer(p.bytes, handOver))
                    {
                        answers.push_back(PacketWriter(0x081C)
                                              .U16(sold.index)
                                              .U16(static_cast<uint32_t>(sold.amount))
                                              .U32(static_cast<uint32_t>(sold.price))
                                              .Done());
                    }
                    if (!answers.empty())
                        answers.push_back(m_shop.MoneyPacket());
                }
            }
            for (const std::vector<uint8_t>& packet : answers)
                if (!packet.empty())
                    s.Send(packet);
        });
    // The shops: the vendor's goods and a purchase from them, the player's own shop opened
    // and closed.
    for (uint16_t id : {0x0130, 0x0801, 0x01B2, 0x012E})
        m_map.server.On(id, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                const PacketReader r(p.bytes);
                if (p.id == 0x0130 && p.bytes.size() >= 6 && r.U32(2) == SampleVendor::kVendorId)
                    answers.push_back(m_vendor.GoodsList());
                else if (p.id == 0x01B2)
                    answers = m_vendor.Open(p.bytes, static_cast<uint32_t>(m_accounts.accountId));
                else if (p.id == 0x012E)
                {
                    // The shop closes and its sign comes down.
                    m_vendor.Close();
                    answers.push_back(PacketWriter(0x0132).U32(static_cast<uint32_t>(m_accounts.accountId)).Done());
                }
                else if (p.id == 0x0801)
                {
                    int64_t money = m_shop.Money();
                    std::vector<SampleVendor::Goods> bought;
                    answers = m_vendor.Buy(p.bytes, &money, &bought);
                    if (money != m_shop.Money())
                    {
                        m_shop.AddMoney(money - m_shop.Money());
                        answers.push_back(m_shop.MoneyPacket());
                    }
                    for (const SampleVendor::Goods& g : bought)
                        for (std::vector<uint8_t>& gained : m_shop.Receive(g.item, g.type, g.amount))
                            answers.push_back(std::move(gained));
                }
            }
            for (const std::vector<uint8_t>& answer : answers)
                s.Send(answer);
        });
    // The moves between the bag and the cart (0x0126: inventory index and amount into the
    // cart; 0x0127: cart index and amount out of it): the source gives the pieces up, the
    // target tells them gained, as a map server answers; a move it cannot make is left
    // unanswered.
    for (uint16_t id : {0x0126, 0x0127})
        m_map.server.On(id, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            std::vector<std::vector<uint8_t>> answers;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                answers = m_vendor.MoveCart(p.bytes, m_shop);
            }
            for (const std::vector<uint8_t>& answer : answers)
                s.Send(answer);
        });
    for (uint16_t id : {0x00E8, 0x00EB, 0x00EF, 0x00ED})
        m_map.server.On(id, [](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            for (const std::vector<uint8_t>& packet : TradePackets(p.bytes))
                s.Send(packet);
        });
    m_map.Start();
    m_chars.mapPort = m_map.Port();
    if (m_keypadCode.size() == 4)
    {
        const auto account = static_cast<uint32_t>(m_accounts.accountId);
        // 0x08B9: the seed, the account number and state 1 (enter the code).
        m_chars.afterList.push_back(PacketWriter(0x08B9).U32(kKeypadSeed).U32(account).U16(1).Done());
        m_chars.server.On(0x08B8, [this, account](Session& s, const Packet& p) {
            s.Send(KeypadAnswer(p.bytes, m_keypadCode, kKeypadSeed, account));
        });
    }
    // A new character made in the character selection joins the list.
    // The list is changed under the lock, as Keep reads it from the main thread.
    m_chars.server.On(0x0A39, [this](Session& s, const Packet& p) {
        std::vector<uint8_t> answer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            answer = SampleCharacters::Make(p.bytes, m_chars.characters, m_chars.mapName, MapEntryValues());
        }
        if (!answer.empty())
            s.Send(answer);
    });
    m_chars.Start();
    m_accounts.servers = {ScriptedAccountServer::LocalRecord("Sample", m_chars.Port())};
    m_accounts.Start();
}

void LocalServers::Tick(bool walk)
{
    std::vector<std::vector<uint8_t>> out;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Without a client on the map nobody sees them walk or fight: nothing is queued
        // for the next one.
        if (!m_inMap || !m_map.server.HasClient())
            return;
        Walker& monster = m_walkers[1];
        const int hp = m_fight.MonsterHp();
        out = m_fight.Tick({m_playerX, m_playerY}, {monster.x, monster.y}, ServerTick());
        NoteFight(hp);
        if (m_fight.TakeRespawn())
        {
            m_notes.push_back("fight: the monster is back");
            monster = MonsterAtHome();
            for (std::vector<uint8_t>& packet : MonsterBack())
                out.push_back(std::move(packet));
        }
        // Every two seconds each walker steps four cells along its row, there and back; the
        // monster stands while it fights and while it is dead.
        if (walk && ++m_ticks % 20 == 0)
            for (Walker& w : m_walkers)
            {
                if (w.id == kPufflingId && (m_fight.Engaged() || !m_fight.MonsterAlive()))
                    continue;
                const int to = w.x == w.homeX ? w.homeX + 4 : w.homeX;
                PacketWriter move(0x0086);
                move.U32(w.id).Bytes(MoveField(w.x, w.y, to, w.y)).U32(ServerTick());
                out.push_back(move.Done());
                w.x = to;
            }
    }
    for (const auto& packet : out)
        m_map.Push(packet);
}

void LocalServers::NoteFight(int hpBefore)
{
    const int hp = m_fight.MonsterHp();
    if (hp == hpBefore || hpBefore == 0)
        return;
    m_notes.push_back(hp > 0 ? "fight: the monster has " + std::to_string(hp) + " HP"
                             : "fight: the monster died and dropped " + std::to_string(m_fight.LastDropId()));
}

std::vector<std::string> LocalServers::TakeRequests()
{
    std::vector<std::string> lines;
    const std::pair<const char*, const LoopbackServer*> servers[] = {
        {"sign-in", &m_accounts.signIn}, {"account", &m_accounts.account}, {"character", &m_chars.server},
        {"map", &m_map.server}};
    for (size_t i = 0; i < std::size(servers); ++i)
        for (std::string& line : RequestLog::TakeNew(servers[i].first, *servers[i].second, m_taken[i]))
            lines.push_back(std::move(line));
    std::lock_guard<std::mutex> lock(m_lock);
    for (std::string& note : m_notes)
        lines.push_back(std::move(note));
    m_notes.clear();
    return lines;
}

std::pair<int, int> LocalServers::PlayerCell()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return {m_playerX, m_playerY};
}

std::string LocalServers::ClientInfo(bool admin) const
{
    std::string info = SampleData::ClientInfo(AccountPort());
    const size_t end = info.find("  </connection>");
    if (admin && end != std::string::npos)
        info.insert(end, "    <aid><admin>" + std::to_string(m_accounts.accountId) + "</admin></aid>\n");
    return info;
}

std::string LocalServers::SignInAddress() const
{
    return "127.0.0.1:" + std::to_string(SignInPort());
}
