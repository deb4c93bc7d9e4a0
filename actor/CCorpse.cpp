#include "actor/CCorpse.h"

void CCorpse::Place(const Vec3f& at, const char* actName, const char* sprName, int action, int motion,
                    float facing)
{
    position = at;
    angle = facing;
    SetAct(actName);
    SetSpr(sprName);
    SetAction(action, 0, kPlayOnce);
    actionIndex = baseAction = action;
    motionIndex = motion;
    Restart();
}

bool CCorpse::OnProcess()
{
    const uint32_t age = Age();
    if (age >= kStayMs + kFadeMs)
        return false;
    if (age > kStayMs)
        SetArgb(static_cast<int>(255 * (kStayMs + kFadeMs - age) / kFadeMs), -1, -1, -1);
    return CAttachedEffect::OnProcess();
}
