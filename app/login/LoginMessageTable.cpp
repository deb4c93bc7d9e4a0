#include "app/login/LoginMessageTable.h"

namespace
{

struct Pair
{
    int code;
    int msg;
};

template <size_t N> int Find(const Pair (&table)[N], int code, int fallback)
{
    for (const Pair& p : table)
        if (p.code == code)
            return p.msg;
    return fallback;
}

const Pair kRefusals[] = {
    {0, 6},       {4, 266},     {5062, 266},  {7, 439},     {8, 681},     {9, 703},     {10, 704},
    {11, 705},    {12, 706},    {13, 707},    {14, 708},    {15, 709},    {19, 1751},   {20, 1752},
    {21, 1786},   {5018, 1786}, {22, 3440},   {23, 3440},   {24, 3440},   {25, 3440},   {26, 3440},
    {27, 3440},   {30, 3440},   {28, 2731},   {29, 2732},   {33, 2682},   {102, 811},   {103, 859},
    {104, 860},   {105, 1372},  {106, 1293},  {108, 1393},  {109, 1394},  {112, 2410},  {242, 3439},
    {243, 3687},  {5011, 1839}, {5013, 1789}, {5054, 1789}, {5014, 1838}, {5016, 1838}, {5019, 1838},
    {5021, 1838}, {5052, 1838}, {5053, 1838}, {5055, 1838}, {5056, 1838}, {5057, 1838}, {5058, 1838},
    {5059, 1838}, {5060, 1838}, {5061, 1838}, {5015, 1840}, {5017, 1841}, {5051, 5},    {5063, 1793},
    {5064, 1794}, {5300, 3534}, {5301, 3539},
};

const Pair kShort[] = {{1, 3196}, {2, 3197}, {3, 3198}, {4, 3199}, {5, 3200}, {6, 3201}, {7, 3214}, {9, 3911}};

const Pair kDisconnect[] = {
    {0, 3},      {1, 4},      {2, 5},      {3, 241},    {4, 264},    {5, 305},    {7, 439},
    {8, 440},    {11, 575},   {13, 577},   {16, 606},   {18, 678},   {101, 1178}, {102, 1179},
    {103, 1309}, {104, 1310}, {105, 1311}, {108, 1582}, {109, 1583}, {110, 1589}, {113, 2021},
    {114, 2344}, {116, 3635},
};

const Pair kEntry[] = {{0, 9}, {1, 208}, {111, 1865}, {118, 3818}, {119, 2929}};
const Pair kMake[] = {{0, 10}, {1, 298}, {2, 1272}, {3, 1355}, {12, 2018}};
const Pair kDeleteResult[] = {{2, 1820}, {3, 1817}, {4, 1821}, {5, 1822}, {6, 2369}, {7, 301}, {8, 3044}};
const Pair kReservation[] = {{3, 1817}, {4, 1818}, {5, 1819}, {6, 2981}, {7, 3092}};

} // namespace

int LoginMessageTable::Refusal(int code)
{
    return Find(kRefusals, code, 0);
}

int LoginMessageTable::ShortRefusal(int code, bool withText)
{
    if (withText && (code == 100 || code == 102))
        return 3202;
    return Find(kShort, code, 3202);
}

int LoginMessageTable::DisconnectReason(int code)
{
    return Find(kDisconnect, code, 3);
}

int LoginMessageTable::SignInAnswer(int code, bool longForm)
{
    switch (code)
    {
    case 0:
    case 400:
        return 0;
    case 500:
        return 1752;
    case 600:
        return 7;
    case 700:
        return 3252;
    case 800:
        return longForm ? 1816 : 3440;
    case 900:
        return longForm ? 3462 : 1816;
    default:
        return 1816;
    }
}

int LoginMessageTable::EntryRefused(int code)
{
    return Find(kEntry, code, 9);
}

int LoginMessageTable::MakeRefused(int code)
{
    return Find(kMake, code, 11);
}

int LoginMessageTable::DeleteRefused(int code, int serviceType)
{
    switch (code)
    {
    case 0:
        return serviceType == 0 ? 303 : 301;
    case 1:
        return 1356;
    case 2:
        return 1928;
    default:
        return 12;
    }
}

int LoginMessageTable::DeleteResult(int result)
{
    return Find(kDeleteResult, result, 1816);
}

int LoginMessageTable::DeleteReservation(int result)
{
    return Find(kReservation, result, 1816);
}
