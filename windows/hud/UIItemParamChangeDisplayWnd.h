#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

struct UIRectInfo;

// The parameter-change display (50): a strip without a title bar that shows the attack and
// defence totals of the worn equipment next to the totals an item would give in place of
// what is worn where it goes, each with a red up-triangle, a blue down-triangle or a grey
// square. The item description window names the candidate (message 64); the session asks
// for a recount after every equip or unequip (message 60).
class UIItemParamChangeDisplayWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 280, kHeight = 34;
    static constexpr int kMsgLayout = 34;
    static constexpr int kMsgRecount = 60;
    static constexpr int kMsgCandidate = 64;

    struct Totals
    {
        int attack = 0, defence = 0;
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The attack and defence of the worn body slots, each item counted once however many
    // slots it fills (the head-top and head-middle slots are left out).
    static Totals SumWornParams();
    // The worn values of the first body slot whose item goes where the mask says; zeros
    // for none or a mask of -1.
    static Totals FindWornByMask(int location);

    Totals Worn() const { return {m_wornAttack, m_wornDefence}; }
    Totals New() const { return {m_newAttack, m_newDefence}; }

private:
    void Recount(const char* idText);
    void DrawSign(int x, int before, int after);

    int m_wornAttack = 0;
    int m_newAttack = 0;
    int m_wornDefence = 0;
    int m_newDefence = 0;
    int m_candidateAttack = 0;
    int m_candidateDefence = 0;
    int m_replacedAttack = 0;
    int m_replacedDefence = 0;
    std::string m_candidateId = "512";
    UIRectInfo* m_windowInfo = nullptr;
};
