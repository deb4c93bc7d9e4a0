#include "actor/CGraffiSkill.h"

#include "actor/STextInfo.h"

#include <algorithm>
#include <limits>

void CGraffiSkill::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                           const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_GRAFFITI_ID:
        aid = static_cast<int32_t>(a);
        return;
    case MSG_GRAFFITI_TEXT:
    {
        if (const auto* text = CMsgPayload::As<STextInfo>(payload))
            m_text = text->text.substr(0, std::min(text->text.find('\0'), kMaxTextBytes));
        const auto cell = [](int64_t v) {
            return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                        std::numeric_limits<int16_t>::max()));
        };
        PlaceAtCell(cell(b), cell(c));
        return;
    }
    default:
        CSkill::SendMsg(sender, msg, a, b, c, d, payload);
    }
}
