#pragma once
// The steps every JavaScript wizard is made of: a script library put into the page's header
// (once per page when it has a signature text), and start and stop calls added to the BODY tag.

#include "scripting/ScriptText.h"
#include "scripting/WizardDocument.h"

#include <string>
#include <string_view>

namespace scripting {

// The signature and the file of the browser-version helper that several wizards call.
inline constexpr std::string_view kVersionSignature = "VersionNavigateur(Netscape, Explorer)";
inline constexpr std::string_view kVersionTemplate = "version.scr";

// Puts the caret at the start of the "</HEAD>" line's tag and inserts the library text there as
// one piece; without a "</HEAD>" the library goes where the caret stands, after what the wizard
// wrote. An empty library inserts nothing.
void InsertHeaderTemplate(WizardDocument& document, std::string_view library, bool newStep);

// InsertHeaderTemplate unless the page already holds the signature text (in any letter case),
// so that a page gets each library once.
void EnsureHelper(WizardDocument& document, std::string_view signature, std::string_view library,
                  bool newStep);

// Adds the events to the first BODY tag as a new step. A page without "<BODY" is left alone; a
// BODY tag without its ">" (before the next tag starts) is reported and left alone. Returns whether
// the tag was replaced.
bool PatchBodyEvents(WizardDocument& document, const BodyEvents& events);

} // namespace scripting
