/*
 * Builds pop-up panels from layouts and hosts them one at a time. The host adds a touch area
 * behind each panel, and a tap there, the escape key or the next panel all end in the panel's own
 * hide.
 */
#include "ui/BasePanel.h"

#include "core/GlobalManager.h"
#include "engine/Engine.h"
#include "util/CCCreator.h"

namespace nuvo {

BasePanel::BasePanel(const std::string& layout)
    : widget(addChild(globalManager.ccCreator->newCentredWidget(layout)))
{
    widget.setTouchEnabled(true);
    if (auto* close = widget.findChild<Button>("btnClose"))
        close->setClickHandler(bindWeak(this, &BasePanel::hide));
}

UIClickContainer::UIClickContainer(Node& layer)
{
    layer.attach(*this);
    globalManager.engine->director.addKeyListener(*this, bindWeak(this, &UIClickContainer::keyHandler));
}

void UIClickContainer::host(Owned<BasePanel> panel)
{
    // The old panel has to go before _panel is overwritten, or nothing here could close it any
    // more.
    close();

    // Behind the panel, and gone with it.
    Node& beside = panel->addChild(makeOwned<Node>(), -1);
    beside.setTouchArea(TouchArea::everywhere);
    beside.setTouchListener(bindWeak(panel.get(), [](BasePanel& self, const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            self.hide();
    }));

    // Noted before show runs, so that getPanel already gives the new panel there.
    _panel = panel.get();
    addChild(std::move(panel)).show();
}

void UIClickContainer::close()
{
    if (_panel)
        _panel->hide();
}

void UIClickContainer::keyHandler(const KeyEvent& event)
{
    if (event.key == Key::escape && event.pressed)
        close();
}

} // namespace nuvo
