#pragma once

#include <string_view>
#include <vector>

// A set of effect ids written as a list of ids and inclusive ranges ("141, 204-211").
// Membership is one lookup; the tables of the effect classes are kept in this form.
class CEffectIdSet
{
public:
    CEffectIdSet() = default;
    // A malformed list is a programming error in a table: it stops at once.
    explicit CEffectIdSet(std::string_view list);

    bool Contains(int id) const { return id >= 0 && static_cast<size_t>(id) < m_bits.size() && m_bits[id]; }

    // The ids of a list in the order written.
    static std::vector<int> Parse(std::string_view list);

private:
    std::vector<bool> m_bits;
};
