// A world that loads in a moment and has a row of every kind, under few and small ids, so that chance names them.
#pragma once

#include "support/PackageBuilder.h"
#include "support/TempFolder.h"

namespace nuvo::TinyWorld {

/// The tables that are not named here have the rows from 1 to this.
inline constexpr int LAST_ROW = 8;
inline const std::vector<double> MAPS{1, 1, 1, 2, 3, 1001, 1002, 2100};
/// The first is like any other. The rest have rules of their own.
inline const std::vector<double> DUNGEONS{1,     10004, 17110, 18001, 20001, 30301, 30501, 30601,
                                          30701, 30901, 51101, 80101, 91012, 91031, 91041};

PackageBuilder makeTables();
/// The ground of every map.
MapSketch makeGround();
/// Made once for the process. Its layouts and texts are the sandbox's.
const TempFolder& getResources();

} // namespace nuvo::TinyWorld
