// The realm behind a TCP port on the loopback interface.
#pragma once

#include "sandbox/server/Realm.h"

namespace nuvo::sandbox {

/// Prints the address once it listens, and serves until it is interrupted or terminated. Port 0 picks a free one.
/// False, with a log line, when it cannot start.
bool serve(const std::string& folder, std::uint16_t port, const RealmOptions& options);

} // namespace nuvo::sandbox
