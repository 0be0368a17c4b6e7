#pragma once
// Class pictures, the form every colouring test compares: one letter per character,
// t text, T tag, c comment.

#include "editor/ColourScheme.h"

#include <cstdint>
#include <string>
#include <vector>

inline char classLetter(TextClass c) {
    switch (c) {
    case TextClass::Tag:
        return 'T';
    case TextClass::Comment:
        return 'c';
    case TextClass::Text:
        break;
    }
    return 't';
}

// The picture of n characters whose classes classAt(i) gives.
template <typename ClassAt> std::string classPicture(int n, ClassAt classAt) {
    std::string picture;
    for (int i = 0; i < n; ++i)
        picture += classLetter(classAt(i));
    return picture;
}

inline std::string classPicture(const std::vector<TextClass>& classes) {
    return classPicture(static_cast<int>(classes.size()),
                        [&](int i) { return classes[static_cast<std::size_t>(i)]; });
}

// Classes as a scan stores them, one byte each.
inline std::string classPicture(const std::vector<std::uint8_t>& classes) {
    return classPicture(static_cast<int>(classes.size()),
                        [&](int i) { return TextClass(classes[static_cast<std::size_t>(i)]); });
}
