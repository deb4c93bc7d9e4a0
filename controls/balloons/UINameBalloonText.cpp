#include "controls/balloons/UINameBalloonText.h"

#include "actor/CActorNameCard.h"
#include "app/CClientConfig.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "resource/CEmblemRes.h"
#include "resource/CGifRes.h"
#include "resource/CResMgr.h"

#include <algorithm>
#include <cstdio>

namespace UINameBalloonTextParts
{

// A party, guild or position text masked when it holds a forbidden word; it is taken
// through a 260-byte buffer first, as the texts of other players are.
std::string Masked(const std::string& text)
{
    std::string copy = text.substr(0, 259);
    if (g_textFilter.HasForbiddenWord(copy.c_str()))
        g_textFilter.FilterText(nullptr, &copy);
    return copy;
}

// "a (b)" or, for the Korean service, "a『b』".
std::string Bracketed(const std::string& a, const std::string& b, const char* open, const char* close)
{
    if (g_serviceType == 0)
        return a + platform::AcpLiteral("『") + b + platform::AcpLiteral("』");
    return a + open + b + close;
}

bool IsPictureName(const std::string& name)
{
    return name.find(".bmp") != std::string::npos || name.find(".gif") != std::string::npos;
}

} // namespace UINameBalloonTextParts

int UINameBalloonText::NameFontHeight()
{
    return g_clientConfig.nameBalloonFontHeight;
}

bool UINameBalloonText::NameFontBold()
{
    return g_clientConfig.nameBalloonB;
}

bool UINameBalloonText::NameAltLayout()
{
    return g_clientConfig.nameBalloonA;
}

int UINameBalloonText::LineWidth(const std::string& line)
{
    return GetTextWidth(line.c_str(), 0, 0, NameFontHeight(), NameFontBold(), false);
}

const CBitmapRes* UINameBalloonText::MonsterMark(int kind)
{
    if (kind == MONSTER_BOSS)
        return GetUIBitmap(UIPath("montype_boss.bmp"));
    if (kind == MONSTER_MVP)
        return GetUIBitmap(UIPath("montype_mvp.bmp"));
    return nullptr;
}

bool UINameBalloonText::HasImage() const
{
    CResMgr* res = CResMgr::GetInstance();
    return !m_imageName.empty() && res && res->IsExistStr(m_imageName);
}

const CBitmapRes* UINameBalloonText::Picture() const
{
    if (!HasImage())
        return nullptr;
    if (UINameBalloonTextParts::IsPictureName(m_imageName))
        return GetUIBitmap(m_imageName);
    // An emblem: its decoded picture, without the skin path.
    auto* emblem = dynamic_cast<CEmblemRes*>(CResMgr::GetInstance()->GetStr(m_imageName));
    return emblem ? &emblem->GetImage() : nullptr;
}

void UINameBalloonText::SetImage(const std::string& fileName, uint8_t frameFlag)
{
    m_imageName.clear();
    m_frameFlag = frameFlag;
    if (fileName.empty() && frameFlag == 0)
        return;
    std::string chosen = fileName;
    CResMgr* res = CResMgr::GetInstance();
    // A picture that also exists as an animated one is shown animated.
    if (const size_t bmp = fileName.find(".bmp"); bmp != std::string::npos)
    {
        const std::string gif = fileName.substr(0, bmp) + ".gif";
        if (res && res->IsExistStr(gif))
            chosen = gif;
    }
    const bool exists = !chosen.empty() && res && res->IsExistStr(chosen);
    if (exists)
        m_imageName = chosen;
    if (frameFlag == 0 && exists)
        Resize(m_textWidth + 25, std::max(24, m_height));
    else if (frameFlag == 1)
        Resize(m_textWidth + 29, std::max(28, m_height));
    Invalidate();
}

void UINameBalloonText::SetLines(const CActorNameCard& card, bool cutAtHash, uint8_t monsterKind)
{
    using UINameBalloonTextParts::Bracketed;
    using UINameBalloonTextParts::Masked;
    m_lines.clear();
    std::string name = card.name;
    if (cutAtHash)
        name = name.substr(0, name.find('#'));
    const std::string party = Masked(card.partyName);
    const std::string guild = Masked(card.guildName);
    const std::string position = Masked(card.guildPosition);
    if (!card.sixthText.empty())
        m_lines.push_back(card.sixthText);
    if (NameAltLayout())
    {
        if (!position.empty())
            m_lines.push_back(position);
        m_lines.push_back(name);
    }
    else
    {
        if (!card.title.empty())
            name = "[" + card.title + "] " + name;
        m_lines.push_back(party.empty() ? name : Bracketed(name, party, " (", ")"));
        if (!guild.empty())
            m_lines.push_back(Bracketed(guild, position, " [", "]"));
    }
    int widest = 0;
    for (const std::string& line : m_lines)
        widest = std::max(widest, LineWidth(line));
    m_textWidth = std::max(32, widest + 8);
    m_monsterKind = monsterKind;

    const int textHeight = (NameFontHeight() + 2) * static_cast<int>(m_lines.size()) + 6;
    if (monsterKind == MONSTER_NONE || card.number != 0)
        Resize(m_textWidth, textHeight);
    else if (const CBitmapRes* mark = MonsterMark(monsterKind))
        Resize(mark->GetWidth() + m_textWidth, std::max(textHeight, mark->GetHeight()));
    Invalidate();
}

void UINameBalloonText::SetSingleLine(const std::string& text)
{
    if (!m_lines.empty() && m_lines.front() == text)
        return;
    m_lines.assign(1, text);
    m_textWidth = std::max(32, LineWidth(text) + 8);
    Resize(m_textWidth, NameFontHeight() + 8);
    Invalidate();
}

void UINameBalloonText::SetColours(uint32_t colour, uint32_t outline)
{
    m_textColor = colour;
    m_shadowColor = outline;
    Invalidate();
}

void UINameBalloonText::OnProcess()
{
    // Only an animated picture that moved on asks for a redraw; no frame counter.
    if (!HasImage())
        return;
    if (const auto* gif = dynamic_cast<const CGifRes*>(Picture()); gif && gif->HasChanged())
        Invalidate();
}

void UINameBalloonText::OnDraw()
{
    ClearDC(kTransparentKey);
    int x = 4;
    if (m_frameFlag == 1)
    {
        if (const CBitmapRes* frame = GetBitmapByName(UIPath("emblem_frame.bmp")))
        {
            DrawBitmap(2, (m_height - frame->GetHeight()) / 2, frame, 1);
            x = frame->GetWidth() + 4;
        }
    }
    if (HasImage())
    {
        if (const CBitmapRes* picture = Picture())
        {
            DrawBitmap(4, (m_height - 24) / 2, picture, 1);
            if (m_frameFlag == 0)
                x += 28;
        }
    }
    else if (const CBitmapRes* mark = MonsterMark(m_monsterKind))
    {
        DrawBitmap(0, 0, mark, 1);
        x += mark->GetWidth();
    }
    const int height = NameFontHeight();
    for (size_t i = 0; i < m_lines.size(); ++i)
        TextOutWithOutline(x, 4 + static_cast<int>(i) * (height + 2), m_lines[i].c_str(), 0, m_textColor,
                           m_shadowColor, 0, height, NameFontBold(), false);
}
