#pragma once

#include "ui/UIFrameWnd.h"

#include <array>

class UIEditCtrl;
class UIRadioBtn;
struct UIRectInfo;

// The party settings window in three layouts chosen by its height: 245 the rules of the
// player's party (53, with the experience rule), 180 the item rules of a party about to
// be founded (53), 220 the founding form with the party name (207). OK founds the party
// (285 then 168) or, for the leader, sends changed rules (259); only the leader, or a
// player without a party, can change a choice.
class UIPartySettingWnd : public UIFrameWnd
{
public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kRadio = 210;
    static constexpr int kNameBytes = 23;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The layout offset: 70 (party rules), 5 (item rules only), 50 (founding form).
    int Top() const { return m_top; }
    // Experience, item pickup and item share rule as chosen.
    const std::array<int, 3>& Rules() const { return m_rules; }
    UIRadioBtn* Radio(int group, int index) const { return m_radios[static_cast<size_t>(group * 2 + index)]; }
    UIEditCtrl* NameEdit() const { return m_nameEdit; }

    // The experience, pickup and share rules the session keeps, whether the player is in
    // a party and leads it.
    static std::array<int, 3> SessionRules();
    static bool InParty();
    static bool Leads();

protected:
    static void RefusalLine(int msgId);

private:
    void Confirm();
    void OnRadio(UIWindow* sender);
    void Refresh();
    void AdoptRecord(UIRectInfo* record);
    UIRadioBtn* AddRadio(int x, int y, int caption, bool checked, bool enabled);

    std::array<UIRadioBtn*, 6> m_radios{};
    std::array<int, 3> m_rules{};
    UIRectInfo* m_record = nullptr;
    UIEditCtrl* m_nameEdit = nullptr;
    int m_top = 0;
};
