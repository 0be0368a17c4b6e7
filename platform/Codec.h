#pragma once
// The one place where Windows-1252 document bytes meet Qt's Unicode strings.

#include <QString>
#include <string>
#include <string_view>

namespace codec {

QString toQt(std::string_view cp1252);
// Characters outside Windows-1252 become '?'.
std::string fromQt(const QString& text);

} // namespace codec
