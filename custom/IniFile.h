#pragma once
// A profile file of sections and keys: "[Section]" lines, each followed by "Key=Value" lines.
// Section and key names compare without regard to case; of two equal names the first counts.
// A value is everything after the first "=" up to the line end, kept whole and unchanged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
public:
    // Reads any bytes: lines that are neither a section nor a key of one are skipped.
    static IniFile parse(std::string_view bytes);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Sets the key's value, adding the section and the key when missing. A value is one line:
    // line-end characters in it become spaces.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // The file's bytes: every section and key in order, CR LF after every line.
    std::string text() const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* findSection(std::string_view name) const;
    std::vector<Section> m_sections;
};

// The leading integer of a value as profile readers take it: blanks, a sign, then digits; 0 when
// there is no number. Numbers beyond the int range are held at its ends.
int profileInteger(std::string_view value);
