/*
 * Turns text into pictures: a bitmap font with its description, a strip of digits, and the skill
 * icons, skill names and titles listed in the content tables. The font and the digits follow from
 * constants alone, while the other jobs walk through table rows and name each file by a number in
 * the row. Pictures made with a painter have their origin in the middle; the bare canvases used
 * for fonts have it at the upper left.
 */
#include "base/Text.h"
#include "sandbox/art/Art.h"
#include "sandbox/art/Motifs.h"
#include "sandbox/pack/Content.h"

#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

namespace {

void writeLabelFont(Output& out)
{
    constexpr int SIZE = 26;
    constexpr int CELL = 36;
    constexpr int BASELINE = 26;
    constexpr int MARGIN = 3;
    constexpr int COLUMNS = 12;
    constexpr int COUNT = '~' - ' ' + 1;

    // Rounds the rows up: 95 characters in 12 columns need (95 + 11) / 12 = 8 rows, which makes
    // the page 432 by 288.
    Canvas page(COLUMNS * CELL, (COUNT + COLUMNS - 1) / COLUMNS * CELL);
    std::string description = concat("info face=\"label\" size=", SIZE, "\ncommon lineHeight=", CELL,
                                     " base=", BASELINE, " scaleW=", page.width(), " scaleH=", page.height(),
                                     " pages=1\npage id=0 file=\"labelFont.png\"\nchars count=", COUNT, '\n');
    for (int i = 0; i < COUNT; ++i) {
        const auto [outline, advance] = page.typeset(std::string(1, static_cast<char>(' ' + i)), SIZE);
        // Each glyph gets a canvas of its own, so that paintedBounds measures it alone and not its
        // neighbours on the page.
        Canvas glyph(CELL, CELL);
        {
            const auto onBaseline = glyph.at({MARGIN, BASELINE});
            glyph.stroke(outline, SOOT, 3.6);
            glyph.fill(outline, WHITE);
        }
        const Rect part = glyph.paintedBounds();
        const Point corner = Point{static_cast<double>(i % COLUMNS), static_cast<double>(i / COLUMNS)} * CELL;
        page.stamp(glyph, corner);
        // The xoffset takes back the margin that kept the outline off the cell's edge. The yoffset
        // needs no correction, because cell and text line both have their baseline 26 below the
        // top.
        description += concat("char id=", ' ' + i, " x=", corner.x + part.x, " y=", corner.y + part.y,
                              " width=", part.width, " height=", part.height, " xoffset=", part.x - MARGIN,
                              " yoffset=", part.y, " xadvance=", ceilToInt(advance), " page=0 chnl=15\n");
    }
    out.write("res/GameUI/font/labelFont.png", page.toPng());
    out.write("res/GameUI/font/labelFont.fnt", description);
}

void writeDigits(Output& out)
{
    Canvas digits(120, 16);
    // Every digit is centred in a cell 12 wide, so 3 lies at x = 42.
    for (int digit = 0; digit < 10; ++digit)
        digits.write(concat(digit), {digit * 12 + 6.0, 8}, 15, WHITE, GOLD);
    out.write("res/GameUI/font/digits.png", digits.toPng());
}

void skillIcon(Canvas& c, const std::string& glyph, Ink ink)
{
    const auto within = c.inside(disc({}, 34));
    c.fill(disc({}, 35), ink.darker(0.25), ink.darker(0.7));
    c.glow({}, 34, ink.lighter(0.2));
    // The leaves reach out to 36, past the clip at 34, so the circle trims their tips.
    for (int i = 0; i < 6; ++i)
        c.fill(leaf(polar(i * TURN / 6, 14), polar(i * TURN / 6 + 1.5, 36), 6, -7), ink.lighter(0.6).faded(0.45));
    c.write(glyph, {}, 36, WHITE, ink.lighter(0.7), ink.darker(0.65));
}

void writeSkillPictures(Output& out)
{
    for (const Json& skill : contentTable("skills")) {
        const std::string file = concat(skill.at("templateId").get<int>(), ".png");
        const Json& art = skill.at("art");
        const auto icon = [&](Canvas& c) { skillIcon(c, art.at("glyph"), toInk(art.at("color"))); };
        const auto name = [&](Canvas& c) { c.write(skill.at("name"), {}, 23, WHITE, WHITE); };
        out.write("res/image/skill/" + file, Canvas(68, 68, icon).toPng());
        out.write("res/image/skillName/" + file, Canvas(220, 40, name).toPng());
    }
}

void writeTitlePictures(Output& out)
{
    for (const Json& title : contentTable("titles")) {
        // A title without art gets no picture at all.
        if (!title.contains("art"))
            continue;
        const auto paint = [&](Canvas& c) { banner(c, title.at("name"), toInk(title.at("art").at("color"))); };
        out.write(concat("res/image/title/", title.at("picture").get<int>(), ".png"), Canvas(200, 40, paint).toPng());
    }
}

} // namespace

void addLettering(Jobs& jobs)
{
    jobs.insert(jobs.end(), {writeLabelFont, writeDigits, writeSkillPictures, writeTitlePictures});
}

} // namespace nuvo::sandbox
