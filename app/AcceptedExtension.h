#pragma once
#include <string_view>

// A file is a document when its lower-case extension followed by one space occurs in
// ".html .htm .shtml .asp .cfm .txt .css ", or when its name has no extension at all.
bool isAcceptedDocument(std::string_view path);
