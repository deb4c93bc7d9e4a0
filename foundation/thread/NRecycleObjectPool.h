#pragma once

#include "foundation/thread/NCriticalSection.h"
#include "foundation/thread/NRecycleObjectPoolInter.h"
#include "foundation/thread/NSyncObject.h"

#include <deque>
#include <memory>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// A pool of T (derived from NRecycleObject). It creates objects until minimumFree of them
// are free at once, then hands out the one free longest. It owns every object it made and
// deletes them only with itself. Alloc and Free may run on any thread.
template <class T> class NRecycleObjectPool : public NRecycleObjectPoolInter
{
public:
    explicit NRecycleObjectPool(int minimumFree) : m_minimumFree(minimumFree) {}
    ~NRecycleObjectPool() override = default;
    NRecycleObjectPool(const NRecycleObjectPool&) = delete;
    NRecycleObjectPool& operator=(const NRecycleObjectPool&) = delete;

    // null when a new object cannot be made.
    T* AllocObject()
    {
        T* object = nullptr;
        {
            NSyncObject guard(m_lock);
            if (static_cast<int>(m_free.size()) < m_minimumFree || m_free.empty())
            {
                std::unique_ptr<T> made(new (std::nothrow) T());
                if (!made)
                    return nullptr;
                object = made.get();
                m_own.emplace(static_cast<NRecycleObject*>(object), object);
                m_all.push_back(std::move(made));
            }
            else
            {
                object = m_free.front();
                m_free.pop_front();
                m_freeSet.erase(object);
            }
        }
        object->Reset();
        return object;
    }

    NRecycleObject* Alloc() override { return AllocObject(); }

    // Takes back one of the pool's own objects; a stranger, null or an object that is
    // already free is ignored, so no object is ever handed out twice.
    void Free(NRecycleObject* object) override
    {
        NSyncObject guard(m_lock);
        T* own = FindOwn(object);
        if (!own || !m_freeSet.insert(own).second)
            return;
        m_free.push_back(own);
    }

    bool IsValid() const { return true; }
    size_t GetCreatedCount()
    {
        NSyncObject guard(m_lock);
        return m_all.size();
    }
    size_t GetFreeCount()
    {
        NSyncObject guard(m_lock);
        return m_free.size();
    }

private:
    T* FindOwn(NRecycleObject* object)
    {
        auto it = m_own.find(object);
        return it == m_own.end() ? nullptr : it->second;
    }

    NCriticalSection m_lock;
    int m_minimumFree;
    std::vector<std::unique_ptr<T>> m_all;
    std::unordered_map<NRecycleObject*, T*> m_own; // base pointer -> object, for Free

    std::deque<T*> m_free;
    std::unordered_set<T*> m_freeSet;
};
