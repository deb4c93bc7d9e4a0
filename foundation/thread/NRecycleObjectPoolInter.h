#pragma once

class NRecycleObject;

// What the pool manager needs of a pool, whatever class it holds.
class NRecycleObjectPoolInter
{
public:
    virtual NRecycleObject* Alloc() = 0;
    virtual void Free(NRecycleObject* object) = 0;
    virtual ~NRecycleObjectPoolInter() = default;
};
