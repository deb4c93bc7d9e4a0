#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>

// What the server reports of a monster after the monster-information skill (77): name,
// level, HP, size, race, element and the nine elemental values, from the first bytes of
// packet 0x018C.
class UIMonsterInfoWnd : public UIFrameWnd
{
public:
    static constexpr size_t kRecordSize = 32;
    static constexpr int kMsgRecord = 79;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The texts of the record's lines: size, race and element (empty for values outside
    // their tables), and the name cut at its first '#'.
    std::string SizeText() const;
    std::string RaceText() const;
    std::string ElementText() const;
    static std::string CutAtHash(const std::string& name);
    int16_t Field16(size_t at) const;
    int32_t Field32(size_t at) const;
    uint8_t ElementValue(int element) const { return m_record[20 + static_cast<size_t>(element - 1)]; }
    // The monster's picture in the box on the left, when both its sprite and its action
    // file exist; true when drawn.
    bool DrawPicture();

private:
    std::string ActorName() const;

    std::array<uint8_t, kRecordSize> m_record{};
    int m_actorId = 0;
};
