/*
 * Dresses the platform's text input in the arcade's style: size, lettering and masking go to the
 * base constructor, and the name, place, corners and outline are set afterwards.
 */
#include "network/look/input_box.h"

#include "network/look/theme.h"

namespace brambleroo::look {
namespace {

constexpr TextStyle lettering{
    .font = regularFont, .size = 50, .color = {0x2A0A0A}, .align = Align::center, .bold = true};
constexpr double corner = 32;
constexpr Outline border{4, {0x6E0000}};

}  // namespace

InputBox::InputBox(Node& parent, std::string name, Platform& platform, const Rect& area, Typed typed)
    : TextInput(parent, {{area.width, area.height}, lettering, typed == Typed::masked}, platform.timeline,
                platform.pointers, platform.keyboard) {
    this->name = std::move(name);
    moveTo({area.x, area.y});
    // Keeps the rectangle that the base has set up and changes the corners alone.
    setForm({form().rect, corner});
    setOutline(border);
}

}  // namespace brambleroo::look
