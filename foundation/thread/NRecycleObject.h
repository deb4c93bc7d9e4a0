#pragma once

#include <string>

// Base of pooled objects. The pool name says which pool the object goes back to.
class NRecycleObject
{
public:
    explicit NRecycleObject(std::string poolName) : m_poolName(std::move(poolName)) {}
    virtual ~NRecycleObject() = default;
    NRecycleObject(const NRecycleObject&) = delete;
    NRecycleObject& operator=(const NRecycleObject&) = delete;

    // Called each time the pool hands the object out.
    virtual void Reset() = 0;

    const std::string& GetPoolName() const { return m_poolName; }

private:
    std::string m_poolName;
};
