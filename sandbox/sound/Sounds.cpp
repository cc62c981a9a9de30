#include "sandbox/sound/Sounds.h"

#include "base/Text.h"
#include "sandbox/pack/Content.h"
#include "sandbox/sound/Track.h"

#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

namespace {

constexpr int SCALE_STEPS = 5;
constexpr int EIGHTHS_IN_BAR = 8;

/// The pitch of a step of the pentatonic scale. Step 0 is the key note.
double pitchOf(double key, int step)
{
    constexpr int SEMITONES[] = {0, 2, 4, 7, 9};
    const int octave = floorToInt(static_cast<double>(step) / SCALE_STEPS);
    return key * std::exp2(octave + SEMITONES[step - octave * SCALE_STEPS] / 12.0);
}

struct Written {
    int step;
    int start;
    int length;
};

/// Numbered notation: 1, 2, 3, 5 and 6 are notes of one unit, "-" holds the last one for another, and "'" and ","
/// move it an octave up and down. Anything else is for the eye.
std::vector<Written> readNotes(std::string_view text)
{
    std::vector<Written> notes;
    int time = 0;
    for (const char sign : text) {
        if (const std::size_t step = std::string_view("12356").find(sign); step != std::string_view::npos) {
            notes.push_back({static_cast<int>(step), time++, 1});
        } else if (sign == '-' && !notes.empty()) {
            ++notes.back().length;
            ++time;
        } else if ((sign == '\'' || sign == ',') && !notes.empty()) {
            notes.back().step += sign == ',' ? -SCALE_STEPS : SCALE_STEPS;
        }
    }
    return notes;
}

/// The tune is played twice over broken chords: first on the zither, then on the flute.
void writeMusic(Output& out, const Json& piece)
{
    constexpr int BROKEN_CHORD[] = {0, 3, 5, 6, 8, 5};
    const double key = piece.at("key");
    const double eighth = 30 / piece.at("tempo").get<double>();
    const std::vector<Written> roots = readNotes(piece.at("roots").get<std::string>());
    const std::vector<Written> tune = readNotes(piece.at("tune").get<std::string>());
    const double verse = static_cast<double>(roots.size()) * EIGHTHS_IN_BAR * eighth;

    Track track(2 * verse);
    for (const double start : {0.0, verse}) {
        for (const Written& root : roots) {
            double time = start + root.start * EIGHTHS_IN_BAR * eighth;
            for (const int step : BROKEN_CHORD) {
                track.pluck({time, 2.2, pitchOf(key / 2, root.step + step), step == 0 ? 0.5 : 0.24});
                time += eighth;
            }
        }
    }
    for (const Written& note : tune) {
        const double pitch = pitchOf(2 * key, note.step);
        track.pluck({note.start * eighth, 2.4, pitch, 0.8});
        track.flute({verse + note.start * eighth, note.length * eighth + 0.06, pitch, 0.34});
    }
    track.echo();
    out.write(concat("res/music/", piece.at("id").get<int>(), ".mp3"), track.toMp3(0.9));
}

void chime(Track& track, std::string_view notes, double pace, double ring)
{
    constexpr double KEY = 587.33;
    for (const Written& note : readNotes(notes))
        track.bell({note.start * pace, ring, pitchOf(KEY, note.step), 0.5});
}

struct Sound {
    std::string_view id;
    double length;
    void (*play)(Track&);
};

constexpr Sound SOUNDS[] = {
    // The client's own: a button, a count-down, a message, a level-up, a forging and copper gained.
    {"Sound1001", 0.15,
     [](Track& t) {
         t.bell({0, 0.12, 780});
     }},
    {"Sound1003", 0.4, [](Track& t) { chime(t, "5", 0, 0.35); }},
    {"Sound1007", 0.8, [](Track& t) { chime(t, "3 6", 0.14, 0.6); }},
    {"Sound1008", 1.8, [](Track& t) { chime(t, "1 2 3 5 6 1' - 3'", 0.08, 1.2); }},
    {"Sound2005", 1.3, [](Track& t) { chime(t, "5, 1 5", 0.16, 0.9); }},
    {"Sound5006", 0.5, [](Track& t) { chime(t, "5' 1'' 6' 1''", 0.05, 0.3); }},
    // Skills: a blade, fire, ice, thunder and a blessing.
    {"6001", 0.25,
     [](Track& t) {
         t.rush({0, 0.22, 2400}, 700);
     }},
    {"6002", 0.7,
     [](Track& t) {
         t.rush({0, 0.5, 300}, 1300);
         t.drum({0.28, 0.4, 80, 0.6});
     }},
    {"6003", 0.8,
     [](Track& t) {
         t.rush({0, 0.4, 1400, 0.5}, 2600);
         chime(t, "3'' 6' 2'' 5' 1''", 0.06, 0.4);
     }},
    {"6004", 1.0,
     [](Track& t) {
         t.rush({0, 0.12, 2500}, 900);
         t.rush({0.05, 0.9, 260, 2}, 70);
         t.drum({0.04, 0.7, 58});
     }},
    {"6005", 1.2, [](Track& t) { chime(t, "5, 1 3 5", 0.07, 0.9); }},
};

void writeSounds(Output& out)
{
    for (const Sound& sound : SOUNDS) {
        Track track(sound.length);
        sound.play(track);
        out.write(concat("res/music/", sound.id, ".mp3"), track.toMp3(0.3));
    }
}

} // namespace

void addSounds(Jobs& jobs)
{
    for (const Json& piece : contentFiles("music.json").front().parse())
        jobs.push_back([piece](Output& out) { writeMusic(out, piece); });
    jobs.push_back(writeSounds);
}

} // namespace nuvo::sandbox
