#include "foundation/data/TaggedBlock.h"
#include "foundation/file/CByteReader.h"
#include "session/CSessionMgr.h"
#include "session/CSnapshotHost.h"

#include <cstring>

// The session's replay snapshot: one group of tagged records per replay section. The
// writers and readers of the plain groups share one table of fields per group, so every
// member that is written is read back by the same tag. Replay files come from outside:
// a group is parsed and checked as a whole before anything is restored from it.

namespace
{

enum class Kind
{
    kInt32,   // 4 bytes
    kInt64,   // 8 bytes
    kByte,    // 1 byte
    kInts,    // a block of `width` ints
    kBytes,   // a block of `width` bytes
    kText,    // the text's bytes, restored exactly (up to kMaxExactText bytes)
    kCText,   // the text's bytes, restored up to the first 0 byte and `width` bytes
    kName,    // a text as a zero-filled block of `width` bytes
};

// Texts that come back exactly as written are still bounded: no member of the session
// holds a text of this size.
constexpr size_t kMaxExactText = 1024;
// Texts restored through the 260-byte buffer.
constexpr size_t kMaxBufferText = 259;

struct Field
{
    uint16_t tag;
    Kind kind;
    void* member;
    size_t width;
};

Field Int(uint16_t tag, int* member)
{
    return Field{tag, Kind::kInt32, member, 4};
}
Field Int(uint16_t tag, uint32_t* member)
{
    return Field{tag, Kind::kInt32, member, 4};
}
Field Int64(uint16_t tag, int64_t* member)
{
    return Field{tag, Kind::kInt64, member, 8};
}
Field Byte(uint16_t tag, uint8_t* member)
{
    return Field{tag, Kind::kByte, member, 1};
}
template <size_t N>
Field Ints(uint16_t tag, std::array<int, N>* member)
{
    return Field{tag, Kind::kInts, member->data(), N};
}
template <size_t N>
Field Bytes(uint16_t tag, std::array<uint8_t, N>* member)
{
    return Field{tag, Kind::kBytes, member->data(), N};
}
template <size_t N>
Field Bytes(uint16_t tag, std::array<char, N>* member)
{
    return Field{tag, Kind::kBytes, member->data(), N};
}
Field Text(uint16_t tag, std::string* member)
{
    return Field{tag, Kind::kText, member, kMaxExactText};
}
Field CText(uint16_t tag, std::string* member)
{
    return Field{tag, Kind::kCText, member, kMaxBufferText};
}
Field Name(uint16_t tag, std::string* member, size_t width)
{
    return Field{tag, Kind::kName, member, width};
}

// One record per element of an int array, the tags counting up from the first.
template <size_t N>
void IntRun(std::vector<Field>& fields, uint16_t firstTag, std::array<int, N>& values)
{
    for (size_t i = 0; i < N; ++i)
        fields.push_back(Int(static_cast<uint16_t>(firstTag + i), &values[i]));
}

// Appends one record built by the shared builders: from a member's bytes, or from a byte
// vector (a list record's nested groups, a block made up first).
void AppendBlockRecord(std::vector<uint8_t>& out, uint16_t tag, const void* data, size_t length)
{
    std::vector<uint8_t> record;
    MakeTaggedBlock(record, static_cast<int16_t>(tag), data, static_cast<int>(length));
    out.insert(out.end(), record.begin(), record.end());
}

void AppendVectorRecord(std::vector<uint8_t>& out, uint16_t tag, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> record;
    MakeTlvRecord(record, static_cast<int16_t>(tag), data);
    out.insert(out.end(), record.begin(), record.end());
}

void AppendField(std::vector<uint8_t>& out, const Field& f)
{
    switch (f.kind)
    {
    case Kind::kInt32: AppendTaggedValue<uint32_t>(out, f.tag, *static_cast<const uint32_t*>(f.member)); break;
    case Kind::kInt64: AppendTaggedValue<int64_t>(out, f.tag, *static_cast<const int64_t*>(f.member)); break;
    case Kind::kByte: AppendTaggedValue<uint8_t>(out, f.tag, *static_cast<const uint8_t*>(f.member)); break;
    case Kind::kInts:
    {
        std::vector<uint8_t> bytes;
        const auto* values = static_cast<const int*>(f.member);
        for (size_t i = 0; i < f.width; ++i)
            for (int b = 0; b < 4; ++b)
                bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(values[i]) >> (8 * b)));
        AppendVectorRecord(out, f.tag, bytes);
        break;
    }
    case Kind::kBytes: AppendBlockRecord(out, f.tag, f.member, f.width); break;
    case Kind::kText:
    case Kind::kCText:
    {
        const auto* text = static_cast<const std::string*>(f.member);
        AppendTaggedBlock(out, f.tag, text->data(), text->size());
        break;
    }
    case Kind::kName:
    {
        // Keeps a terminator inside the block, as the fixed-size member does.
        const auto* text = static_cast<const std::string*>(f.member);
        std::vector<uint8_t> block(f.width, 0);
        std::memcpy(block.data(), text->data(), std::min(text->size(), f.width - 1));
        AppendVectorRecord(out, f.tag, block);
        break;
    }
    }
}

void RestoreField(const Field& f, const TaggedRecord& r)
{
    switch (f.kind)
    {
    case Kind::kInt32: CopyTaggedValue(r, static_cast<uint32_t*>(f.member)); break;
    case Kind::kInt64: CopyTaggedValue(r, static_cast<int64_t*>(f.member)); break;
    case Kind::kByte: CopyTaggedValue(r, static_cast<uint8_t*>(f.member)); break;
    case Kind::kInts:
    {
        auto* values = static_cast<int*>(f.member);
        for (size_t i = 0; i < f.width && i * 4 < r.length; ++i)
            CopyTaggedValue(TaggedRecord{r.tag, r.data + i * 4, r.length - i * 4}, &values[i]);
        break;
    }
    case Kind::kBytes: std::memcpy(f.member, r.data, std::min(r.length, f.width)); break;
    case Kind::kText:
        static_cast<std::string*>(f.member)
            ->assign(reinterpret_cast<const char*>(r.data), std::min(r.length, f.width));
        break;
    case Kind::kCText: *static_cast<std::string*>(f.member) = TaggedText(r, f.width); break;
    case Kind::kName: *static_cast<std::string*>(f.member) = TaggedText(r, f.width - 1); break;
    }
}

const Field* FindField(const std::vector<Field>& fields, uint16_t tag)
{
    for (const Field& f : fields)
        if (f.tag == tag)
            return &f;
    return nullptr;
}

std::vector<uint8_t> WriteFieldGroup(uint16_t beginTag, const std::vector<Field>& fields)
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, beginTag);
    for (const Field& f : fields)
        AppendField(out, f);
    AppendTaggedMarker(out, static_cast<uint16_t>(beginTag + 1));
    return out;
}

// Parses the group and restores every record the table knows, then hands every record
// to `each` in order (unknown tags are skipped by it). -1 leaves everything unchanged.
template <class Each>
int ReadFieldGroup(const std::vector<uint8_t>& bytes, uint16_t beginTag, const std::vector<Field>& fields,
                   Each&& each)
{
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(bytes.data(), bytes.size(), beginTag, &records);
    if (used < 0)
        return -1;
    for (const TaggedRecord& r : records)
    {
        if (const Field* f = FindField(fields, r.tag))
            RestoreField(*f, r);
        each(r);
    }
    return used;
}

int ReadFieldGroup(const std::vector<uint8_t>& bytes, uint16_t beginTag, const std::vector<Field>& fields)
{
    return ReadFieldGroup(bytes, beginTag, fields, [](const TaggedRecord&) {});
}

std::vector<Field> AccountFields(CSessionMgr& s)
{
    std::vector<Field> f;
    f.push_back(Int(1010, &s.m_accountId));
    f.push_back(Int(1011, &s.m_charId));
    IntRun(f, 1012, s.m_charIdTail);
    f.push_back(Int(1014, &s.m_jobId));
    CharacterBlock& c = s.m_charBlock;
    f.push_back(Int64(1015, &c.value64A));
    IntRun(f, 1016, c.intsA);
    f.push_back(Int64(1018, &c.value64B));
    IntRun(f, 1019, c.intsB);
    // The status ints start with the base and job levels, which the status panel shows.
    f.push_back(Int(1024, &s.m_baseLevel));
    f.push_back(Int(1025, &s.m_jobLevel));
    for (uint16_t tag = 1026, i = 0; tag <= 1053; ++tag)
        f.push_back(tag == 1050 ? Int(tag, &s.m_ammoIndex) : Int(tag, &c.statusInts[i++]));
    f.push_back(Int64(1054, &c.value64C));
    f.push_back(Int64(1055, &c.value64D));
    IntRun(f, 1056, c.intsC);
    f.push_back(Int(1058, &s.m_clockBase));
    f.push_back(Int(1059, &s.m_look.first));
    f.push_back(Int(1060, &s.m_headStyle));
    f.push_back(Ints(1061, &s.m_look.afterHeadStyle));
    f.push_back(Int(1062, &s.m_look.middle));
    f.push_back(Int(1063, &s.m_bodyPalette));
    f.push_back(Int(1064, &s.m_headPalette));
    IntRun(f, 1065, s.m_look.more);
    IntRun(f, 1068, s.m_look.tail);
    f.push_back(Int(1070, &s.m_playerOption));
    f.push_back(Int(1071, &s.m_robeId));
    IntRun(f, 1072, s.m_viewedLook.look);
    f.push_back(Bytes(1081, &s.m_viewedLook.name));
    AccountExtras& x = s.m_accountExtras;
    f.push_back(Byte(1082, &x.flagA));
    IntRun(f, 1083, x.intsA);
    f.push_back(Byte(1085, &x.flagB));
    IntRun(f, 1086, x.intsB);
    f.push_back(Text(1097, &x.text));
    f.push_back(Byte(1098, &x.flagC));
    IntRun(f, 1099, x.intsC);
    return f;
}

std::vector<Field> StatusFields(CSessionMgr& s)
{
    std::vector<Field> f;
    IntRun(f, 2010, s.m_stats);
    f.push_back(Int(2016, &s.m_statusExtras.valueA));
    f.push_back(Int(2017, &s.m_weight));
    f.push_back(Int(2018, &s.m_maxWeight));
    IntRun(f, 2019, s.m_randomValues);
    for (uint16_t i = 0; i < 5; ++i)
        f.push_back(Bytes(static_cast<uint16_t>(2024 + i), &s.m_randomBlocks[i]));
    f.push_back(Int(2029, &s.m_hp));
    f.push_back(Int(2030, &s.m_maxHp));
    f.push_back(Int(2031, &s.m_sp));
    f.push_back(Int(2032, &s.m_maxSp));
    f.push_back(Int(2033, &s.m_statusExtras.valueB));
    IntRun(f, 2034, s.m_statusExtras.ints);
    f.push_back(Text(2038, &s.m_serverName));
    f.push_back(Int(2052, &s.m_statusExtras.mountFlag));
    return f;
}

std::vector<Field> PartyFields(CSessionMgr& s)
{
    return {Byte(4010, &s.m_partyFlag), Int(4011, &s.m_partyOther), Int(4012, &s.m_partyShared),
            CText(4013, &s.m_partyText), CText(4014, &s.m_partyName)};
}

std::vector<Field> CompanionFields(CSessionMgr& s)
{
    std::vector<Field> f;
    f.push_back(Int(5101, &s.m_homunId));
    f.push_back(Name(5102, &s.m_homunName, 32));
    IntRun(f, 5103, s.m_homunBlock.intsA);
    f.push_back(Int64(5119, &s.m_homunBlock.value64A));
    f.push_back(Int64(5120, &s.m_homunBlock.value64B));
    IntRun(f, 5121, s.m_homunBlock.intsB);
    f.push_back(Int(5201, &s.m_mercId));
    f.push_back(Name(5202, &s.m_mercName, 32));
    IntRun(f, 5203, s.m_mercBlock.ints);
    f.push_back(Int(5301, &s.m_petId));
    f.push_back(Int(5302, &s.m_petRenamed));
    f.push_back(Name(5303, &s.m_petName, 32));
    f.push_back(Int(5304, &s.m_petAccessory));
    f.push_back(Int(5305, &s.m_petClass));
    f.push_back(Int(5306, &s.m_petLevel));
    f.push_back(Int(5307, &s.m_petHunger));
    f.push_back(Int(5308, &s.m_petIntimacy));
    f.push_back(Int(5309, &s.m_petEggIndex));
    f.push_back(Int(5310, &s.m_petPrevHunger));
    f.push_back(Int(5401, &s.m_thirdCompanionId));
    IntRun(f, 5402, s.m_thirdCompanionValues);
    return f;
}

std::vector<Field> MemorialFields(CSessionMgr& s)
{
    std::vector<Field> f;
    f.push_back(Int(5510, &s.m_memorial.state));
    IntRun(f, 5511, s.m_memorial.intsA);
    f.push_back(CText(5515, &s.m_memorial.text));
    IntRun(f, 5516, s.m_memorial.intsB);
    return f;
}

// The writers only read the session; the field tables are built over a mutable view.
CSessionMgr& Mutable(const CSessionMgr& s)
{
    return const_cast<CSessionMgr&>(s);
}

// The thirteen item lists and the six ten-slot arrays of the item group, in tag order.
std::array<CSessionMgr::ItemList*, 13> ItemLists(CSessionMgr& s)
{
    return {&s.m_inventory,         &s.m_npcShopItems, &s.m_buyList,          &s.m_spareItemList, &s.m_sellList,
            &s.m_storage,           &s.m_cart,         &s.m_merchantShopItems, &s.m_mirrorItems,   &s.m_myShopItems,
            &s.m_shopPurchaseList,  &s.m_shopMakeItems, &s.m_sentPurchaseList};
}

std::array<CSessionMgr::TenItems*, 6> ItemArrays(CSessionMgr& s)
{
    return {&s.m_equipment,     &s.m_viewedEquipment, &s.m_costumeEquipment,
            &s.m_viewedCostume, &s.m_exchangeItems,   &s.m_exchangeOtherItems};
}

constexpr uint16_t kItemListFirstTag = 4510;
constexpr uint16_t kItemArrayFirstTag = 4601;

// Shortcut entries travel as 7 bytes: the skill flag, the 32-bit id and the 16-bit level.
constexpr size_t kShortcutBytes = 7;

void AppendShortcuts(std::vector<uint8_t>& out, const CSessionMgr::ShortcutEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const CSessionMgr::ShortcutEntry& e = entries[i];
        const auto id = static_cast<uint32_t>(e.id);
        const auto level = static_cast<uint16_t>(e.level);
        const uint8_t bytes[kShortcutBytes] = {e.isSkill,
                                               static_cast<uint8_t>(id),
                                               static_cast<uint8_t>(id >> 8),
                                               static_cast<uint8_t>(id >> 16),
                                               static_cast<uint8_t>(id >> 24),
                                               static_cast<uint8_t>(level),
                                               static_cast<uint8_t>(level >> 8)};
        out.insert(out.end(), bytes, bytes + kShortcutBytes);
    }
}

// Copies the data over the entries; a short record fills only the entries it covers, the
// last one of them possibly in part.
void RestoreShortcuts(const TaggedRecord& r, CSessionMgr::ShortcutEntry* entries, size_t count)
{
    std::vector<uint8_t> bytes;
    AppendShortcuts(bytes, entries, count);
    std::memcpy(bytes.data(), r.data, std::min(r.length, bytes.size()));
    const CByteReader in(bytes.data(), bytes.size());
    for (size_t i = 0; i < count; ++i)
    {
        const size_t at = i * kShortcutBytes;
        in.U8At(at, entries[i].isSkill);
        in.I32At(at + 1, entries[i].id);
        in.I16At(at + 5, entries[i].level);
    }
}

void Append16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Append32(std::vector<uint8_t>& out, uint32_t v)
{
    Append16(out, static_cast<uint16_t>(v));
    Append16(out, static_cast<uint16_t>(v >> 16));
}

CSnapshotHost& NullSnapshotHost()
{
    static CSnapshotHost host;
    return host;
}

// Parses the groups of a list record's data one after another into fresh elements.
template <class T>
bool ReadGroups(std::vector<T>& out, const uint8_t* data, size_t length, size_t maxCount)
{
    size_t offset = 0;
    while (offset < length)
    {
        if (out.size() >= maxCount)
            return false;
        T element;
        const int used = element.ReadSnapshot(data + offset, length - offset);
        if (used <= 0)
            return false;
        out.push_back(std::move(element));
        offset += size_t(used);
    }
    return true;
}

} // namespace

void CSessionMgr::SetSnapshotHost(CSnapshotHost* host)
{
    m_snapshotHost = host;
}

CSnapshotHost& CSessionMgr::SnapshotHost() const
{
    return m_snapshotHost ? *m_snapshotHost : NullSnapshotHost();
}

// ---- List records ----------------------------------------------------------------------

void CSessionMgr::WritePartyListSnapshot(std::vector<uint8_t>& out, const std::list<PARTY_MEMBER>& list)
{
    for (const PARTY_MEMBER& member : list)
        member.WriteSnapshot(out);
}

void CSessionMgr::WriteItemListSnapshot(std::vector<uint8_t>& out, const ItemList& list)
{
    for (const ITEM_RECORD& item : list)
        item.WriteSnapshot(out);
}

bool CSessionMgr::ReadPartyListSnapshot(std::list<PARTY_MEMBER>& list, const uint8_t* data, size_t length)
{
    std::vector<PARTY_MEMBER> members;
    if (!ReadGroups(members, data, length, kMaxSnapshotListItems))
        return false;
    list.insert(list.end(), members.begin(), members.end());
    return true;
}

bool CSessionMgr::ReadItemListSnapshot(ItemList& list, const uint8_t* data, size_t length)
{
    std::vector<ITEM_RECORD> items;
    if (!ReadGroups(items, data, length, kMaxSnapshotListItems))
        return false;
    list.insert(list.end(), items.begin(), items.end());
    return true;
}

bool CSessionMgr::ReadItemArraySnapshot(TenItems& slots, const uint8_t* data, size_t length)
{
    std::vector<ITEM_RECORD> items;
    if (!ReadGroups(items, data, length, slots.size()))
        return false;
    for (size_t i = 0; i < items.size(); ++i)
        slots[i] = items[i];
    return true;
}

// ---- Writers ---------------------------------------------------------------------------

std::vector<uint8_t> CSessionMgr::WriteAccountSnapshot() const
{
    // The four 64-bit values of the character block are the experience and what the next
    // levels need: base, next base, next job, job.
    CSessionMgr& s = Mutable(*this);
    CSnapshotHost::Experience exp;
    if (SnapshotHost().GetExperience(&exp))
    {
        CharacterBlock& c = s.m_charBlock;
        c.value64A = exp.base;
        c.value64B = exp.nextBase;
        c.value64C = exp.nextJob;
        c.value64D = exp.job;
    }
    return WriteFieldGroup(1000, AccountFields(s));
}

std::vector<uint8_t> CSessionMgr::WriteStatusSnapshot() const
{
    return WriteFieldGroup(2000, StatusFields(Mutable(*this)));
}

std::vector<uint8_t> CSessionMgr::WriteQuestSnapshot() const
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, 3500);
    // The layout the quest list is written in: hunt entries of 71 bytes.
    AppendTaggedValue<int32_t>(out, 3502, 51);
    const std::vector<uint8_t> quests = SnapshotHost().WriteQuestSnapshot();
    AppendVectorRecord(out, 3510, quests);
    AppendTaggedMarker(out, 3501);
    return out;
}

std::vector<uint8_t> CSessionMgr::WritePartySnapshot() const
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, 4000);
    for (const Field& f : PartyFields(Mutable(*this)))
        AppendField(out, f);
    std::vector<uint8_t> list;
    WritePartyListSnapshot(list, m_partyMembers);
    AppendVectorRecord(out, 4015, list);
    list.clear();
    WritePartyListSnapshot(list, m_friends);
    AppendVectorRecord(out, 4016, list);
    AppendTaggedMarker(out, 4001);
    return out;
}

std::vector<uint8_t> CSessionMgr::WriteItemSnapshot() const
{
    CSessionMgr& s = Mutable(*this);
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, 4500);
    AppendTaggedValue<int32_t>(out, 4701, m_exchangeMoney);
    AppendTaggedValue<int32_t>(out, 4702, m_exchangeOtherMoney);
    std::vector<uint8_t> data;
    uint16_t tag = kItemListFirstTag;
    for (const ItemList* list : ItemLists(s))
    {
        data.clear();
        WriteItemListSnapshot(data, *list);
        AppendVectorRecord(out, tag++, data);
    }
    tag = kItemArrayFirstTag;
    for (const TenItems* slots : ItemArrays(s))
    {
        data.clear();
        for (const ITEM_RECORD& item : *slots)
            item.WriteSnapshot(data);
        AppendVectorRecord(out, tag++, data);
    }
    AppendTaggedMarker(out, 4501);
    return out;
}

std::vector<uint8_t> CSessionMgr::WriteCompanionSnapshot() const
{
    return WriteFieldGroup(5000, CompanionFields(Mutable(*this)));
}

std::vector<uint8_t> CSessionMgr::WriteMemorialSnapshot() const
{
    return WriteFieldGroup(5500, MemorialFields(Mutable(*this)));
}

std::vector<uint8_t> CSessionMgr::WriteEntryQueueSnapshot() const
{
    CSnapshotHost& host = SnapshotHost();
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, 6500);
    int queueId = 0;
    if (host.GetCurrentQueueId(&queueId))
        AppendTaggedValue<int32_t>(out, 6511, queueId);
    AppendTaggedValue<uint8_t>(out, 6512, host.GetQueueFlag());
    for (int which = 0; which < 2; ++which)
    {
        const std::string text = host.GetQueueText(which);
        if (!text.empty())
            AppendTaggedBlock(out, static_cast<uint16_t>(6513 + which), text.data(), text.size());
    }
    int row = 0;
    if (host.GetEntryQueueRow(&row))
        AppendTaggedValue<int32_t>(out, 6515, row);
    std::string standByText;
    int a = 0;
    int b = 0;
    if (host.GetStandBy(&standByText, &a, &b))
    {
        AppendTaggedValue<int32_t>(out, 6517, a);
        AppendTaggedValue<int32_t>(out, 6518, b);
        AppendTaggedBlock(out, 6516, standByText.data(), standByText.size());
    }
    AppendTaggedMarker(out, 6501);
    return out;
}

std::vector<uint8_t> CSessionMgr::WriteHotkeySnapshot() const
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, 7000);
    std::vector<uint8_t> data;
    AppendShortcuts(data, m_shortcutBars[0].data(), m_shortcutBars[0].size());
    AppendVectorRecord(out, 7100, data);
    data.clear();
    AppendShortcuts(data, m_shortcutBarExtra.data(), m_shortcutBarExtra.size());
    AppendVectorRecord(out, 7101, data);
    AppendTaggedMarker(out, 7001);
    return out;
}

std::vector<uint8_t> CSessionMgr::WriteSnapshotSection(int section) const
{
    switch (section)
    {
    case 3: return WriteAccountSnapshot();
    case 4: return WriteStatusSnapshot();
    case 6: return WriteQuestSnapshot();
    case 7: return WritePartySnapshot();
    case 8: return WriteItemSnapshot();
    case 9: return WriteCompanionSnapshot();
    case 10: return WriteMemorialSnapshot();
    case 11: return WriteReservedSnapshot();
    case 12: return WriteEntryQueueSnapshot();
    case 13: return WriteHotkeySnapshot();
    default: return {};
    }
}

// ---- Readers ---------------------------------------------------------------------------

int CSessionMgr::ReadAccountSnapshot(const std::vector<uint8_t>& bytes)
{
    const int used = ReadFieldGroup(bytes, 1000, AccountFields(*this));
    if (used >= 0)
    {
        const CharacterBlock& c = m_charBlock;
        SnapshotHost().SetExperience({c.value64A, c.value64B, c.value64D, c.value64C});
    }
    return used;
}

int CSessionMgr::ReadStatusSnapshot(const std::vector<uint8_t>& bytes)
{
    const int used = ReadFieldGroup(bytes, 2000, StatusFields(*this), [this](const TaggedRecord& r) {
        if (r.tag != 2052)
            return;
        // The player actor rides (105) or dismounts (106) with the restored flag.
        CSnapshotHost& host = SnapshotHost();
        if (host.HasPlayerActor())
        {
            host.SetPlayerMountFlag(m_statusExtras.mountFlag);
            host.SendPlayerActorMsg(m_statusExtras.mountFlag != 0 ? 105 : 106);
        }
    });
    if (used >= 0)
    {
        // The status panel and the game's gauges show the restored HP, SP and weight: a
        // replay's map entry reads them after those windows were made.
        RefreshStatusWindows();
        UpdateWindows();
    }
    return used;
}

int CSessionMgr::ReadQuestSnapshot(const std::vector<uint8_t>& bytes)
{
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(bytes.data(), bytes.size(), 3500, &records);
    if (used < 0)
        return -1;
    CSnapshotHost& host = SnapshotHost();
    host.ClearQuests();
    host.SetQuestSnapshotValue(3502, 24);
    for (const TaggedRecord& r : records)
    {
        if (r.tag == 3502)
        {
            int32_t layout = 0;
            CopyTaggedValue(r, &layout);
            host.SetQuestSnapshotValue(3502, layout);
        }
        else if (r.tag == 3510)
        {
            const std::vector<uint8_t> copy(r.data, r.data + r.length);
            host.ReadQuestSnapshot(copy.data(), static_cast<int>(copy.size()));
        }
    }
    return used;
}

int CSessionMgr::ReadPartySnapshot(const std::vector<uint8_t>& bytes)
{
    return ReadFieldGroup(bytes, 4000, PartyFields(*this), [this](const TaggedRecord& r) {
        if (r.tag == 4015)
            ReadPartyListSnapshot(m_partyMembers, r.data, r.length);
        else if (r.tag == 4016)
            ReadPartyListSnapshot(m_friends, r.data, r.length);
    });
}

int CSessionMgr::ReadItemSnapshot(const std::vector<uint8_t>& bytes)
{
    const std::vector<Field> fields = {Int(4701, &m_exchangeMoney), Int(4702, &m_exchangeOtherMoney)};
    const auto lists = ItemLists(*this);
    const auto arrays = ItemArrays(*this);
    return ReadFieldGroup(bytes, 4500, fields, [&](const TaggedRecord& r) {
        if (r.tag >= kItemListFirstTag && r.tag < kItemListFirstTag + lists.size())
            ReadItemListSnapshot(*lists[r.tag - kItemListFirstTag], r.data, r.length);
        else if (r.tag >= kItemArrayFirstTag && r.tag < kItemArrayFirstTag + arrays.size())
            ReadItemArraySnapshot(*arrays[r.tag - kItemArrayFirstTag], r.data, r.length);
    });
}

int CSessionMgr::ReadCompanionSnapshot(const std::vector<uint8_t>& bytes)
{
    return ReadFieldGroup(bytes, 5000, CompanionFields(*this));
}

int CSessionMgr::ReadMemorialSnapshot(const std::vector<uint8_t>& bytes)
{
    const int used = ReadFieldGroup(bytes, 5500, MemorialFields(*this));
    if (used >= 0 && m_memorial.state == 1)
        SnapshotHost().OpenMemorialWindow();
    return used;
}

int CSessionMgr::ReadEntryQueueSnapshot(const std::vector<uint8_t>& bytes)
{
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(bytes.data(), bytes.size(), 6500, &records);
    if (used < 0)
        return -1;
    CSnapshotHost& host = SnapshotHost();
    // The stand-by window's ints wait for its text.
    int standByA = 0;
    int standByB = 0;
    for (const TaggedRecord& r : records)
    {
        int32_t value = 0;
        switch (r.tag)
        {
        case 6511:
            CopyTaggedValue(r, &value);
            host.SelectQueue(value);
            break;
        case 6512:
        {
            uint8_t flag = host.GetQueueFlag();
            CopyTaggedValue(r, &flag);
            host.SetQueueFlag(flag);
            break;
        }
        case 6513:
        case 6514: host.SetQueueText(r.tag - 6513, TaggedText(r, 23)); break;
        case 6515:
        {
            int row = 0;
            if (host.GetEntryQueueRow(&row))
            {
                CopyTaggedValue(r, &value);
                host.SelectEntryQueueRow(value);
            }
            break;
        }
        case 6517: CopyTaggedValue(r, &standByA); break;
        case 6518: CopyTaggedValue(r, &standByB); break;
        case 6516:
        {
            std::string text;
            int a = 0;
            int b = 0;
            if (host.GetStandBy(&text, &a, &b))
                host.SetStandBy(TaggedText(r, 99), standByA, standByB);
            break;
        }
        default: break;
        }
    }
    return used;
}

int CSessionMgr::ReadHotkeySnapshot(const std::vector<uint8_t>& bytes)
{
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(bytes.data(), bytes.size(), 7000, &records);
    if (used < 0)
        return -1;
    for (const TaggedRecord& r : records)
    {
        if (r.tag == 7100)
        {
            ClearShortcutBar0();
            RestoreShortcuts(r, m_shortcutBars[0].data(), m_shortcutBars[0].size());
        }
        else if (r.tag == 7101)
        {
            ClearShortcutBarExtra();
            RestoreShortcuts(r, m_shortcutBarExtra.data(), m_shortcutBarExtra.size());
        }
    }
    return used;
}

int CSessionMgr::ReadSnapshotSection(int section, const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes = data != nullptr ? std::vector<uint8_t>(data, data + size)
                                                       : std::vector<uint8_t>();
    switch (section)
    {
    case 3: return ReadAccountSnapshot(bytes);
    case 4: return ReadStatusSnapshot(bytes);
    case 6: return ReadQuestSnapshot(bytes);
    case 7: return ReadPartySnapshot(bytes);
    case 8: return ReadItemSnapshot(bytes);
    case 9: return ReadCompanionSnapshot(bytes);
    case 10: return ReadMemorialSnapshot(bytes);
    case 11: return ReadReservedSnapshot(bytes);
    case 12: return ReadEntryQueueSnapshot(bytes);
    case 13: return ReadHotkeySnapshot(bytes);
    default: return -1;
    }
}

// ---- Synthetic packets -----------------------------------------------------------------

bool CSessionMgr::BuildSkillListPacket(std::vector<uint8_t>& out, short packetId, const std::list<CSkillInfo>& skills)
{
    constexpr size_t kEntry = 37;
    constexpr size_t kName = 24;
    out.clear();
    const size_t length = 4 + kEntry * skills.size();
    // The length field has 16 bits: a longer list cannot be carried.
    if (length > 0xFFFF)
        return false;
    out.reserve(length);
    Append16(out, static_cast<uint16_t>(packetId));
    Append16(out, static_cast<uint16_t>(length));
    for (const CSkillInfo& skill : skills)
    {
        Append16(out, static_cast<uint16_t>(skill.skillId));
        Append32(out, static_cast<uint32_t>(skill.type));
        Append16(out, static_cast<uint16_t>(skill.level));
        Append16(out, static_cast<uint16_t>(skill.spCost));
        Append16(out, static_cast<uint16_t>(skill.range));
        uint8_t name[kName] = {};
        std::memcpy(name, skill.idName.data(), std::min(skill.idName.size(), kName - 1));
        out.insert(out.end(), name, name + kName);
        out.push_back(skill.upgradable != 0 ? 1 : 0);
    }
    return true;
}

std::vector<uint8_t> CSessionMgr::MakeSkillListPacket(short packetId) const
{
    const std::list<CSkillInfo>* skills = nullptr;
    switch (static_cast<uint16_t>(packetId))
    {
    case 0x010F: skills = &m_playerSkills.skillList; break;
    case 0x0235: skills = &m_homunSkills; break;
    case 0x029D: skills = &m_mercSkills; break;
    default: return {};
    }
    std::vector<uint8_t> out;
    if (!BuildSkillListPacket(out, packetId, *skills))
        out.clear();
    return out;
}

std::vector<uint8_t> CSessionMgr::MakeStatusChangePacket() const
{
    std::vector<uint8_t> out;
    out.reserve(29);
    Append16(out, 0x0983);
    Append16(out, 673);
    Append32(out, static_cast<uint32_t>(m_accountId));
    out.push_back(1);
    Append32(out, 9999);
    Append32(out, 9999);
    Append32(out, static_cast<uint32_t>(m_equipWindowValue));
    Append32(out, 0);
    Append32(out, 0);
    return out;
}
