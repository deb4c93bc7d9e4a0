#pragma once

#include "foundation/language/CInputMode.h"

// VNI: the digits 1 to 5 put the acute, grave, hook, tilde and dot below on a vowel, 6 the
// circumflex on a, e and o, 7 the horn on o and u, 8 the breve on a, and 9 makes đ.
class VNIInputMode : public CInputMode
{
protected:
    Modifier ModifierOf(int key, int letter) const override;
};
