// The configuration package and a map file: the tiny world's, with odd values in them, and then played.
#include "core/PathManager.h"
#include "fuzz/Fields.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Play.h"
#include "fuzz/TinyWorld.h"

namespace nuvo {

namespace {

/// The fields of a row of each table, in the order of the type codes: b is a Byte, h a Short, i an Int and s a String.
/// A capital is a code that is checked. Every task of the tiny world has two steps.
constexpr std::string_view ROW_FIELDS[] = {
    "isishhss",
    "isihhhh",
    "issiihhhihsbbhbisi",
    "issiihhhisiiisbis",
    "issiihhhi",
    "issiihhhi",
    "isiihhhiiisisbihhss",
    "hhhhhb",
    "isiiiiiiibiHhhhhh",
    "isibsb",
    "isisbbbiiiIbbbbbbbb",
    "bishh",
    "isBibs",
    "isi",
    "iShbi",
    "isihiHiiii",
};
constexpr std::string_view MAP_HEAD_FIELDS = "Iiihh";

/// Each input changes one field in so many.
constexpr int RARITIES[] = {4, 12, 40, 200};

class Spoiler {
public:
    explicit Spoiler(FuzzInput& input)
        : _input(input)
        , _rarity(input.pick(RARITIES))
        , _untilNext(input.below(_rarity))
    {
    }

    void copyFields(std::string_view kinds, ByteArray& in, ByteWriter& out)
    {
        for (const char kind : kinds) {
            // A wrong code refuses the whole package, and nothing is played.
            const bool spoil = isNext() && (kind >= 'a' || _input.oneIn(64));
            switch (std::tolower(kind)) {
            case 'b': out.writeByte(choose(spoil, in.readByte())); break;
            case 'h': out.writeShort(choose(spoil, in.readShort())); break;
            case 'i': out.writeInt(choose(spoil, in.readInt())); break;
            default: out.writeString(choose(spoil, in.readString())); break;
            }
        }
    }

private:
    bool isNext()
    {
        if (_untilNext-- > 0)
            return false;
        _untilNext = _rarity / 2 + _input.below(_rarity);
        return true;
    }

    double choose(bool spoil, int value)
    {
        if (!spoil)
            return value;
        return _input.oneIn(3) ? _input.below(TinyWorld::LAST_ROW + 1) : fields::pickOddNumber(_input);
    }

    std::string choose(bool spoil, std::string value)
    {
        if (!spoil)
            return value;
        if (_input.oneIn(4))
            return fields::pickText(_input);

        std::string numbers;
        for (int count = _input.below(6); count > 0; --count) {
            numbers += concat(choose(true, 0));
            if (count > 1)
                numbers += _input.pick(std::string_view(",,,,|_"));
        }
        return numbers;
    }

    FuzzInput& _input;
    int _rarity;
    int _untilNext;
};

Bytes spoilPackage(Spoiler& spoiler)
{
    static const Bytes SOUND = TinyWorld::makeTables().bytes();
    ByteArray in(SOUND);
    PackageBuilder spoilt;
    for (int tables = in.readInt(); tables > 0; --tables) {
        const int type = in.readInt();
        in.readInt(); // Its length.
        for (int rows = in.readInt(); rows > 0 && in.ok(); --rows)
            spoiler.copyFields(ROW_FIELDS[type - 1], in, spoilt.newRow(TableType{type}));
    }
    require(in.ok() && in.bytesLeft() == 0, "ROW_FIELDS has the layouts of the tables");
    return spoilt.bytes();
}

Bytes spoilMap(Spoiler& spoiler)
{
    ByteArray in(mapFile(1, TinyWorld::makeGround()));
    ByteWriter out;
    spoiler.copyFields(MAP_HEAD_FIELDS, in, out);
    out.writeBytes(in.readBytes(static_cast<std::int64_t>(in.bytesLeft())));
    return out.bytes();
}

void fuzzTables(FuzzInput& input)
{
    Spoiler spoiler(input);
    const std::pair<std::string, Bytes> files[] = {
        {std::string(AllTemplates::PACKAGE_PATH), spoilPackage(spoiler)},
        {PathManager::getMapConfigPath(1), spoilMap(spoiler)},
    };
    const TempFolder writable;
    for (const auto& [name, bytes] : files) {
        std::string content(bytes.begin(), bytes.end());
        if (input.oneIn(6))
            input.damage(content);
        writable.write(name, content);
    }
    play(input, writable.path());
}

} // namespace

const FuzzTarget TABLES_TARGET{"tables", fuzzTables, [] { return makeNoise(24, 2000); }};

} // namespace nuvo
