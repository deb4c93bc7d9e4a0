#include "actor/CNumEffect.h"

#include "platform/text/CodePage.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

const std::string& PlainNumberSprite()
{
    static const std::string name = platform::AcpLiteral("이팩트\\숫자.spr");
    return name;
}

} // namespace

CNumEffect::CNumEffect()
{
    SetSpr(PlainNumberSprite().c_str());
}

float CNumEffect::HeadPixelsOf(const CGameObject* object)
{
    const auto* drawn = dynamic_cast<const CRenderObject*>(object);
    if (!drawn || drawn->bounds.IsEmpty() || !(drawn->zoom > 0.0f))
        return kDefaultHeadPixels;
    const float head = (drawn->screenY - drawn->bounds.minY) / drawn->zoom;
    return std::isfinite(head) && head > 0.0f ? head : kDefaultHeadPixels;
}

void CNumEffect::Start(const Vec3f& at, int value, uint32_t argb, int kind, float headPixels)
{
    position = at;
    m_headPixels = headPixels;
    m_value = value;
    m_argb = argb;
    m_kind = kind;
    // The magnitude only: the colour tells a loss from a gain.
    m_digits = std::to_string(std::llabs(static_cast<long long>(value)));
    m_slant = 0;
    const CSessionOptions* options = g_sessionMgr.Options();
    if (kind == kDamageKind && options)
    {
        // The skin's first resource names its number sprite; a skin without one, or whose
        // sprite does not load, keeps the plain numbers.
        const std::string& skin = options->damageResourceNames[0];
        SetSpr(skin.empty() ? PlainNumberSprite().c_str() : (skin + ".spr").c_str());
        if (!GetSpr())
            SetSpr(PlainNumberSprite().c_str());
        m_slant = options->damageDir == kRiseRight ? 1 : options->damageDir == kRiseLeft ? -1 : 0;
    }
    Restart();
    SetArgb(CurrentAlpha(), static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
            static_cast<int>(argb & 0xFF));
}

void CNumEffect::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                         const CMsgPayload* payload)
{
    if (msg != kMsgShowNumber)
        return CAttachedEffect::SendMsg(sender, msg, a, b, c, d, payload);
    Vec3f at = position;
    float head = kDefaultHeadPixels;
    if (sender && sender->GetPosition(at))
        head = HeadPixelsOf(sender);
    Start(at, static_cast<int>(a), static_cast<uint32_t>(b), static_cast<int>(c), head);
}

int CNumEffect::CurrentAlpha() const
{
    const uint32_t age = std::min(Age(), kLifeMs);
    const int full = static_cast<int>(m_argb >> 24);
    return full * static_cast<int>(kLifeMs - age) / static_cast<int>(kLifeMs);
}

float CNumEffect::CurrentLift() const
{
    const uint32_t age = std::min(Age(), kLifeMs);
    return kRisePixels * static_cast<float>(age) / static_cast<float>(kLifeMs);
}

float CNumEffect::CurrentDrift() const
{
    return CurrentLift() * static_cast<float>(m_slant);
}

bool CNumEffect::OnProcess()
{
    if (Age() >= kLifeMs)
        return false;
    SetArgb(CurrentAlpha(), -1, -1, -1);
    drawLift = static_cast<int64_t>(CurrentLift());
    return CAttachedEffect::OnProcess();
}

void CNumEffect::Render(const Matrix& view)
{
    if (!isVisible || !ProjectScreenPoint(view))
        return;
    ComputeBounds();
    const CSprRes* spr = GetSpr();
    if (!spr)
        return;
    // The digits' middle starts over the head of the one hit and rises from there.
    SetScreenPoint(screenX, screenY - m_headPixels * zoom);
    // Centred on the point, one digit space apart.
    const float first = -kDigitPixels * static_cast<float>(m_digits.size() - 1) / 2.0f + CurrentDrift();
    int index = 0;
    for (size_t i = 0; i < m_digits.size(); ++i)
    {
        CSprClip clip;
        clip.sprIndex = m_digits[i] - '0';
        const SprImg* image = spr->GetImage(0, clip.sprIndex);
        if (!image)
            continue;
        // A clip's position is its picture's top left corner: half the digit back puts the
        // digit's middle on its place.
        const float halfW = static_cast<float>(image->width) * (image->halvedWidth ? 2.0f : 1.0f) / 2.0f;
        const float halfH = static_cast<float>(image->height) * (image->halvedHeight ? 2.0f : 1.0f) / 2.0f;
        LayerQuad quad;
        if (!RenderSprite(*image, clip, first + kDigitPixels * static_cast<float>(i) - halfW, -halfH, quad))
            continue;
        DrawQuad(quad, *image, nullptr, kNumberRenderFlags, 0.0f, 0.0f, index++);
    }
    drawnSinceTick = 1;
}
