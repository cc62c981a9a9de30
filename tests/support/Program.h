// Runs a program as a process of its own.
#pragma once

#include "support/TempFolder.h"

#include <optional>
#include <vector>

namespace nuvo {

class Program {
public:
    /// The path of the real client.
    static const char* const CLIENT;

    /// The command's first word is looked up in the PATH.
    explicit Program(std::vector<std::string> command);
    /// Kills a process that is still running.
    ~Program();

    /// All that it has written so far, to either stream.
    std::string output() const { return _folder.read("output"); }
    bool waitForOutput(std::string_view text) const;

    /// Its exit status, or minus the signal that ended it. Nothing when it does not end in time.
    std::optional<int> wait();
    std::optional<int> stop(int signal);
    int pid() const { return _pid; }

private:
    TempFolder _folder;
    int _pid = 0;
    std::optional<int> _status;
};

} // namespace nuvo
