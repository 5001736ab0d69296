// What the arcade answers, through a whole sign-in to the painted main page. Far slower than server_reply.
#include "network/login/login_page.h"
#include "rig/blind_painter.h"
#include "rig/client.h"
#include "rig/soundness.h"

namespace brambleroo {

void fuzz(std::string_view input) {
    constexpr int framesToMainPage = 2 * frameRate;
    Client client(input);
    SocialWrapper social(client.platform, {});
    Handles lastingRequests;
    const MainPageContext context{client.platform,           client.link, client.login,
                                  lastingRequests,           social,      client.options,
                                  protocol::bramblerooGameID};
    const LoginPage page(client.canvas, context, client.sync, {.built = [] {}, .handingOver = [] {}});
    client.receive();
    for (int frame = 0; frame < framesToMainPage; ++frame) client.platform.timeline.advance();
    BlindPainter().paint(client.canvas);
    requireItTravels(client.root.state.progress());
}

}  // namespace brambleroo
