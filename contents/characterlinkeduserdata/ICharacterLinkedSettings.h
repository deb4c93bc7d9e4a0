#pragma once

#include <utility>
#include <vector>

// Where the character's web-kept settings live in the client: the use level the player
// chose for each skill of the character and of its homunculus, and the marks that say a
// section may have changed. Start-up gives the session's, the tests a fake.
class ICharacterLinkedSettings
{
public:
    // The marks' keys in the session's state table.
    static constexpr int kPlayerUseLevelsChanged = 7;
    static constexpr int kHomunUseLevelsChanged = 8;

    virtual ~ICharacterLinkedSettings() = default;

    virtual void SetUseSkillLevel(int skillId, int level) = 0;
    virtual void SetHomunSkillUseLevel(int skillId, int level) = 0;
    // {skill id, use level} of every skill with a level other than 0, in the skill
    // lists' own order.
    virtual std::vector<std::pair<int, int>> PlayerUseLevels() const = 0;
    virtual std::vector<std::pair<int, int>> HomunUseLevels() const = 0;
    virtual bool IsMarked(int key) const = 0;
    virtual void Mark(int key) = 0;
    // Takes the use levels kept in the client's settings store (before they were kept
    // on the web service).
    virtual void ImportStoredUseLevels() = 0;
};
