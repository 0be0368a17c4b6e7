#pragma once
// Fields of the document header properties dialog.

#include <string>

struct PageHeader {
    std::string title;
    std::string description;
    std::string author;
    std::string keywords;
};
