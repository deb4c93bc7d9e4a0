#include "platform/text/Random.h"

#include <gtest/gtest.h>

#include <thread>

using platform::Random;

TEST(RandomThreads, ANewThreadStartsWithTheRunTimeSequenceOfSeedOne)
{
    std::thread(
        []
        {
            const int expected[] = {41, 18467, 6334, 26500, 19169};
            for (int value : expected)
                EXPECT_EQ(Random::Next(), value);
        })
        .join();
}

TEST(RandomTest, StaysInFifteenBitsAndReplaysAfterSeed)
{
    Random::Seed(12345);
    int first = Random::Next();
    bool sawHigh = false;
    for (int i = 0; i < 100000; ++i)
    {
        int v = Random::Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, Random::kMax);
        sawHigh = sawHigh || v > 30000;
    }
    EXPECT_TRUE(sawHigh);
    Random::Seed(12345);
    EXPECT_EQ(Random::Next(), first);
}

TEST(RandomThreads, EachThreadHasItsOwnState)
{
    Random::Seed(777);
    Random::Next();
    int other = -1;
    std::thread([&other] { other = Random::Next(); }).join();
    EXPECT_EQ(other, 41);
}
