/*
 * Draws shapes, glows and lettering on a cairo image surface and turns the result into pixels, PNG
 * or JPEG. Each drawing call traces a Shape into the context's path, sets an ink or gradient as
 * the source, and fills or strokes, which leaves the path empty for the next call. Transforms,
 * clips and group opacity are held by Scope objects, which must end in the reverse order of their
 * making. Text becomes plain outlines first, so it is painted like any other shape.
 */
#include "sandbox/art/Canvas.h"

#include "base/Text.h"

#include <bit>
#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <jpeglib.h>
#include <mutex>

namespace nuvo::sandbox {

namespace {

constexpr int JPEG_QUALITY = 90;
// Fontconfig picks a substitute for a font that is not installed, so the shape of the letters
// depends on the machine.
constexpr const char* LATIN_FONT = "DejaVu Serif";
constexpr const char* CHINESE_FONT = "WenQuanYi Micro Hei";

cairo_t* newContext(int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference, so the surface now lives exactly as long as the
    // context.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    return context;
}

void setInk(cairo_t* context, Ink ink)
{
    cairo_set_source_rgba(context, ink.r, ink.g, ink.b, ink.a);
}

// Takes over the gradient. The inks are spread evenly from 0 to 1, five of them at 0, 0.25, 0.5,
// 0.75 and 1. At least two are needed, since one would divide by zero.
void setGradient(cairo_t* context, cairo_pattern_t* gradient, std::initializer_list<Ink> evenStops)
{
    double index = 0;
    for (const Ink ink : evenStops)
        cairo_pattern_add_color_stop_rgba(gradient, index++ / (evenStops.size() - 1), ink.r, ink.g, ink.b, ink.a);
    cairo_set_source(context, gradient);
    // The context keeps a reference for as long as this is its source.
    cairo_pattern_destroy(gradient);
}

/// Adds the context's current path to a shape, and clears the path.
void takePath(cairo_t* context, Shape& shape, double scale, Point shift)
{
    // The flat copy has curves already broken into line segments, so the default case below meets
    // nothing but lines.
    cairo_path_t* path = cairo_copy_path_flat(context);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // Evaluated only on demand, because a closing element has no point after its header.
        const auto point = [&] { return Point{path->data[i + 1].point.x, path->data[i + 1].point.y} * scale + shift; };
        switch (path->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO: shape.moveTo(point()); break;
        case CAIRO_PATH_CLOSE_PATH: shape.close(); break;
        default: shape.lineTo(point()); break;
        }
    }
    cairo_path_destroy(path);
    cairo_new_path(context);
    // Cairo leaves a lone move after closing a path and after a text. Those would stay behind as
    // lines of a single point.
    std::erase_if(shape.lines, [](const Path& points) { return points.size() < 2; });
}

} // namespace

Canvas::Scope::Scope(cairo_t* context, double opacity)
    : _context(context)
    , _opacity(opacity)
{
    // A translucent scope paints into a layer of its own, which is blended as a whole at the end.
    // Overlapping shapes inside it thus do not show through one another.
    if (_opacity < 1)
        cairo_push_group(_context);
}

Canvas::Scope::~Scope()
{
    if (_opacity < 1) {
        cairo_pop_group_to_source(_context);
        cairo_paint_with_alpha(_context, _opacity);
    }
    // Undoes the cairo_save that at(), inside() or faded() made before building the scope. The
    // group has to be popped first, as it was opened after that save.
    cairo_restore(_context);
}

Canvas::Canvas(int width, int height)
    : _context(newContext(width, height), cairo_destroy)
{
}

Canvas::Canvas(int width, int height, const Painter& paint)
    : Canvas(width, height)
{
    // The painter sees the origin in the middle. Once the constructor ends, it is back in the top
    // left corner.
    const auto centred = at({width / 2.0, height / 2.0});
    paint(*this);
}

int Canvas::width() const
{
    return cairo_image_surface_get_width(cairo_get_target(_context.get()));
}

int Canvas::height() const
{
    return cairo_image_surface_get_height(cairo_get_target(_context.get()));
}

Canvas::Scope Canvas::at(Point origin, double scale, double angle)
{
    return at(origin, Point{scale, scale}, angle);
}

Canvas::Scope Canvas::at(Point origin, Point scale, double angle)
{
    cairo_save(_context.get());
    // Cairo applies these to a point in reverse: it is scaled, then turned, then moved. With
    // origin (10, 0) and scale 2, the point (3, 0) lands on (16, 0). Line widths scale too, and a
    // negative scale mirrors.
    cairo_translate(_context.get(), origin.x, origin.y);
    cairo_rotate(_context.get(), angle);
    cairo_scale(_context.get(), scale.x, scale.y);
    return {_context.get(), 1};
}

Canvas::Scope Canvas::inside(const Shape& shape)
{
    cairo_save(_context.get());
    trace(shape);
    // The new clip is intersected with the one in force, so nested scopes can only narrow it.
    cairo_clip(_context.get());
    return {_context.get(), 1};
}

Canvas::Scope Canvas::faded(double opacity)
{
    cairo_save(_context.get());
    return {_context.get(), opacity};
}

void Canvas::trace(const Shape& shape)
{
    for (const Path& points : shape.lines) {
        // Without a current point the next cairo_line_to acts as a move, so separate lines are not
        // joined. Nothing is closed here: a stroke only meets its start if the last point repeats
        // the first.
        cairo_new_sub_path(_context.get());
        for (const Point point : points)
            cairo_line_to(_context.get(), point.x, point.y);
    }
}

void Canvas::fill(const Shape& shape, Ink ink)
{
    trace(shape);
    setInk(_context.get(), ink);
    cairo_fill(_context.get());
}

void Canvas::fill(const Shape& shape, Ink top, Ink bottom)
{
    const Rect bounds = shape.bounds();
    trace(shape);
    // The gradient spans the shape's own bounds in the current coordinates, so it turns and scales
    // with the shape.
    setGradient(_context.get(), cairo_pattern_create_linear(0, bounds.y, 0, bounds.maxY()), {top, bottom});
    cairo_fill(_context.get());
}

void Canvas::stroke(const Shape& shape, Ink ink, double width)
{
    trace(shape);
    setInk(_context.get(), ink);
    cairo_set_line_width(_context.get(), width);
    cairo_stroke(_context.get());
}

void Canvas::draw(const Shape& shape, Ink ink, double outline)
{
    fill(shape, ink.lighter(0.16), ink.darker(0.14));
    // The outline follows the fill, which would otherwise cover its inner half.
    stroke(shape, ink.mixed(0x2A1A1C, 0.72), outline);
}

void Canvas::beam(const Shape& shape, Ink ink, double width)
{
    // From wide and faint to narrow and nearly white. A width of 10 gives strokes of 36, 22, 11
    // and 4.5.
    stroke(shape, ink.faded(0.12), width * 3.6);
    stroke(shape, ink.faded(0.25), width * 2.2);
    stroke(shape, ink.faded(0.9), width * 1.1);
    stroke(shape, ink.mixed(WHITE, 0.85), width * 0.45);
}

void Canvas::glow(Point centre, double radius, Ink ink, double squash)
{
    const auto spot = at(centre, Point{1, squash});
    setGradient(_context.get(), cairo_pattern_create_radial(0, 0, 0, 0, 0, radius),
                {ink, ink.faded(0.82), ink.faded(0.46), ink.faded(0.14), ink.faded(0)});
    // The square just holds the circle. Its corners stay invisible because the last stop is clear
    // and carries on beyond the radius.
    cairo_rectangle(_context.get(), -radius, -radius, 2 * radius, 2 * radius);
    cairo_fill(_context.get());
}

void Canvas::tint(Ink ink)
{
    // Moves nothing. The scope is there to bring back the former operator.
    const auto saved = at({});
    cairo_set_operator(_context.get(), CAIRO_OPERATOR_MULTIPLY);
    setInk(_context.get(), ink);
    cairo_paint(_context.get());
}

void Canvas::stamp(const Canvas& other, Point corner, double bleed)
{
    cairo_t* context = _context.get();
    const auto saved = at(corner);
    cairo_set_source_surface(context, cairo_get_target(other._context.get()), 0, 0);
    // Beyond its border the picture repeats its edge pixels, which fill the `bleed` and keep the
    // edges from fading when it is scaled. It must follow the line above, which creates the
    // pattern.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, -bleed, -bleed, other.width() + 2 * bleed, other.height() + 2 * bleed);
    cairo_fill(context);
}

std::pair<Shape, double> Canvas::typeset(std::string_view text, double size)
{
    // Cairo's font caches are shared by all threads.
    static std::mutex fonts;
    const std::scoped_lock lock(fonts);

    // Set large and scaled down, which leaves neither hinting nor corners in the curves.
    constexpr double SET_SIZE = 256;
    // Only measures and outlines are taken from it, so one pixel is enough. Declared after the
    // lock, it is destroyed while the lock is still held.
    const Canvas scratch(1, 1);
    cairo_t* context = scratch._context.get();
    cairo_set_font_size(context, SET_SIZE);

    Shape shape;
    double pen = 0;
    while (!text.empty()) {
        const std::string character(takeCharacter(text));
        // A character of more than one byte in UTF-8 gets the Chinese font, which includes
        // accented Latin letters.
        cairo_select_font_face(context, character.size() > 1 ? CHINESE_FONT : LATIN_FONT, CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_BOLD);
        cairo_text_extents_t extents;
        cairo_text_extents(context, character.c_str(), &extents);
        cairo_text_path(context, character.c_str());
        // This also clears the current point, so each character is outlined from the origin and
        // `pen` alone puts it in place.
        takePath(context, shape, size / SET_SIZE, {pen, 0});
        pen += extents.x_advance * size / SET_SIZE;
    }
    return {shape, pen};
}

Shape Canvas::letters(const std::string& text, Point centre, double size)
{
    Shape shape = typeset(text, size).first;
    const Rect bounds = shape.bounds();
    // Centred by the visible outline, not by baseline or advance.
    const Point shift = centre - Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    for (Path& points : shape.lines) {
        for (Point& point : points)
            point += shift;
    }
    return shape;
}

void Canvas::write(const std::string& text, Point centre, double size, Ink top, Ink bottom, Ink edge)
{
    const Shape shape = letters(text, centre, size);
    // The edge comes first and the fill covers its inner half: at size 24 it is 3.5 wide, of which
    // 1.75 shows.
    stroke(shape, edge, 1.5 + size / 12);
    fill(shape, top, bottom);
}

// Pixels are premultiplied, with alpha in the top byte of each word. `y` is not checked, and the
// span is valid only while the canvas lives.
std::span<const std::uint32_t> Canvas::row(int y) const
{
    cairo_surface_t* surface = cairo_get_target(_context.get());
    cairo_surface_flush(surface);
    // Rows are a stride apart, which cairo chooses and which may be more than the width needs.
    const unsigned char* start = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return {reinterpret_cast<const std::uint32_t*>(start), static_cast<std::size_t>(width())};
}

int Canvas::opacityAt(int x, int y) const
{
    return static_cast<int>(row(y)[x] >> 24);
}

Rect Canvas::paintedBounds() const
{
    const std::vector<std::uint32_t> clear(width());
    // `left` and `right` start at opposite extremes and close in on the paint. `right` and
    // `bottom` are exclusive.
    int left = width();
    int right = 0;
    int top = height();
    int bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const auto pixels = row(y);
        if (std::ranges::equal(pixels, clear))
            continue;
        top = std::min(top, y);
        bottom = y + 1;
        // Scans only the columns that could still improve on the bound, and ends at the first
        // painted pixel.
        for (int x = 0; x < left; ++x)
            left = pixels[x] ? x : left;
        for (int x = static_cast<int>(pixels.size()); x > right; --x)
            right = pixels[x - 1] ? x : right;
    }
    if (bottom == 0)
        return {0, 0, 1, 1};
    // Leaves a margin of one pixel within the canvas. Paint in columns 5 to 9 of 20 gives x = 4
    // and a width of 7.
    const Point low = {std::max(left - 1.0, 0.0), std::max(top - 1.0, 0.0)};
    return {low.x, low.y, std::min(right + 1, width()) - low.x, std::min(bottom + 1, height()) - low.y};
}

Canvas Canvas::cropped(Rect part) const
{
    // Fractions of a pixel are dropped from the size.
    Canvas crop(static_cast<int>(part.width), static_cast<int>(part.height));
    crop.stamp(*this, {-part.x, -part.y});
    return crop;
}

Bytes Canvas::toPng() const
{
    // Cairo delivers the file in pieces, which are collected in order.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        Bytes& bytes = *static_cast<Bytes*>(target);
        bytes.insert(bytes.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    Bytes bytes;
    const bool written =
        cairo_status(_context.get()) == CAIRO_STATUS_SUCCESS
        && cairo_surface_write_to_png_stream(cairo_get_target(_context.get()), append, &bytes) == CAIRO_STATUS_SUCCESS;
    return written ? bytes : Bytes();
}

Bytes Canvas::toJpeg() const
{
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* data = nullptr;
    unsigned long length = 0;
    // The library allocates this buffer and may replace it as it grows, so the pointer is final
    // only after jpeg_finish_compress.
    jpeg_mem_dest(&jpeg, &data, &length);

    jpeg.image_width = width();
    jpeg.image_height = height();
    jpeg.input_components = 4;
    // Both layouts name the bytes of cairo's native-endian words, so rows go in without
    // conversion. Alpha is skipped, which makes clear pixels black.
    jpeg.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    // Colour at full resolution: thin red lines on green would smear.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < height(); ++y) {
        // The library wants a mutable pointer but only reads from it.
        auto* samples = reinterpret_cast<JSAMPLE*>(const_cast<std::uint32_t*>(row(y).data()));
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    Bytes bytes(data, data + length);
    // Destroying the compressor does not free the buffer.
    std::free(data);
    return bytes;
}

void releaseFonts()
{
    // Cairo's cached fonts refer to fontconfig's data, so they have to go first. No canvas may be
    // in use by then.
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace nuvo::sandbox

/// Cairo hands its objects from thread to thread through atomics that ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions()
{
    // The sanitizer's runtime calls this by name at start-up. One suppression stands on each line.
    return "called_from_lib:libcairo.so\ncalled_from_lib:libpixman-1.so\n";
}
