/*
 * Builds the steps the wizards share on a WizardDocument. InsertHeaderTemplate moves the caret to
 * the "</HEAD>" line, or past any selection, and inserts a library there; EnsureHelper does that
 * only when the signature text is absent. PatchBodyEvents replaces the first BODY tag with its
 * patched form as a new step.
 */
#include "scripting/WizardSteps.h"

#include "markup/DocumentQueries.h"

namespace scripting {

void InsertHeaderTemplate(WizardDocument& document, std::string_view library, bool newStep) {
    if (const auto head = markup::CaretToLineOf(document.text(), "</HEAD>", true))
        document.select(*head, 0);
    else if (document.selLength() != 0)
        // Inserting replaces a selection: keep what is selected and write after it.
        document.select(document.selStart() + document.selLength(), 0);
    // The caret has already moved, so an empty library still changes where the caret stands.
    if (!library.empty())
        document.insert(library, "", PieceKind::Insert, newStep);
}

void EnsureHelper(WizardDocument& document, std::string_view signature, std::string_view library,
                  bool newStep) {
    if (!markup::DocumentContains(document.text(), signature))
        InsertHeaderTemplate(document, library, newStep);
}

bool PatchBodyEvents(WizardDocument& document, const BodyEvents& events) {
    const std::string text = document.text();
    if (!markup::DocumentContains(text, "<BODY"))
        return false;
    // The range indexes this copy of the text, which still matches the document when select and
    // insert use it below, because nothing is written before them.
    const auto range = markup::SelectBetween(text, "<BODY", ">", true);
    // A ">" after the next "<" ends another tag, not this one.
    const std::string_view tag =
        range ? std::string_view(text).substr(static_cast<std::size_t>(range->start),
                                              static_cast<std::size_t>(range->length))
              : std::string_view();
    if (!range || tag.find('<', 1) != std::string_view::npos) {
        document.reportUnterminatedBody();
        return false;
    }
    document.select(range->start, range->length);
    // Replace overwrites the selected tag, and true makes it a step of its own.
    document.insert(PatchBodyTag(tag, events), "", PieceKind::Replace, true);
    return true;
}

} // namespace scripting
