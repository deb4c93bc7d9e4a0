#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedTempFolder.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

// The scripted web service (fake_web_service.py beside this file) run as its own process
// on 127.0.0.1 at a free port, for the tests of the client's web requests. Started with
// a script of replies, ended when the object goes away. Nothing it
// serves leaves the machine.
class FakeWebService
{
public:
    // One request as the service logged it.
    struct Request
    {
        std::string path; // double slashes folded
        std::vector<std::pair<std::string, std::string>> fields; // in form order, UTF-8
        std::string boundary;
        double began = 0;
        double ended = 0;

        // The value of the first field of that name, empty when none.
        std::string Field(const std::string& name) const;
        std::vector<std::string> FieldNames() const;
    };

    // replies: the JSON list that the service answers from (see the script's help).
    explicit FakeWebService(const nlohmann::json& replies);
    ~FakeWebService();
    FakeWebService(const FakeWebService&) = delete;
    FakeWebService& operator=(const FakeWebService&) = delete;

    bool IsRunning() const { return m_port != 0; }
    // "http://127.0.0.1:<port>", the base address the client's requests are built on.
    std::string BaseAddress() const;
    // The requests logged so far, in the order the service finished them.
    std::vector<Request> Requests() const;
    // Waits until at least count requests are logged.
    bool WaitForRequests(size_t count, int timeoutMs = 20000) const;

    // A reply {"status": 200, "body": body} to path.
    static nlohmann::json Reply(const std::string& path, const nlohmann::json& body, double delay = 0, int status = 200);

private:
    ScopedTempFolder m_folder;
    ChildProcess m_service;
    int m_port = 0;
};
