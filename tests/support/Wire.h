// Messages spelled out field by field. It shares no code with the client's readers and writers, so that a mistake in
// those cannot cancel out.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "data/types/SceneObjType.h"

#include <map>

namespace nuvo {

/// `Wire().i16(1).number(7)`.
struct Wire {
    Wire& i8(std::int64_t value) { return whole(value, 1); }
    Wire& i16(std::int64_t value) { return whole(value, 2); }
    Wire& i32(std::int64_t value) { return whole(value, 4); }
    Wire& number(double value);
    Wire& text(std::string_view value);
    Wire& kind(SceneObjType value) { return i8(static_cast<int>(value)); }
    /// Two Shorts.
    Wire& point(Point value);
    /// Two Ints.
    Wire& widePoint(Point value);
    /// A Short count of points.
    Wire& path(const Path& points);
    Wire& add(const Wire& more);

    /// As the fields of a message, with its count and code in front.
    Bytes frame(int code) const { return Wire().i32(std::ssize(bytes) + 2).i16(code).add(*this).bytes; }

    friend bool operator==(const Wire&, const Wire&) = default;
    friend void PrintTo(const Wire& wire, std::ostream* out);

    Bytes bytes;

private:
    Wire& whole(std::int64_t value, int width);
};

/// The entries of replies. A test names only the fields that matter to it.
namespace wire {

inline constexpr std::uint32_t CALM = 1;
inline constexpr std::uint32_t FIGHTING = 2;
inline constexpr std::uint32_t DEAD = 4;

struct Look {
    Wire write() const;

    /// By slot number.
    std::map<int, int> slots;
    bool riding = false;
    int shape = 0;
    int shapeTable = 0;
};

struct Figure {
    Wire write() const;

    std::string nick = "Player";
    int level = 50;
    int career = 1;
    int server = 1;
    int guild = 0;
    std::string guildName;
    int job = 0;
    int pkMode = 0;
    int rank = 0;
    Look look;
};

struct User {
    Wire write() const;

    int id = 0;
    Point at{500, 500};
    int camp = 0;
    int hp = 100;
    Figure figure;
    int speed = 100;
    int title = 0;
    std::string spouse;
    int oathPlace = 0;
    std::uint32_t state = CALM;
    std::vector<int> buffs;
    int pathIndex = 0;
    Path path;
    int pet = 0;
    int partner = 0;
};

struct Monster {
    Wire write() const;

    int id = 0;
    int row = 0;
    Point at{560, 500};
    int camp = 9;
    double hp = 100;
    int speed = 40;
    std::uint32_t state = CALM;
    Path path;
};

struct Hit {
    Wire write() const;

    int id = 0;
    SceneObjType kind = SceneObjType::monster;
    /// After each change.
    std::vector<double> hps;
    std::uint32_t state = FIGHTING;
    int jumpKind = 0;
    Point jumpEnd;
};

} // namespace wire

} // namespace nuvo
