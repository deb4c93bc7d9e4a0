#include "app/entry/CNameBalloonWnd.h"

#include "actor/CActorNameCard.h"

#include <algorithm>

void CNameBalloonWnd::AddUniqueLine(const std::string& line)
{
    if (std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end())
        return;
    m_lines.push_back(line);
    AddLine(line.c_str());
}

void CNameBalloonWnd::SetName(const std::string& emblemPath, bool guildEmblem)
{
    m_emblemPath = emblemPath;
    m_guildEmblem = guildEmblem;
}

void CNameBalloonWnd::SetLines(const CActorNameCard& card, bool cutAtHash, uint8_t style)
{
    std::string name = card.GetDisplayName();
    if (cutAtHash)
        name = name.substr(0, name.find('#'));
    m_lines.clear();
    m_fontStyle = style;
    SetText(name.empty() ? " " : name.c_str(), static_cast<int>(name.size()) + 1);
    m_lines.push_back(name);
    for (const std::string* line : {&card.partyName, &card.guildName})
        if (!line->empty())
            AddUniqueLine(*line);
}

void CNameBalloonWnd::SetColours(uint32_t colour, uint32_t secondColour)
{
    m_textColor = colour;
    m_secondColour = secondColour;
}
