#include "resource/ResourceTypes.h"

#include "resource/CActRes.h"
#include "resource/CBitmapRes.h"
#include "resource/CGifRes.h"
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
    // Each image extension has a prototype of its own.
    static CBitmapRes bmp;
    static CBitmapRes tga;
    static CBitmapRes jpg;
    static CBitmapRes png;
    static CGifRes gif;

    manager.RegisterType("act", "sprite\\", &act);
    manager.RegisterType("rma", "model\\", nullptr);
    manager.RegisterType("gat", "", nullptr);
    manager.RegisterType("bmp", "texture\\", &bmp);
    manager.RegisterType("tga", "texture\\", &tga);
    manager.RegisterType("jpg", "texture\\", &jpg);
    manager.RegisterType("png", "texture\\", &png);
    manager.RegisterType("gif", "texture\\", &gif);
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
