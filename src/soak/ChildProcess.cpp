/*
 * Runs a sibling program through `env`, sends both its output streams to one file and keeps its
 * wait status once it has ended. `env` replaces itself with the program, so the forked process id
 * stays the program's own. Killing goes through hasEnded first, because a process id may be reused
 * once it has been waited for.
 */
#include "soak/ChildProcess.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/Files.h"

namespace zovav {

std::vector<char*> commandLine(std::vector<std::string>& arguments, std::vector<std::string>& variables) {
    static std::string launcher = "/usr/bin/env";
    // Replaced before pointers are taken, which a later assignment could leave dangling.
    arguments[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(arguments[0]);
    std::vector<char*> words{launcher.data()};
    for (std::vector<std::string>* list : {&variables, &arguments}) {
        for (std::string& word : *list) {
            words.push_back(word.data());
        }
    }
    // execv finds the end of the list by this null.
    words.push_back(nullptr);
    return words;
}

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::filesystem::path outputFile,
                           std::vector<std::string> variables)
    : outputFile_(std::move(outputFile)) {
    std::vector<char*> words = commandLine(arguments, variables);

    const int output = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    id_ = output < 0 ? -1 : fork();
    if (id_ < 0) {
        throw std::system_error(errno, std::generic_category(), "Can't start " + arguments[0]);
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // A connection of the development server must not live on in the child.
        closefrom(STDERR_FILENO + 1);
        execv(words[0], words.data());
        // Reached only if execv fails; `_exit` skips the parent's exit handlers and the buffered
        // output copied by fork.
        _exit(127);
    }
    close(output);
}

bool ChildProcess::hasEnded() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = status;
    }
    return status_.has_value();
}

void ChildProcess::kill() {
    if (!hasEnded()) {
        ::kill(id_, SIGKILL);
        waitpid(id_, &status_.emplace(), 0);
    }
}

std::string ChildProcess::output() const {
    return readFile(outputFile_).value_or("");
}

} // namespace zovav
