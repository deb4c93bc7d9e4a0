#include "resource/ResourceTypes.h"

#include "resource/CActRes.h"
#include "resource/CImfRes.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"

void RegisterResourceTypes(CResMgr& manager)
{
    static CActRes act;
    static CImfRes imf;
    static CPaletteRes pal;
    static CSprRes spr;

    manager.RegisterType("act", "sprite\\", &act);
    manager.RegisterType("rma", "model\\", nullptr);
    manager.RegisterType("gat", "", nullptr);
    manager.RegisterType("bmp", "texture\\", nullptr);
    manager.RegisterType("tga", "texture\\", nullptr);
    manager.RegisterType("jpg", "texture\\", nullptr);
    manager.RegisterType("png", "texture\\", nullptr);
    manager.RegisterType("gif", "texture\\", nullptr);
    manager.RegisterType("ebm", "..\\_tmpEmblem\\", nullptr);
    manager.RegisterType("str", "texture\\effect\\", nullptr);
    manager.RegisterType("gnd", "", nullptr);
    manager.RegisterType("imf", "imf\\", &imf);
    manager.RegisterType("rsm", "model\\", nullptr);
    manager.RegisterType("rsm2", "model\\", nullptr);
    manager.RegisterType("rsx", "model\\", nullptr);
    manager.RegisterType("gr2", "model\\3dmob\\", nullptr);
    manager.RegisterType("pal", "palette\\", &pal);
    manager.RegisterType("spr", "sprite\\", &spr);
    manager.RegisterType("wav", "wav\\", nullptr);
    manager.RegisterType("rsw", "", nullptr);
}
