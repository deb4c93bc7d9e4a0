#pragma once

#include <cstdint>
#include <vector>

// The demo player's skills as the local map server keeps them: a made-up skill tree's
// learned levels and the skill points left. On entering the map the player gets the skill
// list (0x010F) and the points (0x00B0 kind 12); a raise request (0x0112) of a known skill
// below its highest level, while points are left, answers the skill's new record (0x010E)
// and the points left; any other raise answers nothing.
class SampleSkills
{
public:
    struct Skill
    {
        uint16_t id;
        uint32_t type;
        uint16_t level;
        uint16_t highest;
        uint16_t sp;
        uint16_t range;
    };
    static constexpr int kStartPoints = 6;

    SampleSkills();

    std::vector<std::vector<uint8_t>> EnterMap() const;
    std::vector<std::vector<uint8_t>> Raise(const std::vector<uint8_t>& request);
    const std::vector<Skill>& Skills() const { return m_skills; }
    int Points() const { return m_points; }

private:
    std::vector<uint8_t> PointsPacket() const;

    std::vector<Skill> m_skills;
    int m_points = kStartPoints;
};
