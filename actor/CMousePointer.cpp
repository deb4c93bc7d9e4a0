#include "actor/CMousePointer.h"

#include "actor/ActorFunctions.h"
#include "actor/SPositionInfo.h"
#include "world/CWorld.h"

CMousePointer::CMousePointer()
{
    SetSpr("cursors.spr");
    SetAct("cursors.act");
    SetAction(kMarkerAction, 0, 1);
    isVisible = 0;
}

void CMousePointer::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                            const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_PLACE:
    {
        const auto* place = CMsgPayload::As<SPositionInfo>(payload);
        if (!place)
            return;
        SetOwnerId(0);
        position.x = place->position.x;
        position.z = place->position.z;
        const CWorld* world = ObjectWorld(*this);
        position.y = world ? world->GetHeight(position.x, position.z) : 0.0f;
        const uint32_t colour = b ? kFlagColour : kPlainColour;
        SetArgb(static_cast<int>(colour >> 24), static_cast<int>(colour >> 16 & 0xFF),
                static_cast<int>(colour >> 8 & 0xFF), static_cast<int>(colour & 0xFF));
        isVisible = 1;
        Restart();
        return;
    }
    case MSG_FOLLOW:
        SetOwnerId(static_cast<int>(a));
        isVisible = a != 0 && FollowOwner() ? 1 : 0;
        return;
    default:
        CAttachedEffect::SendMsg(sender, msg, a, b, c, d, payload);
    }
}

bool CMousePointer::OnProcess()
{
    // The marker lives as long as the map; an object it followed that went hides it.
    if (GetOwnerId() && !FollowOwner())
    {
        SetOwnerId(0);
        isVisible = 0;
    }
    return CAttachedEffect::OnProcess();
}
