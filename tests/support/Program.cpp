/*
 * The child writes both its streams to one file that can be read while it runs, and `_status`
 * stays empty until the child has been reaped or has failed to start.
 */
#include "support/Program.h"

#include "support/Loopback.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace nuvo {

const char* const Program::CLIENT = NUVO_PROGRAM;

Program::Program(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // `posix_spawnp` finds the end of the arguments by this null.
    arguments.push_back(nullptr);

    const std::string file = _folder.file("output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, file.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // The actions run in the order they were added, so stdout is already the file when stderr
    // becomes its copy.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawnp(&_pid, arguments.front(), &actions, nullptr, arguments.data(), environ) != 0)
        _status = 127;
    posix_spawn_file_actions_destroy(&actions);
}

Program::~Program()
{
    stop(SIGKILL);
}

bool Program::waitForOutput(std::string_view text) const
{
    return eventually([&] { return output().find(text) != std::string::npos; });
}

std::optional<int> Program::wait()
{
    int status = 0;
    // A child can be reaped only once, so the result is kept for later calls. Death by SIGKILL,
    // signal 9, gives -9.
    if (!_status && eventually([&] { return waitpid(_pid, &status, WNOHANG) == _pid; }))
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return _status;
}

std::optional<int> Program::stop(int signal)
{
    // A reaped child's pid may belong to another process by now, so it gets no signal.
    if (!_status)
        kill(_pid, signal);
    return wait();
}

} // namespace nuvo
