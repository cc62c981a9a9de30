// The resource folder while it is being written, and the jobs that fill it.
#pragma once

#include "base/Bytes.h"

#include <atomic>
#include <functional>

namespace nuvo::sandbox {

/// May be used from any thread.
class Output {
public:
    explicit Output(std::string folder);

    /// `path` starts at the folder. No bytes is a failure: that is how the encoders tell of theirs.
    void write(std::string_view path, const Bytes& bytes);
    void write(std::string_view path, std::string_view text);
    void fail(std::string_view why);
    bool ok() const { return _ok; }

private:
    std::string _folder;
    std::atomic<bool> _ok = true;
};

/// Jobs run side by side, so each writes files of its own and draws on a random source of its own.
using Job = std::function<void(Output&)>;
using Jobs = std::vector<Job>;

} // namespace nuvo::sandbox
