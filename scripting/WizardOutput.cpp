/*
 * Turns the filled-in wizard pages into HTML and script text, written through the WizardDocument
 * interface. A caller is expected to check RefusalOf first, then load the .scr files that
 * LibrariesFor names through ReadLibraries, then pass the result to WriteWizard. WriteWizard picks
 * one writer by input.wizard. Most writers insert form or link markup at the caret, add a
 * library's text with InsertHeaderTemplate or EnsureHelper, and use PatchBodyEvents to add start
 * and stop calls to the BODY tag. Each insert either opens an undo step or joins the current one,
 * so how the steps are grouped is set here.
 */
#include "scripting/WizardOutput.h"

#include "markup/DocumentQueries.h"
#include "scripting/ScriptText.h"
#include "scripting/WizardSteps.h"

namespace scripting {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr std::string_view kGradationSignature = "degrade(texte, taille, police, RGB)";
constexpr std::string_view kFlashSignature = "fade(texte, taille, police, RGB)";
constexpr std::string_view kNoteSignature =
    "afficheNote(message, couleurFond, fond, couleurTexte, typePolice, tailleCaracteres)";

std::string str(int n) {
    return std::to_string(n);
}

// A name that is missing from the map gives a shared empty string, so a reference can still be
// returned. The writer then inserts empty library text, which is why ReadLibraries must supply
// every name LibrariesFor lists.
const std::string& library(const Libraries& libraries, std::string_view name) {
    static const std::string none;
    const auto found = libraries.find(name);
    return found == libraries.end() ? none : found->second;
}

// Inserts the lines one after another, the first opening a new step.
void insertLines(WizardDocument& document, const std::vector<std::string>& lines) {
    // All lines form one undo step; an empty vector inserts nothing and opens no step.
    bool first = true;
    for (const std::string& line : lines) {
        document.insert(line, "", PieceKind::Insert, first);
        first = false;
    }
}

// The behaviour's position (0 to 2) is offset by 1, or by 4 in the status bar, giving 1 to 6. For
// example, DragLetters in the status bar gives 1 + 4 = 5, so the library is "ban5.scr".
int bannerVariant(const BannerFields& f) {
    return static_cast<int>(f.behaviour) + (f.statusBar ? 4 : 1);
}

std::string bannerLibrary(const BannerFields& f) {
    return "ban" + str(bannerVariant(f)) + ".scr";
}

// The style's position counts from 1 in the name: date style 0 gives "date1.scr" and time style 2
// gives "temps3.scr".
std::string timeLibrary(const TimeDateFields& f) {
    return (f.date ? "date" : "temps") + str(f.style + 1) + ".scr";
}

void writeBanner(WizardDocument& document, const BannerFields& f, const Libraries& libraries) {
    const std::string n = str(bannerVariant(f));
    // Only the variants outside the status bar get a form; its field name carries the same number
    // n that the script's names use.
    if (!f.statusBar)
        insertLines(document, {"<FORM NAME=\"formBan" + n + "\">" + kCrLf,
                               "<INPUT TYPE=\"text\" NAME=\"Fbanniere" + n + "\" SIZE=\"" +
                                   str(f.width) + "\"><BR>" + kCrLf,
                               std::string("</FORM>") + kCrLf});
    InsertHeaderTemplate(document, library(libraries, bannerLibrary(f)), true);
    const std::string start = "msgBan" + n + "='" + EscapeForScriptString(f.text) + "'; banniere" +
                              n + "(" + str(f.delay) + ");";
    // The start call and the clearTimeout stop call are each passed twice, once as a plain
    // statement and once as an onLoad or onUnload attribute.
    PatchBodyEvents(document, {start, " onLoad=\"" + start + "\"", "clearTimeout(ban" + n + ");",
                               " onUnload=\"clearTimeout(ban" + n + ")\""});
}

void writeTimeDate(WizardDocument& document, const TimeDateFields& f, const Libraries& libraries) {
    const std::size_t length = f.styleText.size();
    std::string input;
    // The length of the style text picks the field's SIZE. A date shorter than 9 characters gets
    // 10, otherwise 18; a time shorter than 8 gets 9, otherwise 12. For example, "12:30:45" has 8
    // characters, so the time field gets 12.
    if (f.date)
        input = length < 9
                    ? std::string("<INPUT TYPE=\"text\" NAME=\"date\" SIZE=\"10\"><BR>") + kCrLf
                    : "<INPUT TYPE=\"text\" NAME=\"date\" SIZE=\"18\"><BR>";
    else
        input = length < 8
                    ? std::string("<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"9\"><BR>") + kCrLf
                    : "<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"12\"><BR>";
    insertLines(document,
                {std::string("<FORM NAME=\"") + (f.date ? "Temps2" : "Temps1") + "\">" + kCrLf,
                 input, std::string("</FORM>") + kCrLf});
    InsertHeaderTemplate(document, library(libraries, timeLibrary(f)), true);
    const std::string start = f.date ? "debuteDate(10000)" : "debuteTemps(1000)";
    PatchBodyEvents(document, {start + ";", " onLoad=\"" + start + "\"", "clearTimeout(dd);",
                               " onUnload=\"clearTimeout(dd)\""});
}

void writeUrlList(WizardDocument& document, const UrlListFields& f) {
    // With no items the call writes nothing and returns no refusal.
    if (f.items.empty())
        return;
    // FirstFreeName picks the SELECT's name from the current text, so that it does not clash with
    // an earlier list; the OK button's script then refers to that name.
    const std::string name = FirstFreeName(document.text(), "liste");
    const std::string chosen = "form." + name + ".options[form." + name + ".selectedIndex].value";
    const std::string go = f.target.empty()
                               ? "location = " + chosen
                               : "parent.frames['" + f.target + "'].location = " + chosen;
    std::vector<std::string> lines{std::string("<FORM>") + kCrLf};
    // The drop-down starts with a title option whose value is empty. OK navigates only when the
    // index is not 0; otherwise it calls alert with f.alert exactly as given.
    if (!f.listBox) {
        lines.push_back("<SELECT NAME=\"" + name + "\" SIZE=1>" + kCrLf);
        lines.push_back("  <OPTION SELECTED VALUE=\"\">" + f.title + kCrLf);
        for (const LinkItem& item : f.items)
            lines.push_back("  <OPTION VALUE=\"" + item.target + "\">" + item.text + kCrLf);
        lines.push_back(std::string("</SELECT>") + kCrLf);
        lines.push_back("<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"if (form." + name +
                        ".selectedIndex != 0) " + go + "; else alert(" + f.alert + ")\">" + kCrLf);
    } else {
        // The list box has no title option, shows f.shown rows and preselects the first item, so
        // OK navigates without any check.
        lines.push_back("<SELECT NAME=\"" + name + "\" SIZE=" + str(f.shown) + ">" + kCrLf);
        bool first = true;
        for (const LinkItem& item : f.items) {
            lines.push_back("  <OPTION VALUE=\"" + item.target + "\"" + (first ? " SELECTED" : "") +
                            ">" + item.text + kCrLf);
            first = false;
        }
        lines.push_back(std::string("</SELECT>") + kCrLf);
        lines.push_back(std::string("<BR><BR>") + kCrLf);
        lines.push_back("<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"" + go + ";\">" + kCrLf);
    }
    lines.push_back(std::string("</FORM>") + kCrLf);
    insertLines(document, lines);
}

std::vector<std::string> scriptBlock(const std::string& call) {
    return {std::string("<SCRIPT LANGUAGE=\"JavaScript\">") + kCrLf,
            std::string("<!-- begin script") + kCrLf, call + kCrLf,
            std::string("//  End script -->") + kCrLf, std::string("</SCRIPT>") + kCrLf};
}

// A script block at the caret, then its library once per page, in a step of its own.
void writeScriptWithLibrary(WizardDocument& document, const std::string& call,
                            std::string_view signature, const std::string& libraryText) {
    insertLines(document, scriptBlock(call));
    // The library is added only once per page: if its function signature is already in the text,
    // only the script block is inserted.
    if (markup::DocumentContains(document.text(), signature))
        return;
    // This empty insert only opens a new undo step. The header template, passed false, then joins
    // that step instead of joining the script block's step.
    document.insert("", "", PieceKind::Insert, true);
    InsertHeaderTemplate(document, libraryText, false);
}

void writeGradation(WizardDocument& document, const TextGradationFields& f,
                    const Libraries& libraries) {
    // The colour is passed as its position in the enum (Red 0, Green 1, Blue 2). For example,
    // "Hi", size 3, Arial and Blue give degrade('Hi',3,'Arial',2).
    writeScriptWithLibrary(document,
                           "degrade('" + EscapeForScriptString(f.text) + "'," + str(f.size) + ",'" +
                               EscapeForScriptString(f.font) + "'," +
                               str(static_cast<int>(f.colour)) + ")",
                           kGradationSignature, library(libraries, "degrade.scr"));
}

void writeSelectImages(WizardDocument& document, const SelectImagesFields& f,
                       const Libraries& libraries) {
    // One free number suffixes both the image and the list, so several of these forms can sit on
    // one page.
    const std::string k = str(FirstFreeNumber(document.text(), "listeimg"));
    const std::string list = "form.listeImg" + k;
    // front() needs at least one item; RefusalOf returns nonzero for an empty list.
    std::vector<std::string> lines{
        std::string("<FORM>") + kCrLf,
        "<IMG NAME=\"imgDepart" + k + "\" SRC=\"" + f.items.front().target +
            "\" BORDER=0 WIDTH=" + str(f.width) + " HEIGHT=" + str(f.height) + ">" + kCrLf,
        "<SELECT NAME=\"listeImg" + k + "\" SIZE=" + (f.asList ? "3" : "1") +
            " onChange =\"if (VersionNavigateur(3.0,4.0)) imgDepart" + k + ".src=" + list +
            ".options[" + list + ".selectedIndex].value;\">" + kCrLf};
    for (const LinkItem& item : f.items)
        lines.push_back("  <OPTION VALUE=\"" + item.target + "\">" + item.text + kCrLf);
    lines.push_back(std::string("</SELECT>") + kCrLf);
    lines.push_back(std::string("</FORM>") + kCrLf);
    insertLines(document, lines);
    EnsureHelper(document, kVersionSignature, library(libraries, kVersionTemplate), true);
}

void writeAlternativeImages(WizardDocument& document, const AlternativeImagesFields& f,
                            const Libraries& libraries) {
    const std::string name = FirstFreeName(document.text(), "img");
    const std::string over = EscapeForScriptString(f.overImage);
    const std::string out = EscapeForScriptString(f.outImage);
    // The tag loses its last character so that the handlers can be appended inside it. The empty
    // check keeps size() - 1 from wrapping around.
    const std::string tag = f.linkTag.substr(0, f.linkTag.empty() ? 0 : f.linkTag.size() - 1);
    document.insert(tag + " onMouseOver=\"if (VersionNavigateur(3.0,4.0))  " + name + ".src='" +
                        over + "' \" onMouseOut=\"" + name + ".src='" + out + "' \"",
                    "", PieceKind::Insert, true);
    document.insert((f.target.empty() ? std::string(">") : " TARGET=\"" + f.target + "\">") + kCrLf,
                    "", PieceKind::Insert, true);
    // The third piece joins the second piece's step. Its onLoad handler loads the over image into
    // a temporary Image once the out image is shown.
    document.insert("<IMG NAME=\"" + name + "\" WIDTH=" + str(f.width) +
                        " HEIGHT=" + str(f.height) + " BORDER=0 SRC=\"" + f.outImage +
                        "\" onLoad=\"tempImg=new Image(0,0); tempImg.src='" + over + "'\"></A>" +
                        kCrLf,
                    "", PieceKind::Insert, false);
    EnsureHelper(document, kVersionSignature, library(libraries, kVersionTemplate), true);
}

void writeExplanation(WizardDocument& document, const ExplanationFields& f,
                      const Libraries& libraries) {
    const std::string opening =
        "<A HREF=\"" + f.link + "\" onMouseOver=\"afficheNote('" +
        LinesToBlanks(EscapeForScriptString(f.message)) + "','" + f.backgroundColour + "','" +
        EscapeForScriptString(f.backgroundImage) + "','" + f.textColour + "','" +
        EscapeForScriptString(f.font) + "'," + str(f.size) + ")\" onClick=\"fermerNote()\">";
    // With no selection, f.linkText goes inside the link. With a selection, the link wraps the
    // selected text.
    if (document.selLength() == 0) {
        document.insert(opening + f.linkText + "</A>", "", PieceKind::Insert, true);
    } else {
        // After the wrap, the selection still covers the wrapped text. The caret moves past the
        // four characters of "</A>": a selection at 100 of length 5 puts the caret at 109.
        document.insert(opening, "</A>", PieceKind::Wrap, true);
        // The library goes after the link, not in place of the text it now wraps.
        document.select(document.selStart() + document.selLength() + 4, 0);
    }
    EnsureHelper(document, kNoteSignature, library(libraries, "fenetre.scr"), true);
}

void writeNewsBox(WizardDocument& document, const NewsBoxFields& f, const Libraries& libraries) {
    insertLines(document, {std::string("<FORM NAME=\"formnouv\">") + kCrLf,
                           "<TEXTAREA NAME=\"multi1\" WRAP=PHYSICAL COLS=\"" + str(f.columns) +
                               "\" ROWS=\"" + str(f.rows) + "\"></TEXTAREA>" + kCrLf,
                           std::string("</FORM>") + kCrLf});
    InsertHeaderTemplate(document, library(libraries, "nouvelle.scr"), true);
    // The messages are escaped and then passed through LinesToBlanks, so the script string stays
    // on one line.
    const std::string start =
        "MsgN='" + LinesToBlanks(EscapeForScriptString(f.messages)) + "'; TexteMultiligne(100);";
    PatchBodyEvents(document, {start, " onLoad=\"" + start + "\"", "clearTimeout(Fin2);",
                               " onUnload=\"clearTimeout(Fin2)\""});
}

// '«a»','«b»',... of the chosen half of every item.
std::string quotedList(const std::vector<LinkItem>& items, bool images) {
    std::string out;
    // With items {a.gif, x.html} and {b.gif, y.html}, images gives 'a.gif','b.gif' and otherwise
    // 'x.html','y.html'.
    for (const LinkItem& item : items) {
        if (!out.empty())
            out += ",";
        out += "'" + EscapeForScriptString(images ? item.target : item.text) + "'";
    }
    return out;
}

void writeRotatingImages(WizardDocument& document, const RotatingImagesFields& f,
                         const Libraries& libraries) {
    // The link starts on the first item's URL and image. RefusalOf requires at least two items.
    document.insert("<A HREF=\"" + f.items.front().text + "\" onClick=\"liens=new CreerArray(" +
                        quotedList(f.items, false) +
                        "); location=liens[pub]; return false\"><IMG NAME=\"pubImg\" SRC=\"" +
                        f.items.front().target + "\" WIDTH=\"" + str(f.width) + "\" HEIGHT=\"" +
                        str(f.height) + "\" BORDER=\"0\"></A>" + kCrLf,
                    "", PieceKind::Insert, true);
    InsertHeaderTemplate(document, library(libraries, "pub.scr"), true);
    // The delay is given in seconds and the script receives milliseconds: 10 becomes 10000.
    const std::string start = "if (VersionNavigateur(3.0,4.0)) {pubs=new CreerArray(" +
                              quotedList(f.items, true) + "); AfficherPub(pubs," +
                              str(f.delay * 1000) + ");}";
    // The version helper is ensured only when PatchBodyEvents returns true.
    if (PatchBodyEvents(document, {start, " onLoad=\"" + start + "\"", "clearTimeout(pubT);",
                                   " onUnload=\"clearTimeout(pubT)\""}))
        EnsureHelper(document, kVersionSignature, library(libraries, kVersionTemplate), true);
}

// The colour's bytes from the highest down: blue, green, red.
std::string components(std::uint32_t colour) {
    // For example, 0x0080FF gives "0,128,255".
    return str(static_cast<int>((colour >> 16) & 0xFF)) + "," +
           str(static_cast<int>((colour >> 8) & 0xFF)) + "," + str(static_cast<int>(colour & 0xFF));
}

void writeScreenFlash(WizardDocument& document, const ScreenFlashFields& f,
                      const Libraries& libraries) {
    // With the defaults (start 0, end 0xFFFFFF, 64 gradations) the call is
    // fade(0,0,0,255,255,255,64);.
    writeScriptWithLibrary(document,
                           "fade(" + components(f.start) + "," + components(f.end) + "," +
                               str(f.gradations) + ");",
                           kFlashSignature, library(libraries, "flash.scr"));
}

} // namespace

// Returns a nonzero text number when the page's input cannot be written, and 0 otherwise. Wizards
// without a case are never refused here.
int RefusalOf(const WizardInput& input) {
    switch (input.wizard) {
    case Wizard::SelectImages:
        return input.selectImages.items.empty() ? 89 : 0;
    case Wizard::AlternativeImages: {
        const AlternativeImagesFields& f = input.alternativeImages;
        return f.linkTag.empty() || f.outImage.empty() || f.overImage.empty() ? 88 : 0;
    }
    case Wizard::ExplanationWindow:
        return input.explanation.link.empty() ? 92 : 0;
    case Wizard::RotatingImages:
        return input.rotatingImages.items.size() < 2 ? 98 : 0;
    default:
        return 0;
    }
}

// Lists the library names that the chosen writer looks up, in the order ReadLibraries loads them;
// the URL list needs none.
std::vector<std::string> LibrariesFor(const WizardInput& input) {
    switch (input.wizard) {
    case Wizard::Banner:
        return {bannerLibrary(input.banner)};
    case Wizard::TimeDate:
        return {timeLibrary(input.timeDate)};
    case Wizard::UrlList:
        return {};
    case Wizard::TextGradation:
        return {"degrade.scr"};
    case Wizard::SelectImages:
    case Wizard::AlternativeImages:
        return {std::string(kVersionTemplate)};
    case Wizard::ExplanationWindow:
        return {"fenetre.scr"};
    case Wizard::NewsBox:
        return {"nouvelle.scr"};
    case Wizard::RotatingImages:
        return {"pub.scr", std::string(kVersionTemplate)};
    case Wizard::ScreenFlash:
        return {"flash.scr"};
    }
    return {};
}

// Each name is read through the reader, converted by TemplateText and stored under that name.
std::optional<Libraries> ReadLibraries(const WizardInput& input, const LibraryReader& reader,
                                       std::string& missing) {
    Libraries libraries;
    for (const std::string& name : LibrariesFor(input)) {
        const std::optional<std::string> bytes = reader(name);
        // The first unreadable name is written to missing, and the libraries already read are
        // dropped.
        if (!bytes) {
            missing = name;
            return std::nullopt;
        }
        libraries.emplace(name, TemplateText(*bytes));
    }
    return libraries;
}

// Dispatches on input.wizard to the matching writer. Only that wizard's fields are read; the other
// pages' fields are ignored.
void WriteWizard(WizardDocument& document, const WizardInput& input, const Libraries& libraries) {
    switch (input.wizard) {
    case Wizard::Banner:
        return writeBanner(document, input.banner, libraries);
    case Wizard::TimeDate:
        return writeTimeDate(document, input.timeDate, libraries);
    case Wizard::UrlList:
        return writeUrlList(document, input.urlList);
    case Wizard::TextGradation:
        return writeGradation(document, input.gradation, libraries);
    case Wizard::SelectImages:
        return writeSelectImages(document, input.selectImages, libraries);
    case Wizard::AlternativeImages:
        return writeAlternativeImages(document, input.alternativeImages, libraries);
    case Wizard::ExplanationWindow:
        return writeExplanation(document, input.explanation, libraries);
    case Wizard::NewsBox:
        return writeNewsBox(document, input.newsBox, libraries);
    case Wizard::RotatingImages:
        return writeRotatingImages(document, input.rotatingImages, libraries);
    case Wizard::ScreenFlash:
        return writeScreenFlash(document, input.screenFlash, libraries);
    }
}

} // namespace scripting
