#pragma once

#include <string>

class CLuaBridge;

// What the styling shop can sell, asked of the data scripts' six catalogue functions on
// the session's Lua state. The seven style categories number the purchase list's rows and
// the fields of the purchase request; a Doram character reads its own tables for the hair
// style, the cloth colour and the body style. A function the scripts lack answers as a
// failed call does: the caller's preset stays.
class StylingCatalogue
{
public:
    enum Category
    {
        HEAD_PALETTE = 1,
        HEAD_STYLE = 2,
        BODY_PALETTE = 3,
        TOP_ACCESSORY = 4,
        MID_ACCESSORY = 5,
        BOTTOM_ACCESSORY = 6,
        BODY_STYLE = 7,
    };
    static constexpr int kCategoryCount = 7;

    struct Payment
    {
        int vodo = 0;
        int item = 0;
        int alternative = 0;
    };

    // The table name of the category ("HeadPalette" ...), with "Doram" in front of
    // categories 2, 3 and 7 for a Doram player; empty outside 1 to 7.
    static std::string GetStyleCategoryName(int category);
    static bool IsDoramPlayer();

    static int GetSizeInTable(const std::string& table);
    // The goods value of entry n (from 1); preset when the call fails.
    static int GetGoods(const std::string& table, int entry, int preset);
    // The entry number of the goods value, 0 when it is not in the table.
    static int GetSeqNumber(const std::string& table, int goods);
    static bool GetIsDoram(const std::string& table, int goods);
    static bool GetIsColoring(int hairStyle);
    static Payment GetPayment(const std::string& table, int goods);

private:
    // The session's Lua state when it is open and defines the function; null otherwise.
    static CLuaBridge* With(const char* function);
};
