#pragma once

#include "tools/localserver/SampleEmblem.h"

#include <cstdint>
#include <string>
#include <vector>

// The demo character's guild, which it leads: its state and notice on map entry, and the
// answers to the guild window's requests: the tab permission mask (0x014D), the pages
// asked with 0x014F (basic information and relations, members, positions, skills,
// banished members), and the master's position changes, position settings and notice,
// which come back as the guild's new state. The guild's emblem version starts at the one
// the local web service hands out; an emblem the master uploaded is announced with its
// new version (0x0B46), which the guild then names (0x0B47 and its pages).
class SampleGuild
{
public:
    static constexpr uint32_t kGuildId = 7701;
    static constexpr const char* kGuildName = "Emberhall";

    std::vector<std::vector<uint8_t>> EnterMap(const std::string& charName) const;
    // The answers to one guild request; none for other requests.
    std::vector<std::vector<uint8_t>> Answer(const std::vector<uint8_t>& request, uint32_t accountId,
                                             uint32_t charId, const std::string& charName, int job, int level);
    int32_t EmblemVersion() const { return m_emblemVersion; }

private:
    int32_t m_emblemVersion = SampleEmblem::kVersion;
};
