#include "maps/CMapPropertyMgr.h"

#include <gtest/gtest.h>

namespace
{

struct PropertyCase
{
    const char* what;
    int mapType;
    int propertyId;
    bool present;
    int value;
};

TEST(MapPropertyMgr, KeepsAbsentApartFromPresentButZero)
{
    CMapPropertyMgr mgr;
    mgr.SetProperty(1, 40, 0); // sent as a cleared flag
    mgr.SetProperty(1, 41, 1);
    mgr.SetProperty(2, 40, 7);
    mgr.SetProperty(2, 40, -3); // overwritten

    const PropertyCase cases[] = {
        {"present but 0", 1, 40, true, 0},     {"present and set", 1, 41, true, 1},
        {"overwritten", 2, 40, true, -3},      {"unknown property of a known map", 1, 42, false, 0},
        {"unknown map type", 3, 40, false, 0}, {"property of another map type", 2, 41, false, 0},
    };
    for (const PropertyCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int* found = mgr.Find(c.mapType, c.propertyId);
        EXPECT_EQ(found != nullptr, c.present);
        if (found)
        {
            EXPECT_EQ(*found, c.value);
        }
        EXPECT_EQ(mgr.Get(c.mapType, c.propertyId), c.value);
        EXPECT_EQ(mgr.Has(c.mapType, c.propertyId), c.value != 0);
    }
}

TEST(MapPropertyMgr, ClearForgetsEveryMapType)
{
    CMapPropertyMgr mgr;
    mgr.SetProperty(1, 40, 1);
    mgr.SetProperty(9, 2, 0);
    mgr.Clear();
    EXPECT_EQ(mgr.Find(1, 40), nullptr);
    EXPECT_EQ(mgr.Find(9, 2), nullptr);
    mgr.SetProperty(1, 40, 5);
    EXPECT_EQ(mgr.Get(1, 40), 5);
}

TEST(MapPropertyMgr, InstanceLivesFromCreateToDestroy)
{
    EXPECT_EQ(CMapPropertyMgr::GetInstance(), nullptr);
    CMapPropertyMgr* mgr = CMapPropertyMgr::CreateInstance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(CMapPropertyMgr::CreateInstance(), mgr);
    EXPECT_EQ(CMapPropertyMgr::GetInstance(), mgr);
    CMapPropertyMgr::DestroyInstance();
    EXPECT_EQ(CMapPropertyMgr::GetInstance(), nullptr);
}

} // namespace
