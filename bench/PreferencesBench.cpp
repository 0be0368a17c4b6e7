// The preferences dialog's costly steps, each next to the least it could cost:
// - the search for a browser program over a generated tree of 20,000 entries, next to a bare
//   QDirIterator walk of the same tree;
// - OK with a new font size, which recolours every open page, next to "&Recolor Tags" run on
//   each page in turn.

#include "app/TPreferenceFrm.h"
#include "app/main.h"
#include "bench/BenchPage.h"
#include "bench/QuietStart.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "platform/ModalSeam.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void writeFile(const QString& path, bool executable) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.close();
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// 20 folders of 9 folders of 110 files each: 20,000 entries (200 in a smoke run), two of them
// executable files named like a browser.
class GeneratedTree {
public:
    GeneratedTree() {
        const int top = smokeRun() ? 2 : 20;
        const int files = smokeRun() ? 10 : 110;
        for (int t = 0; t < top; ++t) {
            for (int s = 0; s < 9; ++s) {
                const QString folder =
                    QStringLiteral("%1/Folder %2/sub%3").arg(root()).arg(t).arg(s);
                QDir().mkpath(folder);
                for (int f = 0; f < files; ++f)
                    writeFile(QStringLiteral("%1/file%2.txt").arg(folder).arg(f), false);
            }
        }
        // Two of the files become programs the search finds.
        for (const char* folder : {"/Folder 0/sub3/", "/Folder 1/sub8/"}) {
            QFile::remove(root() + folder + "file0.txt");
            writeFile(root() + folder + "firefox", true);
        }
        m_entries = top * (1 + 9 * (1 + files));
    }

    QString root() const { return m_dir.path(); }
    int entries() const { return m_entries; }

private:
    QTemporaryDir m_dir;
    int m_entries = 0;
};

void BM_BareDirectoryWalk(benchmark::State& state) {
    const GeneratedTree tree;
    int entries = 0;
    for (auto _ : state) {
        entries = 0;
        QDirIterator walk(tree.root(),
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            walk.next();
            ++entries;
        }
    }
    if (entries != tree.entries())
        state.SkipWithError("the walk did not see every entry");
    state.counters["entries"] = entries;
}

// The dialog's own search, "&Search" pressed with the first browser family chosen; the dialog
// is shown, so moving the glass and letting input run cost what they cost a user.
void BM_PreferencesSearch(benchmark::State& state) {
    const GeneratedTree tree;
    TPreferenceFrm dialog(AppSettings{}, TPreferenceFrm::Host{});
    dialog.driveBox()->insertItem(0, tree.root());
    dialog.driveBox()->setCurrentIndex(0);
    dialog.browserRadio(1)->setChecked(true);
    dialog.show();
    for (auto _ : state)
        dialog.search();
    if (dialog.resultList()->count() != 2)
        state.SkipWithError("the search did not find the two programs");
    state.counters["entries"] = tree.entries();
}

// Two copies of the bench page open in a main window.
class OpenPages {
public:
    OpenPages() {
        m_window = std::make_unique<TMainForm>(quietFirstStart(m_dir.filePath("settings.ini")));
        m_window->startUp({});
        for (const char* name : {"first.htm", "second.htm"}) {
            const QString path = m_dir.filePath(name);
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(benchPage().data(), static_cast<qint64>(benchPage().size()));
            file.close();
            m_window->docs().OpenDocumentFile(path);
        }
    }

    TMainForm& window() { return *m_window; }
    // The text of every open page, in MB: shows that the pages really hold the bench page.
    double megabytes() const {
        double bytes = 0;
        for (TMDIChild* page : m_window->documents())
            bytes += page->memo()->TextLength();
        return bytes / (1 << 20);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TMainForm> m_window;
};

// Times Preferences from its OK to the end of the command, each time with another font size so
// that every page is recoloured. Building and filling the dialog is not timed.
void BM_PreferencesOkRecolour(benchmark::State& state) {
    OpenPages pages;
    benchmark::State* timed = &state;
    bool larger = false;
    const modal::Runner previous = modal::setRunner([timed, &larger](QDialog& dialog) {
        auto& form = dynamic_cast<TPreferenceFrm&>(dialog);
        larger = !larger;
        form.sizeBox()->setCurrentText(larger ? "10" : "9");
        timed->ResumeTiming();
        dialog.accept();
        return dialog.result() == QDialog::Accepted ? modal::Ok : modal::Cancel;
    });
    for (auto _ : state) {
        state.PauseTiming();
        pages.window().runCommand(cmd::Preferences);
    }
    modal::setRunner(previous);
    state.counters["pages_MB"] = pages.megabytes();
}

// "&Recolor Tags" on each open page; moving to the next page is not timed.
void BM_RecolourTagsEachPage(benchmark::State& state) {
    OpenPages pages;
    TMainForm& window = pages.window();
    const int count = static_cast<int>(window.documents().size());
    for (auto _ : state) {
        for (int page = 0; page < count; ++page) {
            window.runCommand(cmd::RecolourTags);
            state.PauseTiming();
            window.docs().activateNextDocument();
            state.ResumeTiming();
        }
    }
    state.counters["pages_MB"] = pages.megabytes();
}

} // namespace

BENCHMARK(BM_BareDirectoryWalk)->Unit(benchmark::kMillisecond)->MinTime(minTime(1.0));
BENCHMARK(BM_PreferencesSearch)->Unit(benchmark::kMillisecond)->MinTime(minTime(1.0));
BENCHMARK(BM_PreferencesOkRecolour)->Unit(benchmark::kMillisecond)->Iterations(iterations(4));
BENCHMARK(BM_RecolourTagsEachPage)->Unit(benchmark::kMillisecond)->Iterations(iterations(4));
