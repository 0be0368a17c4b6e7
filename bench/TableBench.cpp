// The table reader on a captured 12 x 40 table of 200 KB and of 2 MB: it reads by index in one
// pass, so the cost per byte stays the same as the table grows.
//
// The designer's OK on a full 12 x 40 table in the middle of the bench page, next to one
// InsertMarkup of the same text in the same place: OK costs little more than the insertion it
// makes.

#include "app/RecoveryCopies.h"
#include "app/main.h"
#include "bench/BenchPage.h"
#include "bench/QuietStart.h"
#include "designers/TTableFrm.h"
#include "designers/TableReader.h"
#include "designers/TableWriter.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// A full grid whose cells share the content needed to reach about `bytes`.
std::string capturedTable(std::size_t bytes) {
    const std::size_t perCell = bytes / (designers::kMaxColumns * designers::kMaxRows);
    const std::string line = "Some <B>cell</B> text with\tone tab\r\n";
    std::string content;
    while (content.size() + line.size() <= perCell)
        content += line;
    std::string table = "<TABLE BORDER=1 WIDTH=100%>\r\n";
    for (int r = 0; r < designers::kMaxRows; ++r) {
        table += "  <TR>\r\n";
        for (int c = 0; c < designers::kMaxColumns; ++c)
            table += "    <TD WIDTH=40>\r\n" + content + "    </TD>\r\n";
        table += "  </TR>\r\n";
    }
    return table + "</TABLE>";
}

void BM_TableReader(benchmark::State& state) {
    const std::string captured = capturedTable(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        designers::TableProperties table;
        designers::TableGrid grid;
        const designers::TableReading reading = designers::readTable(captured, table, grid);
        benchmark::DoNotOptimize(reading.ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * captured.size()));
}

// A full grid with a short text in every cell, as the designer writes it, so that reading it
// back and writing it again gives the same text.
std::string designedTable() {
    designers::TableGrid grid;
    while (grid.addColumn()) {
    }
    while (grid.addRow()) {
    }
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.columns(); ++c)
            grid.cell(c, r).content = {"Cell " + std::to_string(c + 1) + "," +
                                       std::to_string(r + 1)};
    designers::TableProperties table;
    table.border = "1";
    return designers::tableText(table, grid);
}

// The bench page open in a main window with the designed table at the start of the line after
// its middle; select() selects that table as a user would before reopening it, without the line
// break that follows it.
class PageWithTable {
public:
    PageWithTable() : m_table(designedTable()) {
        const QString path = m_dir.filePath("page.htm");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(benchPage().data(), static_cast<qint64>(benchPage().size()));
        file.close();
        m_window = std::make_unique<TMainForm>(quietFirstStart(m_dir.filePath("settings.ini")));
        m_window->startUp({});
        m_window->docs().OpenDocumentFile(path);
        DocumentEditor& memo = *child().memo();
        const std::string& page = benchPage();
        const std::size_t middle = page.find('\n', page.size() / 2);
        m_start = middle == std::string::npos ? 0 : static_cast<int>(middle + 1);
        memo.SetSelStart(m_start);
        InsertMarkup(child(), m_table, "", EditKind::Insert, false, true, nullptr);
        m_length = memo.TextLength();
    }

    // The changed page is closed without saving: no recovery copy of it is left behind.
    ~PageWithTable() { m_window->docs().recoveryCopies().discard(child()); }

    TMainForm& window() { return *m_window; }
    TMDIChild& child() { return *m_window->ActiveDocument(); }
    // The table's text without its last line break, as a replacement writes it.
    std::string replacement() const { return m_table.substr(0, m_table.size() - 2); }
    void select() {
        child().memo()->SetSelStart(m_start);
        child().memo()->SetSelLength(static_cast<int>(m_table.size()) - 2);
    }
    // The page has its first length again: the table was replaced by itself.
    bool unchanged() { return child().memo()->TextLength() == m_length; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TMainForm> m_window;
    std::string m_table;
    int m_start = 0;
    int m_length = 0;
};

// Times the designer from its OK to the end of the command: the reopened table written over
// the old one. Opening the designer (capture, reading, building the dialog) is not timed.
void BM_TableDesignerOk(benchmark::State& state) {
    PageWithTable page;
    benchmark::State* timed = &state;
    const modal::Runner previous = modal::setRunner([timed](QDialog& dialog) {
        timed->ResumeTiming();
        dialog.accept();
        return modal::Ok;
    });
    for (auto _ : state) {
        state.PauseTiming();
        page.select();
        page.window().runCommand(cmd::Table);
    }
    modal::setRunner(previous);
    if (!page.unchanged())
        state.SkipWithError("the designer did not write the table it read");
    state.counters["table_KB"] = static_cast<double>(page.replacement().size()) / 1024;
}

// The same table written over itself by one InsertMarkup, as the designer's OK does it.
void BM_TableInsertMarkup(benchmark::State& state) {
    PageWithTable page;
    const std::string text = page.replacement();
    RepeatLists repeat;
    for (auto _ : state) {
        state.PauseTiming();
        page.select();
        state.ResumeTiming();
        InsertMarkup(page.child(), text, "", EditKind::Replace, true, true, &repeat);
    }
    if (!page.unchanged())
        state.SkipWithError("the table was not written over itself");
    state.counters["table_KB"] = static_cast<double>(text.size()) / 1024;
}

} // namespace

BENCHMARK(BM_TableDesignerOk)->Unit(benchmark::kMillisecond)->Iterations(iterations(20));
BENCHMARK(BM_TableInsertMarkup)->Unit(benchmark::kMillisecond)->Iterations(iterations(20));
BENCHMARK(BM_TableReader)->Arg(200 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond);
