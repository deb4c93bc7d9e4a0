#pragma once

// The windows of the shops players run: the set-up windows of a vending shop and a buying
// store with their partner lists, their window classes for the window factory and the
// hooks the shop packets call them through.
class ShopWindows
{
public:
    static void RegisterWindowClasses();
    static void InstallHooks();
};
