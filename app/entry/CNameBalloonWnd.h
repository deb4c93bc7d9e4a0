#pragma once

#include "game/mode/INameBalloon.h"
#include "ui/controls/UITransBalloonText.h"

// The name balloon the game mode shows over the hovered object and the target, on the
// common balloon: the name line, then the party and the guild lines of the card, in the
// name's colour.
class CNameBalloonWnd : public UITransBalloonText, public INameBalloon
{
public:
    UIWindow& Window() override { return *this; }
    void AddUniqueLine(const std::string& line) override;
    void SetName(const std::string& emblemPath, bool guildEmblem) override;
    void SetLines(const CActorNameCard& card, bool cutAtHash, uint8_t style) override;
    void SetColours(uint32_t colour, uint32_t secondColour) override;

    const std::string& GetEmblemPath() const { return m_emblemPath; }
    bool IsGuildEmblem() const { return m_guildEmblem; }
    uint32_t GetSecondColour() const { return m_secondColour; }

private:
    std::vector<std::string> m_lines;
    std::string m_emblemPath;
    bool m_guildEmblem = false;
    uint32_t m_secondColour = 0;
};
