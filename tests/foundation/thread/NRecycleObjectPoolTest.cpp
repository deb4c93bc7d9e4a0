#include "foundation/thread/NRecycleObjectPool.h"
#include "foundation/thread/NRecycleObjectPoolMgr.h"

#include <gtest/gtest.h>

namespace
{

class Counted : public NRecycleObject
{
public:
    Counted() : NRecycleObject("Counted") { ++s_alive; }
    ~Counted() override { --s_alive; }
    void Reset() override { ++resets; }

    int resets = 0;
    static inline int s_alive = 0;
};

TEST(NRecycleObjectPool, CreatesUntilTwoAreFreeThenReusesTheOldest)
{
    NRecycleObjectPool<Counted> pool(2);
    Counted* a = pool.AllocObject();
    Counted* b = pool.AllocObject();
    Counted* c = pool.AllocObject();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(pool.GetCreatedCount(), 3u);
    pool.Free(a);
    pool.Free(b);
    pool.Free(c);
    EXPECT_EQ(pool.AllocObject(), a);
    EXPECT_EQ(a->resets, 2);
    // Now b and c are free: still two, so b comes next and leaves one free.
    EXPECT_EQ(pool.AllocObject(), b);
    // With a single free object a new one is made and c keeps waiting.
    Counted* d = pool.AllocObject();
    EXPECT_NE(d, c);
    EXPECT_EQ(pool.GetCreatedCount(), 4u);
    EXPECT_EQ(pool.GetFreeCount(), 1u);
}

TEST(NRecycleObjectPool, IgnoresStrangersNullAndSecondFrees)
{
    NRecycleObjectPool<Counted> pool(2);
    Counted stranger;
    Counted* a = pool.AllocObject();
    Counted* b = pool.AllocObject();
    pool.Free(nullptr);
    pool.Free(&stranger);
    EXPECT_EQ(pool.GetFreeCount(), 0u);
    pool.Free(a);
    pool.Free(a);
    pool.Free(b);
    EXPECT_EQ(pool.GetFreeCount(), 2u);
    Counted* first = pool.AllocObject();
    Counted* second = pool.AllocObject();
    Counted* third = pool.AllocObject();
    // a is handed out once only.
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    EXPECT_NE(third, a);
}

TEST(NRecycleObjectPool, DeletesEveryObjectWithItself)
{
    int before = Counted::s_alive;
    {
        NRecycleObjectPool<Counted> pool(2);
        pool.AllocObject();
        pool.Free(pool.AllocObject());
        EXPECT_EQ(Counted::s_alive, before + 2);
    }
    EXPECT_EQ(Counted::s_alive, before);
}

class CountedPoolMgr : public NRecycleObjectPoolMgr
{
public:
    CountedPoolMgr() { m_valid = AddPool("Counted", &pool) && !AddPool("Counted", &other); }
    NRecycleObjectPool<Counted> pool{2};
    NRecycleObjectPool<Counted> other{2};
};

TEST(NRecycleObjectPoolMgr, FindsPoolsByExactName)
{
    CountedPoolMgr manager;
    EXPECT_TRUE(manager.IsValid());
    NRecycleObject* object = manager.Alloc("Counted");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(manager.Alloc("counted"), nullptr);
    EXPECT_EQ(manager.Alloc("Unknown"), nullptr);
    manager.Free("Unknown", object); // nothing
    EXPECT_EQ(manager.pool.GetFreeCount(), 0u);
    manager.Free(object->GetPoolName(), object);
    EXPECT_EQ(manager.pool.GetFreeCount(), 1u);
    EXPECT_EQ(manager.other.GetCreatedCount(), 0u);
}

} // namespace
