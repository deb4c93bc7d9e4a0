#pragma once

#include "controls/balloons/UIBalloonText.h"
#include "game/mode/INameBalloon.h"

#include <cstdint>
#include <string>

class CBitmapRes;
struct CActorNameCard;

// The label the game shows over an actor: its name with party, guild and title lines, an
// emblem, group or clan picture at its left (optionally in the emblem frame) or a monster's
// boss or MVP mark. The text colour is the name colour, the shadow colour the outline.
// The balloon only lays itself out and draws; the game mode fills and places it.
class UINameBalloonText : public UIBalloonText, public INameBalloon
{
public:
    enum MonsterKind
    {
        MONSTER_NONE = 0,
        MONSTER_BOSS = 1,
        MONSTER_MVP = 2,
    };

    // The look of every name balloon, set from the service type at start-up.
    static int NameFontHeight();
    static bool NameFontBold();
    static bool NameAltLayout();

    void OnProcess() override;
    void OnDraw() override;

    // The picture left of the text: an emblem, bitmap or animated picture (a ".bmp" name is
    // shown as its ".gif" when that exists). frameFlag 1 draws it inside the emblem frame.
    virtual void SetImage(const std::string& fileName, uint8_t frameFlag);
    // The lines from an actor's name card; cutAtHash drops a name's "#" suffix.
    void SetLines(const CActorNameCard& card, bool cutAtHash, uint8_t monsterKind) override;
    // One line only; nothing happens when it is already the first line.
    virtual void SetSingleLine(const std::string& text);

    // What the game mode fills: the single line, the picture (frame = the emblem frame),
    // the name and outline colours (0x00BBGGRR).
    UIWindow& Window() override { return *this; }
    void AddUniqueLine(const std::string& line) override { SetSingleLine(line); }
    void SetName(const std::string& picture, bool frame) override { SetImage(picture, frame ? 1 : 0); }
    void SetColours(uint32_t colour, uint32_t outline) override;

    std::string m_imageName;
    int32_t m_textWidth = 0;
    uint8_t m_monsterKind = MONSTER_NONE;
    uint8_t m_frameFlag = 0;

protected:
    // The picture of the image name when its file exists and loads; null otherwise.
    const CBitmapRes* Picture() const;
    bool HasImage() const;
    // The width of a line in the balloons' font.
    int LineWidth(const std::string& line);
    // The boss or MVP mark of a monster kind; null for other kinds or a mark that does not load.
    static const CBitmapRes* MonsterMark(int kind);
};
