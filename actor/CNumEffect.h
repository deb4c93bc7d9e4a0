#pragma once

#include "actor/CAttachedEffect.h"

#include <cstdint>
#include <string>

// A number that floats up over the head of the object it was shown over and fades out
// within a second (message 88 of an actor: a damage, a heal, a level). Its digits are
// images 0..9 of the number sprite, drawn over the scene so that neither the actor nor
// the ground in front of it hides them. A damage number (kind 0) draws as the damage skin the player applied
// in the equipment window: the skin's number sprite in place of the plain one, rising
// straight up or slanting right or left as its text position says.
class CNumEffect : public CAttachedEffect
{
public:
    static constexpr int kMsgShowNumber = 88; // sender: the object it shows over; (value, ARGB, kind)
    static constexpr uint32_t kLifeMs = 1000;
    // How far it rises over its life, in screen pixels, and the space of one digit.
    static constexpr float kRisePixels = 40.0f;
    static constexpr float kDigitPixels = 16.0f;
    // Where the number starts over an object that has not been drawn yet (at zoom 1): about
    // a standing figure's height over its feet.
    static constexpr float kDefaultHeadPixels = 60.0f;
    // Drawn blended and without the depth test: over everything of the world.
    static constexpr int kNumberRenderFlags = 0x201;
    static constexpr int kDamageKind = 0;
    // The damage text positions that slant: up and right, up and left.
    static constexpr int kRiseRight = 1;
    static constexpr int kRiseLeft = 3;

    CNumEffect();

    // Shows the value in the colour (alpha first) over the position, headPixels (at zoom 1)
    // above its screen point.
    void Start(const Vec3f& at, int value, uint32_t argb, int kind, float headPixels = kDefaultHeadPixels);

    bool OnProcess() override;
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;
    void Render(const Matrix& view) override;

    int GetValue() const { return m_value; }
    int GetKind() const { return m_kind; }
    // The digits drawn: the value's decimal digits, without a sign.
    const std::string& GetDigits() const { return m_digits; }
    // Alpha and lift of the moment.
    int CurrentAlpha() const;
    float CurrentLift() const;
    // Pixels the number has moved sideways (right positive) by now.
    float CurrentDrift() const;
    // -1, 0 or 1: which way the number slants as it rises.
    int GetSlant() const { return m_slant; }
    // How far over its screen point the number starts, in pixels at zoom 1.
    float GetHeadPixels() const { return m_headPixels; }
    // The height (at zoom 1) of what the object drew over its screen point in its last
    // drawing; the default head height when it drew nothing or is no sprite object.
    static float HeadPixelsOf(const CGameObject* object);

private:
    int32_t m_value = 0;
    int32_t m_kind = 0;
    int32_t m_slant = 0;
    uint32_t m_argb = 0xFFFFFFFFu;
    float m_headPixels = kDefaultHeadPixels;
    std::string m_digits = "0";
};
