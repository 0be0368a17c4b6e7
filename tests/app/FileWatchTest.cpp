// Files of open documents changed or deleted by another program, and saves over such files.

#include "app/FileWatch.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QSaveFile>
#include <QTest>

namespace {

class FileWatchTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_path = write("page.htm", "one\r\ntwo\r\nthree\r\n");
        m_window->docs().OpenDocumentFile(m_path);
        memo().SetSelStart(memo().LineStart(1) + 2);
    }
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }

    DocumentEditor& memo() const { return *m_window->ActiveDocument()->memo(); }
    // Another program replaces the file the way careful editors do: a new file renamed over it.
    void replaceFromOutside(const QByteArray& bytes) {
        // QSaveFile writes a temporary file and renames it over the target on commit, so the
        // watched path ends up holding a different file.
        QSaveFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.commit());
    }
    void typeInto(const QString& text) { QTest::keyClicks(&memo(), text); }
    int caretLine() const { return memo().LineOf(memo().SelStart()); }

    QString m_path;
};

} // namespace

TEST_F(FileWatchTest, AnUnmodifiedWindowTakesTheNewTextKeepingTheCaretLine) {
    replaceFromOutside("ONE\r\nTWO, longer\r\nTHREE\r\nFOUR\r\n");
    m_window->docs().fileWatch().checkAll();
    EXPECT_EQ(memo().Text(), "ONE\r\nTWO, longer\r\nTHREE\r\nFOUR\r\n");
    EXPECT_EQ(caretLine(), 1);
    EXPECT_FALSE(memo().Modified());
    EXPECT_EQ(classes().substr(0, 3), "ttt");
}

TEST_F(FileWatchTest, TheWatchSeesChangesAfterOurOwnSaves) {
    // Our save replaces the file with a new one; the watch must follow it, and not take our
    // own save for somebody else's.
    typeInto("x");
    m_window->runCommand(cmd::Save);
    ASSERT_EQ(read(m_path), "one\r\ntwxo\r\nthree\r\n");
    QTest::qWait(50);
    m_window->docs().fileWatch().checkAll();
    ASSERT_EQ(memo().Text(), "one\r\ntwxo\r\nthree\r\n");

    replaceFromOutside("changed outside\r\n");
    // No checkAll is called here, so the watch has to notice the change on its own within
    // waitUntil.
    EXPECT_TRUE(waitUntil([&] { return memo().Text() == "changed outside\r\n"; }));
    replaceFromOutside("and again\r\n");
    EXPECT_TRUE(waitUntil([&] { return memo().Text() == "and again\r\n"; }));
}

TEST_F(FileWatchTest, AModifiedWindowAsksWhetherToReload) {
    const struct {
        msg::Answer answer;
        std::string text;
    } cases[] = {
        {msg::Answer::Yes, "outside\r\n"},
        {msg::Answer::No, "one\r\ntwxo\r\nthree\r\n"},
    };
    // Yes takes the outside text and clears Modified, while No keeps the edit and the page stays
    // modified.
    for (const auto& c : cases) {
        m_window->docs().OpenDocumentFile(write("other.htm", "one\r\ntwo\r\nthree\r\n"));
        memo().SetSelStart(memo().LineStart(1) + 2);
        typeInto("x");
        // Replaces other.htm the same way replaceFromOutside does, but for the second page rather
        // than m_path.
        QSaveFile file(m_dir.filePath("other.htm"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("outside\r\n");
        ASSERT_TRUE(file.commit());
        MessageScript messages;
        messages.answer(c.answer);
        m_window->docs().fileWatch().checkAll();
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_EQ(messages.texts()[0],
                  "[" + m_dir.filePath("other.htm") + "] " + tx("filewatch.changedReload"));
        EXPECT_EQ(memo().Text(), c.text);
        EXPECT_EQ(memo().Modified(), c.answer == msg::Answer::No);
        m_window->docs().fileWatch().checkAll(); // answered once, not asked again
        MessageScript closing;
        // A page that is still modified asks on closing, and the answer No is scripted for that
        // question.
        if (memo().Modified())
            closing.answer(msg::Answer::No);
        m_window->docs().closeActiveDocument();
    }
}

TEST_F(FileWatchTest, AFileDeletedAndWrittenAnewReloadsAnUnmodifiedWindow) {
    ASSERT_TRUE(QFile::remove(m_path));
    // The first check sees the file missing, and the check after it is written again reloads the
    // page.
    m_window->docs().fileWatch().checkAll();
    write("page.htm", "written anew\r\n");
    m_window->docs().fileWatch().checkAll();
    EXPECT_EQ(memo().Text(), "written anew\r\n");
    EXPECT_FALSE(memo().Modified());
}

TEST_F(FileWatchTest, SavingOverAFileChangedOutsideAsksFirst) {
    for (msg::Answer answer : {msg::Answer::No, msg::Answer::Yes}) {
        typeInto("x");
        replaceFromOutside("somebody else's text\r\n");
        MessageScript messages;
        messages.answer(answer);
        // SaveDocument asks first and writes only when the answer is Yes, returning true only in
        // that case.
        EXPECT_EQ(m_window->docs().SaveDocument(m_path, false), answer == msg::Answer::Yes);
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_EQ(messages.texts()[0], "[" + m_path + "] " + tx("filewatch.overwriteChanged"));
        EXPECT_EQ(read(m_path) == "somebody else's text\r\n", answer == msg::Answer::No);
        EXPECT_EQ(memo().Modified(), answer == msg::Answer::No);
    }
}

TEST_F(FileWatchTest, ADeletedFileMarksTheWindowModifiedSoClosingAsks) {
    ASSERT_TRUE(QFile::remove(m_path));
    m_window->docs().fileWatch().checkAll();
    // The first check after the deletion leaves the page unmodified, and the second marks it.
    EXPECT_FALSE(memo().Modified()) << "a file written anew may come back at once";
    m_window->docs().fileWatch().checkAll();
    EXPECT_TRUE(memo().Modified());
    EXPECT_EQ(memo().Text(), "one\r\ntwo\r\nthree\r\n");
    MessageScript messages;
    messages.answer(msg::Answer::Yes);
    // Answering Yes saves the page, which writes the file again with the text held in the editor.
    EXPECT_TRUE(m_window->docs().closeActiveDocument());
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(read(m_path), "one\r\ntwo\r\nthree\r\n");
}
