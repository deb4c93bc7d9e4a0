#include "resource/ResourceTypes.h"

#include "resource/C3dAnimModelRes.h"
#include "resource/C3dAttr.h"
#include "resource/C3dGrannyModelRes.h"
#include "resource/C3dModelResV1.h"
#include "resource/C3dModelResV2.h"
#include "resource/C3dWorldRes.h"
#include "resource/CActRes.h"
#include "resource/CBitmapRes.h"
#include "resource/CEZeffectRes.h"
#include "resource/CEmblemRes.h"
#include "resource/CGifRes.h"
#include "resource/CGndRes.h"
#include "resource/CImfRes.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CRmaRes.h"
#include "resource/CSprRes.h"
#include "resource/CWave.h"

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
    static CRmaRes rma;
    static C3dAttr gat;
    static CEmblemRes ebm;
    static CEZeffectRes str;
    static CGndRes gnd;
    static C3dGrannyModelRes gr2;
    static CWave wav;
    static C3dWorldRes rsw;
    static C3dAnimModelRes rsx;
    static C3dModelResV1 rsm;
    static C3dModelResV2 rsm2;

    manager.RegisterType("act", "sprite\\", &act);
    manager.RegisterType("rma", "model\\", &rma);
    manager.RegisterType("gat", "", &gat);
    manager.RegisterType("bmp", "texture\\", &bmp);
    manager.RegisterType("tga", "texture\\", &tga);
    manager.RegisterType("jpg", "texture\\", &jpg);
    manager.RegisterType("png", "texture\\", &png);
    manager.RegisterType("gif", "texture\\", &gif);
    manager.RegisterType("ebm", "..\\_tmpEmblem\\", &ebm);
    manager.RegisterType("str", "texture\\effect\\", &str);
    manager.RegisterType("gnd", "", &gnd);
    manager.RegisterType("imf", "imf\\", &imf);
    manager.RegisterType("rsm", "model\\", &rsm);
    manager.RegisterType("rsm2", "model\\", &rsm2);
    manager.RegisterType("rsx", "model\\", &rsx);
    manager.RegisterType("gr2", "model\\3dmob\\", &gr2);
    manager.RegisterType("pal", "palette\\", &pal);
    manager.RegisterType("spr", "sprite\\", &spr);
    manager.RegisterType("wav", "wav\\", &wav);
    manager.RegisterType("rsw", "", &rsw);
}
