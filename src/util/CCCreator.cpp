/*
 * Builds the nodes, images, labels and layout trees that screens are made of, and hands each one
 * over to its caller. The constructor publishes the window size that centring relies on later, and
 * loadUISources has to fill the engine's layouts before a tree can be built from them. The larger
 * builders start from the smaller ones and adjust the result. No node is kept here; the only state
 * is a reference to the engine, which must outlive this object.
 */
#include "util/CCCreator.h"

#include "base/Log.h"
#include "core/GlobalManager.h"
#include "core/PathManager.h"
#include "core/SoundManager.h"
#include "core/YuyanbaoManager.h"
#include "data/records/GlobalData.h"
#include "engine/Engine.h"
#include "native/LoaderManager.h"
#include "ui/RichLabel2.h"

namespace nuvo {

namespace {

constexpr int TEXT_LABEL_SIZE = 20;
constexpr Size ATLAS_DIGIT{12, 16};

std::string uiSource(std::string_view name)
{
    return globalManager.pathManager->getUISource(name);
}

} // namespace

CCCreator::CCCreator(Engine& engine)
    : _engine(engine)
{
    globalData.GAME_WIDTH = engine.director.getWinSize().width;
    globalData.GAME_HEIGHT = engine.director.getWinSize().height;
    // The sound manager is looked up at each press, not captured, so a press while there is none
    // is merely silent.
    engine.buttonFeedback = [] {
        if (globalManager.soundManager)
            globalManager.soundManager->playSound(SoundManager::BTN);
    };
}

void CCCreator::loadUISources(Action done) const
{
    // Only the sheet is waited for through `done`; the layouts are loaded by this call itself.
    _engine.layouts.load(uiSource("ui.data"));
    const std::string sheet = uiSource("ui.plist");
    globalManager.loaderManager->getSheet(sheetPicturePath(sheet), sheet, std::move(done));
}

Owned<Node> CCCreator::newNode() const
{
    return makeOwned<Node>();
}

Owned<ImageView> CCCreator::newImageView(const std::string& path, TextureKind kind) const
{
    auto image = makeOwned<ImageView>(_engine);
    image->loadTexture(path, kind);
    return image;
}

Owned<ImageView> CCCreator::newScale9Image(const std::string& path, TextureKind kind, const Rect& capInsets,
                                           Size size) const
{
    auto image = newImageView(path, kind);
    image->setCapInsets(capInsets);
    image->setSize(size);
    return image;
}

Owned<Label> CCCreator::newLabel(std::string_view text, int fontSize) const
{
    return makeOwned<Label>(_engine, text, fontSize);
}

Owned<Label> CCCreator::newTextLabel(std::string_view text) const
{
    auto label = newLabel(text, TEXT_LABEL_SIZE);
    label->setAnchorPoint(Anchor::bottomLeft);
    return label;
}

Owned<BMFontLabel> CCCreator::newBMFont(std::string_view text) const
{
    return makeOwned<BMFontLabel>(_engine, uiSource("font/labelFont.fnt"), text);
}

Owned<AtlasLabel> CCCreator::newAtlasLabel(std::string_view digits) const
{
    return makeOwned<AtlasLabel>(_engine, uiSource("font/digits.png"), ATLAS_DIGIT, digits);
}

Owned<RichLabel2> CCCreator::newRichLabel2(std::optional<std::string_view> text, double width,
                                           std::optional<Color> color) const
{
    auto label = makeOwned<RichLabel2>(width);
    // The colour goes in first, so that the label already has it when the text is set.
    if (color)
        label->setTextColor(*color);
    if (text)
        label->setText(*text);
    return label;
}

Owned<Node> CCCreator::newJsonWidget(const std::string& name) const
{
    return _engine.layouts.build(
        name, [](const std::string& key) { return globalManager.yuyanbaoManager->getYuyanbao(key); });
}

Owned<Node> CCCreator::newCentredWidget(const std::string& name) const
{
    auto widget = newJsonWidget(name);
    widget->setAnchorPoint(Anchor::centre);
    // Relies on the size that the constructor stored: 960 by 640 puts the middle at (480, 320).
    widget->setPosition(globalData.GAME_WIDTH / 2, globalData.GAME_HEIGHT / 2);
    return widget;
}

Owned<Node> CCCreator::newScreenCover(int opacity) const
{
    auto cover = makeOwned<ColorLayer>();
    cover->setSize(_engine.director.getWinSize());
    cover->setColor({0, 0, 0});
    cover->setOpacity(opacity);
    cover->setTouchArea(TouchArea::everywhere);
    return cover;
}

void CCCreator::prepareStandIn(Node& standIn, const Node& root, std::string_view name)
{
    // A nameless root stands for a layout that could not be built, which has been reported.
    if (!root.getName().empty())
        logLine("The layout \"", root.getName(), "\" lacks a fitting \"", name, '"');
    standIn.setName(std::string(name));
    standIn.setVisible(false);
}

double CCCreator::measureText(std::string_view text, int fontSize) const
{
    // Measures with the font itself, so no label has to be made to learn a width.
    return _engine.fonts.get(fontSize).measure(text);
}

FrameHandle CCCreator::getSpriteFrame(const std::string& name) const
{
    return _engine.spriteFrames.find(name);
}

} // namespace nuvo
