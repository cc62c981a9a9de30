// The login service's answer to a login at the host.
#pragma once

#include <nlohmann/json.hpp>

namespace nuvo {

struct LoginReply {
    /// Its field `rs` is 1 for success.
    nlohmann::json record;
};

} // namespace nuvo
