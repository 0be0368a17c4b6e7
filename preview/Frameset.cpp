/*
 * Finds FRAMESET and FRAME tags in page text without building a document tree, and turns them into
 * a FrameNode tree. TagReader walks the text once, keeping a position, skipping text and comments,
 * and returns each tag's upper-cased name and attributes. readChildren takes tags from that same
 * reader recursively, so each set's children end at its closing tag. parseFrameSizes reads ROWS or
 * COLS lists, and distributeLengths turns them into pixel lengths.
 */
#include "preview/Frameset.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace preview {
namespace {

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

struct Tag {
    std::string name;                              // upper case, "/FRAMESET" for a closing tag
    std::map<std::string, std::string> attributes; // keys upper case
};

// Reads tags one after another, skipping text and comments.
class TagReader {
public:
    explicit TagReader(const std::string& html) : m_html(html) {}

    std::optional<Tag> next() {
        while (true) {
            const auto open = m_html.find('<', m_pos);
            if (open == std::string::npos)
                return std::nullopt;
            // A comment without "-->" skips the rest of the page.
            if (m_html.compare(open, 4, "<!--") == 0) {
                const auto end = m_html.find("-->", open + 4);
                m_pos = end == std::string::npos ? m_html.size() : end + 3;
                continue;
            }
            m_pos = open + 1;
            return readTag();
        }
    }

private:
    Tag readTag() {
        Tag tag;
        // readWord passes '/' only as its first character, so "</FRAMESET>" gives "/FRAMESET" and
        // "<FRAME/>" gives "FRAME".
        tag.name = upper(readWord());
        while (true) {
            skipSpaces();
            // A tag cut off by the end of the page keeps the attributes read so far.
            if (m_pos >= m_html.size())
                break;
            if (m_html[m_pos] == '>') {
                ++m_pos;
                break;
            }
            std::string key = upper(readWord());
            if (key.empty()) {
                ++m_pos; // a stray character such as "/" in "<FRAME ... />"
                continue;
            }
            skipSpaces();
            std::string value;
            if (m_pos < m_html.size() && m_html[m_pos] == '=') {
                ++m_pos;
                skipSpaces();
                value = readValue();
            }
            // emplace keeps the first value of a repeated attribute; one without '=' gets an empty
            // value.
            tag.attributes.emplace(std::move(key), std::move(value));
        }
        return tag;
    }

    std::string readWord() {
        const auto start = m_pos;
        while (m_pos < m_html.size() && !isSpace(m_html[m_pos]) && m_html[m_pos] != '>' &&
               m_html[m_pos] != '=' && (m_html[m_pos] != '/' || m_pos == start))
            ++m_pos;
        return m_html.substr(start, m_pos - start);
    }

    std::string readValue() {
        if (m_pos < m_html.size() && (m_html[m_pos] == '"' || m_html[m_pos] == '\'')) {
            const char quote = m_html[m_pos++];
            // An unclosed quote takes the rest of the page as the value.
            const auto end = m_html.find(quote, m_pos);
            const auto stop = end == std::string::npos ? m_html.size() : end;
            std::string value = m_html.substr(m_pos, stop - m_pos);
            m_pos = end == std::string::npos ? stop : end + 1;
            return value;
        }
        const auto start = m_pos;
        while (m_pos < m_html.size() && !isSpace(m_html[m_pos]) && m_html[m_pos] != '>')
            ++m_pos;
        return m_html.substr(start, m_pos - start);
    }

    void skipSpaces() {
        while (m_pos < m_html.size() && isSpace(m_html[m_pos]))
            ++m_pos;
    }

    // Held by reference, so the text must outlive the reader.
    const std::string& m_html;
    std::size_t m_pos = 0;
};

std::string attribute(const Tag& tag, const char* key) {
    const auto found = tag.attributes.find(key);
    return found == tag.attributes.end() ? std::string() : found->second;
}

FrameNode makeSet(const Tag& tag) {
    FrameNode node;
    node.isSet = true;
    const auto rows = tag.attributes.find("ROWS");
    // ROWS wins when both are given; a set with neither gets no sizes.
    node.splitsRows = rows != tag.attributes.end();
    node.sizes = parseFrameSizes(node.splitsRows ? rows->second : attribute(tag, "COLS"));
    return node;
}

// Reads the children of a set up to its closing tag (or the end of the page).
void readChildren(TagReader& reader, FrameNode& set, int depth) {
    // Tags other than these three are passed over.
    while (auto tag = reader.next()) {
        if (tag->name == "/FRAMESET")
            return;
        // A FRAMESET at depth 16 or deeper is ignored: its frames join the current set, and its
        // closing tag ends the current set early.
        if (tag->name == "FRAMESET" && depth < 16) {
            FrameNode child = makeSet(*tag);
            readChildren(reader, child, depth + 1);
            set.children.push_back(std::move(child));
        } else if (tag->name == "FRAME") {
            FrameNode frame;
            frame.src = attribute(*tag, "SRC");
            frame.name = attribute(*tag, "NAME");
            set.children.push_back(std::move(frame));
        }
    }
}

} // namespace

std::vector<FrameSize> parseFrameSizes(const std::string& list) {
    std::vector<FrameSize> sizes;
    std::size_t start = 0;
    // The "<=" reads the item after the last comma; an empty list gives one empty item, which is
    // skipped.
    while (start <= list.size()) {
        auto comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        std::string item;
        for (auto i = start; i < comma; ++i)
            if (!isSpace(list[i]))
                item += list[i];
        start = comma + 1;
        // Empty items are dropped, so "100,,*" gives two sizes.
        if (item.empty())
            continue;
        FrameSize size;
        // atoi reads the leading number: "*" gives 0 and becomes a share of 1, "2*" a share of 2,
        // "30%" 30 percent, and "abc" 0 pixels.
        const int number = std::atoi(item.c_str());
        if (item.back() == '*') {
            size.unit = FrameSize::Unit::Share;
            size.value = number > 0 ? number : 1;
        } else if (item.back() == '%') {
            size.unit = FrameSize::Unit::Percent;
            size.value = number > 0 ? number : 0;
        } else {
            size.unit = FrameSize::Unit::Pixels;
            size.value = number > 0 ? number : 0;
        }
        sizes.push_back(size);
    }
    return sizes;
}

std::optional<FrameNode> parseFrameset(const std::string& html) {
    TagReader reader(html);
    while (auto tag = reader.next()) {
        if (tag->name == "FRAMESET") {
            FrameNode root = makeSet(*tag);
            readChildren(reader, root, 1);
            return root;
        }
    }
    return std::nullopt;
}

std::vector<int> distributeLengths(const std::vector<FrameSize>& sizes, int total) {
    std::vector<int> lengths(sizes.size(), 0);
    // No sizes give an empty result; a total of zero or less gives all zeros.
    if (sizes.empty() || total <= 0)
        return lengths;
    // Example with "100,25%,*,2*" and 400: fixed 100+100, rest 200, shares 66 and 133, and the
    // unassigned 1 goes to the last, giving 100,100,66,134.
    long long fixed = 0;
    long long shares = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].unit == FrameSize::Unit::Pixels)
            lengths[i] = sizes[i].value;
        else if (sizes[i].unit == FrameSize::Unit::Percent)
            lengths[i] = static_cast<int>(static_cast<long long>(total) * sizes[i].value / 100);
        else
            shares += sizes[i].value;
        fixed += lengths[i];
    }
    // Underfilled fixed parts with no shares are scaled up too: "100,100" in 400 gives 200,200,
    // and 300,200 in 400 gives 240,160. With nothing fixed and no shares, the whole total goes to
    // the last part.
    if (fixed > total || (shares == 0 && fixed > 0)) {
        // Scale the fixed parts to fill the total exactly; shares then get nothing.
        for (auto& length : lengths)
            length = static_cast<int>(static_cast<long long>(length) * total / fixed);
        fixed = 0;
        for (auto length : lengths)
            fixed += length;
        shares = 0;
    }
    long long rest = total - fixed;
    if (shares > 0) {
        long long given = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i].unit == FrameSize::Unit::Share) {
                lengths[i] = static_cast<int>(rest * sizes[i].value / shares);
                given += lengths[i];
            }
        rest -= given;
    }
    // Rounding leftovers go to the last part so the lengths cover the whole area.
    lengths.back() += static_cast<int>(rest);
    return lengths;
}

} // namespace preview
