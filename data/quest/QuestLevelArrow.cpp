#include "data/quest/QuestLevelArrow.h"

#include "3dlib/FaceSymbol.h"

const std::string& QuestLevelArrow::Up()
{
    return FaceSymbol("\xE2\x96\xB2", "+");
}

const std::string& QuestLevelArrow::Down()
{
    return FaceSymbol("\xE2\x96\xBC", "-");
}
