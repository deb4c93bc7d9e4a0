#include "actor/CDummyEffectLauncher.h"

#include "actor/SPositionInfo.h"
#include "platform/time/Clock.h"

#include <algorithm>

CDummyEffectLauncher::CDummyEffectLauncher()
{
    m_startTime = platform::Clock::Milliseconds();
}

void CDummyEffectLauncher::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                                   const CMsgPayload* payload)
{
    if (msg != kMsgStart)
        return CAbleToMakeEffect::SendMsg(sender, msg, a, b, c, d, payload);
    if (const auto* place = CMsgPayload::As<SPositionInfo>(payload))
        position = place->position;
    m_effectId = static_cast<int32_t>(a);
    const int64_t frames = b > 0 ? b : kDefaultLifeFrames;
    m_lifeFrames = frames == kMapLifeFrames
                       ? kMapLifeFrames
                       : static_cast<int32_t>(std::min<int64_t>(frames, kDefaultLifeFrames * 100));
    m_param = static_cast<int32_t>(c);
    // The effects read their master's facing: the parameter is the direction it faces.
    angle = static_cast<float>(((m_param % 360) + 360) % 360);
    m_startTime = platform::Clock::Milliseconds();
    m_started = true;
    if (m_effectId > 0)
        LaunchEffect(m_effectId, 0.0f, 0.0f, 0.0f, 0);
}

bool CDummyEffectLauncher::OnProcess()
{
    // Without a start it lives the default lifetime; with one, until its effect is done.
    const int frames = m_started ? m_lifeFrames : kDefaultLifeFrames;
    if (frames != kMapLifeFrames &&
        platform::Clock::Milliseconds() - m_startTime >= static_cast<uint32_t>(frames) * kFrameMs)
        return false;
    if (m_started && GetEffects().empty())
        return false;
    return CAbleToMakeEffect::OnProcess();
}
