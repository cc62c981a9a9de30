// The factory of nodes and widgets. Whoever takes one owns it, and letting go of it releases it.
#pragma once

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace nuvo {

class RichLabel2;

class CCCreator {
public:
    /// Sets `GAME_WIDTH` and `GAME_HEIGHT` of `globalData` to the window's size, and gives buttons their sound.
    explicit CCCreator(Engine& engine);

    /// Loads the layouts, and the UI's sheet off the game's thread, from the UI folder. `done` comes when the sheet is
    /// loaded, or has failed.
    void loadUISources(Action done) const;

    Owned<Node> newNode() const;
    /// Empty without a path.
    Owned<ImageView> newImageView(const std::string& path = {}, TextureKind kind = TextureKind::file) const;
    Owned<ImageView> newScale9Image(const std::string& path, TextureKind kind, const Rect& capInsets, Size size) const;
    /// A widget text, anchored at its centre.
    Owned<Label> newLabel(std::string_view text = {}, int fontSize = 18) const;
    /// A plain text label of size 20, anchored at its bottom-left corner.
    Owned<Label> newTextLabel(std::string_view text = {}) const;
    Owned<BMFontLabel> newBMFont(std::string_view text = {}) const;
    Owned<AtlasLabel> newAtlasLabel(std::string_view digits) const;
    /// Without a text, the label can still be given one.
    Owned<RichLabel2> newRichLabel2(std::optional<std::string_view> text, double width,
                                    std::optional<Color> color = {}) const;
    /// The tree of a layout, with its text keys looked up. A missing or corrupt layout gives an empty node.
    Owned<Node> newJsonWidget(const std::string& name) const;

    /// Likewise, with its middle at the middle of the screen.
    Owned<Node> newCentredWidget(const std::string& name) const;
    /// A black sheet over all of the screen, which takes every touch.
    Owned<Node> newScreenCover(int opacity) const;

    /// A named part of a layout's tree. When the layout lacks it, that is logged and a hidden stand-in is answered.
    /// `T` is `Node`, `Label`, `ImageView`, `LoadingBar` or `Button`.
    template <class T = Node>
    T& getChild(Node& root, std::string_view name) const
    {
        if (T* child = root.findChild<T>(name))
            return *child;
        Owned<T> standIn;
        if constexpr (std::is_constructible_v<T, Engine&>)
            standIn = makeOwned<T>(_engine);
        else
            standIn = makeOwned<T>();
        prepareStandIn(*standIn, root, name);
        return root.addChild(std::move(standIn));
    }

    /// The width of a character, or of a line of them, in the widget font.
    double measureText(std::string_view text, int fontSize = 18) const;
    /// Null when no loaded sheet has the frame.
    FrameHandle getSpriteFrame(const std::string& name) const;

private:
    static void prepareStandIn(Node& standIn, const Node& root, std::string_view name);

    Engine& _engine;
};

} // namespace nuvo
