#include "windows/signboards/CIcon.h"

#include "platform/time/Clock.h"

#include <cstdint>

CIcon::CIcon() = default;

void CIcon::SetSprite(const std::string& path)
{
    const std::string name = path.substr(0, path.find('.'));
    SetSpr((name + ".spr").c_str());
    SetAct((name + ".act").c_str());
    SetAction(0, 10, 0);
}

bool CIcon::OnProcess()
{
    const uint32_t elapsed = platform::Clock::Milliseconds() - GetMotionStartTime();
    const float delay = GetFrameDelay() >= 1.0f ? GetFrameDelay() : 1.0f;
    const auto frame =
        static_cast<int64_t>(static_cast<float>(elapsed) / static_cast<float>(kDelayUnitMs) / delay);
    motionIndex = static_cast<int32_t>(frame % GetMotionCount());
    return true;
}

void CIcon::Render(const Matrix& view)
{
    RenderScaled(view, 0.0f);
}

void CIcon::ComputeBounds()
{
    SetScreenPoint(m_projectedX, m_projectedY);
}

void CIcon::ResetColourWord()
{
    SetArgb(static_cast<int>(kColourWord >> 24), static_cast<int>(kColourWord >> 16 & 0xFF),
            static_cast<int>(kColourWord >> 8 & 0xFF), static_cast<int>(kColourWord & 0xFF));
}
