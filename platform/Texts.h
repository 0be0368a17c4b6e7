#pragma once
// StringTable texts as Qt strings, for captions, hints and messages.

#include <QString>
#include <string_view>

QString tx(int id);
QString tx(std::string_view name);
