#pragma once

#include <string_view>

#include "platform/text/rich_text.h"

namespace brambleroo {

// Reads <b>, <i>, <u>, <br>, <p>, <font color="#RRGGBB" size="N">, <a href="..."> and the common entities.
// It never fails: other tags are dropped, and a "<" or "&" that begins nothing stands for itself. The end
// of a source line breaks the line too, unless a tag has just done so.
RichText parseHtml(std::string_view html);

}  // namespace brambleroo
