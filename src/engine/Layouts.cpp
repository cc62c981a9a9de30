/*
 * Builds trees of nodes from a JSON package that holds many layouts by file name. `Layouts::load`
 * must succeed before `Layouts::build` can find anything; each build then reads the package
 * without changing it. A `Builder` lives for one build: it creates a node for a widget, places it
 * and goes on to its children. Its readers fall back to a default and note the first fault, so the
 * code between needs no error paths. At the end a single fault discards the whole tree in favour
 * of an empty node.
 */
#include "engine/Layouts.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ScrollView.h"
#include "native/ResourceFiles.h"

#include <nlohmann/json.hpp>

#include <array>

namespace nuvo {

namespace {

using Json = nlohmann::json;

// Bounds the recursion of `build`. The root has depth 0, so 33 levels are possible.
constexpr int MAX_DEPTH = 32;
// Keeps font sizes and z orders well within an int when they are truncated.
constexpr double MAX_NUMBER = 100000;

/// Builds one layout. A member of the wrong form counts as absent, and the first such fault is kept.
class Builder {
public:
    // Folder and text source are kept by reference and must outlive the builder.
    Builder(Engine& engine, const std::string& folder, const Layouts::TextSource& texts)
        : _engine(engine)
        , _folder(folder)
        , _texts(texts)
    {
    }

    Owned<Node> build(const Json& widget, int depth);
    const std::string& fault() const { return _fault; }

private:
    void fail(std::string why)
    {
        if (_fault.empty())
            _fault = std::move(why);
    }

    // Null means absent or of the wrong form, and only the second is a fault; an explicit JSON
    // null counts as the wrong form. `isValid` may be a function, a lambda or a member function of
    // `Json`, hence `std::invoke`. On a widget that is no object, `find` gives the end, so this
    // answers null.
    template <class IsValid>
    const Json* member(const Json& widget, const char* name, IsValid isValid)
    {
        const auto found = widget.find(name);
        if (found == widget.end())
            return nullptr;
        if (std::invoke(isValid, *found))
            return &*found;
        fail(concat('"', name, "\" has the wrong form"));
        return nullptr;
    }

    static bool isNumber(const Json& value) { return value.is_number() && std::abs(value.get<double>()) <= MAX_NUMBER; }

    double number(const Json& widget, const char* name, double absent)
    {
        const Json* value = member(widget, name, isNumber);
        return value ? value->get<double>() : absent;
    }

    bool flag(const Json& widget, const char* name, bool absent)
    {
        const Json* value = member(widget, name, &Json::is_boolean);
        return value ? value->get<bool>() : absent;
    }

    std::string string(const Json& widget, const char* name, const char* absent = "")
    {
        const Json* value = member(widget, name, &Json::is_string);
        return value ? value->get<std::string>() : absent;
    }

    /// An array of `Count` numbers, as the fields of a `T`.
    template <class T, std::size_t Count = 2>
    std::optional<T> numbers(const Json& widget, const char* name)
    {
        // The length must match exactly, and one bad element rejects the whole list. The numbers
        // fill the fields of `T` in order.
        const Json* list = member(widget, name, [](const Json& value) {
            return value.is_array() && value.size() == Count && std::all_of(value.begin(), value.end(), isNumber);
        });
        if (!list)
            return std::nullopt;
        return std::apply([](auto... fields) { return T{fields...}; }, list->get<std::array<double, Count>>());
    }

    std::optional<Color> color(const Json& widget, const char* name)
    {
        const auto channels = numbers<std::array<double, 3>, 3>(widget, name);
        if (!channels)
            return std::nullopt;
        const auto channel = [&](std::size_t i) {
            // Clamped before the cast, since converting a double outside the range of the byte is
            // undefined. 300 becomes 255, and 127.9 becomes 127.
            return static_cast<std::uint8_t>(std::clamp((*channels)[i], 0.0, 255.0));
        };
        return Color{channel(0), channel(1), channel(2)};
    }

    // A key takes precedence over the literal text, which is used when there is no key or no text
    // source.
    std::string text(const Json& widget)
    {
        const std::string key = string(widget, "textKey");
        return !key.empty() && _texts ? _texts(key) : string(widget, "text");
    }

    Owned<Node> create(const Json& widget);
    template <class T>
    Owned<T> createImage(const Json& widget);
    void styleLabel(Label& label, const Json& widget, int fontSize);
    void place(Node& node, const Json& widget);

    Engine& _engine;
    const std::string& _folder;
    const Layouts::TextSource& _texts;
    std::string _fault;
};

template <class T>
Owned<T> Builder::createImage(const Json& widget)
{
    // A "file" is looked up beside the package and wins over a "frame", whose name is passed on
    // without the folder.
    auto image = makeOwned<T>(_engine);
    if (const std::string file = string(widget, "file"); !file.empty())
        image->loadTexture(_folder + file);
    else
        image->loadTexture(string(widget, "frame"), TextureKind::frame);
    if (const auto insets = numbers<Rect, 4>(widget, "capInsets"))
        image->setCapInsets(*insets);
    image->setFlippedX(flag(widget, "flipX", false));
    return image;
}

// Font size and wrap width come before the text, so that a new label lays its text out once
// instead of after each setting.
void Builder::styleLabel(Label& label, const Json& widget, int fontSize)
{
    label.setFontSize(truncateToInt(number(widget, "fontSize", fontSize)));
    label.setWrapWidth(number(widget, "wrapWidth", 0));
    label.setString(text(widget));
    if (const auto offset = numbers<Point>(widget, "shadow"))
        label.enableShadow(*offset);

    const std::string align = string(widget, "align", "left");
    if (align == "centre")
        label.setAlignment(TextAlign::centre);
    else if (align == "right")
        label.setAlignment(TextAlign::right);
    else if (align != "left")
        fail(concat("unknown alignment \"", align, '"'));
}

// Answers a node even for an unknown type, so `build` need not test for null; the fault it notes
// discards the tree later.
Owned<Node> Builder::create(const Json& widget)
{
    const std::string type = string(widget, "type", "Node");
    if (type == "Image")
        return createImage<ImageView>(widget);
    if (type == "LoadingBar") {
        auto bar = createImage<LoadingBar>(widget);
        bar->setPercent(number(widget, "percent", 0));
        return bar;
    }
    if (type == "Button") {
        auto button = createImage<Button>(widget);
        button->loadTexturePressed(string(widget, "pressedFrame"), TextureKind::frame);
        styleLabel(button->getTitle(), widget, 20);
        // The title has a colour of its own, apart from the button's "color", which `place` sets.
        button->getTitle().setColor(color(widget, "textColor").value_or(Color{}));
        return button;
    }
    if (type == "Label") {
        auto label = makeOwned<Label>(_engine);
        styleLabel(*label, widget, 18);
        return label;
    }
    if (type == "BMFont")
        return makeOwned<BMFontLabel>(_engine, _folder + string(widget, "file", "font/labelFont.fnt"), text(widget));
    if (type == "ColorLayer")
        return makeOwned<ColorLayer>();
    if (type == "ScrollView")
        return makeOwned<ScrollView>();
    if (type != "Node")
        fail(concat("unknown type \"", type, '"'));
    return makeOwned<Node>();
}

// Must follow `create`, because size, anchor and touch default to what the new node already has. A
// label without "size" thus keeps the size of its text, while one with it aligns its lines within
// the given width. The other properties get fixed defaults.
void Builder::place(Node& node, const Json& widget)
{
    node.setName(string(widget, "name"));
    node.setPosition(numbers<Point>(widget, "position").value_or(Point{}));
    node.setSize(numbers<Size>(widget, "size").value_or(node.getSize()));
    node.setAnchorPoint(numbers<Point>(widget, "anchor").value_or(node.getAnchorPoint()));
    node.setScale(number(widget, "scale", 1));
    node.setRotation(number(widget, "rotation", 0));
    node.setOpacity(number(widget, "opacity", 255));
    node.setColor(color(widget, "color").value_or(Color{}));
    node.setVisible(flag(widget, "visible", true));
    node.setTouchEnabled(flag(widget, "touch", node.isTouchEnabled()));
}

Owned<Node> Builder::build(const Json& widget, int depth)
{
    if (!widget.is_object() || depth > MAX_DEPTH) {
        fail("a widget is no object, or lies too deep");
        return makeOwned<Node>();
    }

    Owned<Node> node = create(widget);
    place(*node, widget);

    // Children of a scroll view go into its inner container. That is as large as the view unless
    // "innerSize" says otherwise, so the view must have been placed before.
    Node* holder = node.get();
    if (auto* view = dynamic_cast<ScrollView*>(holder)) {
        holder = &view->getInnerContainer();
        holder->setSize(numbers<Size>(widget, "innerSize").value_or(view->getSize()));
    }
    if (const Json* children = member(widget, "children", &Json::is_array)) {
        // The fault is shared by all levels of the recursion, so the first one stops the loops of
        // the parents too. A child that is no object gets z 0 here, and its own `build` reports
        // it.
        for (auto child = children->begin(); child != children->end() && _fault.empty(); ++child)
            holder->addChild(build(*child, depth + 1), truncateToInt(number(*child, "z", 0)));
    }
    return node;
}

} // namespace

// Starts with a JSON null, in which `build` finds no layout and logs it as missing.
Layouts::Layouts(Engine& engine)
    : _engine(engine)
    , _package(std::make_unique<Json>())
{
}

// Stands where `Json` is a complete type, which destroying the package needs.
Layouts::~Layouts() = default;

// The package and the folder change only after the checks, so a failed load leaves the previous
// ones in use.
bool Layouts::load(const std::string& path)
{
    const auto text = _engine.files.readText(path);
    // Without exceptions, a syntax error gives a discarded value, which is no object and is
    // refused below.
    Json package = text ? Json::parse(*text, nullptr, false) : Json();
    if (!package.is_object()) {
        logLine("The layout package ", path, text ? " is corrupt" : " is missing");
        return false;
    }
    *_package = std::move(package);
    // Keeps the slash: "ui/main.json" gives "ui/". Without a slash, `npos + 1` wraps to 0 and the
    // folder is empty.
    _folder = path.substr(0, path.rfind('/') + 1);
    return true;
}

// Never answers null: a missing or corrupt layout gives an empty, unnamed node and a log line.
Owned<Node> Layouts::build(const std::string& name, const TextSource& texts) const
{
    const std::string file = name + ".ExportJson";
    const auto layout = _package->find(file);
    if (layout == _package->end()) {
        logLine("The layout ", file, " is missing");
        return makeOwned<Node>();
    }

    Builder builder(_engine, _folder, texts);
    Owned<Node> root = builder.build(*layout, 0);
    if (!builder.fault().empty()) {
        logLine("The layout ", file, " is corrupt: ", builder.fault());
        return makeOwned<Node>();
    }
    // A root without a name takes that of the layout, without the suffix.
    if (root->getName().empty())
        root->setName(name);
    return root;
}

} // namespace nuvo
