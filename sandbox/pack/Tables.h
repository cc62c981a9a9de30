// Packs the tables, texts and layouts of content/ into the files that the client reads.
#pragma once

#include "sandbox/pack/Output.h"

namespace nuvo::sandbox {

void addTables(Jobs& jobs);

} // namespace nuvo::sandbox
