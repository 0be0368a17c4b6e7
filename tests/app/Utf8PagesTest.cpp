// UTF-8 pages through the main window: the encoding decided on opening and shown in the status
// bar, the bytes kept on saving, typing, the clipboard, dialogs, Convert Characters and re-reading
// in the other encoding.

#include "app/BottomPanel.h"
#include "dialogs/TlienFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>

namespace {

// The UTF-8 byte order mark.
const QByteArray kMark = "\xEF\xBB\xBF";
const QByteArray kPrivet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"; // Привет
const QByteArray kZhe = "\xD0\x96";                                            // Ж

class Utf8PagesTest : public WindowTest {
protected:
    TMDIChild& open(const QString& name, const QByteArray& bytes) {
        WindowTest::open(bytes, name);
        return *m_window->ActiveDocument();
    }
    // Panel 4 of the bottom bar shows the document's encoding.
    QString encodingPanel() const { return m_window->parts().bottom->panelText(4); }
    // Types a character as a key press carrying it, wherever it lies in Unicode.
    static void typeCharacter(DocumentEditor& memo, const char* utf8) {
        // The key code is 0 and only the text carries the character, so the editor has to insert
        // by the event's text. This lets characters that have no key be typed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(&memo, &press);
    }

    // A member script, so every test in this fixture can queue answers to message boxes.
    MessageScript messages;
};

} // namespace

TEST_F(Utf8PagesTest, EachPageKeepsItsEncodingAndItsBytesThroughTypingAndSaving) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString shown;
        QByteArray saved; // after typing Ж at the end
    } cases[] = {
        {"marked.htm", kMark + "<P>" + kPrivet + "\n", "UTF-8",
         kMark + "<P>" + kPrivet + "\n" + kZhe},
        {"declared.htm", "<meta charset=\"utf-8\">caf\xE9\n", "UTF-8",
         "<meta charset=\"utf-8\">caf\xE9\n" + kZhe},
        {"guessed.htm", "<P>" + kPrivet, "UTF-8", "<P>" + kPrivet + kZhe},
        {"latin.htm", "<P>caf\xE9", "Windows-1252", "<P>caf\xE9&#1046;"},
        {"overruled.htm", "<meta charset=\"iso-8859-1\">" + kPrivet,
         "UTF-8 " + tx("status.metaOverruled"), "<meta charset=\"iso-8859-1\">" + kPrivet + kZhe},
    };
    // The cases are: a byte order mark gives UTF-8 and the mark is saved back; a utf-8 meta gives
    // UTF-8 and keeps a byte that is not valid UTF-8 as written; valid UTF-8 with neither mark nor
    // meta is guessed as UTF-8; invalid UTF-8 gives Windows-1252, where the typed Ж is saved as
    // &#1046;; an iso-8859-1 meta over valid UTF-8 is overruled and the status says so.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMDIChild& child = open(c.name, c.bytes);
        EXPECT_EQ(encodingPanel(), c.shown);
        DocumentEditor& memo = *child.memo();
        // The caret goes to the end so that the typed character is appended.
        memo.SetSelStart(memo.TextLength());
        typeCharacter(memo, "Ж");
        ASSERT_TRUE(m_window->docs().SaveDocument(child.caption(), false));
        EXPECT_EQ(read(child.caption()), c.saved);
    }
}

TEST_F(Utf8PagesTest, TheEditorShowsCharactersWhilePositionsStayBytes) {
    DocumentEditor& memo = *open("page.htm", "<P>" + kPrivet + "</P>").memo();
    // Text() returns the document's bytes, while toQt decodes them into the characters the editor
    // shows.
    EXPECT_EQ(memo.toQt(memo.Text()), QString::fromUtf8("<P>Привет</P>"));
    // The caret is at byte 3 + 12 = 15, but only 9 characters come before it. The panel's " 10"
    // follows the character count, not the byte offset.
    memo.SetSelStart(3 + kPrivet.size());
    m_window->showCaretPosition();
    EXPECT_TRUE(m_window->parts().bottom->panelText(0).contains(" 10"))
        << "the column counts characters: " << m_window->parts().bottom->panelText(0).toStdString();
    // Backspace removes the two bytes of the last character, which leaves the first 10 bytes of
    // kPrivet.
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.Text(), "<P>" + kPrivet.left(10).toStdString() + "</P>")
        << "Backspace removes the whole character";
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<P>" + kPrivet.toStdString() + "</P>");
}

TEST_F(Utf8PagesTest, ClipboardAndDialogsCrossInThePagesEncoding) {
    DocumentEditor& memo = *open("page.htm", "<P>" + kPrivet + " here</P>").memo();
    memo.SetSelStart(3);
    memo.SetSelLength(kPrivet.size());
    m_window->runCommand(cmd::Copy);
    // Copy puts decoded text on the clipboard. Pasting Ж back replaces the selection with its two
    // UTF-8 bytes.
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Привет"));
    QApplication::clipboard()->setText(QString::fromUtf8("Ж"));
    m_window->runCommand(cmd::Paste);
    EXPECT_EQ(memo.Text(), "<P>" + kZhe.toStdString() + " here</P>");

    // Writes the file that the link will name.
    write(QString::fromUtf8("страница.htm"), "<P>two</P>");
    memo.SetSelStart(3);
    memo.SetSelLength(kZhe.size());
    ModalScript dialogs;
    // The script acts on the next modal dialog: it types the Unicode name into the link box and
    // presses OK.
    dialogs.then([](QDialog& dialog) {
        TlienFrm& form = dynamic_cast<TlienFrm&>(dialog);
        form.linkBox()->setEditText(QString::fromUtf8("страница.htm"));
        return pressOk(form);
    });
    m_window->runCommand(cmd::ExternalLink);
    // The HREF holds the typed name as UTF-8 bytes, and the selected Ж becomes the link text.
    EXPECT_EQ(memo.Text(), "<P><A HREF=\"\xD1\x81\xD1\x82\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x86"
                           "\xD0\xB0.htm\">" +
                               kZhe.toStdString() + "</A> here</P>");
}

TEST_F(Utf8PagesTest, ConvertCharactersWorksByCodePointAndReturnsUtf8) {
    DocumentEditor& memo = *open("page.htm", "<P>caf\xC3\xA9 " + kZhe).memo();
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    m_window->runCommand(cmd::ConvertCharacters);
    // The two-byte é becomes &eacute; and Ж becomes the numeric &#1046;.
    EXPECT_EQ(memo.Text(), "<P>caf&eacute; &#1046;");
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    m_window->runCommand(cmd::ReturnToCharacters);
    // Return to Characters writes UTF-8 bytes again, giving exactly the opening text.
    EXPECT_EQ(memo.Text(), "<P>caf\xC3\xA9 " + kZhe.toStdString());
}

TEST_F(Utf8PagesTest, ProjectPagesConvertEachInItsOwnEncoding) {
    const QString plain = write("plain.htm", "<P>caf\xE9");
    const QString utf8 = write("utf8.htm", "<P>caf\xC3\xA9 " + kZhe);
    m_window->projects().LoadProject(write("p.proj", (plain + "\r\n" + utf8 + "\r\n-1").toUtf8()));
    m_window->docs().OpenDocumentFile(plain);
    m_window->docs().OpenDocumentFile(utf8);
    const QList<TMDIChild*> pages = m_window->documents();
    ASSERT_EQ(pages.size(), 2);
    // Chooses the expected text by comparing the page's caption with plain.htm.
    const auto textOf = [&](TMDIChild* page, const std::string& inPlain,
                            const std::string& inUtf8) {
        return page->caption() == plain ? inPlain : inUtf8;
    };
    // Whichever page is active, each page converts and returns in its own encoding.
    for (int round = 0; round < 2; ++round) {
        // Yes to the question, Yes to convert the whole project, then Ok to the count.
        messages.answer(msg::Answer::Yes).answer(msg::Answer::Yes).answer(msg::Answer::Ok);
        m_window->runCommand(cmd::ConvertCharacters);
        for (TMDIChild* page : pages)
            EXPECT_EQ(page->memo()->Text(),
                      textOf(page, "<P>caf&eacute;", "<P>caf&eacute; &#1046;"))
                << "round " << round;
        messages.answer(msg::Answer::Yes).answer(msg::Answer::Yes).answer(msg::Answer::Ok);
        m_window->runCommand(cmd::ReturnToCharacters);
        for (TMDIChild* page : pages)
            EXPECT_EQ(page->memo()->Text(),
                      textOf(page, "<P>caf\xE9", "<P>caf\xC3\xA9 " + kZhe.toStdString()))
                << "round " << round;
        // The second round runs with the other page active, so the results must not depend on
        // which page is active.
        m_window->docs().activateNextDocument();
    }
}

TEST_F(Utf8PagesTest, RereadingInTheOtherEncodingAsksBeforeGivingUpChanges) {
    TMDIChild& child = open("page.htm", "<P>" + kPrivet);
    DocumentEditor& memo = *child.memo();
    memo.SetSelStart(0);
    // Typing x marks the document modified, and that is why the reread asks first.
    QTest::keyClicks(&memo, "x");
    messages.answer(msg::Answer::No);
    m_window->runCommand(cmd::RereadInOtherEncoding);
    // After No there is exactly one question, and nothing is reread.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(encodingPanel(), "UTF-8") << "No keeps the document as it is";
    EXPECT_TRUE(memo.Modified());

    messages.answer(msg::Answer::Yes);
    // After Yes, the document is reloaded as Windows-1252 from the file's bytes. The typed x is
    // dropped, the modified flag is cleared and the undo history is emptied.
    m_window->runCommand(cmd::RereadInOtherEncoding);
    EXPECT_EQ(encodingPanel(), "Windows-1252");
    EXPECT_EQ(memo.Text(), "<P>" + kPrivet.toStdString()) << "the file's bytes, changes given up";
    EXPECT_FALSE(memo.Modified());
    EXPECT_FALSE(child.history().CanUndo());

    // The unmodified document rereads straight back to UTF-8.
    m_window->runCommand(cmd::RereadInOtherEncoding);
    EXPECT_EQ(encodingPanel(), "UTF-8");
    EXPECT_EQ(messages.pending(), 0);
}
