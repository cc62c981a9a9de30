// Packs frames into one picture with its ".plist".
#pragma once

#include "sandbox/art/Canvas.h"
#include "sandbox/pack/Output.h"

namespace nuvo::sandbox {

class Sheet {
public:
    /// Keeps the frame whole, as one that is stretched or nine-sliced has to be.
    void add(std::string name, Canvas picture);
    /// Keeps only the painted part of the frame.
    void addTrimmed(std::string name, const Canvas& picture);

    /// `path` has no extension.
    void write(Output& out, std::string_view path);

private:
    struct Frame {
        std::string name;
        Canvas picture;
        Size sourceSize;
        Point offset;
        Point place;
    };

    /// Gives each frame its place, in shelves, and answers the size that they take.
    Size arrange();

    std::vector<Frame> _frames;
};

} // namespace nuvo::sandbox
