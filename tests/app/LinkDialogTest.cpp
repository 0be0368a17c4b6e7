// The link dialogs through the main window: the selection wrapped in a link to another page, an
// e-mail address or a destination of the page, and the destinations they add.

#include "app/TabStrip.h"
#include "dialogs/DestinationList.h"
#include "dialogs/LinePreview.h"
#include "dialogs/TLienIntFrm.h"
#include "dialogs/TargetGroup.h"
#include "dialogs/TlienFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class LinkDialogTest : public WindowTest {
protected:
    // Selects the first occurrence of words in the editor's text, so the words must appear there.
    // For example, "click here" in "Please click here now." gives start 7 and length 10.
    static void select(DocumentEditor& memo, const std::string& words) {
        memo.SetSelStart(static_cast<int>(memo.Text().find(words)));
        memo.SetSelLength(static_cast<int>(words.size()));
    }
    // dynamic_cast on a reference throws std::bad_cast when the open dialog is of another type, so
    // an unexpected dialog fails the test instead of being driven as a link form.
    static TlienFrm& external(QDialog& dialog) { return dynamic_cast<TlienFrm&>(dialog); }
    static TLienIntFrm& internal(QDialog& dialog) { return dynamic_cast<TLienIntFrm&>(dialog); }
    // Row texts are collected top to bottom, so comparing with a QStringList checks the order of
    // the destinations as well as their names.
    static QStringList listed(QListWidget* list) {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    // Holds the handlers queued with then(). Each handler receives the open modal dialog and
    // returns modal::Ok or modal::Cancel.
    ModalScript dialogs;
};

} // namespace

TEST_F(LinkDialogTest, ExternalLinkWrapsTheSelectedWords) {
    // The target page exists on disk, so accepting asks no question. The refusal test shows that a
    // missing target brings one.
    write("page2.htm", "<P>two</P>");
    DocumentEditor& memo = open("Please click here now.");
    select(memo, "click here");
    dialogs.then([](QDialog& dialog) {
        TlienFrm& form = external(dialog);
        form.linkBox()->setEditText("page2.htm");
        // For a link to a page the line preview is shown; the e-mail test checks that it is
        // hidden.
        EXPECT_TRUE(form.preview()->isVisibleTo(&form));
        form.accept();
        // A refused accept leaves the result at 0, as the refusal tests show. Accepted here means
        // accepting raised no message.
        EXPECT_EQ(form.result(), QDialog::Accepted);
        return modal::Ok;
    });
    // The command runs the dialog modally and returns after the queued handler, so the checks
    // below see the finished edit.
    m_window->runCommand(cmd::ExternalLink);
    // The words at 7..17 are wrapped: the opening tag goes before them and </A> after them. The
    // selection still covers just the words.
    EXPECT_EQ(memo.Text(), "Please <A HREF=\"page2.htm\">click here</A> now.");
    EXPECT_EQ(memo.SelText(), "click here");
    // One Undo restores the whole original text, so the wrap is a single undo step.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "Please click here now.");
}

TEST_F(LinkDialogTest, DestinationTargetAndScriptNameOfAnExternalLink) {
    // The anchors mix an upper-case quoted NAME, a lower-case one with spaces around '=', and an
    // unquoted NAME=x. Only the two quoted names are expected in the list.
    write("page2.htm", "<A NAME=\"top\"></A>\r\n<a  name = \"end\">x</a>\r\n<A NAME=x>");
    DocumentEditor& memo = open("go");
    select(memo, "go");
    dialogs.then([](QDialog& dialog) {
        TlienFrm& form = external(dialog);
        form.linkBox()->setEditText("page2.htm");
        EXPECT_EQ(listed(form.destinationList()), (QStringList{"top", "end"}));
        form.clickDestination(1);
        // The chosen row reads as -1 after clicking the same row twice, so the next click starts
        // from no choice.
        form.clickDestination(1); // a second click drops the choice
        EXPECT_EQ(form.chosenDestination(), -1);
        form.clickDestination(0);
        // Target group item 4 fills the target box with "_top". The box is then overwritten by
        // hand, showing that the text typed last is what counts.
        form.targetGroup()->item(4)->click();
        EXPECT_EQ(form.targetBox()->text(), "_top");
        form.targetBox()->setText("my frame");
        form.scriptNameBox()->setText("menu 1");
        form.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::ExternalLink);
    // Spaces typed in the target and script name are gone in the tag ("my frame" becomes myframe,
    // "menu 1" becomes menu1). The chosen destination follows the file after '#', and the
    // attributes come in HREF, NAME, TARGET order.
    EXPECT_EQ(memo.Text(), "<A HREF=\"page2.htm#top\" NAME=\"menu1\" TARGET=\"myframe\">go</A>");
}

TEST_F(LinkDialogTest, EmailLinkCarriesItsSubject) {
    DocumentEditor& memo = open("write");
    select(memo, "write");
    dialogs.then([](QDialog& dialog) {
        TlienFrm& form = external(dialog);
        form.typeButton(dialogs::LinkType::Email)->click();
        // Switching to e-mail presets the link box to that text id and relabels the preview, and
        // hides the page preview.
        EXPECT_EQ(form.linkBox()->currentText(), tx(7958));
        EXPECT_TRUE(form.subjectBox()->isVisibleTo(&form));
        EXPECT_EQ(form.previewLabel()->text(), tx(7959));
        EXPECT_FALSE(form.preview()->isVisibleTo(&form));
        form.linkBox()->setEditText("mailto:me@site.org");
        form.subjectBox()->setText("Hello you");
        form.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::ExternalLink);
    // Unlike the name and target, the subject keeps its space. It is appended to the address after
    // "?subject=".
    EXPECT_EQ(memo.Text(), "<A HREF=\"mailto:me@site.org?subject=Hello you\">write</A>");
}

TEST_F(LinkDialogTest, ExternalLinkRefusals) {
    for (int id : {cmd::ExternalLink, cmd::InternalLink, cmd::ExistingDestination})
        m_window->runCommand(id); // without a document: no dialog
    DocumentEditor& memo = open("x");
    select(memo, "x");
    MessageScript messages;
    // The answers are used in order: Ok for the empty-link message, then No and Yes for the
    // missing-file question asked on each of the two later accepts.
    messages.answer(msg::Answer::Ok).answer(msg::Answer::No).answer(msg::Answer::Yes);
    dialogs.then([](QDialog& dialog) {
        TlienFrm& form = external(dialog);
        form.accept(); // no link text
        EXPECT_EQ(form.result(), 0) << "still open";
        form.linkBox()->setEditText("missing.htm");
        form.accept(); // No: stays
        EXPECT_EQ(form.result(), 0) << "still open";
        form.accept(); // Yes: links to it anyway
        return modal::Ok;
    });
    m_window->runCommand(cmd::ExternalLink);
    // The same missing-file text appears twice because the question is asked again on every
    // accept.
    EXPECT_EQ(messages.texts(), (QStringList{tx(30), tx(75), tx(75)}));
    EXPECT_EQ(memo.Text(), "<A HREF=\"missing.htm\">x</A>");
}

TEST_F(LinkDialogTest, NewDestinationIsWrittenIntoTheTargetPageOnOk) {
    // The file mixes a bare "\n" with "\r\n"; the saved file keeps both, so only the chosen line
    // is rewritten.
    const QString target = write("page2.htm", "<A NAME=\"top\"></A>\nChapter\r\nend");
    DocumentEditor& memo = open("see");
    select(memo, "see");
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    dialogs.then([this](QDialog& dialog) {
        TlienFrm& form = external(dialog);
        form.linkBox()->setEditText("page2.htm");
        // Line index 1 is "Chapter", the line the new anchor will wrap.
        form.preview()->clickLine(1);
        // Builds a handler that types text into the name prompt's line edit and confirms it.
        auto name = [](const QString& text) {
            return [text](QDialog& input) {
                input.findChild<QLineEdit*>()->setText(text);
                return modal::Ok;
            };
        };
        // These are queued behind the running handler, so they answer the two name prompts opened
        // while the link dialog is still up: "TOP" first, then "chap".
        dialogs.then(name("TOP")).then(name("chap"));
        // "TOP" matches the existing "top" despite the case. It brings the one message, answered
        // Ok, and adds nothing.
        form.newDestinationInTarget(); // refused: the name exists
        form.newDestinationInTarget();
        // The new name is listed after the existing one, and the preview line already shows the
        // wrapped text.
        EXPECT_EQ(listed(form.destinationList()), (QStringList{"top", "chap"}));
        EXPECT_EQ(form.preview()->lines()[1].text, "<A NAME=\"chap\">Chapter</A>");
        form.clickDestination(1);
        form.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::ExternalLink);
    EXPECT_EQ(messages.texts(), QStringList{tx(100)});
    // After OK the file holds the wrapped line with its original "\n" and "\r\n" ends.
    EXPECT_EQ(read(target), "<A NAME=\"top\"></A>\n<A NAME=\"chap\">Chapter</A>\r\nend");
    EXPECT_EQ(memo.Text(), "<A HREF=\"page2.htm#chap\">see</A>");
}

TEST_F(LinkDialogTest, NewDestinationInAnOpenPageGoesIntoItsWindow) {
    // The bytes on disk are kept to show afterwards that the file itself is not written.
    const QByteArray onDisk = "Chapter\r\nend";
    const QString target = write("page2.htm", onDisk);
    m_window->docs().OpenDocumentFile(target);
    TMDIChild* targetWindow = m_window->ActiveDocument();
    DocumentEditor& targetMemo = *targetWindow->memo();
    targetMemo.SetSelStart(0);
    // The unsaved insertion makes the editor differ from the disk. The preview's first line
    // "Intro" proves that the dialog reads the open window.
    targetMemo.ReplaceSelection("Intro\r\n"); // unsaved: the window is the page now
    // Start 7 is just past "Intro\r\n" (5 + 2 characters).
    targetMemo.SetSelStart(7);
    targetMemo.SetSelLength(3); // "Cha"
    DocumentEditor& memo = open("see");
    select(memo, "see");
    dialogs.then([this](QDialog& dialog) {
        TlienFrm& form = external(dialog);
        form.linkBox()->setEditText("page2.htm");
        EXPECT_EQ(form.preview()->lines()[0].text, "Intro");
        form.preview()->clickLine(1);
        dialogs.then([](QDialog& input) {
            input.findChild<QLineEdit*>()->setText("chap");
            return modal::Ok;
        });
        form.newDestinationInTarget();
        // The page had no anchors, so row 0 is the new "chap".
        form.clickDestination(0);
        form.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::ExternalLink);
    EXPECT_EQ(read(target), onDisk);
    EXPECT_EQ(targetMemo.Text(), "Intro\r\n<A NAME=\"chap\">Chapter</A>\r\nend");
    // The anchor goes into the open window's editor, which becomes modified.
    EXPECT_TRUE(targetMemo.Modified());
    // The selection moved with its text: the 15 characters of the opening tag put it at 22, still
    // on "Cha".
    EXPECT_EQ(targetMemo.SelText(), "Cha");
    EXPECT_EQ(memo.Text(), "<A HREF=\"page2.htm#chap\">see</A>");

    // One capital per character of the 15-character opening tag <A NAME="chap">.
    const std::string tags = "TTTTTTTTTTTTTTT";
    m_window->parts().tabStrip->setCurrentIndex(0);
    ASSERT_EQ(m_window->ActiveDocument(), targetWindow);
    // "Intro\r\n" gives 7 lower-case marks, then the tag's 15 capitals, "Chapter" 7 lower-case,
    // "</A>" 4 capitals and "\r\nend" 5 lower-case.
    EXPECT_EQ(classes(), "ttttttt" + tags + "tttttttTTTTttttt");
    // One Undo in the target window removes the inserted anchor.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(targetMemo.Text(), "Intro\r\nChapter\r\nend");
}

TEST_F(LinkDialogTest, ExistingDestinationsPageWithoutAnySaysSoAtOnce) {
    DocumentEditor& memo = open("<P>no destinations</P>");
    MessageScript messages;
    // One Ok is for the notice shown before the dialog, the other for the refused accept.
    messages.answer(msg::Answer::Ok).answer(msg::Answer::Ok);
    dialogs.then([&messages](QDialog& dialog) {
        // When the handler runs, only the notice has appeared, and the dialog opens on its second
        // page.
        EXPECT_EQ(messages.texts(), QStringList{tx(94)});
        EXPECT_EQ(internal(dialog).pages()->currentIndex(), 1);
        internal(dialog).accept(); // neither a new name nor a destination
        EXPECT_EQ(dialog.result(), 0) << "still open";
        // Cancel closes the dialog; the text must stay untouched.
        return modal::Cancel;
    });
    m_window->runCommand(cmd::ExistingDestination);
    EXPECT_EQ(messages.texts(), (QStringList{tx(94), tx(29)}));
    EXPECT_EQ(memo.Text(), "<P>no destinations</P>");
}

TEST_F(LinkDialogTest, NewInternalDestinationAboveTheSelectedWords) {
    const std::string text = "<A NAME=\"old\">Intro</A>\r\nContents\r\nSee the words here.";
    DocumentEditor& memo = open(QByteArray::fromStdString(text));
    select(memo, "words");
    MessageScript messages;
    messages.answer(msg::Answer::Ok).answer(msg::Answer::Ok);
    dialogs.then([](QDialog& dialog) {
        TLienIntFrm& form = internal(dialog);
        // With words selected, the dialog opens on the first page and keeps the preview hidden
        // until a name is typed.
        EXPECT_EQ(form.pages()->currentIndex(), 0);
        EXPECT_FALSE(form.preview()->isVisibleTo(&form));
        form.nameBox()->setText("OLD");
        EXPECT_TRUE(form.preview()->isVisibleTo(&form));
        // "OLD" matches the existing "old" regardless of case. This is the first message; the next
        // accept gives the second, because no line is chosen.
        form.accept(); // the name exists
        form.nameBox()->setText("top");
        form.accept(); // no line chosen
        // Line index 1 is "Contents", where the new anchor goes.
        form.preview()->clickLine(1);
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        return modal::Ok;
    });
    m_window->runCommand(cmd::InternalLink);
    EXPECT_EQ(messages.texts(), (QStringList{tx(100), tx(28)}));
    EXPECT_EQ(memo.Text(), "<A NAME=\"old\">Intro</A>\r\n<A NAME=\"top\">Contents</A>\r\n"
                           "See the <A HREF=\"#top\">words</A> here.");
    EXPECT_EQ(memo.SelText(), "words");
    // The link and the destination are separate undo steps, undone link first.
    m_window->runCommand(cmd::Undo); // the link, then the destination: two steps
    EXPECT_EQ(memo.Text(),
              "<A NAME=\"old\">Intro</A>\r\n<A NAME=\"top\">Contents</A>\r\nSee the words here.");
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), text);
}

TEST_F(LinkDialogTest, ExistingInternalDestinationIsLinked) {
    // The existing tag keeps its double space; only the selected words are wrapped.
    DocumentEditor& memo = open("<A  NAME=\"top\">T</A> back");
    select(memo, "back");
    dialogs.then([](QDialog& dialog) {
        TLienIntFrm& form = internal(dialog);
        EXPECT_EQ(listed(form.destinationList()), QStringList{"top"});
        form.clickDestination(0);
        form.scriptNameBox()->setText("b");
        form.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::ExistingDestination);
    // The link points to "#top" and carries the script name as NAME.
    EXPECT_EQ(memo.Text(), "<A  NAME=\"top\">T</A> <A HREF=\"#top\" NAME=\"b\">back</A>");
}
