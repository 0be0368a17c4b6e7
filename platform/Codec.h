#pragma once
// The one place where document bytes meet Qt's Unicode strings. A document's bytes are
// Windows-1252 or UTF-8; names, settings and the program's own texts are Windows-1252.

#include "platform/TextEncoding.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace codec {

QString toQt(std::string_view cp1252);
// Every character goes in: one that Windows-1252 cannot hold becomes a numeric character
// reference ("&#1046;"), which a page shows as that character. Nothing is ever dropped.
std::string fromQt(const QString& text);
// The bytes of a text whose characters are all Windows-1252 characters; nothing otherwise. For
// names that are read back as names (file names), where a reference would name another thing.
std::optional<std::string> exactFromQt(const QString& text);

// The same in a given encoding. Invalid UTF-8 bytes show as replacement characters.
QString toQt(std::string_view bytes, TextEncoding encoding);
std::string fromQt(const QString& text, TextEncoding encoding);

// The encoding of the active document: dialogs, search boxes and tool windows show and give
// back its text in it. Set whenever the active document or its encoding changes.
void setDocumentEncoding(TextEncoding encoding);
TextEncoding documentEncoding();
QString documentToQt(std::string_view bytes);
std::string documentFromQt(const QString& text);

} // namespace codec
