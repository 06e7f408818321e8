#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One stretch of a label's text shown in one colour.
struct TextRun {
    std::string text;
    Color color;
};

/// Splits a label's text at its colour marks, <color=#RRGGBB[AA]> ... </color> (which may nest),
/// into runs in their colours, the rest in base. The marks <b>, <i> and their ends are dropped,
/// since labels have one weight; anything else between angle brackets stays text.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

}  // namespace engine
