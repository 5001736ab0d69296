#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/shape.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointers.h"
#include "platform/motion/timeline.h"
#include "platform/text/line_editor.h"
#include "platform/text/text_layout.h"

namespace brambleroo {

struct InputLook {
    Size size;
    TextStyle style;
    bool masked = false;
};

// One line of typed text, of any length, on a white box with a border (which Shape's setters restyle).
// A press gives it the focus; a press elsewhere, or being hidden, takes it away. Tab goes on to the next
// input that the player could press, in the order of the display tree.
class TextInput : public Shape, Timed {
public:
    TextInput(Node& parent, const InputLook& look, Timeline& timeline, Pointers& pointers,
              Keyboard& keyboard);

    std::string text() const;
    void setText(std::string_view text);

    // Bullets where it is masked.
    std::string shownText() const override;

    void focus();
    void blur();
    bool focused() const { return running(); }

    Signal<> submitted;  // by Enter

protected:
    void drawContent(Painter& painter, const Placement& placement) const override;

private:
    // The stretch of the text around the caret that is laid out, and where it stands.
    struct View {
        TextLayout layout;
        std::size_t first;  // character
        Rect caret;
        Point shift;
    };

    void step() override;
    void onPress(const Node* target, Point place);
    void onKey(EditKey key);
    void passFocus(bool backwards);
    void edited();

    std::string shownText(std::size_t first, std::size_t count) const;
    Rect textArea() const;
    const View& view() const;
    void drawCaret(Painter& painter, const Placement& placement) const;

    InputLook look_;
    Keyboard& keyboard_;
    LineEditor editor_;
    mutable double scroll_ = 0;
    mutable std::optional<View> view_;  // made when it is first needed
    mutable Raster textRaster_;
    Handle pressing_;
    Handles whileFocused_;
};

}  // namespace brambleroo
