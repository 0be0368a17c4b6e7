#pragma once
// The one place where Windows-1252 document bytes meet Qt's Unicode strings.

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

} // namespace codec
