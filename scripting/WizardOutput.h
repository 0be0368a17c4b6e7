#pragma once
// What each JavaScript wizard writes into the page: the visible part at the caret, its script
// library in the header and, for the animated effects, start and stop calls in the BODY tag.

#include "scripting/WizardDocument.h"
#include "scripting/WizardFields.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace scripting {

// The library files, by file name, as TemplateText made them.
using Libraries = std::map<std::string, std::string, std::less<>>;

// The StringTable number of the message that refuses the input, or 0 when it can be written.
int RefusalOf(const WizardInput& input);

// The names of the library files the wizard may insert, all read before anything is written.
std::vector<std::string> LibrariesFor(const WizardInput& input);

// Reads every library the wizard may need with reader, before anything is written, so that one
// that cannot be read leaves the page as it was. Nothing when one cannot be read; its name is
// then in missing.
using LibraryReader = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<Libraries> ReadLibraries(const WizardInput& input, const LibraryReader& reader,
                                       std::string& missing);

// Writes the wizard's output into the document. libraries holds every file LibrariesFor names.
void WriteWizard(WizardDocument& document, const WizardInput& input, const Libraries& libraries);

} // namespace scripting
