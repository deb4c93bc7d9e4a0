#pragma once

#include "data/navigation/CNavigationMgr.h"
#include "maps/CPathFinder.h"

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>

template <> struct TestAccess<CNavigationMgr>
{
    // Back to the state of a new manager, the database and the route search included.
    static void Clear(CNavigationMgr& mgr)
    {
        mgr.~CNavigationMgr();
        new (&mgr) CNavigationMgr();
    }
    // The walk grids of the route finder's own path finder ("name.gat"): a new finder, so
    // that maps cached from the loader before are dropped with the old one.
    static void
    SetPathMapLoader(CNavigationMgr& mgr,
                     std::function<std::shared_ptr<const CPathMap>(const std::string& fileName)> loader)
    {
        mgr.m_pathFinder = std::make_unique<CPathFinder>();
        mgr.m_pathFinder->SetMapLoader(std::move(loader));
    }
};
