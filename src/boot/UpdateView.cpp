/*
 * Builds the loading screen once, in the constructor, and afterwards only changes its bar and tip.
 * The pictures belong to the node tree, while the bar and the label are owned by members, so they
 * can leave the tree and return.
 */
#include "boot/UpdateView.h"

#include "base/Log.h"
#include "boot/GameConfig.h"
#include "core/PathManager.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace nuvo {

namespace {

// The bar lies above its frame, and the tip below both.
enum ZOrder { BACKDROP_Z = 0, BACKGROUND_Z = 1, TIP_Z = 3, FRAME_Z = 4, BAR_Z = 6 };

constexpr double FRAME_Y = 73;
constexpr double BAR_Y = 67;
constexpr double TIP_ABOVE_BAR = 56;

void stretch(ImageView& image, const Rect& capInsets, Size size)
{
    image.setCapInsets(capInsets);
    image.setSize(size);
}

} // namespace

UpdateView::UpdateView(Engine& engine, const GameConfig& config)
    : _loadingBar(makeOwned<LoadingBar>(engine))
    , _tipLabel(makeOwned<Label>(engine, "", 20))
{
    logLine("#platform:", config.sources, ", trunkType:", config.trunkType);
    const Size screen = engine.director.getWinSize();
    // Returns the image, so that a call can be nested in `stretch`.
    const auto place = [&](ImageView& image, std::string_view picture, double y) -> ImageView& {
        image.loadTexture(PathManager(config.trunkType).getUISource(concat("outPic/", picture)));
        image.setPosition(screen.width / 2, y);
        return image;
    };
    const auto addImage = [&](int z) -> ImageView& { return addChild(makeOwned<ImageView>(engine), z); };

    ImageView& backdrop = place(addImage(BACKDROP_Z), "baggage_cd_mask.png", screen.height / 2);
    // Drawn at a fixed size, whatever the screen measures, and coloured black below.
    stretch(backdrop, {35, 35, 1, 1}, {2000, 1000});
    backdrop.setColor({0, 0, 0});

    place(addImage(BACKGROUND_Z), "login_loadingBg.png", screen.height / 2);
    stretch(place(addImage(FRAME_Z), "ui_bar17.png", FRAME_Y), {63, 24, 1, 1}, {810, 48});
    stretch(place(*_loadingBar, "ui_bar16.png", BAR_Y), {12, 12, 1, 1}, {711, 24});
    _loadingBar->setName("loadingBar");

    _tipLabel->setName("tipLabel");
    _tipLabel->enableShadow({3, -2});
    // At the design height this is 67 + 56 = 123. A screen 100 units taller lifts the tip by 50,
    // while the bar stays where it is.
    _tipLabel->setPosition(screen.width / 2, BAR_Y + TIP_ABOVE_BAR + (screen.height - DESIGN_HEIGHT) / 2);
    showProgress();
}

// Defined here because the header only declares `LoadingBar` and `Label`, and destroying the owned
// members needs the full types.
UpdateView::~UpdateView() = default;

void UpdateView::showProgress()
{
    attach(*_loadingBar, BAR_Z);
    attach(*_tipLabel, TIP_Z);
}

void UpdateView::hideProgress()
{
    // Only detaches: the members still own both, so `showProgress` can attach them again.
    _loadingBar->removeFromParent();
    _tipLabel->removeFromParent();
}

void UpdateView::setProgress(double percent)
{
    _loadingBar->setPercent(percent);
}

void UpdateView::addProgress(double value)
{
    // Starts from what the bar itself reports, so it builds on the last `setProgress`.
    setProgress(_loadingBar->getPercent() + value);
}

void UpdateView::setTips(std::string_view text)
{
    _tipLabel->setString(text);
}

void UpdateView::onDispose()
{
    // Disposed of explicitly, since after `hideProgress` neither is in the tree.
    _loadingBar->dispose();
    _tipLabel->dispose();
    Node::onDispose();
}

} // namespace nuvo
