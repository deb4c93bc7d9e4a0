#include "session/PARTY_MEMBER.h"

#include "foundation/data/TaggedBlock.h"

namespace
{

enum MemberTag : uint16_t
{
    kMemberBegin = 251,
    kMemberEnd = 252,
    kMemberFlags = 253,
    kMemberAccountId = 254,
    kMemberCharId = 255,
    kMemberName = 256,
    kMemberMapName = 257,
    kMemberMapState = 258,
    kMemberState = 259,
    kMemberColor = 260,
};

// Texts are read through a 260-byte buffer.
constexpr size_t kMaxTextBytes = 259;

} // namespace

void PARTY_MEMBER::WriteSnapshot(std::vector<uint8_t>& out) const
{
    AppendTaggedMarker(out, kMemberBegin);
    AppendTaggedValue<int32_t>(out, kMemberFlags, flags);
    AppendTaggedValue<int32_t>(out, kMemberAccountId, accountId);
    AppendTaggedValue<int32_t>(out, kMemberCharId, charId);
    AppendTaggedValue<int32_t>(out, kMemberMapState, mapState);
    AppendTaggedValue<int32_t>(out, kMemberState, state);
    AppendTaggedValue<uint32_t>(out, kMemberColor, color);
    AppendTaggedBlock(out, kMemberName, name.data(), name.size());
    AppendTaggedBlock(out, kMemberMapName, mapName.data(), mapName.size());
    AppendTaggedMarker(out, kMemberEnd);
}

int PARTY_MEMBER::ReadSnapshot(const uint8_t* data, size_t size)
{
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(data, size, kMemberBegin, &records);
    if (used < 0)
        return -1;
    for (const TaggedRecord& r : records)
    {
        switch (r.tag)
        {
        case kMemberFlags: CopyTaggedValue(r, &flags); break;
        case kMemberAccountId: CopyTaggedValue(r, &accountId); break;
        case kMemberCharId: CopyTaggedValue(r, &charId); break;
        case kMemberMapState: CopyTaggedValue(r, &mapState); break;
        case kMemberState: CopyTaggedValue(r, &state); break;
        case kMemberColor: CopyTaggedValue(r, &color); break;
        case kMemberName: name = TaggedText(r, kMaxTextBytes); break;
        case kMemberMapName: mapName = TaggedText(r, kMaxTextBytes); break;
        default: break;
        }
    }
    return used;
}
