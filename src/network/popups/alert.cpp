/*
 * Lays out one alert from a table of designs, one entry for each AlertKind. The constructor builds
 * the box, texts and buttons from the chosen entry, centres the texts by their measured bounds,
 * and only then adds coins: into runs of spaces, beside the title or inside the action button.
 * Positions count from the middle of the box, so negative y lies in its upper half.
 */
#include "network/popups/alert.h"

#include <array>

namespace brambleroo {

using namespace look;

// One kind's words and measures. A run of spaces in a text is a gap for a coin. Each y is that of a middle,
// from the middle of the box.
struct Alert::Design {
    std::string_view topTitle;
    std::string_view title;
    std::string_view body;
    TextStyle bodyStyle;
    std::string_view action;  // none: the alert can only be closed
    // These defaults hold for an entry that doesn't name its own value, as the sign-out alert does
    // with all four.
    double height = 800;
    double topTitleY = -310;
    double bodyY = 50;
    double actionWidth = 307;
};

namespace {

constexpr double boxWidth = 1300;
constexpr double boxCenterY = 768;
constexpr double textWidth = 1200;
// Measured from middle to middle: a top title at -310 puts the title at -220, in a box 800 high
// that spans -400 to 400.
constexpr double titleBelowTopTitle = 90;
constexpr double bodyHeight = 440;
constexpr double closeInset = 50;  // the button straddles the top edge
constexpr double actionHeight = 90;
constexpr double actionAboveEdge = 76;
constexpr double flankReach = 80;  // from an end of the title to the middle of its coin
// Body texts are set at 60 against the title's 100, and their coins shrink alike.
constexpr double bodyCoinScale = 0.6;
constexpr double buttonCoinScale = 0.5;
constexpr double buttonCoinInset = 48;
constexpr std::string_view gap = "  ";

constexpr TextStyle topTitleStyle{
    .font = boldFont, .size = 50, .color = accent, .align = Align::center, .italic = true};

constexpr TextStyle spaced(TextStyle style) {
    style.leading = 15;
    return style;
}

// In the order of AlertKind.
constexpr std::array<Alert::Design, 4> designs{{
    {.topTitle = "PLAY THE BEST!",
     .title = "Quillomar Arcade™",
     .body = "• earn        for playing\n"
             "• use        for in-app goodies\n"
             "• get        just for signing up\n"
             "• sync game progress across devices\n"
             "• track achievements and game status",
     .bodyStyle = spaced(bold(60)),
     .action = "SIGN IN",
     .topTitleY = -330},
    {.topTitle = "SORRY",
     .title = "Not Enough       !",
     .body = "For more ways to earn        ,\nVisit the Quillomar Arcade™",
     .bodyStyle = spaced(bold(60, accent, Align::center)),
     .action = "EARN MORE",
     .height = 600,
     .topTitleY = -215,
     .bodyY = 45,
     .actionWidth = 400},
    {.topTitle = "ALERT!",
     .title = "CONFIRM SIGN OUT",
     .body = "Signing out will clear game progress on this device.\n"
             "Game progress can be restored by signing in again.\n"
             "Click 'close' to cancel.",
     .bodyStyle = spaced(topTitleStyle),
     .action = "SIGN OUT"},
    {.topTitle = "ALERT!",
     .title = "TWITTER APP NOT FOUND!",
     .body = "Please download the Twitter\napp and try again.",
     .bodyStyle = spaced(bold(60, accent, Align::center)),
     .bodyY = 90},
}};

// Puts the middle of the text itself, however it is aligned, at that height in the middle of the box.
void centerText(TextField& field, double y) {
    // The bounds cover the text alone, so a left-aligned body narrower than its frame is still
    // centred. If the text's middle is at (600, 200) and y is 50, the field moves to (-600, -150).
    const Point middle = field.textBounds().center();
    field.moveTo({-middle.x, y - middle.y});
}

}  // namespace

// design_ is declared ahead of the parts and so is ready when they take their words and measures
// from it. A kind without an entry in designs makes at() throw.
Alert::Alert(Node& parent, Timeline& timeline, const EmbeddedPictures& pictures, AlertKind kind,
             double offsetY)
    : Modal(parent, timeline, Dimmer::usualStrength),
      design_(designs.at(static_cast<std::size_t>(kind))),
      XPcoin_(pictures.XPcoin),
      shape_(box, centered({boxWidth, design_.height}), panelCorner, accentOutline),
      topTitle_(box, topTitleStyle, {}, design_.topTitle),
      title_(box, bold(100, white, Align::center), oneLine(textWidth), design_.title),
      body_(box, design_.bodyStyle, paragraph(textWidth, bodyHeight), design_.body),
      close_(box, "alertCloseButtonSprite", timeline, pictures.exitButtonImage),
      action_(box, "alertSignInSprite", timeline,
              {.center = {0, design_.height / 2 - actionAboveEdge},
               .size = {design_.actionWidth, actionHeight},
               .caption = design_.action}) {
    moveTo({(canvasWidth - boxWidth) / 2, -offsetY});
    box.moveTo({boxWidth / 2, boxCenterY});
    centerText(topTitle_, design_.topTitleY);
    centerText(title_, design_.topTitleY + titleBelowTopTitle);
    centerText(body_, design_.bodyY);
    // With a box 800 high and a button 100 high, the corner's y is -450, so the button spans -450
    // to -350 across the top edge at -400.
    close_.placeCorner({boxWidth / 2 - closeInset, -(design_.height + close_.height()) / 2});
    action_.visible = !design_.action.empty();

    // Coins are placed where the texts stand now and don't follow them, so the texts must be
    // centred first.
    fillGaps(title_, 1);
    fillGaps(body_, bodyCoinScale);
    if (kind == AlertKind::login) flankTitle();
    if (kind == AlertKind::coins) putCoinInButton();
}

void Alert::fillGaps(const TextField& field, double scale) {
    const std::string& text = field.text();
    // Two spaces are the least that counts as a gap, so the single spaces between words are passed
    // over. In the title of the coins alert the run goes from index 10 up to the "!" at 17, and
    // the search resumes there.
    for (std::size_t begin = text.find(gap); begin != std::string::npos;) {
        const std::size_t end = text.find_first_not_of(' ', begin);
        // Growing a deque at its end leaves the coins already in it where they are in memory.
        coins_.emplace_back(box, XPcoin_,
                            field.toParent().map(field.rangeBounds(begin, end - begin).center()), scale);
        begin = text.find(gap, end);
    }
}

void Alert::flankTitle() {
    // Measures the words and not the wide frame around them, so the coins keep their distance
    // whatever the title's length. A line from -400 to 400 gets coins at -480 and 480.
    const Rect line = title_.toParent().map(title_.textBounds());
    coins_.emplace_back(box, XPcoin_, Point{line.x - flankReach, line.center().y}, 1);
    coins_.emplace_back(box, XPcoin_, Point{line.right() + flankReach, line.center().y}, 1);
}

void Alert::putCoinInButton() {
    // The uneven padding, 24 and 84, shifts the caption to make room for the coin. On a button 400
    // wide the coin's middle is at 200 - 48 = 152.
    action_.padCaption(buttonCoinInset / 2, buttonCoinInset * 1.75);
    coins_.emplace_back(action_, XPcoin_, Point{design_.actionWidth / 2 - buttonCoinInset, 0},
                        buttonCoinScale);
}

}  // namespace brambleroo
