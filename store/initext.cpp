// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/initext.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace {

// Only spaces and tabs count as blanks; other whitespace, such as a form feed, stays part of the
// name or value.
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// The name inside "[name]", or nothing when the line is no section header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    line = Trim(line);
    // The line is trimmed first, so "  [Game]" is a header; "[]" passes here too and yields an
    // empty name.
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // Anything after the first "]" is ignored: "[Game] ; note" names Game.
    return Trim(line.substr(1, close - 1));
}

// A line made by appending its parts.  ("[" + std::string(name) + "]" sets off
// a false -Wrestrict alarm inside the standard library with GCC 12 at -O3.)
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

bool IsComment(std::string_view line) {
    line = Trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

} // namespace

IniText::IniText(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // The mark is taken off the text and remembered, so Text writes it back and it never becomes
    // part of the first line.
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        byteOrderMark_ = true;
        text.remove_prefix(ByteOrderMark.size());
    }
    std::size_t start = 0;
    while (start < text.size()) {
        // A line ends at LF, at a lone CR, or at CR followed by LF; each line keeps its own ending
        // so Text reproduces the file byte for byte.
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            // A last line without an ending is kept with None; a file that ends in a newline gets
            // no empty last line.
            lines_.push_back({std::string(text.substr(start)), LineEnd::None});
            break;
        }
        Line line{std::string(text.substr(start, end - start)), LineEnd::LF};
        start = end + 1;
        if (text[end] == '\r') {
            line.end = LineEnd::CR;
            if (start < text.size() && text[start] == '\n') {
                line.end = LineEnd::CRLF;
                ++start;
            }
        }
        lines_.push_back(std::move(line));
    }
    // The first ending found is used for added lines; a file with no line break keeps LF.
    for (const Line& line : lines_)
        if (line.end != LineEnd::None) {
            newLineEnd_ = line.end;
            break;
        }
}

const std::vector<int>& IniText::Headers() const {
    // Built on first use and kept until SetValue marks it stale, so repeated lookups in unchanged
    // text scan the lines once.
    if (!headersKnown_) {
        headers_.clear();
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (HeaderName(lines_[i].text))
                headers_.push_back(static_cast<int>(i));
        headersKnown_ = true;
    }
    return headers_;
}

int IniText::FindSection(std::string_view section) const {
    for (int header : Headers())
        if (SameName(*HeaderName(lines_[static_cast<std::size_t>(header)].text), Trim(section)))
            return header;
    return -1;
}

int IniText::SectionEnd(int header) const {
    const std::vector<int>& headers = Headers();
    // Headers is sorted by construction, so upper_bound gives the next header. E.g. headers {0, 5,
    // 9}: the section at 5 ends at 9, and the one at 9 ends at lines_.size().
    const auto next = std::upper_bound(headers.begin(), headers.end(), header);
    return next != headers.end() ? *next : static_cast<int>(lines_.size());
}

int IniText::FindKey(int header, std::string_view key) const {
    const int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const std::string& text = lines_[static_cast<std::size_t>(i)].text;
        // Comment lines are skipped even when they hold "=", so "; Speed=3" is never read as a
        // key; a line without "=" is passed over too.
        if (IsComment(text))
            continue;
        const auto eq = text.find('=');
        if (eq != std::string::npos &&
            SameName(Trim(std::string_view(text).substr(0, eq)), Trim(key)))
            return i;
    }
    return -1;
}

int IniText::Integer(std::string_view section, std::string_view key, int defaultValue) const {
    const auto value = Value(section, key);
    return value ? ParseIniInteger(*value).value_or(defaultValue) : defaultValue;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
    const int header = FindSection(section);
    if (header < 0)
        return std::nullopt;
    const int line = FindKey(header, key);
    if (line < 0)
        return std::nullopt;
    const std::string& text = lines_[static_cast<std::size_t>(line)].text;
    // Everything after the first "=" is the value, so "Path = a=b" gives "a=b".
    return std::string(Trim(std::string_view(text).substr(text.find('=') + 1)));
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    // The header index is rebuilt at the next lookup after this change.
    struct StaleIndex {
        bool& known;
        ~StaleIndex() { known = false; }
    } staleIndex{headersKnown_};
    // These lookups run before any line moves, so they can still use the old index; the guard
    // clears it only when the method returns, on every path.
    int header = FindSection(section);
    if (header < 0) {
        // An unterminated last line gets its ending first; otherwise the new lines would be joined
        // onto it.
        TerminateLastLine();
        // A new section goes at the end, set off from the one before by a blank line.
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            lines_.push_back({"", newLineEnd_});
        lines_.push_back({Joined({"[", section, "]"}), newLineEnd_});
        lines_.push_back({Joined({key, "=", value}), newLineEnd_});
        return;
    }
    const int line = FindKey(header, key);
    if (line >= 0) {
        // Keep the key's own spelling and spacing; replace only what follows "=".
        std::string& text = lines_[static_cast<std::size_t>(line)].text;
        std::size_t valueStart = text.find('=') + 1;
        // Spaces after "=" stay with the key part: "Speed =  3" set to 5 becomes "Speed =  5".
        while (valueStart < text.size() && (text[valueStart] == ' ' || text[valueStart] == '\t'))
            ++valueStart;
        text = text.substr(0, valueStart) + std::string(value);
        return;
    }
    // A new key goes after the last non-blank line of its section.
    int insertAt = SectionEnd(header);
    while (insertAt - 1 > header &&
           Trim(lines_[static_cast<std::size_t>(insertAt - 1)].text).empty())
        --insertAt;
    if (insertAt == static_cast<int>(lines_.size()))
        TerminateLastLine();
    lines_.insert(lines_.begin() + insertAt, Line{Joined({key, "=", value}), newLineEnd_});
}

void IniText::TerminateLastLine() {
    if (!lines_.empty() && lines_.back().end == LineEnd::None)
        lines_.back().end = newLineEnd_;
}

std::string IniText::Text() const {
    std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
    for (const Line& line : lines_) {
        out += line.text;
        switch (line.end) {
        case LineEnd::None: break;
        case LineEnd::LF: out += '\n'; break;
        case LineEnd::CRLF: out += "\r\n"; break;
        case LineEnd::CR: out += '\r'; break;
        }
    }
    return out;
}

std::optional<int> ParseIniInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // The sign comes before any "0x" or "$" prefix, so "-0x10" reads as -16.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned base = 10;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Decimal must fit a signed 32-bit number; hexadecimal may use all 32 bits
    // (0xFFFFFFFF is -1, as colour values with the top bit set are written).
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFULL
                   : static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) +
                         (negative ? 1 : 0);
    std::uint64_t n = 0;
    for (char c : text) {
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        n = n * base + digit;
        // Checking after every digit stops n long before it could overflow 64 bits. Negative
        // decimal allows one more, so "-2147483648" fits.
        if (n > limit)
            return std::nullopt;
    }
    // Negation is done in unsigned arithmetic: "-2147483648" gives bits 0x80000000, which the
    // int32_t cast reads as INT32_MIN, and "-0x1" gives 0xFFFFFFFF, which reads as -1.
    const auto bits = static_cast<std::uint32_t>(negative ? (~n + 1) : n);
    return static_cast<int>(static_cast<std::int32_t>(bits));
}
