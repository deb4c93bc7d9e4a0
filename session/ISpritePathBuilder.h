#pragma once

#include <string>

// The sprite-path builder the session forwards look values to: it owns the folder names,
// the job sprite names and the path formats. Kind 0 asks for the action file, 1 for the
// sprite file. The client's builder is CUIResourceMgr (see CUIResourcePathBuilder).
class ISpritePathBuilder
{
public:
    virtual ~ISpritePathBuilder() = default;
    virtual std::string BodyName(int kind, int job, int sex, int costumeFlag, int mode) = 0;
    virtual std::string BodyPaletteName(int job, int sex, int palette, int costumeFlag, int mode) = 0;
    // May correct headStyle to the builder's default when it is out of range.
    virtual std::string HeadName(int kind, int job, int sex, int& headStyle) = 0;
    virtual std::string HeadPaletteName(int headStyle, int job, int sex, int palette) = 0;
    virtual std::string AccessoryName(int kind, int job, int sex, int accessoryId) = 0;
    virtual std::string ShieldName(int kind, int job, int sex, int shieldItemId) = 0;
    virtual std::string RobeName(int kind, int job, int sex, int robeId, bool useMount) = 0;
    virtual std::string ImfName(int job, int sex) = 0;
};
