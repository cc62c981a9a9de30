#include "ui/Alert.h"

#include "core/GlobalManager.h"
#include "ui/ContainerManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr int COVER_OPACITY = 130;

} // namespace

Alert& Alert::show(std::string_view text, Action onConfirm, Buttons buttons)
{
    return globalManager.containerManager->tipContainer.addChild(makeOwned<Alert>(text, std::move(onConfirm), buttons),
                                                                 TipDepth::alert);
}

Alert::Alert(std::string_view text, Action onConfirm, Buttons buttons)
    : _onConfirm(std::move(onConfirm))
{
    const CCCreator& creator = *globalManager.ccCreator;
    addChild(creator.newScreenCover(COVER_OPACITY));
    Node& widget = addChild(creator.newCentredWidget("alert"));
    creator.getChild<Label>(widget, "message").setString(text);

    Button& ok = creator.getChild<Button>(widget, "btnOk");
    Button& cancel = creator.getChild<Button>(widget, "btnCancel");
    ok.setClickHandler(bindWeak(this, &Alert::confirm));
    cancel.setClickHandler(bindWeak(this, &Alert::dispose));
    if (buttons == Buttons::ok) {
        ok.setPositionX((ok.getPosition().x + cancel.getPosition().x) / 2);
        cancel.setVisible(false);
    }
}

void Alert::confirm()
{
    // It ends first, so that the action may show the next alert.
    dispose();
    if (const Action action = std::exchange(_onConfirm, nullptr))
        action();
}

} // namespace nuvo
