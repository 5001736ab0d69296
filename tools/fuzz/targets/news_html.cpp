// The news: parsed, broken into lines and scrolled. It is painted in arcade_pages.
#include "platform/text/html.h"
#include "platform/text/text_field.h"
#include "rig/fuzz.h"

namespace brambleroo {
namespace {

// Spans may leave gaps but not overlap: 0-3 then 5-8 passes, while 0-3 then 2-4 fails because 2 is
// less than the 3 already covered.
void requireWellFormed(const RichText& rich) {
    require(repairUtf8(rich.text) == rich.text, "the text is UTF-8");
    std::size_t covered = 0;
    for (const RichText::Span& span : rich.spans) {
        require(covered <= span.begin && span.begin <= span.end, "spans are in order");
        covered = span.end;
    }
    // The ends never decrease, so checking the last one bounds them all.
    require(covered <= rich.text.size(), "spans lie inside the text");
}

}  // namespace

void fuzz(std::string_view input) {
    requireWellFormed(parseHtml(input));
    Node stage;
    TextField news(stage, {.size = 40, .align = Align::center}, {.width = 716, .height = 150, .wrap = true});
    news.setHtml(input);
    news.scrollTo(news.maxScroll());
}

}  // namespace brambleroo
