#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <string>
#include <vector>

// One vending-shop offer a store search found.
struct STORE_SEARCH_RESULT
{
    int32_t firstId = 0;
    int32_t secondId = 0;
    std::string title; // a CR ends the shown part
    int32_t price = 0;
    uint16_t amount = 0;
    ITEM_RECORD item;
};

// The store search between the server's answers and its window: the results in arrival
// order, the searches left, and the flags the server sets. The picked shop's markers and
// the window's open flag stay with the session (CSessionMgr::m_storeSearch). Main thread
// only.
class CStoreSearchMgr
{
public:
    // Empties the results and puts the counts and flags back to 0.
    void Clear();

    std::vector<STORE_SEARCH_RESULT> results;
    int remaining = 0;
    uint8_t moreResults = 0;
    uint16_t pickConfirm = 0;
};

extern CStoreSearchMgr g_storeSearchMgr;
