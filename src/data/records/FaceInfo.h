// The animated faces of chat.
#pragma once

#include <array>

namespace nuvo::FaceInfo {

inline constexpr int PICTURES_PER_FACE = 4;

/// Picture numbers in play order. Picture n is the frame "<n>.png" of the face sheet.
using Face = std::array<int, PICTURES_PER_FACE>;

/// Face k, counted from 1, is entry k - 1.
inline constexpr auto FACES = [] {
    std::array<Face, 72> faces{};
    int picture = 0;
    for (Face& face : faces) {
        for (int& entry : face)
            entry = ++picture;
    }
    return faces;
}();

/// Under the UI folder.
inline constexpr const char* SHEET = "face/face.png";

} // namespace nuvo::FaceInfo
