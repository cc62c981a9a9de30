// Builds the whole resource folder.
#pragma once

#include <string>

namespace nuvo::sandbox {

/// The same sources give the same bytes. Logs what goes wrong, and answers whether all went well.
bool buildWorld(const std::string& folder);

} // namespace nuvo::sandbox
