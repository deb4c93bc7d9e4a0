// The scene of a recording's start as packets: the actors in view are written as the entry
// packets the map server would have sent for them, so a playback's ordinary handlers
// recreate them.
#include "game/mode/CGameMode.h"

#include "actor/CActorOverlays.h"
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "actor/CPc.h"
#include "actor/CSkill.h"
#include "actor/SChatRoomInfo.h"
#include "app/net/PacketReader.h"
#include "data/social/CGuildMgr.h"
#include "foundation/data/TaggedBlock.h"
#include "game/mode/GameModeGlobals.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "session/CEmblemCache.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace CGameModeReplaySnapshot
{

constexpr uint16_t kStandingEntry = 0x09FF;
constexpr uint16_t kMovingEntry = 0x09FD;
constexpr size_t kStandingSize = 84;
constexpr size_t kMovingSize = 90;
constexpr int kMoving = 1;

constexpr uint16_t kActorsTag = 10000;
constexpr uint16_t kNamesTag = 13000;
constexpr uint16_t kGroundItemsTag = 15000;
constexpr uint16_t kSkillUnitsTag = 17000;
constexpr uint16_t kEmblemFileTag = 13002;
constexpr uint16_t kNameCardsTag = 13003;
constexpr uint16_t kGuildIdTag = 13004;
constexpr uint16_t kEmblemVersionTag = 13005;
constexpr uint16_t kCompactTag = 218;
constexpr size_t kCompactSize = 63;
constexpr size_t kNameField = 24;
constexpr uint16_t kProgressTag = 203;
constexpr uint16_t kProgressEntry = 0x02F0;
constexpr size_t kProgressSize = 10;
constexpr uint32_t kWarningColour = 0x0000FF;
constexpr uint16_t kMovingTag = 214;
constexpr uint16_t kStandingTag = 217;
constexpr uint16_t kChatRoomTag = 201;
constexpr uint16_t kChatRoomEntry = 0x00D7;
constexpr size_t kChatRoomSize = 17;
constexpr uint16_t kShopTitleTag = 202;
constexpr uint16_t kShopTitleEntry = 0x0131;
constexpr size_t kShopTitleSize = 86;
constexpr uint16_t kBuyingTitleTag = 204;
constexpr uint16_t kBuyingTitleEntry = 0x0814;
constexpr size_t kBuyingTitleSize = 86;
constexpr size_t kTitleBytes = 80;
constexpr uint16_t kTimedStatusTag = 401;
constexpr size_t kTimedStatusSize = 28;
constexpr uint32_t kStatus1149 = 1149;
constexpr uint32_t kNoEndValue = 9999;
constexpr uint16_t kGroundItemTag = 207;
constexpr uint16_t kGroundItemEntry = 0x009D;
constexpr size_t kGroundItemSize = 19;
constexpr uint16_t kSkillUnitTag = 205;
constexpr uint16_t kSkillUnitEntry = 0x011F;
constexpr size_t kSkillUnitSize = 16;

// The packet each record of the actor block goes to, by tag.
struct SnapshotTag
{
    uint16_t tag;
    uint16_t packet;
};
constexpr SnapshotTag kActorTags[] = {
    {201, 0x00D7}, {202, 0x0131}, {203, 0x02F0}, {204, 0x0814}, {208, 0x02EC}, {210, 0x0857}, {212, 0x0914},
    {213, 0x09DB}, {214, 0x09FD}, {215, 0x0915}, {216, 0x09DD}, {217, 0x09FF}, {218, 0x0B05}, {401, 0x0984},
};

class Fields
{
public:
    explicit Fields(std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    void U8(size_t at, uint32_t v) { m_bytes[at] = static_cast<uint8_t>(v); }
    void U16(size_t at, uint32_t v)
    {
        m_bytes[at] = static_cast<uint8_t>(v);
        m_bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void U32(size_t at, uint32_t v)
    {
        for (size_t i = 0; i < 4; ++i)
            m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }

private:
    std::vector<uint8_t>& m_bytes;
};

// One line in the chat window when records of a restored block were refused.
void ReportRefused(int refused)
{
    if (refused <= 0)
        return;
    const std::string line = "Part of the replay's starting scene is damaged and was left out.";
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), static_cast<intptr_t>(kWarningColour), 0, 0);
}

// An emblem file of block 22 goes into the emblem cache under its own bare cache name, as
// a new file: a file of that name already there stays. True when the record is sound,
// whether or not the file was written (a failed write only loses the picture).
bool RestoreEmblemFile(const TaggedRecord& record)
{
    if (record.length < 4)
        return false;
    const uint32_t n = static_cast<uint32_t>(record.data[0]) | static_cast<uint32_t>(record.data[1]) << 8 |
                       static_cast<uint32_t>(record.data[2]) << 16 | static_cast<uint32_t>(record.data[3]) << 24;
    if (n > record.length - 4)
        return false;
    const std::string name(reinterpret_cast<const char*>(record.data + 4), n);
    const size_t fileSize = record.length - 4 - n;
    if (!CEmblemCache::IsFileName(name) || fileSize > CEmblemCache::kMaxFileBytes)
        return false;
    CEmblemCache::WriteNew(g_sessionMgr, name, record.data + 4 + n, fileSize);
    return true;
}

// Each object of the list that is a T with a place in the world.
template <typename T, typename Fn>
void ForEachPlaced(const std::vector<CGameObject*>& objects, Fn fn)
{
    for (CGameObject* object : objects)
    {
        const auto* placed = dynamic_cast<const T*>(object);
        Vec3f at;
        if (placed && placed->GetPosition(at))
            fn(*placed, at);
    }
}

// A cell along a path in the whole cell and the sixteenths beyond it.
void SplitCell(float value, int& cell, int& sub)
{
    if (value > 0.0f)
    {
        cell = static_cast<int>(value + 0.5f);
        sub = static_cast<int>((value + 0.5f - static_cast<float>(cell)) * 16.0f);
    }
    else
    {
        cell = 0;
        sub = 0;
    }
}

} // namespace CGameModeReplaySnapshot

std::vector<uint8_t> CGameMode::BuildActorEntrySnapshot(CGameActor& actor, uint16_t id)
{
    using namespace CGameModeReplaySnapshot;
    std::string name;
    m_nameCards.GetName(name, actor.aid);
    const bool moving = actor.GetActionState() == kMoving;
    std::vector<uint8_t> bytes(moving ? kMovingSize : kStandingSize, 0);
    Fields f(bytes);
    // The moving form has the walk's start tick after the first look fields, so the
    // fields after it sit 4 bytes further on; its 6-byte move field takes the place of the
    // standing form's 3-byte cell, and it has no stance byte after the two extra bytes.
    const size_t shift = moving ? 4 : 0;
    const size_t extrasShift = moving ? 7 : 0;
    const size_t lastShift = moving ? 6 : 0;
    const bool player = actor.objectType == 0;
    const auto* pc = dynamic_cast<const CPc*>(&actor);
    const SCharacterLook look = pc ? pc->GetLook() : SCharacterLook{};
    f.U16(0, id);
    f.U16(2, static_cast<uint32_t>(bytes.size() + name.size()));
    f.U8(4, actor.objectType);
    f.U32(5, static_cast<uint32_t>(actor.aid));
    f.U16(13, static_cast<uint32_t>(actor.GetMoveSpeed()));
    f.U16(15, static_cast<uint32_t>(actor.bodyState));
    f.U16(17, static_cast<uint32_t>(actor.healthState));
    f.U32(19, static_cast<uint32_t>(actor.GetStateFlags()));
    f.U16(23, static_cast<uint32_t>(actor.GetSpriteJob(-1)));
    f.U16(25, static_cast<uint32_t>(look.hairStyle));
    f.U16(43 + shift, static_cast<uint32_t>(look.bodyPalette));
    if (player)
    {
        f.U32(9, static_cast<uint32_t>(actor.gid));
        f.U32(27, static_cast<uint32_t>(look.weapon));
        f.U32(31, static_cast<uint32_t>(look.shield));
        f.U16(35, static_cast<uint32_t>(look.headgear[0]));
        f.U16(37 + shift, static_cast<uint32_t>(look.headgear[1]));
        f.U16(39 + shift, static_cast<uint32_t>(look.headgear[2]));
        f.U16(41 + shift, static_cast<uint32_t>(look.hairPalette));
        f.U16(45 + shift, static_cast<uint32_t>(actor.headDir));
        f.U16(47 + shift, static_cast<uint32_t>(look.robe));
        if (pc)
        {
            f.U16(55 + shift, static_cast<uint32_t>(pc->GetValue4()));
            f.U32(57 + shift, pc->GetValue4Bits());
        }
        f.U16(82 + lastShift, static_cast<uint32_t>(look.bodyStyle));
    }
    if (moving)
        f.U32(37, static_cast<uint32_t>(actor.GetMoveStartServerTick()));
    const int guildId = actor.GetGuildId();
    f.U32(49 + shift, static_cast<uint32_t>(guildId));
    f.U16(53 + shift, static_cast<uint32_t>(std::max(0, g_guildMgr.GetEmblemVersion(guildId))));
    f.U8(61 + shift, actor.actorFlag != 0 ? 1u : 0u);
    f.U8(62 + shift, static_cast<uint32_t>(actor.sex));
    f.U8(66 + extrasShift, static_cast<uint32_t>(actor.sizeX));
    f.U8(67 + extrasShift, static_cast<uint32_t>(actor.sizeY));
    // The words the entry forms with HP read as the level and the font.
    f.U16(69 + lastShift, static_cast<uint32_t>(actor.level));
    f.U16(71 + lastShift, static_cast<uint32_t>(actor.font));
    // The gauge's values; -1 in both for an actor without a gauge.
    const bool gauge = actor.Overlays().Gauge() != nullptr;
    f.U32(73 + lastShift, gauge ? static_cast<uint32_t>(actor.maxHp) : 0xFFFFFFFFu);
    f.U32(77 + lastShift, gauge ? static_cast<uint32_t>(actor.hp) : 0xFFFFFFFFu);
    f.U8(81 + lastShift, actor.bossType);
    if (moving)
    {
        float px = 0.0f, py = 0.0f;
        int legDirection = 0;
        actor.GetPath().GetPositionAt(platform::Clock::Milliseconds(), px, py, legDirection);
        int sx = 0, sy = 0, ux = 0, uy = 0;
        SplitCell(px, sx, ux);
        SplitCell(py, sy, uy);
        const int dx = actor.GetCellX(), dy = actor.GetCellY();
        f.U8(67, static_cast<uint32_t>(sx >> 2));
        f.U8(68, static_cast<uint32_t>(sx << 6 | ((sy >> 4) & 0x3F)));
        f.U8(69, static_cast<uint32_t>(sy << 4 | ((dx >> 6) & 0x0F)));
        f.U8(70, static_cast<uint32_t>(dx << 2 | ((dy >> 8) & 0x03)));
        f.U8(71, static_cast<uint32_t>(dy));
        f.U8(72, static_cast<uint32_t>(ux << 4 | (uy & 0x0F)));
    }
    else
    {
        const int x = actor.GetCellX(), y = actor.GetCellY();
        // Integer division keeps the sign, as the facing's direction always has.
        const int direction = (static_cast<int>(actor.angle) + 180) / 45 % 8;
        f.U8(63, static_cast<uint32_t>(x >> 2));
        f.U8(64, static_cast<uint32_t>(x << 6 | ((y >> 4) & 0x3F)));
        f.U8(65, static_cast<uint32_t>(y << 4 | (direction & 0x0F)));
        const int state = actor.GetActionState();
        f.U8(68, state == 3 ? 1u : state == 6 ? 2u : 0u);
    }
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}

namespace CGameModeReplaySnapshot
{

// An actor that came by the compact player entry (0x0A89 or 0x0B05) comes back by a 0x0B05
// body: the look fields carry what the entry's handler stored from them.
std::vector<uint8_t> CompactEntrySnapshot(const CGameActor& actor, const std::string& name)
{
    std::vector<uint8_t> bytes(kCompactSize, 0);
    Fields f(bytes);
    f.U32(2, static_cast<uint32_t>(actor.aid));
    f.U32(6, static_cast<uint32_t>(actor.GetSpriteJob(-1)));
    f.U16(10, static_cast<uint32_t>(actor.GetCellX()));
    f.U16(12, static_cast<uint32_t>(actor.GetCellY()));
    f.U8(14, static_cast<uint32_t>(actor.sex));
    if (const auto* pc = dynamic_cast<const CPc*>(&actor))
    {
        const SCharacterLook look = pc->GetLook();
        f.U16(15, static_cast<uint32_t>(look.hairStyle));
        f.U32(17, static_cast<uint32_t>(look.weapon));
        f.U32(21, static_cast<uint32_t>(look.shield));
        f.U16(25, static_cast<uint32_t>(look.headgear[0]));
        f.U16(27, static_cast<uint32_t>(look.headgear[1]));
        f.U16(29, static_cast<uint32_t>(look.headgear[2]));
        f.U16(31, static_cast<uint32_t>(look.hairPalette));
        f.U16(33, static_cast<uint32_t>(look.bodyPalette));
        f.U16(35, static_cast<uint32_t>(look.robe));
        f.U16(61, static_cast<uint32_t>(look.bodyStyle));
    }
    std::memcpy(bytes.data() + 37, name.data(), std::min(name.size(), kNameField));
    return bytes;
}

// The signs an actor shows and its status-1149 value, as the packets that set them.
void AppendActorSigns(std::vector<uint8_t>& block, CGameActor& actor)
{
    const uint32_t id = static_cast<uint32_t>(actor.aid);
    if (const SChatRoomInfo* room = actor.GetChatRoom())
    {
        std::vector<uint8_t> body(kChatRoomSize + room->title.size(), 0);
        Fields f(body);
        f.U16(0, kChatRoomEntry);
        f.U16(2, static_cast<uint32_t>(body.size()));
        f.U32(4, id);
        f.U32(8, static_cast<uint32_t>(room->roomId));
        f.U16(12, static_cast<uint32_t>(room->maxUsers));
        f.U16(14, static_cast<uint32_t>(room->currentUsers));
        f.U8(16, static_cast<uint32_t>(room->type));
        std::memcpy(body.data() + kChatRoomSize, room->title.data(), room->title.size());
        AppendTaggedBlock(block, kChatRoomTag, body.data(), body.size());
    }
    const CActorOverlays::SignKind sign = actor.Overlays().GetSignKind();
    if (sign == CActorOverlays::SignKind::Shop || sign == CActorOverlays::SignKind::BuyingStore)
    {
        const bool buying = sign == CActorOverlays::SignKind::BuyingStore;
        const std::string& title = actor.Overlays().GetShopTitle();
        std::vector<uint8_t> body(buying ? kBuyingTitleSize : kShopTitleSize, 0);
        Fields f(body);
        f.U16(0, buying ? kBuyingTitleEntry : kShopTitleEntry);
        f.U32(2, id);
        std::memcpy(body.data() + 6, title.data(), std::min(title.size(), kTitleBytes));
        AppendTaggedBlock(block, buying ? kBuyingTitleTag : kShopTitleTag, body.data(), body.size());
    }
    // Status 1149 leaves its value as the player character's sprite variant.
    const auto* pc = dynamic_cast<const CPc*>(&actor);
    if (pc && pc->GetSpriteVariant() > 0)
    {
        std::vector<uint8_t> body(kTimedStatusSize, 0);
        Fields f(body);
        f.U32(2, id);
        f.U16(6, kStatus1149);
        f.U32(8, kNoEndValue);
        f.U32(12, kNoEndValue);
        f.U32(16, static_cast<uint32_t>(pc->GetSpriteVariant()));
        AppendTaggedBlock(block, kTimedStatusTag, body.data(), body.size());
    }
}

} // namespace CGameModeReplaySnapshot

std::vector<uint8_t> CGameMode::BuildReplayBlock15()
{
    using namespace CGameModeReplaySnapshot;
    std::vector<uint8_t> block;
    AppendTaggedMarker(block, kActorsTag);
    if (m_world)
        for (CGameObject* object : m_world->GetActors())
            if (auto* actor = dynamic_cast<CGameActor*>(object); actor && actor != m_world->GetPlayer())
            {
                // The entry comes first, so that on playback the signs find their actor.
                if (actor->specialEntry == 1)
                {
                    std::string name;
                    m_nameCards.GetName(name, actor->aid);
                    const std::vector<uint8_t> body = CompactEntrySnapshot(*actor, name);
                    AppendTaggedBlock(block, kCompactTag, body.data(), body.size());
                }
                else
                {
                    const bool moving = actor->GetActionState() == kMoving;
                    const std::vector<uint8_t> body =
                        BuildActorEntrySnapshot(*actor, moving ? kMovingEntry : kStandingEntry);
                    AppendTaggedBlock(block, moving ? kMovingTag : kStandingTag, body.data(), body.size());
                }
                AppendActorSigns(block, *actor);
            }
    // The progress bar's packet restores the player's bar: it is written for the player,
    // whose bar the server started with it.
    auto* player = m_world ? dynamic_cast<CGameActor*>(m_world->GetPlayer()) : nullptr;
    const int msLeft =
        player && g_progressBarActive ? player->Overlays().CastGaugeMsLeft(platform::Clock::Milliseconds()) : -1;
    if (msLeft >= 0)
    {
        std::vector<uint8_t> body(kProgressSize, 0);
        Fields f(body);
        f.U16(0, kProgressEntry);
        f.U32(6, static_cast<uint32_t>(msLeft / 1000));
        AppendTaggedBlock(block, kProgressTag, body.data(), body.size());
    }
    AppendTaggedMarker(block, kActorsTag + 1);
    return block;
}

std::vector<uint8_t> CGameMode::BuildReplayBlock16()
{
    using namespace CGameModeReplaySnapshot;
    std::vector<uint8_t> block;
    AppendTaggedMarker(block, kGroundItemsTag);
    if (m_world)
        ForEachPlaced<CItem>(m_world->GetItems(), [&](const CItem& item, const Vec3f& at) {
            int x = 0, y = 0, subX = 0, subY = 0;
            WorldToCellFine(at.x, at.z, &x, &y, &subX, &subY);
            // The amount is the item's own, not read back from its display text.
            std::vector<uint8_t> body(kGroundItemSize, 0);
            Fields f(body);
            f.U16(0, kGroundItemEntry);
            f.U32(2, static_cast<uint32_t>(item.aid));
            f.U32(6, static_cast<uint32_t>(std::atoi(item.GetIdText().c_str())));
            f.U8(10, item.IsIdentified() ? 1u : 0u);
            f.U16(11, static_cast<uint32_t>(x));
            f.U16(13, static_cast<uint32_t>(y));
            f.U16(15, static_cast<uint32_t>(item.GetAmount()));
            f.U8(17, static_cast<uint32_t>(subX));
            f.U8(18, static_cast<uint32_t>(subY));
            AppendTaggedBlock(block, kGroundItemTag, body.data(), body.size());
        });
    AppendTaggedMarker(block, kGroundItemsTag + 1);
    return block;
}

std::vector<uint8_t> CGameMode::BuildReplayBlock17()
{
    using namespace CGameModeReplaySnapshot;
    std::vector<uint8_t> block;
    AppendTaggedMarker(block, kSkillUnitsTag);
    if (m_world)
        ForEachPlaced<CSkill>(m_world->GetSkills(), [&](const CSkill& unit, const Vec3f& at) {
            int x = 0, y = 0;
            WorldToCell(at.x, at.z, &x, &y);
            std::vector<uint8_t> body(kSkillUnitSize, 0);
            Fields f(body);
            f.U16(0, kSkillUnitEntry);
            f.U32(2, static_cast<uint32_t>(unit.aid));
            f.U32(6, static_cast<uint32_t>(unit.ownerId));
            f.U16(10, static_cast<uint32_t>(x));
            f.U16(12, static_cast<uint32_t>(y));
            f.U8(14, static_cast<uint32_t>(unit.GetKind()));
            f.U8(15, 1);
            AppendTaggedBlock(block, kSkillUnitTag, body.data(), body.size());
        });
    AppendTaggedMarker(block, kSkillUnitsTag + 1);
    return block;
}

bool CGameMode::LoadEmblemFileRecord(std::vector<uint8_t>& out, std::vector<std::string>& taken, int guildId)
{
    if (guildId < 1)
        return false;
    const std::string name = g_guildMgr.KnownEmblemFileName(guildId);
    if (name.empty() || std::find(taken.begin(), taken.end(), name) != taken.end())
        return false;
    std::vector<uint8_t> file;
    if (!CEmblemCache::Read(g_sessionMgr, name, &file))
        return false;
    out.clear();
    const auto n = static_cast<uint32_t>(name.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), file.begin(), file.end());
    taken.push_back(name);
    return true;
}

std::vector<uint8_t> CGameMode::BuildReplayBlock22()
{
    using namespace CGameModeReplaySnapshot;
    std::vector<uint8_t> block;
    AppendTaggedMarker(block, kNamesTag);
    std::vector<uint8_t> record;
    if (m_nameCards.Serialize(record) > 0)
        AppendTaggedBlock(block, kNameCardsTag, record.data(), record.size());
    std::vector<std::string> taken;
    const auto* player = m_world ? dynamic_cast<const CGameActor*>(m_world->GetPlayer()) : nullptr;
    const int guildId = player ? player->GetGuildId() : 0;
    if (LoadEmblemFileRecord(record, taken, guildId))
        AppendTaggedBlock(block, kEmblemFileTag, record.data(), record.size());
    AppendTaggedValue(block, kGuildIdTag, static_cast<int32_t>(guildId));
    AppendTaggedValue(block, kEmblemVersionTag, static_cast<int32_t>(std::max(0, g_guildMgr.GetEmblemVersion(guildId))));
    if (m_world)
        for (CGameObject* object : m_world->GetActors())
            if (const auto* actor = dynamic_cast<const CGameActor*>(object);
                actor && LoadEmblemFileRecord(record, taken, actor->GetGuildId()))
                AppendTaggedBlock(block, kEmblemFileTag, record.data(), record.size());
    AppendTaggedMarker(block, kNamesTag + 1);
    return block;
}

int CGameMode::RestoreReplayBlock15(const std::vector<uint8_t>& block)
{
    using namespace CGameModeReplaySnapshot;
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(block.data(), block.size(), kActorsTag, &records);
    if (used < 0)
        return -1;
    int refused = 0;
    for (const TaggedRecord& record : records)
        for (const SnapshotTag& known : kActorTags)
            if (record.tag == known.tag)
            {
                // The record's id field may be blank: the tag says which packet it is.
                std::vector<uint8_t> body(record.data, record.data + record.length);
                body.resize(std::max<size_t>(body.size(), 2));
                body[0] = static_cast<uint8_t>(known.packet);
                body[1] = static_cast<uint8_t>(known.packet >> 8);
                // A body of another length than the packet has on the wire is not what
                // the recorder wrote.
                const PacketReader packet(body);
                if (record.length >= 2 && FitsPacketLengthTable(packet))
                    CPacketDispatch::Instance().Dispatch(*this, packet);
                else
                    ++refused;
            }
    ReportRefused(refused);
    return used;
}

int CGameMode::RestoreReplayBlock22(const std::vector<uint8_t>& block)
{
    using namespace CGameModeReplaySnapshot;
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(block.data(), block.size(), kNamesTag, &records);
    if (used < 0)
        return -1;
    int32_t guildId = 0;
    int refused = 0;
    for (const TaggedRecord& record : records)
    {
        if (record.tag == kEmblemFileTag)
            refused += RestoreEmblemFile(record) ? 0 : 1;
        else if (record.tag == kNameCardsTag)
            refused += m_nameCards.Deserialize(record.data, record.length) < 0 ? 1 : 0;
        else if ((record.tag == kGuildIdTag || record.tag == kEmblemVersionTag) && record.length != 4)
            ++refused;
        else if (record.tag == kGuildIdTag)
            CopyTaggedValue(record, &guildId);
        else if (record.tag == kEmblemVersionTag && m_world)
        {
            int32_t version = 0;
            CopyTaggedValue(record, &version);
            // The player's actor carries the guild id the rest of the client asks for.
            if (auto* player = dynamic_cast<CGameActor*>(m_world->GetPlayer()))
                player->SetGuildIdAndEmblem(guildId, version);
        }
    }
    ReportRefused(refused);
    return used;
}

void CGameMode::RetimeActors()
{
    if (!m_world)
        return;
    const float factor = CReplayStream::GetInstance()->GetActionSpeedFactor();
    if (auto* player = dynamic_cast<CGameActor*>(m_world->GetPlayer()))
        player->SetActionSpeed(factor);
    for (CGameObject* object : m_world->GetActors())
        if (auto* actor = dynamic_cast<CGameActor*>(object))
            actor->SetActionSpeed(factor);
}
