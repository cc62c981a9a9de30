/*
 * Shows a message with one button above the tips layer's other contents, and runs the caller's
 * action once that button is clicked.
 */
#include "ui/Alert.h"

#include "core/GlobalManager.h"
#include "ui/ContainerManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr int COVER_OPACITY = 130;

} // namespace

Alert& Alert::show(std::string_view text, Action onConfirm)
{
    return globalManager.containerManager->tipContainer.addChild(makeOwned<Alert>(text, std::move(onConfirm)),
                                                                 TipDepth::alert);
}

Alert::Alert(std::string_view text, Action onConfirm)
    : _onConfirm(std::move(onConfirm))
{
    const CCCreator& creator = *globalManager.ccCreator;
    // The cover is added before the widget and so lies behind it.
    addChild(creator.newScreenCover(COVER_OPACITY));
    Node& widget = addChild(creator.newCentredWidget("alert"));
    creator.getChild<Label>(widget, "message").setString(text);
    creator.getChild<Button>(widget, "btnOk").setClickHandler(bindWeak(this, &Alert::confirm));
}

void Alert::confirm()
{
    // It ends first, so that the action may show the next alert.
    dispose();
    // Emptying the member makes a second confirm run nothing, and the local keeps the action alive
    // while it runs.
    if (const Action action = std::exchange(_onConfirm, nullptr))
        action();
}

} // namespace nuvo
