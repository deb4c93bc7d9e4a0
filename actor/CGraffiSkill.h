#pragma once

#include "actor/CSkill.h"

#include <string>

// A graffiti unit: a text written on the ground. Message 22 gives its unit id, 117 its
// text and place.
class CGraffiSkill : public CSkill
{
public:
    enum GraffitiMessage
    {
        MSG_GRAFFITI_ID = 22,  // (unit id)
        MSG_GRAFFITI_TEXT = 117 // STextInfo, (x, y) in b and c
    };
    // The longest text kept.
    static constexpr size_t kMaxTextBytes = 80;

    CGraffiSkill() = default;

    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
};
