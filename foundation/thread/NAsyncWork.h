#pragma once

#include "foundation/thread/NRecycleObject.h"

#include <cstdint>
#include <string>

// A pooled unit of work: Run happens on a worker thread, OnComplete on the thread that
// processes responses (the main thread). Works with equal key pairs never run at once.
class NAsyncWork : public NRecycleObject
{
public:
    explicit NAsyncWork(std::string poolName) : NRecycleObject(std::move(poolName)) {}

    // true asks for the work to be run again before every older queued work.
    virtual bool Run() { return false; }
    virtual void OnComplete() {}

    void SetKey(int32_t key1, int32_t key2)
    {
        m_key1 = key1;
        m_key2 = key2;
    }
    int32_t GetKey1() const { return m_key1; }
    int32_t GetKey2() const { return m_key2; }

private:
    int32_t m_key1 = 0;
    int32_t m_key2 = 0;
};
