#include "game/packets/PacketUnpackRules.h"

#include "app/net/PacketReader.h"
#include "platform/time/CalendarClock.h"

#include <cstdlib>
#include <cstring>

const PacketUnpackRule kPacketUnpackRules[] = {
    {0x0088, "CGameMode::RecvActorPosition", "u32:2 u16:6 u16:8 k:0"},
    {0x08CD, "CGameMode::RecvActorPosition", "u32:2 u16:6 u16:8 k:1"},
    {0x008A, "CGameMode::RecvActorAction", "u32:2 u32:6 u32:10 u32:14 u32:18 i16:22 u16:24 u8:26 i16:27 k:0"},
    {0x02E1, "CGameMode::RecvActorAction", "u32:2 u32:6 u32:10 u32:14 u32:18 u32:22 u16:26 u8:28 u32:29 k:0"},
    {0x08C8, "CGameMode::RecvActorAction", "u32:2 u32:6 u32:10 u32:14 u32:18 u32:22 u16:27 u8:29 u32:30 u8:26"},
    {0x00B1, "CGameMode::RecvLevelUpEffect", "u16:2 i32:4"},
    {0x011A, "CGameMode::RecvSkillEffect", "u16:2 i16:4 u32:10 u32:6 u8:14"},
    {0x09CB, "CGameMode::RecvSkillEffect", "u16:2 u32:4 u32:12 u32:8 u8:16"},
    {0x0137, "CGameMode::RecvStealResult", "time u16:2 u16:4 k:0 k:0"},
    {0x09E5, "CGameMode::RecvStealResult", "u32:10 u16:2 u16:4 u32:14 u32:6"},
    {0x01D0, "CGameMode::RecvServantWeapon", "u32:2 u16:6"},
    {0x0990, "CGameMode::RecvItemObtained4", "u16:2 u16:4 u32:6 u8:10 u8:11 u8:12 bytes:13:16 u32:29 u8:33 u8:34 u32:35 u16:39"},
    {0x0999, "CGameMode::RecvPacket0999", "u8:10 u16:2 u16:8 u32:4"},
    {0x099A, "CGameMode::RecvPacket099A", "u8:8 u32:4 u16:2"},
    {0x09DF, "CGameMode::RecvWhisperAck", "u8:2 u32:3"},
    {0x0A23, "CGameMode::RecvAchievementReward", "u32:4 u32:8 u16:12 u32:14 u32:18 addr:22"},
    {0x0A24, "CGameMode::RecvAchievementList", "u32:2 u16:6 u32:8 u32:12 u32:16 u8:20 addr:21 u32:61 u8:65"},
    {0x0A26, "CGameMode::RecvAchievementUpdate", "u8:2 u32:3"},
    {0x0A2F, "CGameMode::RecvEquipWindowUpdate", "u8:2 u32:3"},
    {0x0A3A, "CGameMode::RecvCooltime", "u16:2 u32:4 u32:8"},
    {0x0A41, "CGameMode::RecvSkillScale", "u32:2 u16:6 i16:8 u16:10 u16:12 u32:14"},
    {0x0A4B, "CGameMode::RecvPacket0A4B", "addr:2 u16:18 u16:20"},
    {0x0A4C, "CGameMode::RecvPacket0A4C", "addr:2 u16:18 u16:20 u32:22 u16:26"},
    {0x0A51, "CGameMode::RecvPacket0A51", "u32:2 u16:6 u16:8 addr:10"},
    {0x0A58, "CGameMode::RecvMacroDetector", "u16:2 addr:4"},
    {0x0A59, "CGameMode::RecvMacroDetector2", "addr:4 addr:8 rest:8"},
    {0x0A5B, "CGameMode::RecvMacroDetector3", "u8:2 u32:3"},
    {0x0A6A, "CGameMode::RecvCaptchaPreview", "u32:2 u16:6 addr:8"},
    {0x0A6B, "CGameMode::RecvCaptchaPreview2", "addr:4 addr:8 rest:8"},
    {0x0A6D, "CGameMode::RecvMacroReporter", "count:4:4 addr:4"},
    {0x0A6F, "CGameMode::RecvPacket0A6F", "u16:4 u32:6 addr:10"},
    {0x0A7E, "CGameMode::RecvMerchantShopMessage3", "u8:4 count:5:2 addr:5"},
    {0x0A81, "CGameMode::RecvMerchantShopOpen", "u8:2 u8:3"},
    {0x0A89, "CGameMode::RecvPacket0A89", "u32:2 u32:6 u16:10 u16:12 u8:14 u16:15 u32:17 u32:21 u16:25 u16:27 u16:29 u16:31 u16:33 u16:35 text:37"},
    {0x0B05, "CGameMode::RecvActorEntry8", "@0A89 u16:61"},
    {0x0A8D, "CGameMode::RecvMerchantMyShopItems2", "u32:4 u32:8 u8:12 count:17:63 u32:13 addr:17"},
    {0x0A91, "CGameMode::RecvMerchantMyShopItems", "u32:4 u32:8 u8:12 count:25:11 u32:13 addr:25 u32:17 u32:21"},
    {0x0A95, "CGameMode::RecvPacket0A95", "u8:2 u8:3"},
    {0x0AA2, "CGameMode::RecvRefineOpen", "u16:4 count:7:9 addr:7 u8:6"},
    {0x0AA8, "CGameMode::RecvPacket0AA8", "u8:2 u8:3 u8:4"},
    {0x0AA9, "CGameMode::RecvPacket0AA9", "count:4:34 addr:4"},
    {0x0AAB, "CGameMode::RecvParaResult2", "u8:4 count:5:29 addr:5"},
    {0x0AB9, "CGameMode::RecvItemCollectionInfo", "u16:2 u16:4 bytes:6:16 bytes:22:24 u8:46"},
    {0x0B13, "CGameMode::RecvItemCollectionList", "u16:2 u8:4 u16:5 bytes:7:16 bytes:23:24 u8:47"},
    {0x0ADA, "CGameMode::RecvPacket0ADA", "addr:2 u32:26 u8:30 u8:31"},
    {0x0ADC, "CGameMode::RecvPacket0ADC", "u8:2 u8:3 u8:4 u8:5"},
    {0x0AE2, "CGameMode::RecvOpenUIWindow2", "u8:2 u32:3"},
    {0x0AFB, "CGameMode::RecvSpellList3", "count:4:4 addr:4"},
    {0x0B09, "CGameMode::RecvItemListPartA", "u8:4 count:5:34 addr:5"},
    {0x0B0A, "CGameMode::RecvItemListPartB", "u8:4 count:5:67 addr:5"},
    {0x0B0B, "CGameMode::RecvItemListEnd", "u8:2 u8:3"},
    {0x0B25, "CGameMode::RecvPacket0B25", "u8:4 u16:2 u8:5"},
    {0x0B2B, "CGameMode::RecvPacket0B2B", "u8:2 u32:3 u32:7"},
    {0x0B2D, "CGameMode::RecvGuildCastleName", "u8:2 u32:3 u32:7"},
    {0x0B30, "CGameMode::RecvObjectsVanish", "count:4:4 addr:4"},
    {0x0B36, "CGameMode::RecvPacket0B36", "u16:4 u32:6 u32:10 addr:14 rest:14"},
    {0x0B47, "CGameMode::RecvPacket0B47", "u32:10 u32:2 u32:6"},
    {0x0B54, "CGameMode::RecvAccountToolMessage", "u16:2 u32:4"},
    {0x0B68, "CGameMode::RecvPacket0B68", "u32:2 u32:6 u16:10"},
    {0x0B6E, "CGameMode::RecvCashShopState", "u32:2 u32:6 u32:10"},
    {0x0B8D, "CGameMode::RecvPacket0B8D", "u8:4 count:5:16 addr:5"},
    {0x0B8E, "CGameMode::RecvPacket0B8E", "u32:2 u32:6 u32:10 u32:14"},
    {0x0B92, "CGameMode::RecvItemReformResult", "u8:4 u16:2"},
    {0x0B94, "CGameMode::RecvGraphicSetting", "u32:2 u32:6 u32:10"},
    {0x0B95, "CGameMode::RecvPacket0B95", "count:4:8 addr:4"},
    {0x0B96, "CGameMode::RecvPacket0B96", "text:2"},
    {0x0B9A, "CGameMode::RecvEnchantOpen", "u8:2 u32:3 u32:7"},
    {0x0BA6, "CGameMode::RecvPacket0BA6", "u32:4 k:0 textrest:8"},
    {0x0BA9, "CGameMode::RecvPacket0BA6", "u32:4 k:1 textrest:8"},
    {0x0BAA, "CGameMode::RecvPacket0BAA", "u32:2 u32:6 u32:10 u32:14 u32:18"},
    {0x0BAB, "CGameMode::RecvPacket0BAB", "u32:2 u32:6 u32:10 u32:14 u32:18"},
};

const size_t kPacketUnpackRuleCount = sizeof kPacketUnpackRules / sizeof kPacketUnpackRules[0];

namespace PacketUnpackRulesReader
{

// The packet's length from its length field, or its size for a fixed packet.
int64_t Length(const PacketReader& p)
{
    return static_cast<int64_t>(p.Size());
}

int64_t AtLeastZero(int64_t v)
{
    return v < 0 ? 0 : v;
}

size_t Number(const char*& at)
{
    char* end = nullptr;
    const unsigned long v = std::strtoul(at, &end, 10);
    at = end;
    return static_cast<size_t>(v);
}

void Read(const char* fields, const PacketReader& p, std::vector<UnpackedField>& out)
{
    const char* at = fields;
    while (*at)
    {
        while (*at == ' ')
            ++at;
        if (!*at)
            break;
        const char* start = at;
        while (*at && *at != ':' && *at != ' ')
            ++at;
        const std::string kind(start, at);
        if (*at == ':')
            ++at;
        UnpackedField f;
        if (kind == "@0A89")
        {
            Read(FindPacketUnpackRule(0x0A89)->fields, p, out);
            continue;
        }
        if (kind == "time")
        {
            f.value = platform::CalendarClock::Seconds();
            out.push_back(f);
            continue;
        }
        const size_t n = Number(at);
        if (kind == "u8")
            f.value = p.U8(n);
        else if (kind == "u16")
            f.value = p.U16(n);
        else if (kind == "i16")
            f.value = p.I16(n);
        else if (kind == "u32")
            f.value = p.U32(n);
        else if (kind == "i32")
            f.value = p.I32(n);
        else if (kind == "k")
            f.value = static_cast<int64_t>(n);
        else if (kind == "rest")
            f.value = AtLeastZero(Length(p) - static_cast<int64_t>(n));
        else if (kind == "count")
        {
            ++at;
            const size_t size = Number(at);
            f.value = AtLeastZero(Length(p) - static_cast<int64_t>(n)) / static_cast<int64_t>(size);
        }
        else if (kind == "addr")
        {
            f.kind = UnpackedField::ADDRESS;
            f.offset = n;
            f.bytes = p.Slice(n, p.Size());
        }
        else if (kind == "text")
        {
            f.kind = UnpackedField::TEXT;
            f.offset = n;
            f.text = p.Text(n, p.Size());
        }
        else if (kind == "textrest")
        {
            f.kind = UnpackedField::TEXT;
            f.offset = n;
            f.text = p.Text(n, static_cast<size_t>(AtLeastZero(Length(p) - static_cast<int64_t>(n))));
        }
        else if (kind == "bytes")
        {
            ++at;
            const size_t size = Number(at);
            f.kind = UnpackedField::BYTES;
            f.offset = n;
            f.bytes = p.Slice(n, size);
            f.bytes.resize(size, 0);
        }
        out.push_back(f);
    }
}

} // namespace PacketUnpackRulesReader

const PacketUnpackRule* FindPacketUnpackRule(uint16_t id)
{
    for (size_t i = 0; i < kPacketUnpackRuleCount; ++i)
        if (kPacketUnpackRules[i].id == id)
            return &kPacketUnpackRules[i];
    return nullptr;
}

std::vector<UnpackedField> UnpackPacketFields(const PacketUnpackRule& rule, const PacketReader& packet)
{
    std::vector<UnpackedField> fields;
    PacketUnpackRulesReader::Read(rule.fields, packet, fields);
    return fields;
}
