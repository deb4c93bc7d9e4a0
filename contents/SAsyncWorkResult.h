#pragma once

#include <string>

// How one web request ended, as its work records it: the word "unknwon" until the post
// has run, then "good" (or "success") on a completed transfer or "fail"; only the
// succeeded flag is ever looked at.
struct SAsyncWorkResult
{
    std::string word = "unknwon";
    bool succeeded = false;

    static SAsyncWorkResult Unknown() { return {}; }
    static SAsyncWorkResult Good() { return {"good", true}; }
    static SAsyncWorkResult Fail() { return {"fail", false}; }
};
