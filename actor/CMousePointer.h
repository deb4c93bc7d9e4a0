#pragma once

#include "actor/CAttachedEffect.h"

#include <cstdint>

// The click marker on the ground: message 1 puts it at a ground point in the colour of
// its flag; message 2 makes it follow an object, or hides it. The game mode makes one at
// each map entry; the world owns it.
class CMousePointer : public CAttachedEffect
{
public:
    enum PointerMessage
    {
        MSG_PLACE = 1,  // SPositionInfo (x, z), (flag in b)
        MSG_FOLLOW = 2, // (object id; 0 hides)
    };
    static constexpr uint32_t kFlagColour = 0xFFFF0000u;
    static constexpr uint32_t kPlainColour = 0xFFFFFFFFu;
    // The marker's entry in the cursor action file.
    static constexpr int kMarkerAction = 7;

    CMousePointer();

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    // The object followed, 0 for none.
    int GetFollowedId() const { return GetOwnerId(); }
};
