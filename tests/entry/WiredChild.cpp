#include "tests/entry/WiredChild.h"
#include "entry/ClientServices.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

std::string InWiredChild(const std::function<std::string()>& body)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "no pipe";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        close(pipeFds[0]);
        WireClientServices();
        const std::string out = body();
        const ssize_t written = write(pipeFds[1], out.data(), out.size());
        close(pipeFds[1]);
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        out += "child ended with status " + std::to_string(status);
    return out;
}
