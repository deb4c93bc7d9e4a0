#include "windows/signboards/SignBoardPlacer.h"

#include "data/signboard/CSignBoardMgr.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "windows/signboards/C3DCooRendering.h"
#include "windows/signboards/CIcon.h"
#include "world/CWorld.h"

std::string SignBoardPlacer::PicturePath(const std::string& resourcePath)
{
    const std::string& folder = platform::AcpLiteral("유저인터페이스");
    if (resourcePath.find(folder) != std::string::npos)
        return resourcePath;
    return platform::AcpLiteral("유저인터페이스\\") + resourcePath;
}

CRenderObject* SignBoardPlacer::Place(CGameMode& mode, const SIGNBOARD_ENTRY& entry)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return nullptr;
    CRenderObject* object = nullptr;
    if (entry.kind == CSignBoardMgr::KIND_ICON)
    {
        auto* icon = new CIcon;
        icon->SetSprite(entry.resourcePath);
        object = icon;
    }
    else
    {
        auto* board = new C3DCooRendering(entry.kind);
        board->AttachWindow();
        board->SetImage(PicturePath(entry.resourcePath));
        if (entry.kind == CSignBoardMgr::KIND_SIGN)
            board->SetTexts(entry.text, entry.colorText);
        object = board;
    }
    float x = 0.0f, z = 0.0f;
    mode.CellToWorld(entry.cellX, entry.cellY, &x, &z);
    object->position = {x, world->GetHeight(x, z) - static_cast<float>(entry.heightOffset), z};
    world->AddGameObject(object);
    return object;
}
