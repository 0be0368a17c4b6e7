#pragma once
// Before a form field or a form image is written: makes sure the caret of the active document
// stands inside a FORM element, writing a FORM start tag first when it does not.

class LauncherHost;
class TMDIChild;

struct EnclosingForm {
    // False: the user cancelled the form dialog and nothing was written.
    bool ready = false;
    // A FORM start tag was written; "</FORM>" is owed after the field.
    bool closingOwed = false;
};

// Either way an undo step is opened that the field's pieces continue (InsertMarkup with no new
// record), so that one undo removes the form start tag, the field and the owed end tag together.
EnclosingForm EnsureEnclosingForm(LauncherHost& host, TMDIChild& child);
