#include "tests/support/FakeWebService.h"

#include "tests/support/WaitUntil.h"

#include <fstream>
#include <sstream>

#ifndef VELKARIS_TEST_SUPPORT_DIR
#define VELKARIS_TEST_SUPPORT_DIR "tests/support"
#endif

std::string FakeWebService::Request::Field(const std::string& name) const
{
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return std::string();
}

std::vector<std::string> FakeWebService::Request::FieldNames() const
{
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    return names;
}

FakeWebService::FakeWebService(const nlohmann::json& replies)
{
    m_folder.Write("script.json", replies.dump());
    ChildProcess::Setup setup;
    setup.name = "the scripted web service";
    if (!m_service.Exec({"/usr/bin/python3", std::string(VELKARIS_TEST_SUPPORT_DIR) + "/fake_web_service.py",
                         "--script", m_folder / "script.json", "--log", m_folder / "log.jsonl", "--port-file",
                         m_folder / "port"},
                        setup))
        return;
    // The interpreter's start with its imports is the slowest step of these tests on a
    // busy machine: its wait is six times the usual one, and ends at once with the port.
    WaitUntil(
        [&] {
            if (!m_folder.Exists("port"))
                return false;
            const std::vector<uint8_t> bytes = m_folder.Read("port");
            m_port = std::atoi(std::string(bytes.begin(), bytes.end()).c_str());
            return m_port != 0;
        },
        6 * kWaitMs);
}

FakeWebService::~FakeWebService()
{
    m_service.Stop(5);
}

std::string FakeWebService::BaseAddress() const { return "http://127.0.0.1:" + std::to_string(m_port); }

std::vector<FakeWebService::Request> FakeWebService::Requests() const
{
    std::vector<Request> requests;
    std::ifstream log(m_folder / "log.jsonl");
    std::string line;
    while (std::getline(log, line))
    {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (!entry.is_object())
            continue; // a line still being written
        Request request;
        request.path = entry.value("path", "");
        for (const auto& field : entry.value("fields", nlohmann::json::array()))
            request.fields.emplace_back(field.at(0).is_string() ? field.at(0).get<std::string>() : "",
                                        field.at(1).get<std::string>());
        request.boundary = entry.value("boundary", "");
        request.began = entry.value("began", 0.0);
        request.ended = entry.value("ended", 0.0);
        requests.push_back(std::move(request));
    }
    return requests;
}

bool FakeWebService::WaitForRequests(size_t count, int timeoutMs) const
{
    return WaitUntil([&] { return Requests().size() >= count; }, timeoutMs);
}

nlohmann::json FakeWebService::Reply(const std::string& path, const nlohmann::json& body, double delay, int status)
{
    return {{"path", path}, {"body", body}, {"delay", delay}, {"status", status}};
}
