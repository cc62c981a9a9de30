// What is printed when the program meets an error that nothing catches.
#pragma once

namespace nuvo {

/// Has such an error printed between two rules, with its call trace, before the program aborts. The trace has a line
/// for each level that the build has debugging information for.
void installErrorHandler();

} // namespace nuvo
