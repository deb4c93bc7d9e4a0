#pragma once

#include "tests/support/RecordingLoginWindows.h"

#include <cstdint>
#include <memory>
#include <vector>

// Puts the login mode's process-wide state back to a fresh start for one test, with
// recording windows, and tidies up afterwards: the connection closed, the packet-id
// sequence rebuilt, the mode manager reset.
class LoginTestEnvironment
{
public:
    LoginTestEnvironment();
    ~LoginTestEnvironment();
    LoginTestEnvironment(const LoginTestEnvironment&) = delete;
    LoginTestEnvironment& operator=(const LoginTestEnvironment&) = delete;

    // Appends bytes to what the connection has received, as if the server had sent them.
    static void Arrive(const std::vector<uint8_t>& bytes);

    RecordingLoginWindows windows;
};
