#pragma once

// One posted message; found is false when a queue had nothing to give.
struct NMessage
{
    bool found = false;
    int msg = 0;
    int a = 0;
    int b = 0;
};
