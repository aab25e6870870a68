/*
 * Turns marked-up label text into styled runs. runs() looks for '<' and '>' pairs and hands what
 * lies between to applyTag, which edits a copy of the current Style. An accepted tag flushes the
 * text before it and puts the copy in force; a refused one stays in the pending text and is shown
 * literally. plainText() joins those same runs, so both agree on what counts as a tag.
 */
#include "platform/ui/RichLabel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

namespace bl {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips one matching pair of quotes. The length check keeps a lone quote from serving as both
// ends, and a mismatched pair stays in the value.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00ffff},     NamedColor{"black", 0x000000},  NamedColor{"blue", 0x0000ff},
    NamedColor{"brown", 0xa52a2a},    NamedColor{"cyan", 0x00ffff},   NamedColor{"darkblue", 0x0000a0},
    NamedColor{"fuchsia", 0xff00ff},  NamedColor{"gray", 0x808080},   NamedColor{"green", 0x008000},
    NamedColor{"grey", 0x808080},     NamedColor{"lightblue", 0xadd8e6}, NamedColor{"lime", 0x00ff00},
    NamedColor{"magenta", 0xff00ff},  NamedColor{"maroon", 0x800000}, NamedColor{"navy", 0x000080},
    NamedColor{"olive", 0x808000},    NamedColor{"orange", 0xffa500}, NamedColor{"purple", 0x800080},
    NamedColor{"red", 0xff0000},      NamedColor{"silver", 0xc0c0c0}, NamedColor{"teal", 0x008080},
    NamedColor{"white", 0xffffff},    NamedColor{"yellow", 0xffff00},
};

// Takes one byte per channel and ignores higher bits, so alpha comes separately: 0xffa500 gives 1,
// 165/255 and 0.
Color fromRgb(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

std::optional<float> parseSize(std::string_view v) {
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value has to be a number, so "12px" is refused. Writing the test as !(f > 0) also
    // turns away "nan", which from_chars accepts and which would pass a plain f <= 0 test.
    if (ec != std::errc{} || end != v.data() + v.size() || !(f > 0)) return std::nullopt;
    return f;
}

// The style in force while walking the text: every opened tag pushes, its closing tag pops.
struct Style {
    // Bold and italic need just a depth, while colours and sizes need a stack so that a closing
    // tag returns to the outer value. Each kind is tracked apart, so overlapping tags such as
    // <b><i></b></i> close correctly.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies one tag (the text between '<' and '>') to the style; false when it is no tag of ours.
bool applyTag(std::string_view tag, Style& style) {
    if (tag.empty()) return false;
    if (tag.front() == '/') {
        std::string name = lower(tag.substr(1));
        auto pop = [](auto& stack) { if (!stack.empty()) stack.pop_back(); };
        if (name == "b") style.bold = std::max(0, style.bold - 1);
        else if (name == "i") style.italic = std::max(0, style.italic - 1);
        else if (name == "color") pop(style.colors);
        else if (name == "size") pop(style.sizes);
        else return false;
        return true;
    }
    // Without '=' find gives npos, and substr then takes the whole tag as the name.
    std::string name = lower(tag.substr(0, tag.find('=')));
    if (tag.find('=') == std::string_view::npos) {
        if (name == "b") { ++style.bold; return true; }
        if (name == "i") { ++style.italic; return true; }
        return false;
    }
    std::string_view value = unquote(tag.substr(tag.find('=') + 1));
    if (name == "color") {
        auto c = RichLabel::parseColor(value);
        if (!c) return false;
        style.colors.push_back(*c);
        return true;
    }
    if (name == "size") {
        auto s = parseSize(value);
        if (!s) return false;
        style.sizes.push_back(*s);
        return true;
    }
    return false;
}

} // namespace

BL_DEFINE_TYPE(RichLabel)

void RichLabel::describe(TypeBuilder<RichLabel>& t) { describeLabel(t); }

std::optional<Color> RichLabel::parseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        // Checking the length first also bounds the sum below: eight hex digits just fit in 32
        // bits.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned value = 0;
        for (char c : hex) {
            int d = hexDigit(c);
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
        }
        if (hex.size() == 6) return fromRgb(value);
        // The lowest byte is alpha: #FF000080 shifts down to FF0000 and keeps 0x80, so alpha is
        // 128/255, about 0.5.
        return fromRgb(value >> 8, (value & 0xff) / 255.0f);
    }
    std::string name = lower(text);
    for (const auto& n : kNamedColors)
        if (n.name == name) return fromRgb(n.rgb);
    return std::nullopt;
}

std::vector<RichLabel::Run> RichLabel::runs() const {
    std::vector<Run> out;
    Style style;
    auto append = [&](std::string_view piece) {
        // Adjacent tags such as <b><i> have nothing between them and must not leave an empty run.
        if (piece.empty()) return;
        Run run;
        run.bold = style.bold > 0;
        run.italic = style.italic > 0;
        if (!style.colors.empty()) run.color = style.colors.back();
        if (!style.sizes.empty()) run.size = style.sizes.back();
        // Tags can cancel out: "a<b></b>c" appends "a" and "c" in the same style, which join into
        // one run "ac".
        if (!out.empty() && out.back().bold == run.bold && out.back().italic == run.italic &&
            out.back().color == run.color && out.back().size == run.size) {
            out.back().text += piece;
            return;
        }
        run.text = piece;
        out.push_back(std::move(run));
    };

    std::string_view s = text;
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') { ++i; continue; }
        std::size_t close = s.find('>', i + 1);
        std::size_t nextOpen = s.find('<', i + 1);
        // With no '>' left there can be no further tag, so the final append takes the rest as
        // text.
        if (close == std::string_view::npos) break;
        // In this example i moves from 2 to 6, because the second '<' comes before the '>' at 8.
        // When there is no further '<', nextOpen is npos, the largest value, and the test fails.
        if (nextOpen < close) { i = nextOpen; continue; } // "a < b <b>": the first '<' is text
        // Text before the tag keeps the style it had; the tag changes what follows.
        Style next = style;
        if (applyTag(s.substr(i + 1, close - i - 1), next)) {
            append(s.substr(plainFrom, i - plainFrom));
            style = std::move(next);
            plainFrom = close + 1;
        }
        // After a refused tag plainFrom has not moved, so "x<u>y" comes out whole as one run.
        i = close + 1;
    }
    append(s.substr(plainFrom));
    return out;
}

std::string RichLabel::plainText() const {
    std::string out;
    for (const auto& r : runs()) out += r.text;
    return out;
}

} // namespace bl
