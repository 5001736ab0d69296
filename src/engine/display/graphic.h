#pragma once

#include <string_view>

#include "engine/display/art_bitmap.h"
#include "engine/process_list.h"

namespace brambleroo {

class Vandrix;

// One picture of the catalogue with its top-left corner on the origin. It may be centred, and may blink.
class Vx_graphic : public Node, private Process {
public:
    // Empty until it is given a picture.
    Vx_graphic(Node& parent, Vandrix& vx);

    // A handle that is not loaded is traced and leaves the node empty.
    Vx_graphic(Node& parent, Vandrix& vx, std::string_view handle, std::string name = {});

    void center();

    // Shows another picture, centred again if the last one was.
    void relink(std::string_view handle);

    // Twenty frames shown, twenty hidden. Stopping leaves the node as the last frame had it.
    void playFlash();
    void stopFlash();

    ArtBitmap bitmap{*this};

private:
    void idle() override;

    Vandrix& vx_;
    bool isCentered_ = false;
    int idleCycle_ = 0;
};

}  // namespace brambleroo
