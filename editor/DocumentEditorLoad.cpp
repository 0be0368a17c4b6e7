// Styled text and RTF taken into the editor: a styled insertion at the selection, and whole-text
// loads that replace everything piece by piece.

#include "editor/DocumentEditor.h"

#include "editor/DocumentEditorChangeScope.h"
#include "editor/RtfReader.h"

#include <algorithm>
#include <array>

namespace {

// Whole texts go into the control in pieces of this size: small enough to stay in the cache,
// large enough that the control's work per piece does not count.
constexpr std::size_t kLoadPiece = 256 * 1024;

} // namespace

bool DocumentEditor::InsertStyled(const StyledText& styled) {
    if (!fitsTextLimit(styled.text.size()))
        return false;
    ChangeScope scope(*this);
    const int start = SelStart();
    // Styles of the table are pinned while it is mapped: freeing unused styles on the way
    // must not hand out one that this text is about to use.
    m_pinned.fill(false);
    auto pinnedStyleOf = [this](const CharFormat& format) {
        const int style = styleOf(format);
        m_pinned[static_cast<std::size_t>(style)] = true;
        return static_cast<char>(style);
    };
    const char fallbackStyle = pinnedStyleOf(TypingAttributes());
    std::array<char, 256> map{};
    for (std::size_t i = 0; i < styled.table.size() && i < map.size(); ++i)
        map[i] = pinnedStyleOf(styled.table[i]);
    m_pinned.fill(false);
    replaceRange(start, start + SelLength(), styled.text, -1);
    std::string styles(styled.text.size(), fallbackStyle);
    const std::size_t count = std::min(styled.formats.size(), styles.size());
    for (std::size_t i = 0; i < count; ++i)
        if (styled.formats[i] < styled.table.size())
            styles[i] = map[styled.formats[i]];
    if (!styles.empty()) {
        sci(SCI_STARTSTYLING, start, 0);
        sciText(SCI_SETSTYLINGEX, styles.size(), styles.data());
    }
    return true;
}

// A whole-text load: the first piece taken in replaces the old text, and every piece is
// appended with its styles, so the text and its styles never have to exist whole outside the
// editor.
class DocumentEditor::StyledLoad {
public:
    StyledLoad(DocumentEditor& editor, std::size_t expectedLength)
        : m_editor(editor), m_scope(editor), m_expected(expectedLength),
          m_wrap(editor.sci(SCI_GETWRAPMODE)) {
        // With word wrap on, Scintilla would wrap every line during the insertion; switched
        // off, it wraps the visible lines when wrap comes back on and the rest while idle.
        m_editor.sci(SCI_SETWRAPMODE, SC_WRAP_NONE);
        m_editor.m_pinned.fill(false);
    }
    ~StyledLoad() {
        m_editor.m_pinned.fill(false);
        m_editor.sci(SCI_SETWRAPMODE, m_wrap);
        m_editor.applyScrollBarPolicy();
    }
    StyledLoad(const StyledLoad&) = delete;
    StyledLoad& operator=(const StyledLoad&) = delete;

    // The style of format, kept from being freed until the load ends: characters waiting to be
    // appended use it while the editor holds none of them yet.
    char pinnedStyle(const CharFormat& format) {
        const int style = m_editor.styleOf(format);
        m_editor.m_pinned[static_cast<std::size_t>(style)] = true;
        return static_cast<char>(style);
    }

    // False when the text would pass the text limit.
    bool append(std::string_view text, const char* styles) {
        if (text.empty())
            return true;
        begin();
        const long long length = m_editor.TextLength();
        if (length + static_cast<long long>(text.size()) > kTextLimit)
            return false;
        m_editor.sciText(SCI_APPENDTEXT, text.size(), text.data());
        m_editor.sci(SCI_STARTSTYLING, static_cast<unsigned long>(length), 0);
        m_editor.sciText(SCI_SETSTYLINGEX, text.size(), styles);
        return true;
    }

    // A complete load replaces the old text even when it brought no character; a refused one
    // leaves the old text when nothing was taken in, else an empty editor.
    bool end(bool complete) {
        if (complete)
            begin();
        else if (m_begun)
            m_editor.sci(SCI_CLEARALL);
        m_editor.setSelection(0, 0);
        if (complete && m_editor.m_updateDepth == 0)
            showStart();
        return complete;
    }

private:
    // Scrolls to the start without scrolling to the caret, which would lay out the caret's
    // whole line: on a page of one long line that costs far more than the load itself.
    void showStart() {
        m_editor.sci(SCI_SETFIRSTVISIBLELINE, 0);
        m_editor.sci(SCI_SETXOFFSET, 0);
    }

    void begin() {
        if (m_begun)
            return;
        m_begun = true;
        m_editor.sci(SCI_CLEARALL);
        if (m_expected > 0)
            m_editor.sci(SCI_ALLOCATE, m_expected + 1);
        m_editor.setSelection(0, 0);
        m_editor.m_typingPosition = -1;
    }

    DocumentEditor& m_editor;
    ChangeScope m_scope;
    std::size_t m_expected;
    long m_wrap;
    bool m_begun = false;
};

bool DocumentEditor::LoadStyled(const StyledText& styled) {
    if (styled.text.size() > static_cast<std::size_t>(kTextLimit))
        return false;
    StyledLoad load(*this, styled.text.size());
    // The editor is empty when the text goes in, so characters without a format of the table
    // take the last typing attributes set.
    const char fallback = load.pinnedStyle(m_typing);
    std::array<char, 256> map;
    map.fill(fallback);
    for (std::size_t i = 0; i < styled.table.size() && i < map.size(); ++i)
        map[i] = load.pinnedStyle(styled.table[i]);
    std::string styles;
    const std::string_view text = styled.text;
    for (std::size_t at = 0; at < text.size(); at += kLoadPiece) {
        const std::size_t count = std::min(kLoadPiece, text.size() - at);
        styles.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            styles[i] = at + i < styled.formats.size() ? map[styled.formats[at + i]] : fallback;
        if (!load.append(text.substr(at, count), styles.data()))
            return load.end(false);
    }
    return load.end(true);
}

bool DocumentEditor::StreamInSelection(std::string_view rtf) {
    StyledText styled;
    return readColouredRtf(rtf, styled) && InsertStyled(styled);
}

bool DocumentEditor::LoadAll(std::string_view rtf) {
    return LoadAll([rtf](const std::function<void(std::string_view)>& sink) {
        for (std::size_t at = 0; at < rtf.size(); at += kLoadPiece)
            sink(rtf.substr(at, kLoadPiece));
    });
}

bool DocumentEditor::LoadAll(const RtfProducer& produce, std::size_t expectedLength) {
    if (expectedLength > static_cast<std::size_t>(kTextLimit))
        return false;
    StyledLoad load(*this, expectedLength);
    ColouredRtfReader reader([&load](const CharFormat& format, std::size_t) {
        return static_cast<std::uint8_t>(load.pinnedStyle(format));
    });
    bool ok = true;
    const auto takeIn = [&] {
        const auto* styles = reinterpret_cast<const char*>(reader.formats());
        ok = load.append(reader.text(), styles);
        reader.clearOutput();
    };
    produce([&](std::string_view piece) {
        if (!ok)
            return;
        ok = reader.feed(piece);
        if (ok)
            takeIn();
    });
    if (ok)
        ok = reader.finish();
    if (ok)
        takeIn();
    return load.end(ok);
}
