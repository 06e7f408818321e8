/*
 * Walks the text once, gathering plain characters into a pending run while MarkLength consumes the
 * marks. The two functions share a stack of colours with base at the bottom, and its top colours
 * the text being read. A run is closed when that top colour changes or the text ends.
 */
#include "engine/ui/RichText.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kDroppedMarks = {"<b>", "</b>", "<i>", "</i>"};

// The mark at the start of rest that changes how text is shown, with its length; 0 when the
// text there is plain.
std::size_t MarkLength(std::string_view rest, std::vector<Color>& colours) {
    for (std::string_view mark : kDroppedMarks)
        if (rest.starts_with(mark)) return mark.size();
    if (rest.starts_with("</color>")) {
        // The bottom entry, base, is never popped, so back() stays valid after a stray end mark.
        if (colours.size() > 1) colours.pop_back();
        return 8;
    }
    constexpr std::string_view opening = "<color=";
    if (!rest.starts_with(opening)) return 0;
    const std::size_t close = rest.find('>');
    Color colour;
    // On failure the stack is untouched and the caller keeps the bracket as ordinary text.
    if (close == std::string_view::npos ||
        !ParseHexColor(rest.substr(opening.size(), close - opening.size()), colour))
        return 0;
    colours.push_back(colour);
    return close + 1;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> colours{base};
    std::string pending;
    auto flush = [&](Color colour) {
        if (!pending.empty()) runs.push_back({std::move(pending), colour});
        // A moved-from string has no specified content, so it is emptied before reuse.
        pending.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        const Color before = colours.back();
        const std::size_t mark = text[at] == '<' ? MarkLength(text.substr(at), colours) : 0;
        if (mark == 0) {
            pending += text[at++];
            continue;
        }
        // Comparing colours, not marks, keeps red nested in red as one run.
        if (colours.back() != before) flush(before);
        at += mark;
    }
    flush(colours.back());
    return runs;
}

}  // namespace engine
