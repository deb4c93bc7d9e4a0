#pragma once

#include "session/ISpritePathBuilder.h"

// Forwards the session's sprite-path requests to the client's CUIResourceMgr instance;
// every name is empty while no instance exists.
class CUIResourcePathBuilder : public ISpritePathBuilder
{
public:
    std::string BodyName(int kind, int job, int sex, int costumeFlag, int mode) override;
    std::string BodyPaletteName(int job, int sex, int palette, int costumeFlag, int mode) override;
    std::string HeadName(int kind, int job, int sex, int& headStyle) override;
    std::string HeadPaletteName(int headStyle, int job, int sex, int palette) override;
    std::string AccessoryName(int kind, int job, int sex, int accessoryId) override;
    std::string ShieldName(int kind, int job, int sex, int shieldItemId) override;
    std::string RobeName(int kind, int job, int sex, int robeId, bool useMount) override;
    std::string ImfName(int job, int sex) override;
};
