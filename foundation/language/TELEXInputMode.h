#pragma once

#include "foundation/language/CInputMode.h"

// TELEX: s, f, r, x and j put the acute, grave, hook, tilde and dot below on a vowel; a
// doubled a, e or o takes the circumflex, dd makes đ, and w puts the breve on a and the
// horn on o. Keys are taken in either case.
class TELEXInputMode : public CInputMode
{
protected:
    Modifier ModifierOf(int key, int letter) const override;
};
