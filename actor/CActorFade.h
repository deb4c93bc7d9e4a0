#pragma once

class CRenderObject;

// The fade of an illusion copy: it starts at alpha 180 in the colour it is given and
// loses a little alpha every 16 ms tick until it is gone; a new colour starts it again.
class CActorFade
{
public:
    static constexpr int kStartAlpha = 180;
    static constexpr int kFadePerTick = 6;

    // Colours the object (kStartAlpha, red, green, blue) and starts the fade again.
    void Colour(CRenderObject& object, int red, int green, int blue);
    // Sets the alpha of the moment (kept within 0..255).
    void SetAlpha(CRenderObject& object, int alpha);
    // One step of the game mode's ticks; false once the object has faded out.
    bool Step(CRenderObject& object);
    int GetAlpha() const { return m_alpha; }

private:
    int m_alpha = kStartAlpha;
};
