#pragma once
#include <string_view>

// A file is a document when its lower-case extension followed by one space occurs in
// ".html .htm .shtml .asp .cfm .txt .css ", or when its name has no extension at all.
bool isAcceptedDocument(std::string_view path);

// A file the program opens when it is started with it or handed it by a later copy: the
// accepted documents, and the JavaScript and XHTML files the desktop entry offers to open.
bool isLaunchedDocument(std::string_view path);
