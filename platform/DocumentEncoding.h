#pragma once
// The encoding of a document, decided from its file's bytes when it is read.

#include "platform/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

struct EncodingDecision {
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false; // the bytes start with the UTF-8 byte-order mark
    // A META element names a charset that the bytes contradict: the bytes won.
    bool metaOverruled = false;
};

// A UTF-8 byte-order mark decides; else a META charset of UTF-8 in the first 4 KB; else UTF-8
// when the bytes are valid UTF-8 holding at least one multi-byte sequence; else Windows-1252.
EncodingDecision decideEncoding(std::string_view bytes);

// The charset a META element in the first 4 KB declares (`<META charset=...>` or
// `content="text/html; charset=..."`), lower-cased; nothing when none does.
std::optional<std::string> declaredCharset(std::string_view bytes);

// Whether that charset is UTF-8.
bool declaresUtf8(std::string_view bytes);

// The bytes after the byte-order mark, when there is one.
std::string_view withoutByteOrderMark(std::string_view bytes);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Text of one encoding written in the other. A character Windows-1252 cannot hold becomes a
// numeric character reference, so no character is lost; invalid UTF-8 bytes are kept as the
// Windows-1252 characters they are.
std::string utf8FromWindows1252(std::string_view text);
std::string windows1252FromUtf8(std::string_view text);
