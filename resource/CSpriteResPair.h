#pragma once

class CActRes;
class CSprRes;

// The sheet and actions of one character layer, borrowed from the resource manager.
class CSpriteResPair
{
public:
    CSpriteResPair() = default;
    CSpriteResPair(CSprRes* spr, CActRes* act) : m_spr(spr), m_act(act) {}
    virtual ~CSpriteResPair() = default;
    CSpriteResPair(const CSpriteResPair&) = default;
    CSpriteResPair& operator=(const CSpriteResPair&) = default;

    CSprRes* m_spr = nullptr;
    CActRes* m_act = nullptr;
};
