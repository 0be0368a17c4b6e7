#pragma once
// Pure text queries shared by the editor: Windows-1252 bytes, CR LF line ends counting as two
// positions.

#include <string>
#include <string_view>
#include <vector>

// Read access to a text split into lines, as the editor control keeps it: a line holds its
// characters without the line end. Positions past the end belong to the last line.
class LineSource {
public:
    virtual ~LineSource() = default;
    virtual int lineOf(int pos) const = 0;
    virtual int lineStart(int line) const = 0;
    virtual int lineLength(int line) const = 0;
    virtual char charAt(int pos) const = 0;
};

// The lines of a plain string. CR LF, a lone CR and a lone LF each end a line, as in the
// editor control; a text ending in a line end has an empty last line.
class TextLines : public LineSource {
public:
    explicit TextLines(std::string_view text);
    int lineOf(int pos) const override;
    int lineStart(int line) const override;
    int lineLength(int line) const override;
    char charAt(int pos) const override;
    int lineCount() const { return static_cast<int>(m_starts.size()); }

private:
    std::string_view m_text;
    std::vector<int> m_starts;
    std::vector<int> m_lengths;
};

// The character window around pos, for offset < 0: the characters at pos + offset up to
// pos - offset - 1, so the character before pos is at index -offset - 1. The column one or two
// places past a line's last character gives CR LF and consumes the next step; a position before
// the text, or more than two places past the end of the last line, gives NUL. A window that
// starts on the LF of a line end gets that LF.
std::string readWindow(const LineSource& lines, int pos, int offset);

// Windows-1252 lower case of a byte (letters only; every other byte is itself).
unsigned char lowerCase1252(unsigned char c);

// First index of needle in haystack ignoring Windows-1252 letter case, or -1. An empty needle
// is never found.
int findIgnoringCase(std::string_view haystack, std::string_view needle);
