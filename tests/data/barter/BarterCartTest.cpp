// The barter markets' carts: stock moving between the shop list and the cart, what the
// cart costs, the materials it needs and whether the inventory holds them.
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{

BarterMarketItem Offer(int index, int count, int payItemId = 0, int payAmount = 0)
{
    BarterMarketItem r;
    r.index = index;
    r.itemIdText = std::to_string(500 + index);
    r.count = count;
    r.noLimit = count == -1;
    r.payItemId = payItemId;
    r.payAmount = payAmount;
    r.weight = 10;
    return r;
}

std::vector<int> Indexes(const std::vector<BarterMarketItem>& rows)
{
    std::vector<int> out;
    for (const auto& r : rows)
        out.push_back(r.index);
    return out;
}

ExpandedBarterMarketItem Expanded(int index, int count, int price, std::vector<ExpandedBarterMarketItem::RequiredItem> need)
{
    ExpandedBarterMarketItem r;
    r.index = index;
    r.itemIdText = std::to_string(600 + index);
    r.count = count;
    r.price = price;
    r.weight = 1.5f;
    r.required = std::move(need);
    return r;
}

ITEM_RECORD Stack(int itemId, int count, int refine, bool identified = true)
{
    ITEM_RECORD item;
    item.SetItemId(itemId);
    item.count = count;
    item.refineLevel = refine;
    item.identified = identified;
    return item;
}

} // namespace

TEST(BarterCart, StockMovesBetweenShopAndCartAndTheCostsSumPerPaymentItem)
{
    CBarterMarketItemMgr mgr;
    std::vector<int> refreshed;
    mgr.m_refreshWindow = [&](int window) { refreshed.push_back(window); };
    mgr.AppendShopItem(Offer(1, 5, 7001, 2));
    mgr.AppendShopItem(Offer(2, -1, 7001, 3));
    mgr.AppendShopItem(Offer(3, 4, 7002, 1));

    // The whole stock of a limited row leaves the shop list and its window is told.
    mgr.AddToCart(Offer(1, 5, 7001, 2));
    EXPECT_EQ(Indexes(mgr.GetShopList()), (std::vector<int>{2, 3}));
    EXPECT_EQ(refreshed, (std::vector<int>{CBarterMarketItemMgr::kShopWindow}));
    // An unlimited row keeps -1; two rows paid with one item share its cost.
    mgr.AddToCart(Offer(2, 4, 7001, 3));
    mgr.AddToCart(Offer(2, 1, 7001, 3));
    EXPECT_EQ(mgr.GetShopCount(2), -1);
    EXPECT_EQ(mgr.GetCartCount(2), 5);
    EXPECT_EQ(mgr.GetCostMap(), (std::map<int, int64_t>{{7001, 5 * 2 + 5 * 3}}));
    EXPECT_EQ(mgr.GetCartWeight(), 100.0f);
    EXPECT_EQ(mgr.GetCartCountByItemId("501"), 5);
    EXPECT_TRUE(mgr.IsInCart("502"));
    EXPECT_FALSE(mgr.IsInCart("503"));

    // Part of the first row goes back: a new shop row at the end.
    mgr.RemoveFromCart(Offer(1, 2, 7001, 2));
    EXPECT_EQ(Indexes(mgr.GetShopList()), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(mgr.GetShopCount(1), 2);
    EXPECT_EQ(mgr.GetCartCount(1), 3);
    // The rest goes back: the cart row leaves and the cart's window is told.
    mgr.RemoveFromCart(Offer(1, 3, 7001, 2));
    EXPECT_FALSE(mgr.GetCartItem(1).first);
    EXPECT_EQ(mgr.GetShopCount(1), 5);
    EXPECT_EQ(refreshed.back(), CBarterMarketItemMgr::kCartWindow);

    // Lookups of an index no row has.
    EXPECT_EQ(mgr.GetShopWeight(42), -1);
    EXPECT_EQ(mgr.GetShopCount(42), 0);
    EXPECT_FALSE(mgr.GetShopItem(42).first);
    EXPECT_EQ(mgr.GetShopItem(42).second.index, -1);

    // Amounts and counts from the server whose products pass 32 bits.
    mgr.AddToCart(Offer(9, 100000, 7003, 100000));
    EXPECT_EQ(mgr.GetCostMap().at(7003), 10'000'000'000LL);
    mgr.Clear();
    EXPECT_TRUE(mgr.GetCartList().empty());
    EXPECT_TRUE(mgr.GetShopList().empty());
    EXPECT_TRUE(mgr.GetCostMap().empty());
}

TEST(ExpandedBarterCart, RowsStayListedAndOneRequirementPerMaterialAndRefine)
{
    CExpandedBarterMarketItemMgr mgr;
    mgr.AppendShopItem(Expanded(1, 3, 100, {{901, 0, 2, 0}}));
    mgr.AppendShopItem(Expanded(2, -1, 2'000'000'000, {{901, 0, 1, 0}, {902, 5, 1, 0}}));

    mgr.AddToCart(Expanded(1, 5, 100, {{901, 0, 2, 0}}));
    EXPECT_EQ(mgr.GetShopCount(1), 0) << "more than the stock leaves 0, still listed";
    EXPECT_EQ(mgr.GetShopList().size(), 2u);
    mgr.AddToCart(Expanded(2, 2, 2'000'000'000, {{901, 0, 1, 0}, {902, 5, 1, 0}}));
    EXPECT_EQ(mgr.GetShopCount(2), -1);
    using Need = std::vector<std::pair<int, int>>;
    const auto needs = [&] {
        Need out;
        for (const auto& r : mgr.GetRequirements())
            out.emplace_back(r.itemId, r.amount);
        return out;
    };
    EXPECT_EQ(needs(), (Need{{901, 12}, {902, 2}}));
    EXPECT_EQ(mgr.GetTotalPrice(), 500 + 4'000'000'000LL) << "the products and the sum in 64 bits";
    EXPECT_FLOAT_EQ(mgr.GetCartWeight(), 1.5f * 7);

    mgr.RemoveFromCart(Expanded(2, 2, 2'000'000'000, {{901, 0, 1, 0}, {902, 5, 1, 0}}));
    EXPECT_EQ(needs(), (Need{{901, 10}})) << "a requirement at 0 is erased";
    EXPECT_EQ(mgr.GetTotalPrice(), 500);
    EXPECT_FALSE(mgr.GetCartItem(2).first);
    EXPECT_EQ(mgr.GetShopWeight(7), -1.0f);
    mgr.Clear();
    EXPECT_EQ(mgr.GetTotalPrice(), 0);
    EXPECT_TRUE(mgr.GetRequirements().empty());
}

// Stock and counts from the server are any 32-bit values: sums and differences are held
// to the range of a count instead of wrapping.
TEST(BarterCart, CountsNearTheLimitsAreHeldAtThemInBothCarts)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    CBarterMarketItemMgr mgr;
    mgr.AppendShopItem(Offer(1, kLeast + 1));
    mgr.AddToCart(Offer(1, kMost));
    mgr.AddToCart(Offer(1, kMost));
    EXPECT_EQ(mgr.GetCartCount(1), kMost);
    EXPECT_FALSE(mgr.GetShopItem(1).first) << "a stock below the least leaves the list";
    mgr.AddToCart(Offer(2, kMost));
    BarterMarketItem sameItem = Offer(3, kMost);
    sameItem.itemIdText = "502";
    mgr.AddToCart(sameItem);
    EXPECT_EQ(mgr.GetCartCountByItemId("502"), kMost);
    mgr.AppendShopItem(Offer(4, kMost));
    mgr.AddToCart(Offer(4, 1));
    mgr.RemoveFromCart(Offer(4, kMost));
    EXPECT_EQ(mgr.GetShopCount(4), kMost);
    EXPECT_FALSE(mgr.GetCartItem(4).first);

    CExpandedBarterMarketItemMgr expanded;
    expanded.AppendShopItem(Expanded(1, kLeast + 1, 0, {}));
    expanded.AddToCart(Expanded(1, kMost, 0, {}));
    expanded.AddToCart(Expanded(1, kMost, 0, {}));
    EXPECT_EQ(expanded.GetCartCount(1), kMost);
    EXPECT_EQ(expanded.GetShopCount(1), 0);
    expanded.AppendShopItem(Expanded(2, kMost, 0, {}));
    expanded.AddToCart(Expanded(2, 1, 0, {}));
    expanded.RemoveFromCart(Expanded(2, kMost, 0, {}));
    EXPECT_EQ(expanded.GetShopCount(2), kMost);
    // A need below zero is met by a stack of the most without its copy's count wrapping.
    CExpandedBarterMarketItemMgr needs;
    needs.AddToCart(Expanded(1, 1, 0, {{901, 0, -5, 0}}));
    EXPECT_TRUE(needs.CheckMaterials({Stack(901, kMost, 0)}));
}

TEST(ExpandedBarterCart, MaterialsAreTakenFromTheLowestRefineLevelsOfACopy)
{
    struct Case
    {
        const char* what;
        int amount, minimumRefine;
        std::vector<ITEM_RECORD> inventory;
        bool held;
    };
    const std::vector<ITEM_RECORD> stacks = {Stack(901, 5, 7), Stack(901, 2, 0)};
    const Case cases[] = {
        {"two at refine 0, then one of the refine-7 stack", 3, 0, stacks, true},
        {"both stacks whole", 7, 0, stacks, true},
        {"one more than both", 8, 0, stacks, false},
        {"only refine 7 counts at a minimum of 7", 5, 7, stacks, true},
        {"nothing at refine 8", 3, 8, stacks, false},
        {"unidentified items do not count", 1, 0, {Stack(901, 5, 0, false)}, false},
        {"another item does not count", 1, 0, {Stack(902, 5, 0)}, false},
        {"an empty inventory", 1, 0, {}, false},
    };
    for (const Case& c : cases)
    {
        CExpandedBarterMarketItemMgr mgr;
        mgr.AddToCart(Expanded(1, 1, 0, {{901, c.minimumRefine, c.amount, 0}}));
        EXPECT_EQ(mgr.CheckMaterials(c.inventory), c.held) << c.what;
    }

    // Two requirements of one item draw on the same copy; the inventory stays as it was.
    CExpandedBarterMarketItemMgr mgr;
    EXPECT_TRUE(mgr.CheckMaterials({})) << "no requirements";
    mgr.AddToCart(Expanded(1, 1, 0, {{901, 0, 4, 0}}));
    mgr.AddToCart(Expanded(2, 1, 0, {{901, 7, 4, 0}}));
    std::vector<ITEM_RECORD> inventory = stacks;
    EXPECT_FALSE(mgr.CheckMaterials(inventory)) << "the first takes two of the refine-7 stack, leaving three";
    inventory[0].count = 6;
    EXPECT_TRUE(mgr.CheckMaterials(inventory));
    EXPECT_EQ(inventory[0].count, 6);
}
