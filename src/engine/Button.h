// A picture with a title that answers taps.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace nuvo {

/// The image view's own picture is that of the normal state.
class Button : public ImageView {
public:
    explicit Button(Engine& engine);

    /// Without one the button darkens while it is held.
    void loadTexturePressed(const std::string& name, TextureKind kind = TextureKind::file);

    /// It stays in the middle of the button.
    Label& getTitle() { return _title; }
    void setTitleText(std::string_view text);

    /// Runs when a touch is released on the button.
    void setClickHandler(Action handler) { _clickHandler = std::move(handler); }

    /// A disabled button is dimmed and answers nothing, but still keeps touches from what is behind it.
    void setEnabled(bool enabled);

protected:
    void onDispose() override;
    void draw(Canvas& canvas, const Pen& pen) override;
    void onTouch(const Touch& touch) override;

private:
    Label _title;
    FrameHandle _pressedFrame;
    Action _clickHandler;
    bool _enabled = true;
    bool _pressed = false;
};

} // namespace nuvo
