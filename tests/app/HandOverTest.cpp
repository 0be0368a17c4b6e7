// Files handed over by a second process while the main window answers its questions.

#include "app/main.h"
#include "editor/Childwin.h"
#include "platform/MessageSeam.h"
#include "platform/SingleInstance.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class HandOverTest : public WindowTest {};

QByteArray largePage() {
    QByteArray page;
    while (page.size() < 512 * 1024)
        page += "<P ALIGN=center>Lorem <B>ipsum</B> dolor <A HREF=\"#x\">sit</A></P>\r\n";
    return page;
}

} // namespace

// Two large pages, a page that is open already, one that cannot be opened (its name holds a
// line break) and a name given twice. Each question is answered from a nested event loop, as a
// message box does, while the second process ends.
TEST_F(HandOverTest, LargePagesAndQuestionsSurviveTheSenderLeaving) {
    const QByteArray page = largePage();
    const QString m0 = write("m0.html", page);
    const QString m1 = write("m1.html", page);
    const QString already = write("open.html", "<P>open</P>\r\n");
    const QString unopenable = m_dir.filePath("line\nbreak.html");
    for (const msg::Answer again : {msg::Answer::Yes, msg::Answer::No}) {
        SCOPED_TRACE(again == msg::Answer::Yes ? "opened again" : "kept once");
        m_window = makeWindow();
        const QString name = QStringLiteral("qm-app-handover-%1").arg(int(again));
        SingleInstanceServer server(name);
        ASSERT_TRUE(server.listen()) << server.errorString().toStdString();
        m_window->listenForHandOver(&server);
        m_window->docs().OpenDocumentFile(already);

        QProcess second;
        QStringList shown;
        const msg::Handler previous = msg::setHandler([&](const msg::Request& request) {
            shown << request.text;
            EXPECT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }));
            return request.buttons == msg::Buttons::Ok ? msg::Answer::Ok : again;
        });
        second.start(QCoreApplication::applicationDirPath() + "/qm_handover_client",
                     {name, m0, already, m1, unopenable, m0});
        const QStringList expected = again == msg::Answer::Yes
                                         ? QStringList{already, m0, already, m1}
                                         : QStringList{already, m0, m1};
        EXPECT_TRUE(waitUntil([&] {
            return shown.size() == 2 && m_window->documents().size() == expected.size() &&
                   second.state() == QProcess::NotRunning;
        }));
        msg::setHandler(previous);

        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(shown,
                  (QStringList{"[" + already + "] " + tx(10), "[" + unopenable + "]" + tx(11)}));
        QStringList captions;
        for (TMDIChild* child : m_window->documents())
            captions << child->caption();
        EXPECT_EQ(captions, expected);
        EXPECT_EQ(m_window->documents().at(1)->memo()->TextLength(), page.size());
    }
}
