#pragma once

// A receiver of posted messages. PostMessage must return without waiting and must not call
// back into the message manager.
class NInter
{
public:
    virtual void PostMessage(int msg, int a, int b) = 0;
    virtual ~NInter() = default;
};
