#pragma once

#include "windows/items/UIItemIdentifyWnd.h"

#include <cstdint>
#include <string>
#include <vector>

// The spell list (99): the skills the server offers to cast, each row the skill's icon
// and name, with the asking mode (message 27). OK casts the chosen skill (the moded
// request when the mode is not 0), Cancel answers with skill 0. Every other message,
// Enter, Escape and a replay's list included, answers 0.
class UISpellListWnd : public UIItemIdentifyWnd
{
public:
    static constexpr int kTitleMsg = 697;
    static constexpr int kMsgMode = 27;
    static constexpr int kCastMsg = 163;
    static constexpr int kCastModedMsg = 256;
    static constexpr size_t kMaxNameBytes = 63;

    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const std::vector<int>& SkillIds() const { return m_skillIds; }
    int Mode() const { return m_mode; }
    // A skill name as the row shows it: at most 63 bytes, never cut inside a character.
    static std::string RowName(const std::string& name);

protected:
    void OnOk(int selection) override;
    void OnCancel() override;
    std::string DrawnTitle() const override;

private:
    void Send(int skillId);

    std::vector<int> m_skillIds;
    int16_t m_mode = 0;
};
