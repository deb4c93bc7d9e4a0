#include "tools/localserver/SampleSkills.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

namespace
{

constexpr uint16_t kSkillPointsKind = 12;

} // namespace

SampleSkills::SampleSkills()
    : m_skills{
          // id, type (0 passive, 1 and 4 on a target, 16 on self), level, highest, SP, range;
          // skill 28 is the one the shortcut bar uses on the monster
          {1, 0, 3, 9, 0, 0},   {2, 16, 0, 5, 8, 0},  {3, 0, 0, 10, 0, 0},  {28, 1, 3, 10, 10, 9},
          {5, 4, 0, 10, 12, 9}, {60, 16, 1, 5, 5, 0}, {61, 16, 0, 5, 7, 0}, {62, 4, 0, 3, 15, 9},
      }
{
}

std::vector<uint8_t> SampleSkills::PointsPacket() const
{
    return PacketWriter(0x00B0).U16(kSkillPointsKind).U32(static_cast<uint32_t>(m_points)).Done();
}

std::vector<std::vector<uint8_t>> SampleSkills::EnterMap() const
{
    // 0x010F: 37 bytes a skill (id, type, level, SP, range, name, upgradable).
    PacketWriter list(0x010F);
    list.LengthField();
    for (const Skill& s : m_skills)
        list.U16(s.id).U32(s.type).U16(s.level).U16(s.sp).U16(s.range).Zero(24).U8(s.level < s.highest ? 1
                                                                                                       : 0);
    return {list.Done(), PointsPacket()};
}

std::vector<std::vector<uint8_t>> SampleSkills::Raise(const std::vector<uint8_t>& request)
{
    PacketReader r(request);
    if (r.Size() < 4 || m_points < 1)
        return {};
    const uint16_t id = r.U16(2);
    for (Skill& s : m_skills)
    {
        if (s.id != id || s.level >= s.highest)
            continue;
        ++s.level;
        --m_points;
        // 0x010E: id, level, SP, range, upgradable.
        const std::vector<uint8_t> update = PacketWriter(0x010E)
                                                .U16(s.id)
                                                .U16(s.level)
                                                .U16(s.sp)
                                                .U16(s.range)
                                                .U8(s.level < s.highest ? 1 : 0)
                                                .Done();
        return {update, PointsPacket()};
    }
    return {};
}
