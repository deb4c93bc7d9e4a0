#pragma once

#include "contents/adventureragency/CAdvenPartyInfo.h"
#include "controls/buttons/UIBitmapButton.h"

#include <string>

// One row of the party board: a bitmap button holding a recruitment entry and the texts
// it draws (level range, purpose, leader and note) with the four role icons. A row without
// an entry draws nothing. A right click on someone else's entry opens a private chat with
// its leader.
class UIPartyInfoWnd : public UIBitmapButton
{
public:
    void OnDraw() override;
    void OnRBtnUp(int x, int y) override;

    // Enables the row and shows the entry; a null entry empties and disables it.
    void SetInfo(const CAdvenPartyInfo* entry);

    bool HasEntry() const { return m_hasEntry != 0; }
    const CAdvenPartyInfo& Entry() const { return m_entry; }
    const std::string& LevelText() const { return m_levelText; }
    const std::string& TypeText() const { return m_typeText; }

private:
    CAdvenPartyInfo m_entry;
    uint8_t m_hasEntry = 0;
    std::string m_levelText;
    std::string m_typeText;
    std::string m_nameText;
    std::string m_memoText;
};
