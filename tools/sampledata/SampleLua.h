#pragma once

#include "tools/sampledata/SampleData.h"

#include <string>
#include <vector>

// The Lua data files of the sample data: small plain Lua that defines the tables and the
// functions the client calls at start-up and in the login and game modes, each answering
// with a plain value (a job's name, a level cap, "no such entry").
class SampleLua
{
public:
    static std::vector<SampleData::File> Files();
    // The data script the start-up runs over the saved chat layout ("ChatWndInfo_F"): it
    // turns the tables ChatSubWnd_1, ChatSubWnd_2, ... back into the layout's records.
    static const char* ChatLayoutReader();
    // The server settings script with the web service's base address added: a loose
    // file the local servers write once their web service listens, read before the
    // archive's copy (the client takes ".lub" before ".lua").
    static SampleData::File SettingsWithWebService(const std::string& baseAddress);
};
