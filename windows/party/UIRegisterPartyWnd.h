#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>

class CAdvenPartyInfo;
class UIBasicButton;
class UIComboBoxDef2Wnd;
class UIEditCtrl2;
class UIJobSlotButton;
class UIStaticText;
struct UIRectInfo;

// The party board registration (window 323): a party leader enters the levels, roles,
// purpose and a note of the party's recruitment entry, new or the one already on the
// board, and sends it to the agency manager.
class UIRegisterPartyWnd : public UIFrameWnd
{
public:
    static constexpr int kModifyId = 559;
    static constexpr int kRegisterId = 560;
    static constexpr int kMemoBytes = 24;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Edit mode: the form takes the entry's roles, levels, purpose, note and leader.
    void SetInfo(const CAdvenPartyInfo& entry);
    // Level texts that are not all digits go back to the defaults around the player's level.
    void FixLevelFields();

    int SelectedType() const { return m_selectedType; }
    UIStaticText* LeaderLabel() const { return m_leader; }
    UIEditCtrl2* MinLevelEdit() const { return m_minLevel; }
    UIEditCtrl2* MaxLevelEdit() const { return m_maxLevel; }
    UIEditCtrl2* MemoEdit() const { return m_memo; }
    UIJobSlotButton* RoleToggle(int role) const { return m_roles[static_cast<size_t>(role)]; }
    UIComboBoxDef2Wnd* TypeCombo() const { return m_typeCombo; }
    UIBasicButton* ActionButton() const { return m_action; }

private:
    void Submit();

    int32_t m_selectedType = 0;
    UIRectInfo* m_record = nullptr;
    UIStaticText* m_leader = nullptr;
    UIEditCtrl2* m_minLevel = nullptr;
    UIEditCtrl2* m_maxLevel = nullptr;
    UIComboBoxDef2Wnd* m_typeCombo = nullptr;
    std::array<UIJobSlotButton*, 4> m_roles{};
    UIEditCtrl2* m_memo = nullptr;
    UIBasicButton* m_action = nullptr;
};
