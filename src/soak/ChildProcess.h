#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zovav {

/// The words of `env VARIABLES PROGRAM ARGUMENTS...` for execv, where `arguments` begins with the name of a program
/// that lies beside this one, which it is made the path of. They point into the two lists, which must outlive them.
std::vector<char*> commandLine(std::vector<std::string>& arguments, std::vector<std::string>& variables);

/// One of the game's programs, running with its output in a file. It ends with this object, and with this process.
class ChildProcess {
public:
    /// `arguments` begins with the name of a program that lies beside this one. `variables` are "NAME=value".
    ChildProcess(std::vector<std::string> arguments, std::filesystem::path outputFile,
                 std::vector<std::string> variables = {});
    ~ChildProcess() { kill(); }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool hasEnded();
    bool succeeded() { return hasEnded() && *status_ == 0; }

    /// Sends SIGKILL and waits for the end.
    void kill();

    /// All that it has printed.
    std::string output() const;

private:
    std::filesystem::path outputFile_;
    pid_t id_;
    std::optional<int> status_;
};

} // namespace zovav
