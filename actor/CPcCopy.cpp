#include "actor/CPcCopy.h"

CPcCopy::CPcCopy(const CGameActor& source)
{
    // A copy has no id of its own: the lookups by id never find it.
    position = source.position;
    angle = source.angle;
    sex = source.sex;
    option = source.option;
    SetJob(source.GetJob());
    if (const auto* pc = dynamic_cast<const CPc*>(&source))
    {
        const SCharacterLook look = pc->GetLook();
        SetHairStyle(look.hairStyle);
        SetWeaponPair(look.weapon, look.leftHand);
        SetShield(look.shield);
        SetHeadgearLayer2(look.headgear[0]);
        SetHeadgearLayer3(look.headgear[1]);
        SetHeadgearLayer4(look.headgear[2]);
        SetLookKind9(look.lookKind9);
        SetBodyPalette(look.bodyPalette);
        SetHairPalette(look.hairPalette);
        SetRobe(look.robe, 0);
        SetBodyStyle(look.bodyStyle, false);
        SetMountFlag(pc->GetMountFlag());
        SetSpriteVariant(pc->GetSpriteVariant());
    }
    RebuildLook();
    actionIndex = source.actionIndex;
    motionIndex = source.motionIndex;
    baseAction = source.baseAction;
    ApplyColour(255, 255, 255);
}

void CPcCopy::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                      const CMsgPayload* payload)
{
    if (msg != MSG_MOVE)
        return CPc::SendMsg(sender, msg, a, b, c, d, payload);
    // To a copy, message 0 is a colour, never a walk.
    ApplyColour(static_cast<int>(a) & 0xFF, static_cast<int>(b) & 0xFF, static_cast<int>(c) & 0xFF);
}

void CPcCopy::ApplyColour(int red, int green, int blue)
{
    m_fade.Colour(*this, red, green, blue);
}

bool CPcCopy::OnProcess()
{
    if (!m_fade.Step(*this))
        return false;
    return CPc::OnProcess();
}
