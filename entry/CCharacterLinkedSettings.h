#pragma once

#include "contents/characterlinkeduserdata/ICharacterLinkedSettings.h"

// The character's web-kept settings as the session holds them: the skill bundle's and the
// homunculus's use levels and the session's state table marks; the settings store's old
// copy is taken through the window manager, which keeps it.
class CCharacterLinkedSettings : public ICharacterLinkedSettings
{
public:
    void SetUseSkillLevel(int skillId, int level) override;
    void SetHomunSkillUseLevel(int skillId, int level) override;
    std::vector<std::pair<int, int>> PlayerUseLevels() const override;
    std::vector<std::pair<int, int>> HomunUseLevels() const override;
    bool IsMarked(int key) const override;
    void Mark(int key) override;
    void ImportStoredUseLevels() override;
};
